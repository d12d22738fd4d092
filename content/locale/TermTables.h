#pragma once
// Loads the localisation term tables of assets/locale into the localisation service. Each table is
// a JSON object of terms, each term an object of texts by language name:
//     { "tus_stage": { "English": "Stage", "Vietnamese": "Màn" } }
// Texts are NFC UTF-8 (the font shapes precomposed Vietnamese letters).

#include <string>
#include <string_view>

namespace lw::content {

class TermTables {
public:
    /// Adds every term of one table's text; `source` names it in log lines. A malformed table or
    /// entry is logged and skipped; the rest still loads. Returns the number of texts added.
    static int Parse(std::string_view text, const std::string& source);
    /// Loads every "*.json" of the packaged "locale" folder, in name order.
    static int LoadAll();
};

}  // namespace lw::content
