// Lanewatch entry point: the command line (app/CommandLine.cpp), then the run loop.
#include "app/AppOptions.h"
#include "app/CommandLine.h"

int main(int argc, char** argv) {
    lw::AppOptions options;
    if (const auto exitCode = lw::ParseCommandLine(argc, argv, options)) return *exitCode;
    return lw::RunApp(options);
}
