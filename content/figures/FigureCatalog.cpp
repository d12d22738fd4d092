/*
 * Keeps the designs in a list searched by canonical id and holds the one shared catalogue, which
 * is loaded on the first Get unless Set has supplied it. Find reduces the id it is given, but Add
 * compares ids as they are, so a design must be added under its canonical id to be found.
 */
#include "content/figures/FigureCatalog.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "content/art/ContentTables.h"

namespace lw::content {
namespace {
std::optional<FigureCatalog>& Current() {
    static std::optional<FigureCatalog> catalog;
    return catalog;
}

bool AllDigits(const std::string& s) {
    // The cast matters because isdigit is undefined for negative char values; rejecting the empty
    // string lets CanonicalId read the first character.
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}
}  // namespace

const FigureCatalog& FigureCatalog::Get() {
    if (!Current()) Current() = ContentTables::LoadFigureCatalog("content/figures.json", StyleSheet::Get());
    return *Current();
}

void FigureCatalog::Set(FigureCatalog catalog) { Current() = std::move(catalog); }

void FigureCatalog::Add(FigureDesign design) {
    for (auto& d : mDesigns) {
        if (d.id == design.id) {
            d = std::move(design);
            return;
        }
    }
    mDesigns.push_back(std::move(design));
}

std::string FigureCatalog::CanonicalId(const std::string& resourceId) {
    if (!AllDigits(resourceId)) return resourceId;
    // Unit ids of the player's side are a three-digit prefix and the level; the templates of the
    // level-1 id carry one more digit ("10311").
    if (resourceId[0] == '1' && (resourceId.size() == 4 || resourceId.size() == 5))
        return resourceId.substr(0, 3) + "1";
    if (resourceId.size() == 4 && resourceId.compare(0, 3, "300") == 0) {
        // "3006" gives n = 6, capped to "Goddess_5", while "3000" and "3007" pass through
        // unchanged.
        const int n = resourceId[3] - '0';
        if (n >= 1 && n <= 6) return "Goddess_" + std::to_string(std::min(n, 5));
    }
    return resourceId;
}

// The pointer leads into the vector, so a later Add can invalidate it.
const FigureDesign* FigureCatalog::Find(const std::string& resourceId) const {
    const std::string id = CanonicalId(resourceId);
    for (const auto& d : mDesigns)
        if (d.id == id) return &d;
    return nullptr;
}

}  // namespace lw::content
