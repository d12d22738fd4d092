// Talents bought with the finger in the skill dialog reach the next battle: the hero placed from
// the bar has the attack, hit points, defence, interval, range and prices its bonuses give. The
// game's database is changed on the spot so that each bonus column gets one clear value, and the
// haste talent of 5 % is bought twice.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

#include "content/locale/TermTables.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/platform/AppPaths.h"
#include "engine/platform/Localization.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/TweenModule.h"
#include "game/battle/GameResources.h"
#include "game/battle/GridMap.h"
#include "game/battle/Tile.h"
#include "game/data/DataConnector.h"
#include "game/heroes/Garen.h"
#include "game/services/GameSettings.h"
#include "game/state/GameStatic.h"
#include "tests/content/ShippedContent.h"
#include "tests/content/art/ArtTestSupport.h"

namespace lw::test {
namespace {

class TalentsInBattleTest : public ArtTest {
protected:
    static void SetUpTestSuite() { UseShippedGame("talents"); }
    void SetUp() override {
        ArtTest::SetUp();
        for (auto m : std::vector<std::shared_ptr<EngineModule>>{std::make_shared<TweenModule>(), std::make_shared<AnimModule>(),
                                                                std::make_shared<PhysicsModule>(), std::make_shared<InputModule>()}) {
            Engine::AddModule(m);
            modules.push_back(std::move(m));
        }
        dataFolder = UseNewDataFolder("talents");
        GameSettings::Reset();
        GameStatic::ResetToInitial();
        GameStatic::tutIndex = 100;
        Localization::Reset();
        content::TermTables::LoadAll();
        RecordProblems(problems);
    }
    void TearDown() override {
        Input::Reset();
        GameResources::Instance().UnloadResources();
        for (const auto& m : modules) Engine::RemoveModule(m.get());
        ArtTest::TearDown();
        GameStatic::ResetToInitial();
        GameSettings::Reset();
        Localization::Reset();
        std::error_code ec;
        std::filesystem::remove_all(dataFolder, ec);
    }

    /// The game's copy of its database, with `sql` run on it.
    void ChangeDatabase(const std::string& sql) const {
        DataConnector::Instance().InitDatabase();  // copies the shipped file into the data folder
        DataConnector::Instance().SetDbService(nullptr);
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((dataFolder / "gamedb_00.db").string().c_str(), &db), SQLITE_OK);
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
        sqlite3_free(error);
        sqlite3_close(db);
    }
    static void Tick() { Engine::Tick(1.0f / 60); }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Tick();
    }
    static Vec2 Screen(Vec3 world) { return Camera::main()->WorldToScreenPoint(world); }
    static void Tap(const std::string& name) {
        GameObject* obj = Engine::Find(name);
        ASSERT_NE(obj, nullptr) << name;
        const Vec2 at = obj->GetComponent<Collider2D>()->bounds().center;
        const Vec2 screen = Screen({at.x, at.y, obj->position().z});
        Input::InjectPointerDown(screen);
        Tick();
        Input::InjectPointerUp(screen);
        Tick();
    }
    /// Drags a hero-bar icon onto a tile as a finger would and lets go there (the icon trails the
    /// finger by the 20 px it moved up to leave the dead zone).
    static void Place(const GameObject* icon, int row, int column) {
        const Vec2 press = Screen(icon->position()), start = press + Vec2{0, -20};
        const Vec2 to = Screen(GridMap::Instance()->TileAt(row, column)->position()) + Vec2{0, -20};
        Input::InjectPointerDown(press);
        Tick();
        for (int i = 0; i <= 6; ++i) {
            Input::InjectPointerMove(start + (to - start) * (static_cast<float>(i) / 6));
            Tick();
        }
        Input::InjectPointerUp(to);
        Tick();
    }

    std::vector<std::shared_ptr<EngineModule>> modules;
    std::filesystem::path dataFolder;
    std::vector<std::string> problems;
};

TEST_F(TalentsInBattleTest, TalentsBoughtInTheDialogShapeTheHeroPlacedInTheNextBattle) {
    // Slots 0 and 1: haste 5 % each; then attack +10 %, hp +20 %, defence +50 %, reach +10 %,
    // thrift 10 %: seven talents for 1 + 1 + 1 + 1 + 1 + 2 + 2 points.
    ChangeDatabase(
        "UPDATE talentDetail SET type = '105', \"values\" = '5' WHERE id IN ('4001', '4002');"
        "UPDATE talentDetail SET type = '101', \"values\" = '10' WHERE id = '4003';"
        "UPDATE talentDetail SET type = '102', \"values\" = '20' WHERE id = '4004';"
        "UPDATE talentDetail SET type = '104', \"values\" = '50' WHERE id = '4005';"
        "UPDATE talentDetail SET type = '109', \"values\" = '10' WHERE id = '4006';"
        "UPDATE talentDetail SET type = '110', \"values\" = '10' WHERE id = '4007';");
    GameStatic::SetTotalTalent(9);
    GameStatic::mHeroesUnlock[1] = 1;
    SceneManager::LoadScene("home");
    Frames(70);
    Tap("btnSkills");
    Frames(2);
    Tap("HeroRed_1");  // Garen: a melee hero, whose reach the screen's edge never cuts
    Tap("btnSkillBuy");
    Tap("btnSkillBuy");
    EXPECT_EQ(GameStatic::mSkillDetail[1][4], 10) << "5 % haste bought twice";
    for (int i = 0; i < 5; ++i) Tap("btnSkillBuy");
    EXPECT_EQ(GameStatic::TotalTalent(), 0);
    EXPECT_EQ(GameStatic::mSkillDetail[1], (std::array<int, 10>{10, 20, 0, 50, 10, 0, 0, 0, 10, 10}));
    Tap("btnSkillsClose");

    // The next battle: stage 1-1 with Garen.
    GameStatic::mLandSelected = 1;
    GameStatic::mStageSelected = 1;
    GameStatic::mHeroesPicked = {1};
    SceneManager::LoadScene("game");
    for (int frame = 0; frame < 60 * 8 && !Engine::Find("Icon_Hero_1"); ++frame) Tick();
    GameObject* icon = Engine::Find("Icon_Hero_1");
    ASSERT_NE(icon, nullptr) << "the intro built no hero bar";
    Tick();
    EXPECT_EQ(GameStatic::mCostPower[1], 54) << "60 less 10 %";
    EXPECT_EQ(icon->FindChild("Price")->GetComponent<TextMesh>()->text(), "54");
    const int power = GameStatic::GamePower();
    Place(icon, 2, 1);
    Tile* tile = GridMap::Instance()->TileAt(2, 1)->GetComponent<Tile>();
    ASSERT_TRUE(tile->isTaken);
    const auto* garen = tile->Hero->GetComponent<Garen>();
    ASSERT_NE(garen, nullptr);
    EXPECT_EQ(GameStatic::GamePower(), power - 54);
    // Garen at level 1: interval 1100 ms, attack 24, hp 600, defence 20, reach 12 / 9, level 2 for 60.
    EXPECT_FLOAT_EQ(garen->_as, 0.99f) << "a 10 % shorter attack interval";
    EXPECT_FLOAT_EQ(garen->atk, 26.4f);
    EXPECT_FLOAT_EQ(garen->hp, 720);
    EXPECT_FLOAT_EQ(garen->mCurrentHp, 720);
    EXPECT_FLOAT_EQ(garen->def, 30);
    EXPECT_FLOAT_EQ(garen->areaX, 12.0f / 9 * 1.1f);
    EXPECT_EQ(garen->nextCostPower, 54);
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

}  // namespace
}  // namespace lw::test
