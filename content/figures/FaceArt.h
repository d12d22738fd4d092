#pragma once
// Eyes and mouths, shared by every figure with a face. Figures are painted facing right (enemies
// are mirrored by their rig), in a three-quarter view: both eyes sit on the front half.

#include "engine/render/Canvas.h"

namespace lw::content {

enum class FaceKind {
    /// Round dark eyes with a glint and a small smile: the player's side.
    Friendly,
    /// The same eyes under a frowning brow: most enemies.
    Angry,
    /// Glowing eyes in the accent colour and no mouth: undead, golems, scarecrows.
    Glowing,
    /// One large drooping eye (the bandaged brute).
    Sad,
};

class FaceArt {
public:
    /// A face on a head of radius `r` centred at `centre` (canvas pixels), looking right.
    static void Face(Canvas& c, Vec2 centre, float r, FaceKind kind, Color glow, Color ink);
    /// One eye of radius `r` (beasts with a single visible eye).
    static void Eye(Canvas& c, Vec2 at, float r, FaceKind kind, Color glow, Color ink);
};

}  // namespace lw::content
