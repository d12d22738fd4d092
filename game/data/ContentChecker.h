#pragma once
// Checks that a game database holds what the game takes for granted: every id one row refers to
// exists, spawn lists and skill lists are well formed, numbers parse, every stage has rounds, the
// hero, tower, enemy, Goddess and talent ids follow their conventions. Each breach is one line that
// names the table, the row (position and id) and the column.

#include <filesystem>
#include <string>
#include <vector>

struct sqlite3;

namespace lw {

class ContentChecker {
public:
    /// The breaches found in an open database; empty when it is sound.
    static std::vector<std::string> Check(sqlite3* db);

    /// Opens `file` read-only and checks it. Returns false, with a one-line error, only when the file
    /// cannot be read as an SQLite database at all.
    static bool CheckFile(const std::filesystem::path& file, std::vector<std::string>& breaches, std::string& error);
};

}  // namespace lw
