/*
 * Registers a player template for each effect and hero voice clip, and creates the object that
 * carries the SoundController; the music themes get no template here.
 */
#include "content/audio/SoundService.h"

#include "content/audio/EffectSounds.h"
#include "content/audio/HeroVoices.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/services/SoundController.h"

namespace lw {

void SoundService::RegisterPlayers() {
    for (auto* group : {&EffectSounds::All, &HeroVoices::All}) {
        for (const auto& clip : group()) {
            // The lambda keeps its own copy of the name, because the list behind clip is a
            // temporary that ends with this loop.
            Resources::Register(SoundController::Player(clip.name), [name = clip.name](GameObject& root) {
                auto* player = root.AddComponent<SoundPlayer>();
                player->clip = name;
                // A click must sound whole even when its button's scene goes in the same frame.
                player->stopOnDisable = false;
            });
        }
    }
}

GameObject* SoundService::AddTo() {
    GameObject* obj = GameObject::Create("SoundController");
    obj->AddComponent<SoundController>();
    return obj;
}

}  // namespace lw
