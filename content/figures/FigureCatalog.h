#pragma once
// Every figure design of the game by resource id: the twelve heroes, the energy tower, the Goddess
// of each land, the fifty enemy kinds, the special enemy, the obstacles, the stage marker of the
// land maps and the effects that play a clip. Read once from the figure table and the style sheet.

#include <string>
#include <vector>

#include "content/figures/FigureDesign.h"

namespace lw::content {

class FigureCatalog {
public:
    /// The catalogue of the game, built on first use from "content/figures.json" and the style
    /// sheet. A missing or broken table is logged once; what could be read is kept.
    static const FigureCatalog& Get();
    /// Replaces the catalogue `Get` returns (tests, tools).
    static void Set(FigureCatalog catalog);

    /// Adds a design; one with the same id is replaced.
    void Add(FigureDesign design);
    const std::vector<FigureDesign>& designs() const { return mDesigns; }

    /// The id a design is kept under. Heroes are found by any of their unit ids ("1034" and the
    /// level-1 id "1031"; "10311" too), the tower by "1011".."1014", a Goddess by her land's
    /// template name ("Goddess_3") or her unit id ("3003"; "3006" is the last land's).
    static std::string CanonicalId(const std::string& resourceId);
    /// The design for a resource id, or nullptr.
    const FigureDesign* Find(const std::string& resourceId) const;

private:
    std::vector<FigureDesign> mDesigns;
};

}  // namespace lw::content
