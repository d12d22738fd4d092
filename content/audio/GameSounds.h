#pragma once
// The game's whole clip set in the clip bank: every sound effect, hero voice and music loop, under
// the names of the sound service's players and clips.

#include <string>
#include <vector>

namespace lw {

class GameSounds {
public:
    /// Puts every clip's recipe into the ClipBank (cheap: nothing is synthesised yet).
    static void Register();
    /// The clips worth making at start-up: every effect and voice, and the home theme that plays
    /// first. The battle themes are made when a battle first asks for one.
    static std::vector<std::string> StartupClips();
    static std::vector<std::string> MusicClips();
};

}  // namespace lw
