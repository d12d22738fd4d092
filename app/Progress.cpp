/*
 * Prepares a player's progress in GameStatic, which is global, so one folder is worked on at a
 * time. Load opens a folder and comes first; PlayerBefore and Describe then change and read
 * GameStatic, and Save writes it out and resets the engine.
 */
#include "app/Progress.h"

#include <numeric>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/AppPaths.h"
#include "game/autoplay/Shopper.h"
#include "game/battle_ui/DialogGameWin.h"
#include "game/data/DataConnector.h"
#include "game/data/DataService.h"
#include "game/state/GameStatic.h"
#include "game/state/SaveGameController.h"

namespace lw {

void Progress::Load(const std::filesystem::path& dir) {
    AppPaths::SetDataFolder(dir);
    Engine::Reset();
    GameStatic::ResetToInitial();
    // Comes last, since a reset after it would wipe the progress that loading leaves in
    // GameStatic.
    GameObject::Create("SaveGameController")->AddComponent<SaveGameController>();
}

void Progress::Save() {
    if (SaveGameController* save = SaveGameController::Instance()) save->SaveGame();
    Engine::Reset();  // closes the store before a game opens it
}

StoreRules Progress::Store() {
    const DataService db(DataConnector::kDatabaseFileName);
    return StoreRules(db.GetAllHeroDetail(), db.GetAllTalent());
}

void Progress::PlayerBefore(int land, int stage) {
    GameStatic::ResetToInitial();
    GameStatic::tutIndex = 100;
    StoreRules store = Store();
    const DataService db(DataConnector::kDatabaseFileName);
    // Earlier lands run through all ten stages and the last stops short of `stage`: (2, 3) covers
    // 1-1 to 1-10, then 2-1 and 2-2, while (1, 1) covers none.
    for (int l = 1; l <= land; ++l)
        for (int s = 1; s <= 10 && (l < land || s < stage); ++s) {
            if (const auto level = db.GetGameLevelById(GameStatic::mMapsId[static_cast<std::size_t>(l - 1)][static_cast<std::size_t>(s - 1)])) {
                const DialogGameWin::Reward r = DialogGameWin::RewardOf(*level);
                GameStatic::AddTotalGold(std::int64_t{r.gold} + r.goldBonus);
                GameStatic::AddTotalTalent(std::int64_t{r.talent} + r.talentBonus);
            }
            GameStatic::mStageStar[static_cast<std::size_t>(l - 1)][static_cast<std::size_t>(s - 1)] = 3;
            // Spends inside the loop, so each purchase is made with what had been earned by that
            // stage.
            Shopper::Spend(store);
        }
    GameStatic::mLands = land;
    for (int l = 1; l <= land; ++l) {
        // The stage about to be played counts as open: for (2, 3), land 1 gets 10 and land 2 gets
        // 3.
        const int open = l < land ? 10 : stage;
        GameStatic::mStageLock[static_cast<std::size_t>(l - 1)] = open;
        GameStatic::mStageUnlock[static_cast<std::size_t>(l - 1)] = open;
    }
    GameStatic::mHeroesPicked = Shopper::PickHeroes();
}

std::string Progress::Describe() {
    const int heroes = std::accumulate(GameStatic::mHeroesUnlock.begin(), GameStatic::mHeroesUnlock.end(), 0);
    int talents = 0;
    for (const auto& row : GameStatic::mSkillUnlock) talents += std::accumulate(row.begin(), row.end(), 0);
    const auto& charges = GameStatic::mSkillOnMap;
    return std::to_string(heroes) + " heroes, " + std::to_string(talents) + " talents, charges " +
           std::to_string(charges[0]) + "/" + std::to_string(charges[1]) + "/" + std::to_string(charges[2]);
}

}  // namespace lw
