#pragma once
// Saved progress of players who have come a long way, written into a data folder the way the game
// saves it, for the scripted battles of the later lands.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/AppPaths.h"
#include "game/data/DataService.h"
#include "game/state/GameStatic.h"
#include "game/state/SaveGameController.h"

// A player who reaches land 4 or 5 has won the lands before it and spent what they paid on the
// way; the later lands are played with that progress, as such a player meets them. Each veteran
// below keeps within what one win of every earlier stage pays (gold and talent of the win
// dialog, bonus included, no doubling by video), and owns the heroes the stage is played with:
// - land 4 (lands 1-3 won: 7296 gold, 279 talent): Garen, Gangplank, Missfortune, Amumu and Ezeal
//   bought (4750 gold), nine map skill charges bought (900 gold); the first 30 talents of Ashe and
//   of Garen (105 talent each) and the first 20 of Missfortune (50): 260 talent.
// - land 5 (lands 1-4 won: 12160 gold, 452 talent): Garen, Missfortune, Amumu, Ezeal and Sona
//   bought (7000 gold), 42 map skill charges bought and kept for land 5 (4200 gold); the first 40
//   talents of Ashe (180 talent), 30 of Garen and 30 of Missfortune (105 each): 390 talent.
//   With six charges of each kind no play of land 5 was found that wins: the kept charges carry it.
struct Veteran {
    int lands;
    std::vector<int> heroesOwned;
    std::array<int, 12> talentsBought;  // per hero index, bought in order from the first
    std::array<int, 3> skillCharges;
};

inline const Veteran kLand4Veteran{4, {0, 1, 2, 3, 5, 6}, {30, 30, 0, 20}, {6, 6, 6}};
inline const Veteran kLand5Veteran{5, {0, 1, 3, 5, 6, 8}, {40, 30, 0, 30}, {17, 17, 17}};

// Writes the veteran's progress into `dir` the way the game saves it, so the game loads it as its
// own. Talents are bought from the game's talent table in slot order, as the skill dialog sells
// them, so the bonuses are the ones those purchases give.
inline void SaveVeteranProgress(const std::filesystem::path& dir, const Veteran& v) {
    using lw::GameStatic;
    lw::AppPaths::SetDataFolder(dir);
    lw::Engine::Reset();
    GameStatic::ResetToInitial();
    GameStatic::tutIndex = 100;
    GameStatic::mLands = v.lands;
    for (int land = 0; land < v.lands; ++land) {
        const int open = land + 1 < v.lands ? 10 : 1;
        GameStatic::mStageLock[static_cast<std::size_t>(land)] = open;
        GameStatic::mStageUnlock[static_cast<std::size_t>(land)] = open;
        if (open == 10) GameStatic::mStageStar[static_cast<std::size_t>(land)].fill(3);
    }
    for (const int hero : v.heroesOwned) GameStatic::mHeroesUnlock[static_cast<std::size_t>(hero)] = 1;
    GameStatic::mSkillOnMap = v.skillCharges;
    const std::vector<lw::talentDetail> talents = lw::DataService("gamedb_00.db").GetAllTalent();
    ASSERT_EQ(talents.size(), 60u);
    for (std::size_t hero = 0; hero < v.talentsBought.size(); ++hero) {
        for (std::size_t slot = 0; slot < static_cast<std::size_t>(v.talentsBought[hero]); ++slot) {
            GameStatic::mSkillUnlock[hero][slot] = 1;
            const int column = std::stoi(talents[slot].type) - 101;
            ASSERT_TRUE(column >= 0 && column < 10) << talents[slot].type;
            GameStatic::mSkillDetail[hero][static_cast<std::size_t>(column)] += std::stoi(talents[slot].values);
        }
    }
    lw::GameObject::Create("SaveGameController")->AddComponent<lw::SaveGameController>()->SaveGame();
    lw::Engine::Reset();  // closes the store before the game opens it
    GameStatic::ResetToInitial();
}

