/*
 * Gathers the clip lists of effects, hero voices and music, hands their recipes to the clip bank
 * under their names, and lists which names to make early.
 */
#include "content/audio/GameSounds.h"

#include "content/audio/EffectSounds.h"
#include "content/audio/HeroVoices.h"
#include "content/audio/MusicThemes.h"

namespace lw {

void GameSounds::Register() {
    for (auto* group : {&EffectSounds::All, &HeroVoices::All, &MusicThemes::All})
        for (auto& clip : group()) ClipBank::Register(clip.name, std::move(clip.recipe));
}

std::vector<std::string> GameSounds::StartupClips() {
    std::vector<std::string> names;
    for (auto* group : {&EffectSounds::All, &HeroVoices::All})
        for (const auto& clip : group()) names.push_back(clip.name);
    // Must match the name MusicThemes::All gives the home loop, the one theme in this list.
    names.push_back("clipHomePage");
    return names;
}

std::vector<std::string> GameSounds::MusicClips() {
    std::vector<std::string> names;
    for (const auto& clip : MusicThemes::All()) names.push_back(clip.name);
    return names;
}

}  // namespace lw
