#pragma once
// The short sounds of the game: clicks, purchase chime, end jingles, enemy death, the three hit
// kinds and the three shared skill sounds. Named as the sound service's players.

#include <vector>

#include "content/audio/SoundKit.h"

namespace lw {

class EffectSounds {
public:
    static std::vector<NamedClip> All();
};

}  // namespace lw
