#pragma once
// Writes the game database from its readable source: one CSV per table, named after the table,
// whose header lists exactly the table's columns in order. Every value is stored as text.

#include <filesystem>
#include <string>

namespace lw {

class DatabaseBuilder {
public:
    /// Builds `output` (replacing it) from the CSVs in `sourceFolder`. Returns false with a one-line
    /// error naming the file, line or column at fault.
    static bool Build(const std::filesystem::path& sourceFolder, const std::filesystem::path& output,
                      std::string& error);
};

}  // namespace lw
