#pragma once
// The design of one kind of unit figure, as data: which rig archetype it is built on, its size,
// its colours and the silhouette features that make it read at 60 px, and the clips it plays.
// Heroes, the tower and the Goddesses take their colours from the style sheet; enemies, the special
// enemy and the obstacles carry theirs in the figure table (assets/content/figures.json).

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace lw::content {

enum class Archetype { Humanoid, Brute, Quadruped, Blob, Flyer, Tower, Goddess, Prop, Marker, Effect };

/// One clip of a figure: its timing, where its hits land, and the manner of motion ("shoot",
/// "swing", "slam", ...) the rig turns into keys.
struct ClipPlan {
    std::string name;
    float duration = 1;
    bool loop = false;
    std::vector<float> events;
    std::string style;
};

struct FigureDesign {
    /// The resource id the figure is built for ("1031", "2007", "e2003", "Goddess_3", "5002").
    std::string id;
    std::string name;
    Archetype archetype = Archetype::Humanoid;
    /// Standing height in world units.
    float height = 1;
    /// Head diameter as a share of the height (bipeds).
    float headRatio = 0.33f;
    /// Width factor on the archetype's usual build.
    float width = 1;
    Color primary, secondary, accent, skin, hair;
    Color outline{0.11f, 0.1f, 0.14f, 1};
    /// Effects: the catalogued sprite they pose, and its size in world units (width x height).
    std::string sprite;
    /// Silhouette pieces; meaning depends on the archetype ("hood", "bow", "tusks", ...).
    std::string head, weapon, offhand;
    std::vector<std::string> features;
    /// Enemies are drawn facing left, everything of the player's facing right.
    bool facesLeft = false;
    /// Heroes and the tower: skins "skin_1" .. "skin_3" with silver and gold trim.
    bool upgradeSkins = false;
    /// Kinds that may become bosses get a "boss" skin: a crown and a red outline.
    bool bossSkin = false;
    /// Land (1..5) for looks that follow the land (Goddess, obstacle, family).
    int land = 1;
    std::vector<ClipPlan> clips;

    bool Has(const std::string& feature) const;
    const ClipPlan* Clip(const std::string& clip) const;
};

}  // namespace lw::content
