#include "app/BattleEntry.h"

#include <set>

#include "engine/audio/ClipBank.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/state/GameManager.h"
#include "game/state/GameStatic.h"
#include "game/state/SaveGameController.h"

namespace lw {

std::string BattleEntry::Check(const AppOptions& options) {
    if (!options.land || *options.land < 1 || *options.land > 5) return "--land must be 1 to 5";
    if (!options.stage || *options.stage < 1 || *options.stage > 10) return "--stage must be 1 to 10";
    if (!options.scene.empty()) return "--scene cannot be combined with --land/--stage (the battle is the scene)";
    if (options.heroes) {
        if (options.heroes->size() > 6) return "--heroes takes at most 6 heroes";
        std::set<int> seen;
        for (const int h : *options.heroes) {
            if (h < 0 || h > 11) return "--heroes: " + std::to_string(h) + " is not a hero index (0 to 11)";
            if (!seen.insert(h).second) return "--heroes: hero " + std::to_string(h) + " is picked twice";
        }
    }
    return {};
}

void BattleEntry::Enter(const AppOptions& options) {
    GameObject::Create("SaveGameController")->AddComponent<SaveGameController>();  // loads the progress
    GameStatic::mLandSelected = *options.land;
    GameStatic::mStageSelected = *options.stage;
    if (options.heroes) GameStatic::mHeroesPicked = *options.heroes;
    GameManager::Instance().gameState = GameState::NullState;
    // Its theme (SoundController::ClipGame) is made before the first frame, as the pictures of a
    // run's first screen are: made in the battle's first frame, it would hold that frame up.
    ClipBank::Prepare({"clipGame_" + std::to_string(*options.land)});
    SceneManager::LoadScene("game");
}

}  // namespace lw
