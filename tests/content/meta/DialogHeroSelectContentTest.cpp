// The hero selection template with the game's own data: opened the way the map opens it, the
// preview of every stage, and pictures of both tabs for a person to look at.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "content/battle/GameScene.h"
#include "content/locale/TermTables.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/platform/Localization.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/TouchItem.h"
#include "game/battle/GameSpawner.h"
#include "game/battle/GridMap.h"
#include "game/data/DataConnector.h"
#include "game/data/TextSplit.h"
#include "game/enemies/EnemyController.h"
#include "game/heroes/Hero.h"
#include "game/meta/DialogHeroSelect.h"
#include "game/state/GameStatic.h"
#include "game/widgets/UISnapScrollableArea.h"
#include "tests/content/art/ArtTestSupport.h"

#include "tests/content/ShippedContent.h"

namespace lw::test {
namespace {

// Runs the dialog in an engine with physics and input added, so that a test can read its fields or
// tap it like a player. GameStatic, Localization and Input are global, so TearDown resets them for
// the next test.
class DialogHeroSelectContentTest : public ArtTest {
protected:
    static void SetUpTestSuite() {
        UseShippedGame("select");
        if (!Engine::FindModule<PhysicsModule>()) Engine::AddModule(std::make_shared<PhysicsModule>());
        if (!Engine::FindModule<InputModule>()) Engine::AddModule(std::make_shared<InputModule>());
    }
    // The modules go with the suite: a second input module in the next suite would eat its keys.
    static void TearDownTestSuite() { Engine::ClearModules(); }
    void SetUp() override {
        ArtTest::SetUp();
        RecordProblems(problems);
        GameStatic::ResetToInitial();
        Localization::Reset();
        content::TermTables::LoadAll();
        DataConnector::Instance().InitDatabase();
    }
    void TearDown() override {
        GameStatic::ResetToInitial();
        Localization::Reset();
        Input::Reset();
        ArtTest::TearDown();
    }

    /// The dialog as the map opens it: under the screen-centre anchor, 3 units towards the camera.
    DialogHeroSelect* Open(int land, int stage) {
        // Land and stage reach the dialog through GameStatic and not as arguments, so they have to
        // be set before it is spawned. Both count from 1.
        GameStatic::mLandSelected = land;
        GameStatic::mStageSelected = stage;
        // The anchor is made once and shared by later calls in the same test. After Engine::Reset
        // the pointer has to be set back to null, or the next dialog would be hung under an object
        // that is gone.
        if (!anchor) {
            anchor = GameObject::Create("Anchor_MiddleCenter");
            anchor->layer = 5;
        }
        GameObject* dialog = GameSpawner::Instance().Spawner(Resources::Load("UI/DialogHeroSelect"), {0, 0, -3}, anchor);
        return dialog ? dialog->GetComponent<DialogHeroSelect>() : nullptr;
    }
    static std::vector<std::string> Entries(const std::string& unitcreater) {
        std::vector<std::string> out;
        // A separator at the end, or two in a row, leaves an empty piece that stands for no unit:
        // "a;b;" gives two entries.
        for (const std::string& piece : SplitToStrings(unitcreater, ';'))
            if (!piece.empty()) out.push_back(piece);
        return out;
    }
    /// A tap on the dialog's point (x, y), as the camera at the origin shows it.
    static void Tap(Vec2 at) {
        // 100 pixels make one unit, the origin lies at pixel (640, 360) and screen y runs
        // downwards: the point (-3.95, -2.45) becomes pixel (245, 605).
        const Vec2 screen{640 + 100 * at.x, 360 - 100 * at.y};
        Input::InjectPointerDown(screen);
        // Press and release fall in separate frames, so that the finger is seen down before it is
        // up.
        Frames(1);
        Input::InjectPointerUp(screen);
        Frames(1);
    }
    void Picture(const std::string& name) {
        const std::filesystem::path file = PictureFolder() / name;
        EXPECT_TRUE(render->SaveScreenshot(file.string())) << file;
    }

    GameObject* anchor = nullptr;
    std::vector<std::string> problems;
};

TEST_F(DialogHeroSelectContentTest, TheMapOpensOneDialogInFrontOfItWithTheStageAsTitle) {
    OpenDisplay({0, 0, 0, 1});
    GameStatic::mHeroesUnlock.fill(1);
    // Six heroes are picked before the dialog opens, and with them the play button's collider is
    // expected to be on.
    GameStatic::mHeroesPicked = {0, 3, 6, 7, 9, 11};
    DialogHeroSelect* select = Open(2, 7);
    ASSERT_NE(select, nullptr);
    Frames(2);
    std::vector<std::string> unpainted;
    for (SpriteRenderer* r : select->gameObject()->GetComponentsInChildren<SpriteRenderer>())
        if (!SpriteRegistry::Instance().IsPainted(r->spriteName())) unpainted.push_back(r->gameObject()->name + ": " + r->spriteName());
    EXPECT_TRUE(unpainted.empty()) << ::testing::PrintToString(unpainted);
    // Searches the whole scene from its roots, since a second dialog would not show up through the
    // returned pointer.
    std::vector<DialogHeroSelect*> dialogs;
    for (const auto& root : SceneManager::ActiveScene()->roots())
        for (auto* d : root->GetComponentsInChildren<DialogHeroSelect>()) dialogs.push_back(d);
    EXPECT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(select->gameObject()->localPosition(), (Vec3{0, 0, -3}));
    EXPECT_EQ(select->textTitleStage->text(), "Stage 2-7");
    EXPECT_EQ(select->textButtonSwitch->text(), "Heroes");
    EXPECT_TRUE(select->UI_Map_Box->FindChild("bg_4")) << "land 2, stage 7 shows the second background of the land";
    EXPECT_TRUE(select->colliderBtnPlay->enabled());
}

TEST_F(DialogHeroSelectContentTest, EveryStagePreviewsItsUnitsStandingStillAtHalfScale) {
    DataService* db = DataConnector::Instance().dbService();
    ASSERT_TRUE(db && db->IsOpen());
    for (int land = 1; land <= 5; ++land) {
        for (int stage = 1; stage <= 10; ++stage) {
            SCOPED_TRACE(std::to_string(land) + "-" + std::to_string(stage));
            // Each of the 50 stages starts from an empty engine, so units of the stage before
            // cannot be counted. The reset takes the anchor with it, hence the null that follows.
            Engine::Reset();
            anchor = nullptr;
            DialogHeroSelect* select = Open(land, stage);
            ASSERT_NE(select, nullptr);
            Frames(1);
            // mMapsId counts from 0 while land and stage count from 1: stage 2-7 is entry [1][6].
            const auto level = db->GetGameLevelById(GameStatic::mMapsId[land - 1][stage - 1]);
            ASSERT_TRUE(level);
            const auto entries = Entries(level->unitcreater);
            // The sizes are compared first, because the loop below would pass over a unit that was
            // never made.
            ASSERT_EQ(select->mListEnemyCreater.size(), entries.size());
            for (const Ref<GameObject>& unit : select->mListEnemyCreater) {
                ASSERT_TRUE(unit);
                EXPECT_EQ(unit->localScale().x, 0.5f) << unit->name;
                // A unit need not have both controllers, so each is looked up by itself; one that
                // is present must be disabled for the unit to stand still.
                if (auto* enemy = unit->GetComponent<EnemyController>()) {
                    EXPECT_FALSE(enemy->enabled()) << unit->name;
                }
                if (auto* hero = unit->GetComponent<Hero>()) {
                    EXPECT_FALSE(hero->enabled()) << unit->name;
                }
                const auto* look = unit->GetComponent<Renderer2D>();
                ASSERT_NE(look, nullptr) << unit->name;
                EXPECT_EQ(look->sortingLayerName, "UI_0");
                EXPECT_EQ(look->sortingOrder, 3);
            }
        }
    }
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(DialogHeroSelectContentTest, TheFingerSwitchesTabsPicksHeroesAndTurnsPages) {
    OpenDisplay({0, 0, 0, 1});
    // A stage button of the map, beside where the dialog opens.
    GameObject* stage = GameObject::Create("stage");
    stage->SetPosition({6.2f, 0, 0});
    // Sprite and collider both span x 5.65 to 6.75, so the last tap, at x 6.2, hits the middle of
    // this button.
    stage->AddComponent<SpriteRenderer>("map_stage")->size = {1.1f, 0.96f};
    stage->AddComponent<BoxCollider2D>(Vec2{1.1f, 0.96f});
    int stageTaps = 0;
    stage->AddComponent<TouchItem>()->OnClick.Subscribe([&](TouchItem&) { ++stageTaps; });
    GameStatic::mHeroesUnlock.fill(1);
    DialogHeroSelect* select = Open(1, 1);
    ASSERT_NE(select, nullptr);
    Frames(2);
    Tap({-3.95f, -2.45f});  // the tab switch
    EXPECT_TRUE(select->isSwitch);
    Frames(2);
    Tap({0.9f, 0.6f});  // the third box of the first page
    EXPECT_EQ(GameStatic::mHeroesPicked, std::vector<int>{2});
    Tap({4.42f, 0.55f});  // next page, over the edge of the page beyond the window
    // mLayoutIndex is checked right after the tap, the scroll area's snapped page after 60 frames
    // for the glide.
    EXPECT_EQ(select->mLayoutIndex, 1);
    Frames(60);
    EXPECT_EQ(select->scroll->snappedUILayoutItemIndex, 1);
    Tap({-0.9f, 0.6f});  // the second box of the second page
    // Heroes count from 0 with four boxes to a page, so the second box of the second page is 4 + 1
    // = 5. A new pick goes behind the earlier ones.
    EXPECT_EQ(GameStatic::mHeroesPicked, (std::vector<int>{2, 5}));
    Tap({-2.3f, -2.45f});  // the first slot
    // Tapping a filled slot takes its hero out and keeps the rest: {2, 5} becomes {5}.
    EXPECT_EQ(GameStatic::mHeroesPicked, std::vector<int>{5});
    Tap({6.2f, 0});  // beside the dialog: the map behind does not hear it
    // The subscription above would have counted a tap that got through. The picks are checked too,
    // because the tap must not change the team either.
    EXPECT_EQ(stageTaps, 0);
    EXPECT_EQ(GameStatic::mHeroesPicked, std::vector<int>{5});
}

TEST_F(DialogHeroSelectContentTest, BothTabsAsThePlayerSeesThem) {
    OpenDisplay({0.18f, 0.3f, 0.22f, 1});
    // Heroes 3, 7 and 9 stay locked, so the pictures hold locked and unlocked boxes. The three
    // picks are unlocked heroes, out of numerical order.
    GameStatic::mHeroesUnlock = {1, 1, 1, 0, 1, 1, 1, 0, 1, 0, 1, 1};
    GameStatic::mHeroesPicked = {0, 5, 2};
    DialogHeroSelect* select = Open(3, 5);
    ASSERT_NE(select, nullptr);
    Frames(20);
    Picture("hero_select_map.png");
    // The handlers are called directly, since this test is after the pictures; the taps themselves
    // are played in the test above.
    select->OnClickSwitchMapAndHero();
    Frames(20);
    Picture("hero_select_heroes.png");
    select->OnClickNext();
    Frames(40);
    Picture("hero_select_heroes_page2.png");
    EXPECT_EQ(select->scroll->snappedUILayoutItemIndex, 1);
}

}  // namespace
}  // namespace lw::test
