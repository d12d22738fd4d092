/*
 * Looks up texts by term and language in one process-wide state, which also holds the current
 * language, an optional pin and the warnings already logged. Get tries the current language, then
 * English, then shows the term itself. No locking guards the state.
 */
#include "engine/platform/Localization.h"

#include <map>
#include <set>
#include <unordered_map>

#include "engine/core/Log.h"

namespace lw {
namespace {

constexpr const char* kModule = "localization";
constexpr const char* kFallbackLanguage = "English";

struct State {
    std::string language = kFallbackLanguage;
    std::optional<std::string> forced;
    // term -> language -> text
    std::unordered_map<std::string, std::map<std::string, std::string, std::less<>>> terms;
    std::set<std::string, std::less<>> reported;  // "language/term" already logged
};

State& S() {
    static State state;
    return state;
}

void ReportOnce(const std::string& term, const std::string& message) {
    // insert().second is true only for a new key. As the key includes the language, a term missing
    // in two languages is logged once under each.
    if (S().reported.insert(S().language + "/" + term).second) Log::Warn(kModule, message);
}

}  // namespace

const std::string& Localization::CurrentLanguage() { return S().language; }

void Localization::SetCurrentLanguage(const std::string& language) {
    if (S().forced) {
        // Asking for the pinned language again is harmless and stays out of the log.
        if (language != *S().forced)
            Log::Info(kModule, "keeping " + *S().forced + " (forced for this run) instead of " + language);
        return;
    }
    S().language = language;
}

void Localization::ForceLanguage(std::optional<std::string> language) {
    S().forced = std::move(language);
    // Lifting the pin leaves the language as the pin had set it; the earlier one is not restored.
    if (S().forced) S().language = *S().forced;
}

void Localization::AddTerm(const std::string& term, const std::string& language, std::string text) {
    S().terms[term][language] = std::move(text);
}

bool Localization::HasTerm(const std::string& term) { return S().terms.count(term) > 0; }

std::string Localization::Get(const std::string& term) {
    const auto found = S().terms.find(term);
    if (found == S().terms.end()) {
        ReportOnce(term, "no text for the term \"" + term + "\"; showing the term");
        return term;
    }
    const auto& texts = found->second;
    // An empty text still counts as found and is returned without a warning.
    if (const auto it = texts.find(S().language); it != texts.end()) return it->second;
    if (const auto it = texts.find(kFallbackLanguage); it != texts.end()) {
        ReportOnce(term, "no " + S().language + " text for \"" + term + "\"; showing the English one");
        return it->second;
    }
    ReportOnce(term, "no " + S().language + " text for \"" + term + "\"; showing the term");
    return term;
}

// Also clears the record of logged warnings, so they can appear again.
void Localization::Reset() { S() = State{}; }

}  // namespace lw
