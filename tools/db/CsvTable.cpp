/*
 * Turns CSV text into a header and rows of equal width. Read loads the whole file as bytes and
 * hands it to Parse, which walks the text once, character by character, gathering fields into
 * records and remembering the line each record starts on. Width is checked only after the walk,
 * when the first record becomes the header. On failure the error string is set and no table is
 * returned.
 */
#include "tools/db/CsvTable.h"

#include <fstream>
#include <sstream>

namespace lw {

std::optional<CsvTable> CsvTable::Read(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": cannot be read";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), file.string(), error);
}

std::optional<CsvTable> CsvTable::Parse(const std::string& text, const std::string& source, std::string& error) {
    std::vector<std::vector<std::string>> records;
    std::vector<int> lines;
    std::vector<std::string> record;
    std::string field;
    bool quoted = false;      // inside a quoted field
    bool wasQuoted = false;   // the current field began with a quote
    int line = 1;
    int recordLine = 1;

    const auto endField = [&] {
        record.push_back(std::move(field));
        // A moved-from string has no guaranteed content, so it is cleared before the next field is
        // added to it.
        field.clear();
        wasQuoted = false;
    };
    const auto endRecord = [&] {
        endField();
        // A blank line (one empty unquoted field) is no record.
        if (!(record.size() == 1 && record[0].empty())) {
            records.push_back(std::move(record));
            lines.push_back(recordLine);
        }
        record.clear();
    };

    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"') {
                // A doubled quote is one literal quote, so "a""b" yields a"b; the extra step of i
                // skips the second one.
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    field += '"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                if (c == '\n') ++line;
                field += c;
            }
            continue;
        }
        switch (c) {
            case '"':
                if (!field.empty() || wasQuoted) {
                    error = source + " line " + std::to_string(line) + ": quote inside an unquoted field";
                    return std::nullopt;
                }
                quoted = true;
                wasQuoted = true;
                break;
            case ',': endField(); break;
            // Outside quotes a carriage return is dropped, so CRLF files parse like LF ones;
            // inside quotes it is kept.
            case '\r': break;
            case '\n':
                endRecord();
                ++line;
                recordLine = line;
                break;
            default:
                if (wasQuoted) {
                    error = source + " line " + std::to_string(line) + ": text after a closing quote";
                    return std::nullopt;
                }
                field += c;
        }
    }
    if (quoted) {
        // By now line has run to the end of the text, so the record's start is the useful place to
        // name.
        error = source + " line " + std::to_string(recordLine) + ": quoted field is never closed";
        return std::nullopt;
    }
    // Ends a last line that has no newline; for "a," this adds the empty second field.
    if (!field.empty() || !record.empty() || wasQuoted) endRecord();

    if (records.empty()) {
        error = source + ": no header row";
        return std::nullopt;
    }
    CsvTable table;
    table.header = std::move(records.front());
    // Starts at 1 because record 0 was moved into the header. rows and rowLines grow together and
    // share an index.
    for (size_t r = 1; r < records.size(); ++r) {
        if (records[r].size() != table.header.size()) {
            error = source + " line " + std::to_string(lines[r]) + ": " + std::to_string(records[r].size()) +
                    " fields, the header has " + std::to_string(table.header.size());
            return std::nullopt;
        }
        table.rows.push_back(std::move(records[r]));
        table.rowLines.push_back(lines[r]);
    }
    return table;
}

}  // namespace lw
