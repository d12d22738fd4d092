/*
 * Holds the one style sheet that painters take their colours from, and looks up its parts by name,
 * number or prefix. Get loads the sheet on first use, unless Set came first. Land, goddess and
 * family lookups fall back to an end of their list, while hero lookups return null.
 */
#include "content/art/StyleSheet.h"

#include <algorithm>
#include <optional>

#include "content/art/ContentTables.h"
#include "engine/core/Log.h"

namespace lw::content {
namespace {
std::optional<StyleSheet>& Current() {
    static std::optional<StyleSheet> sheet;
    return sheet;
}

Color Grey(float v) { return {v, v, v, 1}; }
}  // namespace

const StyleSheet& StyleSheet::Get() {
    if (!Current()) Current() = ContentTables::LoadStyleSheet("content/style.json");
    return *Current();
}

// Once a sheet is held, this assigns into the same object: a reference from Get sees the new
// values, but references to its lands or heroes must be fetched again.
void StyleSheet::Set(StyleSheet sheet) { Current() = std::move(sheet); }

Color StyleSheet::Ui(const std::string& name) const {
    if (auto it = ui.find(name); it != ui.end()) return it->second;
    Log::WarnOnce("art", "ui:" + name, "style sheet has no UI colour '" + name + "'");
    return {1, 0, 1, 1};
}

const LandPalette& StyleSheet::Land(int land) const {
    for (const auto& l : lands)
        if (l.land == land) return l;
    // Clamping relies on a non-empty list in ascending order: with lands 1 to 5, 0 gives the first
    // and 9 the last.
    return land < 1 ? lands.front() : lands.back();
}

const HeroLook* StyleSheet::Hero(int index) const {
    for (const auto& h : heroes)
        if (h.index == index) return &h;
    return nullptr;
}

const HeroLook* StyleSheet::HeroByPrefix(const std::string& prefix) const {
    for (const auto& h : heroes)
        if (h.prefix == prefix) return &h;
    return nullptr;
}

const GoddessLook& StyleSheet::Goddess(int land) const {
    for (const auto& g : goddesses)
        if (g.land == land) return g;
    return land < 1 ? goddesses.front() : goddesses.back();
}

const EnemyFamilyLook& StyleSheet::Family(int decade) const {
    for (const auto& f : families)
        if (f.decade == decade) return f;
    // Decades start at 0, so only a negative one takes the first family.
    return decade < 0 ? families.front() : families.back();
}


StyleSheet StyleSheet::Neutral() {
    // Heroes and obstacles stay empty here, so both hero lookups return null on this sheet.
    StyleSheet s;
    for (const char* key : {"panel", "panelLight", "rim", "rimDark", "text", "textDark", "green", "blue", "red",
                            "yellow", "purple", "gray", "gold", "talent", "heart", "power", "hpHero", "hpEnemy",
                            "barBack", "silver", "damageNormal", "damageCritical", "damageMiss", "heal"})
        s.ui[key] = Grey(0.6f);
    // These two must follow the loop, which would otherwise reset them to 0.6.
    s.ui["text"] = Grey(1);
    s.ui["textDark"] = Grey(0.15f);
    for (int land = 1; land <= 5; ++land) {
        LandPalette p;
        p.land = land;
        p.day = {Grey(0.75f), Grey(0.9f), Grey(0.65f), Grey(0.55f), Grey(0.4f), Grey(0.6f), Grey(0.45f), Grey(1)};
        p.late = p.day;
        p.tileLight = Grey(0.62f);
        p.tileDark = Grey(0.55f);
        p.tileEdge = Grey(0.4f);
        p.accent = p.shrineTrim = Grey(0.8f);
        p.shrine = Grey(0.85f);
        s.lands.push_back(p);
        s.goddesses.push_back({land, "Goddess", Grey(0.8f), Grey(0.95f), Grey(0.7f), Grey(0.9f), Grey(0.7f), Grey(1)});
        // Families are numbered one below their land, so decades run 0 to 4.
        s.families.push_back({land - 1, land, "family", s.outline});
    }
    s.tower = {Grey(0.8f), Grey(0.5f), Grey(0.95f), Grey(0.55f)};
    // Ten points zigzag from x 0.1 to 0.865, with y at 0.7 for even i and 0.4 for odd.
    for (int i = 0; i < 10; ++i) s.mapPath.push_back({0.1f + 0.085f * static_cast<float>(i), i % 2 ? 0.4f : 0.7f});
    for (int i = 0; i < 5; ++i) s.homeLands.push_back({0.15f + 0.175f * static_cast<float>(i), 0.5f});
    return s;
}

}  // namespace lw::content
