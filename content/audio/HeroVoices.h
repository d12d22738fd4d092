#pragma once
// Each hero's two voices, a short motif in the hero's own key and colour: the attack voice when it
// is picked for a stage, the select voice in the gallery (softer, slower).

#include <vector>

#include "content/audio/SoundKit.h"

namespace lw {

class HeroVoices {
public:
    static std::vector<NamedClip> All();
};

}  // namespace lw
