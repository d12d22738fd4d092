/*
 * Checks the shipped battle data against the code that loads it, first as tables and then as a
 * running scene. One test walks the stages, loads the set of templates each asks for and looks for
 * null entries. The other loads the "game" scene, ticks it until it has started and measures the
 * grid against fixed world positions. Stage choice and loaded templates live in globals, so the
 * fixture resets them around each test. Both tests end by requiring that `problems` stayed empty.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/battle/GameScene.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/TweenModule.h"
#include "game/battle/GameController.h"
#include "game/battle/GameResources.h"
#include "game/battle/GridMap.h"
#include "game/data/DataConnector.h"
#include "game/state/GameStatic.h"

#include "tests/content/ShippedContent.h"

namespace lw::test {
namespace {

class BattleContentTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        UseShippedGame("battle");
        // Added only if no tween module is present, so a suite that ran earlier in the same
        // process does not leave the engine with two.
        if (!Engine::FindModule<TweenModule>()) Engine::AddModule(std::make_shared<TweenModule>());
    }
    void SetUp() override {
        Engine::Reset();
        GameStatic::ResetToInitial();
        RecordProblems(problems);
        Log::ResetOnce();
    }
    void TearDown() override {
        // The sink goes first, so nothing logged while unloading and resetting is sent on to this
        // fixture.
        Log::SetSink({});
        GameResources::Instance().UnloadResources();
        Engine::Reset();
    }
    std::vector<std::string> problems;
};

TEST_F(BattleContentTest, EveryStageLoadsItsWholeSetWithNoMissingTemplate) {
    DataConnector& data = DataConnector::Instance();
    data.InitDatabase();
    ASSERT_TRUE(data.dbService() && data.dbService()->IsOpen());
    // The two teams split hero indexes 0 to 11 between them, so each of the 50 stages is loaded
    // twice and every index is picked.
    for (const std::vector<int>& picks : {std::vector<int>{0, 1, 2, 3, 4, 5}, std::vector<int>{6, 7, 8, 9, 10, 11}}) {
        for (int land = 1; land <= 5; ++land) {
            for (int stage = 1; stage <= 10; ++stage) {
                GameStatic::mLandSelected = land;
                GameStatic::mStageSelected = stage;
                GameStatic::mHeroesPicked = picks;
                // Land and stage count from 1 but the table from 0: land 2, stage 3 reads [1][2].
                const std::string& id = GameStatic::mMapsId[land - 1][stage - 1];
                const auto level = data.dbService()->GetGameLevelById(id);
                ASSERT_TRUE(level) << id;
                std::vector<std::string> pieces;
                std::string rest = level->unitcreater;
                // Each pass cuts off one piece and its separator; what is left goes in after the
                // loop, even if empty. "a;b" gives "a" and "b".
                for (std::size_t at; (at = rest.find(';')) != std::string::npos; rest.erase(0, at + 1))
                    pieces.push_back(rest.substr(0, at));
                pieces.push_back(rest);
                auto& res = GameResources::Instance();
                // Unloading first keeps one stage's templates from standing in for one the next
                // stage lacks.
                res.UnloadResources();
                res.LoadResourcesDynamic(pieces, data.GetRoundsOfGameLevel(id));
                for (const auto* table : {&res.Units, &res.UI, &res.Effects, &res.Bullets})
                    for (const auto& [key, prefab] : *table) EXPECT_NE(prefab, nullptr) << "stage " << id << " key " << key;
            }
        }
    }
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(BattleContentTest, TheGameSceneLinesTheGridUpWithTheGoddessAndBuildsEveryUnitFigure) {
    GameStatic::mLandSelected = 2;
    GameStatic::mStageSelected = 3;
    SceneManager::LoadScene("game");
    Engine::Tick(1.0f / 60);  // built
    Engine::Tick(1.0f / 60);  // started: the camera has made the background
    GridMap* grid = GridMap::Instance();
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->gridMap.size(), 5u);
    for (int r = 0; r < 5; ++r) {
        ASSERT_EQ(grid->gridMap[r].tileMap.size(), 13u);
        const Vec3 first = grid->TileAt(r, 0)->position();
        // Rows go down from y 1.4 in steps of 0.9, so the fifth lies at -2.2.
        EXPECT_FLOAT_EQ(first.y, 1.4f - 0.9f * r);
        EXPECT_FLOAT_EQ(first.x, -5.05f);  // in line with the Goddess's ultimates
        EXPECT_NEAR(grid->TileAt(r, 12)->position().x + 0.5f, 8.0f, 0.1f);  // the background's right edge
    }
    GameObject* controller = Engine::FindWithTag("_GameController");
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->GetComponent<GameController>()->currentGameLevel.id, "1022");
    EXPECT_NE(Engine::FindWithTag("MainCamera"), nullptr);
    EXPECT_NE(Engine::Find("bg_3"), nullptr);
    for (const std::string& id : {std::string("2049"), std::string("e2003"), std::string("5003")}) {
        GameObject* unit = Resources::Load("Units/" + id)->Instantiate({});
        EXPECT_NE(unit->FindChild("BloodBar"), nullptr);
        // The bar must exist but start hidden.
        EXPECT_FALSE(unit->FindChild("BloodBar")->activeSelf());
        EXPECT_NE(unit->FindChild("RaycastOrigin"), nullptr);
    }
    EXPECT_TRUE(problems.empty()) << problems.front();
}

}  // namespace
}  // namespace lw::test
