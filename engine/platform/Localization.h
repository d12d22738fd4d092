#pragma once
// The game's texts by term in the current language ("English" or "Vietnamese"). Content fills the
// term tables at start-up; screens ask for a term each time they paint a text, so a language
// change shows on the next paint.
//
// A term the current language lacks falls back to its English text; a term no language has shows
// the term itself. Either is logged once per term, so a missing translation is visible but never
// blank or fatal.

#include <optional>
#include <string>

namespace lw {

class Localization {
public:
    /// The language of Get; "English" until set.
    static const std::string& CurrentLanguage();
    /// Switches the language. Ignored (and logged) while a language is forced.
    static void SetCurrentLanguage(const std::string& language);
    /// Pins the language for the whole run (the command line's --language), whatever the game
    /// later asks for; none lifts the pin.
    static void ForceLanguage(std::optional<std::string> language);

    /// Adds or replaces one text of a term.
    static void AddTerm(const std::string& term, const std::string& language, std::string text);
    /// Whether any language has the term.
    static bool HasTerm(const std::string& term);
    /// The term's text in the current language (see the fallbacks above).
    static std::string Get(const std::string& term);

    /// Forgets every term, the pin and the language (tests).
    static void Reset();
};

}  // namespace lw
