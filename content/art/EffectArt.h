#pragma once
// Painter families "effect" and "projectile": the unit shadow, hit bursts, buffs and auras,
// the map skills' strikes, the Goddess's ultimates, the scene-change clouds, and every shot of the
// heroes and the enemies (a bright core with a short trail).

#include "content/art/PainterFamilies.h"

namespace lw::content {

class EffectArt {
public:
    static void Register(PainterFamilies& families);
};

}  // namespace lw::content
