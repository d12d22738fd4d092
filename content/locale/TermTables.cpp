/*
 * Reads the packaged JSON tables and passes their texts to the localisation service. LoadAll finds
 * and orders the files, and Parse checks each level of a table before using it, so one bad entry
 * costs no more than itself.
 */
#include "content/locale/TermTables.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/AppPaths.h"
#include "engine/platform/Localization.h"

namespace lw::content {
namespace {
constexpr const char* kModule = "locale";
}

int TermTables::Parse(std::string_view text, const std::string& source) {
    // With exceptions turned off, broken JSON comes back as a discarded value, which the next line
    // tests.
    const nlohmann::json table = nlohmann::json::parse(text, nullptr, false);
    if (table.is_discarded() || !table.is_object()) {
        Log::Error(kModule, source + ": not a JSON object of terms; skipped");
        return 0;
    }
    int added = 0;
    for (const auto& [term, texts] : table.items()) {
        if (!texts.is_object()) {
            Log::Error(kModule, source + ": term \"" + term + "\" is not an object of texts by language; skipped");
            continue;
        }
        for (const auto& [language, value] : texts.items()) {
            if (!value.is_string()) {
                Log::Error(kModule, source + ": " + term + "/" + language + " is not a text; skipped");
                continue;
            }
            Localization::AddTerm(term, language, value.get<std::string>());
            // Counts texts, not terms: one term in two languages adds 2.
            ++added;
        }
    }
    return added;
}

int TermTables::LoadAll() {
    const std::filesystem::path folder = AppPaths::PackagedFolder() / "locale";
    std::error_code error;
    std::vector<std::string> names;
    // Passing the error code makes a missing folder yield an empty loop instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().extension() == ".json") names.push_back(entry.path().filename().string());
    if (error || names.empty()) {
        Log::Error(kModule, "no term tables in " + folder.string() + "; texts show their terms");
        return 0;
    }
    // Directory order is unspecified; sorting makes the load order the same on every machine.
    std::sort(names.begin(), names.end());
    int added = 0;
    for (const auto& name : names) {
        std::string why;
        const auto bytes = AppPaths::ReadPackagedFile("locale/" + name, &why);
        if (!bytes) {
            Log::Error(kModule, "locale/" + name + ": " + why);
            continue;
        }
        // The view borrows the file's bytes without copying them, which works because `bytes`
        // lives until Parse returns.
        added += Parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), "locale/" + name);
    }
    return added;
}

}  // namespace lw::content
