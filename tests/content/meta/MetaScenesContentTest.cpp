// The title, home, map and loading screens as the game builds them: every button where the scripted
// runner finds it by name, every picture painted, the player's way through them with the finger,
// and pictures of each screen for a person to look at.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/meta/LandController.h"
#include "game/state/GameStatic.h"
#include "game/state/SaveGameController.h"
#include "tests/content/meta/MetaContentTest.h"

namespace lw::test {
namespace {

class MetaScenesContentTest : public MetaContentTest {
protected:
    MetaScenesContentTest() : MetaContentTest("meta") {}
    static void SetUpTestSuite() { StartSuite("meta"); }

    static void Enter(const std::string& scene) {
        SceneManager::LoadScene(scene);
        Frames(3);
    }
    static std::string Scene() { return SceneManager::ActiveScene()->name(); }
    /// What the screen shows that is not painted, as "object: sprite" lines.
    static std::vector<std::string> Unpainted() {
        std::vector<std::string> out;
        SceneManager::ActiveScene()->ForEachObject([&](GameObject& o) {
            if (auto* r = o.GetComponent<SpriteRenderer>(); r && !SpriteRegistry::Instance().IsPainted(r->spriteName()))
                out.push_back(o.name + ": " + r->spriteName());
        });
        return out;
    }
};

TEST_F(MetaScenesContentTest, EveryScreenHasItsButtonsOnceAndEveryPicturePainted) {
    OpenDisplay({0, 0, 0, 1});
    GameStatic::mLandSelected = 1;
    std::map<std::string, std::vector<std::string>> buttons{
        {"menu", {"btnPlay"}},
        {"home", {"btnLand1", "btnLand2", "btnLand3", "btnLand4", "btnLand5", "btnBack", "btnSkills", "btnHeroes",
                  "btnShop", "btnAddCoin", "btnAddTalent", "btnRate", "btnSocial"}},
        {"map", {"btnBack", "btnSkills", "btnHeroes", "btnShop", "btnAddCoin", "btnAddTalent"}}};
    for (int s = 1; s <= 10; ++s) buttons["map"].push_back("btnStage" + std::to_string(s));
    for (const auto& [scene, names] : buttons) {
        SCOPED_TRACE(scene);
        Enter(scene);
        ASSERT_EQ(Scene(), scene);
        for (const std::string& name : names) {
            const auto found = Named(name);
            ASSERT_EQ(found.size(), 1u) << name;
            EXPECT_NE(found[0]->GetComponent<Collider2D>(), nullptr) << name;
        }
        Frames(70);  // the opening clouds are gone
        const auto unpainted = Unpainted();
        EXPECT_TRUE(unpainted.empty()) << ::testing::PrintToString(unpainted);
        // Texts of the dialogs not yet opened are written when they open.
        for (TextMesh* text : SceneManager::ActiveScene()->roots().front()->GetComponentsInChildren<TextMesh>())
            if (text->gameObject()->activeInHierarchy()) EXPECT_FALSE(text->text().empty()) << text->gameObject()->name;
        Picture("meta_" + scene + ".png");
    }
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

TEST_F(MetaScenesContentTest, EachLandHasItsMapAndAWonStageItsRank) {
    OpenDisplay({0, 0, 0, 1});
    GameStatic::mLands = 5;
    GameStatic::mStageLock = {10, 7, 4, 2, 1};
    GameStatic::mStageUnlock = {10, 6, 4, 2, 0};
    GameStatic::mStageStar[0] = {4, 3, 2, 1, 4, 4, 3, 2, 4, 1};
    GameStatic::mStageStar[1] = {4, 2, 3, 1, 2, 4};
    for (int land = 1; land <= 5; ++land) {
        SCOPED_TRACE(land);
        GameStatic::mLandSelected = land;
        Enter("map");
        const auto maps = Named("map_bg_" + std::to_string(land - 1));
        ASSERT_EQ(maps.size(), 1u);
        auto* lands = maps[0]->GetComponent<LandController>();
        ASSERT_EQ(lands->Maps.size(), 10u);
        for (std::size_t s = 0; s < 10; ++s) {
            const bool open = static_cast<int>(s) < GameStatic::mStageLock[static_cast<std::size_t>(land - 1)];
            GameObject* stage = lands->Maps[s].get();
            EXPECT_EQ(stage->GetComponent<Collider2D>()->enabled(), open) << s;
            EXPECT_EQ(stage->FindChild("anim")->GetComponent<SkeletonAnimation>()->CurrentAnimationName(),
                      open ? "run" : "gray");
            EXPECT_EQ(stage->FindChild("rank")->activeSelf(), GameStatic::mStageStar[static_cast<std::size_t>(land - 1)][s] != 0);
        }
        Frames(land == 2 || land == 5 ? 20 : 70);  // lands 2 and 5 show the unlock effect mid-way
        EXPECT_TRUE(Unpainted().empty()) << ::testing::PrintToString(Unpainted());
        Picture("meta_map_land" + std::to_string(land) + ".png");
    }
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

TEST_F(MetaScenesContentTest, TheFingerGoesFromTheTitleToTheBattle) {
    OpenDisplay({0, 0, 0, 1});
    Enter("menu");
    ASSERT_NE(SaveGameController::Instance(), nullptr) << "the first scene loads the progress";
    Tap("btnPlay");
    Frames(1);
    ASSERT_EQ(Scene(), "home");
    Frames(70);
    Tap("btnLand2");  // closed on a fresh install
    Frames(150);
    EXPECT_EQ(Scene(), "home");
    Tap("btnLand1");
    Frames(130);
    ASSERT_EQ(Scene(), "map");
    EXPECT_EQ(GameStatic::mLandSelected, 1);
    Frames(70);
    Tap("btnStage2");  // closed: its collider is off, the land's picture is under the finger
    EXPECT_TRUE(Named("DialogHeroSelect").empty());
    Tap("btnStage1");
    EXPECT_EQ(GameStatic::mStageSelected, 1);
    ASSERT_EQ(Named("DialogHeroSelect").size(), 1u);
    Frames(5);
    Picture("meta_map_hero_select.png");
    // A fresh install is led by the tutorial: play waits for the heroes tab and a pick.
    Tap("BtnPlay");
    Frames(1);
    EXPECT_EQ(Scene(), "map");
    Tap("BtnSwitch");
    Tap("Box_0");
    Tap("BtnPlay");
    Frames(1);
    EXPECT_EQ(Scene(), "loading");
    Frames(10);
    EXPECT_EQ(Scene(), "game");
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

TEST_F(MetaScenesContentTest, EscapeLeadsFromTheMapHomeAndFromHomeToTheTitle) {
    GameStatic::tutIndex = 100;  // the tutorial holds the key back while it points at something
    GameStatic::mLandSelected = 1;
    Enter("map");
    Input::InjectKey(SDL_SCANCODE_ESCAPE);
    Frames(130);
    EXPECT_EQ(Scene(), "home");
    Input::InjectKey(SDL_SCANCODE_ESCAPE);
    Frames(130);
    EXPECT_EQ(Scene(), "menu");
    Input::InjectKey(SDL_SCANCODE_ESCAPE);
    Frames(130);
    EXPECT_EQ(Scene(), "menu");
}

}  // namespace
}  // namespace lw::test
