#pragma once
// A table read from a CSV file: a header row of column names, then one row per line. Fields holding
// a comma, a quote or a line break are quoted, with "" standing for a quote inside (RFC 4180).

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace lw {

class CsvTable {
public:
    /// Reads the file; on failure returns none and a one-line reason naming the file and line.
    static std::optional<CsvTable> Read(const std::filesystem::path& file, std::string& error);
    /// Parses text already in memory; `source` names it in errors.
    static std::optional<CsvTable> Parse(const std::string& text, const std::string& source, std::string& error);

    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
    /// Line of the file on which each row starts (1 is the header), for error messages.
    std::vector<int> rowLines;
};

}  // namespace lw
