// lw_gamedb_check DATABASE_FILE: prints every content breach, one per line; exits 1 if there is
// any, 2 if the file cannot be read as a database at all.

#include <cstdio>
#include <string>
#include <vector>

#include "game/data/ContentChecker.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: lw_gamedb_check DATABASE_FILE\n");
        return 2;
    }
    std::vector<std::string> breaches;
    std::string error;
    if (!lw::ContentChecker::CheckFile(argv[1], breaches, error)) {
        std::fprintf(stderr, "gamedb check: %s\n", error.c_str());
        return 2;
    }
    for (const std::string& breach : breaches) std::fprintf(stderr, "gamedb check: %s\n", breach.c_str());
    if (!breaches.empty()) {
        std::fprintf(stderr, "gamedb check: %s: %zu problem(s)\n", argv[1], breaches.size());
        return 1;
    }
    return 0;
}
