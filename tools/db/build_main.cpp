// lw_gamedb_build SOURCE_FOLDER OUTPUT_FILE: writes the game database from its CSV tables.

#include <cstdio>
#include <string>

#include "tools/db/DatabaseBuilder.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: lw_gamedb_build SOURCE_FOLDER OUTPUT_FILE\n");
        return 2;
    }
    std::string error;
    if (!lw::DatabaseBuilder::Build(argv[1], argv[2], error)) {
        std::fprintf(stderr, "gamedb build: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
