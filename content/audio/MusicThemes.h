#pragma once
// The music loops: the calm home theme of the menus and one battle theme per land, each 8 bars of
// 4/4 in eighth-note steps, looping seamlessly, mixed well under the effects.

#include <vector>

#include "content/audio/SoundKit.h"

namespace lw {

class MusicThemes {
public:
    static std::vector<NamedClip> All();
};

}  // namespace lw
