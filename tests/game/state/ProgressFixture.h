#pragma once
// The saved part of GameStatic as one comparable value, and a test with its own data folder in which
// the app can be started, quit and started again.

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/data/GameDbFixture.h"
#include "game/state/GameStatic.h"
#include "game/state/SaveGameController.h"

namespace lw::test {

struct Progress {
    int tutIndex = 0;
    int totalGold = 0;
    int totalTalent = 0;
    int lands = 0;
    std::array<int, 5> stageLock{};
    std::array<int, 5> stageUnlock{};
    std::array<int, 12> heroesUnlock{};
    std::vector<int> heroesPicked;
    std::array<int, 3> skillOnMap{};
    std::array<std::array<int, 60>, 12> skillUnlock{};
    std::array<std::array<int, 10>, 12> skillDetail{};
    std::array<std::array<int, 10>, 5> stageStar{};

    bool operator==(const Progress&) const = default;

    static Progress Capture() {
        return {GameStatic::tutIndex,    GameStatic::TotalGold(),  GameStatic::TotalTalent(), GameStatic::mLands,
                GameStatic::mStageLock,  GameStatic::mStageUnlock, GameStatic::mHeroesUnlock, GameStatic::mHeroesPicked,
                GameStatic::mSkillOnMap, GameStatic::mSkillUnlock, GameStatic::mSkillDetail,  GameStatic::mStageStar};
    }

    void Apply() const {
        GameStatic::tutIndex = tutIndex;
        GameStatic::SetTotalGold(totalGold);
        GameStatic::SetTotalTalent(totalTalent);
        GameStatic::mLands = lands;
        GameStatic::mStageLock = stageLock;
        GameStatic::mStageUnlock = stageUnlock;
        GameStatic::mHeroesUnlock = heroesUnlock;
        GameStatic::mHeroesPicked = heroesPicked;
        GameStatic::mSkillOnMap = skillOnMap;
        GameStatic::mSkillUnlock = skillUnlock;
        GameStatic::mSkillDetail = skillDetail;
        GameStatic::mStageStar = stageStar;
    }

    /// The progress of a fresh start, as the game's design gives it.
    static Progress Initial() {
        Progress p;
        p.lands = 1;
        p.stageLock = {1, 1, 1, 1, 1};
        p.stageUnlock = {1, 0, 0, 0, 0};
        p.heroesUnlock[0] = 1;
        p.skillOnMap = {3, 3, 3};
        return p;
    }

    /// Save number `g` (>= 1) of a writer: every value derived from g, each differing from the
    /// save before, and all within what a save may hold; the unbounded ones (currencies, charges,
    /// bonuses) are unique to g, so a mix of two saves, or of a save and the initial values, shows.
    static Progress Generation(int g) {
        Progress p;
        p.tutIndex = 1 + g % 99;
        int next = 1000 + g * 1000;
        auto fill = [&](auto& values) {
            for (auto& v : values) v = next++;
        };
        auto cycle = [&](auto& values, int lo, int count) {
            int i = 0;
            for (auto& v : values) v = lo + (g + i++) % count;
        };
        p.totalGold = next++;
        p.totalTalent = next++;
        p.lands = 2 + g % 4;
        cycle(p.stageLock, 2, 9);
        cycle(p.stageUnlock, 1, 10);
        cycle(p.heroesUnlock, 0, 2);
        p.heroesPicked.resize(static_cast<std::size_t>(g % 7));
        cycle(p.heroesPicked, 0, 12);
        fill(p.skillOnMap);
        for (auto& row : p.skillUnlock) cycle(row, 0, 2);
        for (auto& row : p.skillDetail) fill(row);
        for (auto& row : p.stageStar) cycle(row, 0, 5);
        return p;
    }

    /// The g of a Generation(g), read back from its gold; 0 for the initial values.
    static int GenerationOf(const Progress& p) { return p.totalGold == 0 ? 0 : (p.totalGold - 1000) / 1000; }

    friend void PrintTo(const Progress& p, std::ostream* os) {
        using ::testing::PrintToString;
        *os << "{tutIndex " << p.tutIndex << ", gold " << p.totalGold << ", talent " << p.totalTalent << ", lands "
            << p.lands << ", stageLock " << PrintToString(p.stageLock) << ", stageUnlock "
            << PrintToString(p.stageUnlock) << ", heroesUnlock " << PrintToString(p.heroesUnlock) << ", heroesPicked "
            << PrintToString(p.heroesPicked) << ", skillOnMap " << PrintToString(p.skillOnMap) << ", skillUnlock "
            << PrintToString(p.skillUnlock) << ", skillDetail " << PrintToString(p.skillDetail) << ", stageStar "
            << PrintToString(p.stageStar) << "}";
    }
};

/// A data folder of its own, a clean engine and fresh GameStatic values.
class SaveGameTest : public DataFolders {
protected:
    void SetUp() override {
        DataFolders::SetUp();
        Engine::Reset();
        GameStatic::ResetToInitial();
    }
    void TearDown() override {
        Engine::Reset();  // closes the store before its folder goes
        GameStatic::ResetToInitial();
        DataFolders::TearDown();
    }

    /// What the first scene does at start: a controller on an object of its own.
    static SaveGameController* StartApp() {
        GameObject* holder = GameObject::Create("SaveGameController");
        return holder->AddComponent<SaveGameController>();
    }

    /// The process ends without any notice (killed) and the app starts again.
    static SaveGameController* Restart() {
        Engine::Reset();
        GameStatic::ResetToInitial();
        return StartApp();
    }
};

}  // namespace lw::test
