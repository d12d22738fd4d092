#pragma once
// The style sheet of the game (assets/content/style.json): outline, UI colours, a palette per land,
// the colours and silhouette of each hero, the Goddess of each land, the enemy families and the
// obstacles. Every painter and figure takes its colours from here, so the game looks of one piece.

#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace lw::content {

/// One hour of a land: the first background of a land is "day", the second "late".
struct LandHour {
    Color skyTop, skyBottom, far, near, trees, ground, earth, light;
};

struct LandPalette {
    int land = 1;
    LandHour day, late;
    Color tileLight, tileDark, tileEdge, accent, shrine, shrineTrim;
};

struct HeroLook {
    int index = 0;
    std::string name, prefix;
    Color primary, secondary, accent, skin, hair;
    /// Silhouette: headgear, weapon and offhand kinds, and the manner of its attacks.
    std::string head, weapon, offhand, attack;
    bool stout = false;
};

struct GoddessLook {
    int land = 1;
    std::string name;
    Color primary, secondary, accent, skin, hair, halo;
};

struct EnemyFamilyLook {
    int decade = 0;
    int land = 1;
    std::string name;
    Color outline;
};

struct ObstacleLook {
    std::string id, name, shape;
    Color primary, secondary, accent;
};

struct TowerLook {
    Color primary, secondary, accent, stone;
};

class StyleSheet {
public:
    Color outline{0.11f, 0.1f, 0.14f, 1};
    /// Outline width in pixels at 720p.
    float outlineWidth = 3;
    /// Pixels of a painted texture per world unit.
    float pixelsPerUnit = 100;
    std::map<std::string, Color> ui;
    std::vector<LandPalette> lands;
    std::vector<HeroLook> heroes;
    std::vector<GoddessLook> goddesses;
    std::vector<EnemyFamilyLook> families;
    std::vector<ObstacleLook> obstacles;
    TowerLook tower;
    Color bossOutline{0.85f, 0.12f, 0.17f, 1};
    /// Where the ten stage buttons sit on every land map, in 0..1 of the map from its top left
    /// (the path painted on the maps runs through them).
    std::vector<Vec2> mapPath;
    /// Where the five land buttons sit on the home screen, the same way.
    std::vector<Vec2> homeLands;

    /// The style sheet of the game, read from the packaged "content/style.json" on first use. When
    /// the file is missing or broken the reason is logged once and a neutral sheet is used.
    static const StyleSheet& Get();
    /// Replaces the sheet `Get` returns (tests, tools).
    static void Set(StyleSheet sheet);

    /// A named UI colour; an unknown name is logged once and reads as magenta so it shows.
    Color Ui(const std::string& name) const;
    /// The palette of land 1..5 (clamped into range; lands are never empty after loading).
    const LandPalette& Land(int land) const;
    /// The hero of that index 0..11, or nullptr.
    const HeroLook* Hero(int index) const;
    /// The hero whose unit id prefix ("103") matches, or nullptr.
    const HeroLook* HeroByPrefix(const std::string& prefix) const;
    const GoddessLook& Goddess(int land) const;
    const EnemyFamilyLook& Family(int decade) const;

    /// A sheet that paints everything in neutral colours (used when the table cannot be read).
    static StyleSheet Neutral();
};

}  // namespace lw::content
