#pragma once
// Reads the content tables of assets/content (the style sheet, the figure table, the sprite
// catalogue). The JSON parser lives behind this one file: it is slow to compile.
//
// Bad tables never stop the game: each problem is logged once as "content: what, where" and the
// value falls back (a neutral colour, a default size, a skipped entry).

#include <string>
#include <string_view>

#include "content/art/SpriteCatalogue.h"
#include "content/art/StyleSheet.h"
#include "content/figures/FigureCatalog.h"

namespace lw::content {

class ContentTables {
public:
    /// `source` names the table in log lines. Parsing starts from StyleSheet::Neutral(), so what the
    /// text lacks keeps its neutral value.
    static StyleSheet ParseStyleSheet(std::string_view text, const std::string& source);
    static FigureCatalog ParseFigureCatalog(std::string_view text, const std::string& source, const StyleSheet& style);
    static SpriteCatalogue ParseSpriteCatalogue(std::string_view text, const std::string& source);

    /// The same for a packaged file ("content/style.json"); an unreadable file parses as empty.
    static StyleSheet LoadStyleSheet(const std::string& packagedName);
    static FigureCatalog LoadFigureCatalog(const std::string& packagedName, const StyleSheet& style);
    static SpriteCatalogue LoadSpriteCatalogue(const std::string& packagedName);
};

}  // namespace lw::content
