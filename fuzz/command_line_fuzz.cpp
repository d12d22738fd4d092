// The command line: the input is split on NUL bytes into arguments. Every argument list either
// gives options the run can take or ends with an exit code, never a crash or a wrapped number.
// (The usage and the one-line errors it prints are silenced by scripts/fuzz: -close_fd_mask=3.)
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/CommandLine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args{"lanewatch"};
    std::string current;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            args.push_back(current);
            current.clear();
        } else {
            current.push_back(static_cast<char>(data[i]));
        }
    }
    if (!current.empty()) args.push_back(current);
    if (args.size() > 64) return 0;
    std::vector<const char*> argv;
    for (const std::string& a : args) argv.push_back(a.c_str());

    lw::AppOptions options;
    const auto code = lw::ParseCommandLine(static_cast<int>(argv.size()), argv.data(), options);
    if (code && *code != 0 && *code != 2) __builtin_trap();
    if (!code) {
        if (options.land && (*options.land < 1 || *options.land > 5)) __builtin_trap();
        if (options.stage && (*options.stage < 1 || *options.stage > 10)) __builtin_trap();
        if (options.maxTime && !(*options.maxTime > 0)) __builtin_trap();
        if (options.heroes && options.heroes->empty()) __builtin_trap();
    }
    return 0;
}
