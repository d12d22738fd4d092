#pragma once
// The sound service's side of content: a one-shot player template for every effect and voice
// clip ("Sounds/" + clip name), and the service object each scene starts with.

namespace lw {

class GameObject;

class SoundService {
public:
    /// Registers the "Sounds/..." templates (after GameSounds::Register).
    static void RegisterPlayers();
    /// Puts a SoundController object into the scene being built. Every scene has one, so a run may
    /// begin in any of them; only the first made lives on, the later ones remove themselves.
    static GameObject* AddTo();
};

}  // namespace lw
