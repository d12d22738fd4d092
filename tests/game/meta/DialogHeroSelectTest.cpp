// The hero selection dialog: boxes for the owned heroes, pages, picking and replacing, the slots,
// the stage preview and the tabs, on a small dialog built here and a database written per test.
#include "game/meta/DialogHeroSelect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Localization.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/TouchItem.h"
#include "engine/ui/UIGrid.h"
#include "game/battle/GridMap.h"
#include "game/data/DataConnector.h"
#include "game/data/GameDbFixture.h"
#include "game/state/GameStatic.h"
#include "game/widgets/UISnapScrollableArea.h"

namespace lw::test {
namespace {

constexpr float kFrame = 1.0f / 60;

// Each test sets the static game state first and then calls Open, because the dialog fills its
// boxes and slots from that state when it wakes. The helpers below read through the dialog pointer
// that Open stores, so none of those that use it may run before Open.
class DialogHeroSelectTest : public DataFolders {
protected:
    // Land 1, stage 3 is the default selection, and "1012" is the row the dialog reads for it. The
    // row starts with an empty unit list, so a test gets an empty preview unless it writes its
    // own.
    void SetUp() override {
        DataFolders::SetUp();
        Engine::Reset();
        GameStatic::ResetToInitial();
        GameStatic::mLandSelected = 1;
        GameStatic::mStageSelected = 3;
        Localization::Reset();
        Localization::AddTerm("tus_stage", "English", "Stage");
        Localization::AddTerm("tus_heroes", "English", "Heroes");
        Localization::AddTerm("tus_map", "English", "Map");
        // Ten backgrounds serve the five lands, two each. Every one has an "fg" child with its own
        // renderer, so a test can check the sorting order of both layers. The key is captured by
        // value, since the builder runs long after this loop step has ended.
        for (int i = 1; i <= 10; ++i) {
            const std::string key = "bg_" + std::to_string(i);
            Resources::Register("UI/bg/" + key, [key](GameObject& root) {
                root.name = key;
                root.AddComponent<SpriteRenderer>(key);
                GameObject::Create("fg", &root)->AddComponent<SpriteRenderer>(key + "_fg");
            });
        }
        // The name after the slash matches the resourceId of the one unit row that WriteStages
        // inserts, which is how a preview unit finds its template.
        Resources::Register("Units/2000", [](GameObject& root) { root.AddComponent<SpriteRenderer>("enemy"); });
        Resources::Register("Test/Figure", [](GameObject& root) { root.name = "figure"; });
        WriteStages({{"1012", ""}});
    }
    // The game state is static and outlives the fixture, so it is reset here too, or the picks and
    // selections of one test would reach the next suite. The data folders go last, after the
    // engine objects are gone.
    void TearDown() override {
        Engine::Reset();
        GameStatic::ResetToInitial();
        Localization::Reset();
        DataFolders::TearDown();
    }

    /// Stages (id, unitcreater) and the one unit they place, in the packaged database.
    void WriteStages(const std::vector<std::pair<std::string, std::string>>& stages) {
        // Unit 2000 goes into every database, so any stage text may refer to it without further
        // setup.
        std::string sql = "INSERT INTO unit (id, unitKind, level, resourceId) VALUES ('2000','200','1','2000');";
        // The values are pasted into the SQL between single quotes, so an id or unit list given
        // here must not contain a quote itself. A unit list is a row of "row,column,unit" entries
        // parted by semicolons, for example "2,3,2000".
        for (const auto& [id, units] : stages) sql += "INSERT INTO gameLevel (id, unitcreater) VALUES ('" + id + "','" + units + "');";
        // SetUp has already written a database, so a test that calls this a second time must begin
        // without the old file. The data folder is emptied as well, so that InitDatabase finds
        // nothing there from the first round.
        std::filesystem::remove(mPackaged / "gamedb_00.db");
        std::filesystem::remove_all(mData);
        WriteGameDb(mPackaged / "gamedb_00.db", sql);
        DataConnector::Instance().InitDatabase();
    }

    // A null parent makes a root object. The position is local to the parent, which matters for
    // the nested viewport and pages below.
    static GameObject* Make(const std::string& name, GameObject* parent, Vec3 at = {}) {
        GameObject* obj = GameObject::Create(name, parent);
        obj->SetLocalPosition(at);
        return obj;
    }

    /// The dialog with every piece it works on: three pages of four boxes in a snapping list, six
    /// slots, the preview grid, the texts and the play button. Wakes it, as opening it does.
    DialogHeroSelect* Open() {
        GameObject* root = nullptr;
        {
            // Every field of the dialog is filled inside this scope, and the scope closes before
            // WakeTree runs. Were the tree woken earlier, the dialog would look for boxes, slots
            // and texts that are not there yet.
            ConstructionScope building;
            root = Make("DialogHeroSelect", nullptr);
            auto* d = root->AddComponent<DialogHeroSelect>();
            d->UI_Map_Box = Make("UI_Map_Box", root);
            GameObject* gridObject = Make("GridMap", d->UI_Map_Box.get());
            auto* grid = gridObject->AddComponent<GridMap>();
            // Five rows of thirteen tiles, so valid places run from 0,0 to 4,12. A tile stands at
            // x = 0.4 * column and y = 0.5 - 0.45 * row: tile 2,3 is at (1.2, -0.4). The preview
            // test relies on these heights.
            grid->gridMap.resize(5);
            for (int r = 0; r < 5; ++r)
                for (int c = 0; c < 13; ++c)
                    grid->gridMap[r].tileMap.emplace_back(
                        Make("Tile", gridObject, {0.4f * static_cast<float>(c), 0.5f - 0.45f * static_cast<float>(r), 0}));
            d->mGridMap = grid;

            GameObject* heroes = Make("UI_Hero_Box", root);
            GameObject* window = Make("Window", heroes);
            // The window is exactly one page wide: four boxes 1.8 apart make 7.2, which is also
            // the cell width of the page grid and the visible length of the list. Change one and
            // the others must follow, or snapping no longer lands on whole pages.
            window->AddComponent<BoxCollider2D>(Vec2{7.2f, 2.9f});
            auto* windowItem = window->AddComponent<TouchItem>();
            // The viewport is moved half a window to the left and the pages half a window back to
            // the right, so the content starts at the window's left edge while the first page is
            // still centred in it.
            GameObject* content = Make("Content", Make("Viewport", window, {-3.6f, 0, 0}));
            GameObject* pagesObject = Make("Pages", content, {3.6f, 0, 0});
            auto* pages = pagesObject->AddComponent<UIGrid>();
            pages->cellSize = {7.2f, 2.9f};
            auto* list = window->AddComponent<UISnapScrollableArea>();
            list->scrollAxes = UISnapScrollableArea::Axes::XAxis;
            list->contentContainer = content;
            list->backgroundUIItem = windowItem;
            list->contentLayoutContainer = pages;
            list->visibleAreaLength = 7.2f;
            d->scroll = list;
            d->UI_Hero_Box = heroes;
            for (int p = 0; p < 3; ++p) {
                GameObject* page = Make("Page", pagesObject);
                for (int i = 0; i < 4; ++i) {
                    // Boxes are numbered through all the pages, so box 1 of page 2 (counted from
                    // 0) is position 9. Within a page the centres are at -2.7, -0.9, 0.9 and 2.7.
                    GameObject* box = Make("Box_" + std::to_string(p * 4 + i), page, {1.8f * static_cast<float>(i) - 2.7f, 0, 0});
                    // No hero has the number -1, so an index of 0 or more seen later was put there
                    // by the dialog.
                    box->AddComponent<TouchItem>()->index = -1;
                    // The tick is looked up by this child name, and it starts hidden so that a box
                    // shown as picked was ticked by the dialog.
                    Make("checkin", box)->SetActive(false);
                    d->HeroesInBox.emplace_back(box);
                }
            }
            // The dialog opens on the map tab. The hero list therefore stays inactive until the
            // switch is pressed, and tests that look at its layout must press it first.
            heroes->SetActive(false);
            for (int k = 0; k < 6; ++k) {
                GameObject* slot = Make("Slot_" + std::to_string(k), root);
                // The index of a slot item is the slot's place, 0 to 5, while that of a box item
                // is a hero number. OnClickIconHero and OnClickPickHero each expect their own
                // kind.
                slot->AddComponent<TouchItem>()->index = k;
                d->HeroesIcons.emplace_back(slot->AddComponent<SpriteRenderer>());
            }
            d->textTitleStage = Make("Title", root)->AddComponent<TextMesh>();
            d->textButtonSwitch = Make("Switch", root)->AddComponent<TextMesh>();
            d->colliderBtnPlay = Make("Play", root)->AddComponent<BoxCollider2D>();
            // One figure template stands for all heroes, since the tests check where a figure is
            // put and not how it looks.
            d->HeroesUnder.fill(Resources::Load("Test/Figure"));
        }
        root->WakeTree();
        dialog = root->GetComponent<DialogHeroSelect>();
        return dialog;
    }

    // Replaces the whole set of owned heroes and does not add to it. Call it before Open, which
    // deals the heroes out to the boxes.
    static void Own(std::initializer_list<int> heroes) {
        GameStatic::mHeroesUnlock.fill(0);
        for (int h : heroes) GameStatic::mHeroesUnlock[h] = 1;
    }
    static void OwnAll() { GameStatic::mHeroesUnlock.fill(1); }
    // Takes a place in the list, not a hero number. With heroes 0, 1 and 5 owned, hero 5 sits at
    // position 2; GetTarget goes the other way, from hero to box.
    GameObject* Box(int position) const { return dialog->HeroesInBox[position].get(); }
    // A null box counts as not ticked, because GetTarget returns null for a hero without a box.
    static bool Checked(const GameObject* box) { return box && box->FindChild("checkin")->activeSelf(); }
    // The hero must be owned: without a box GetTarget gives null and this would dereference it.
    TouchItem* BoxItem(int hero) const { return dialog->GetTarget(hero)->GetComponent<TouchItem>(); }
    TouchItem* SlotItem(int k) const { return dialog->HeroesIcons[k]->gameObject()->GetComponent<TouchItem>(); }
    /// The slots shown, as the icon each shows.
    std::vector<std::string> Slots() const {
        // Hidden slots are skipped, so the result does not tell which slot an icon came from. A
        // test that cares about one particular slot has to look at it directly.
        std::vector<std::string> shown;
        for (const auto& slot : dialog->HeroesIcons)
            if (slot->gameObject()->activeSelf()) shown.push_back(slot->spriteName());
        return shown;
    }
    // Expected icon names come from the dialog's own table, so the tests state hero numbers and do
    // not repeat sprite names.
    std::vector<std::string> Icons(std::initializer_list<int> heroes) const {
        std::vector<std::string> out;
        for (int h : heroes) out.push_back(dialog->strNameIcon[h]);
        return out;
    }
    static void Frame() { Engine::Tick(kFrame); }

    DialogHeroSelect* dialog = nullptr;
};

TEST_F(DialogHeroSelectTest, OwnedHeroesFillTheFirstBoxesInHeroOrder) {
    Own({0, 1, 5});
    Open();
    // Three owned heroes use boxes 0 to 2 without gaps, although their numbers are 0, 1 and 5; the
    // other nine boxes are hidden.
    for (int b = 0; b < 12; ++b) EXPECT_EQ(Box(b)->activeSelf(), b < 3) << b;
    EXPECT_EQ(Box(0)->GetComponent<TouchItem>()->index, 0);
    EXPECT_EQ(Box(1)->GetComponent<TouchItem>()->index, 1);
    EXPECT_EQ(Box(2)->GetComponent<TouchItem>()->index, 5);
    ASSERT_EQ(dialog->listStorage.size(), 3u);
    for (int b = 0; b < 3; ++b) {
        EXPECT_EQ(dialog->listStorage[b]->parent(), Box(b));
        EXPECT_EQ(dialog->listStorage[b]->localPosition(), (Vec3{0, 0, 0}));
    }
    // The number of the last page, counted from 0, and not the number of pages.
    EXPECT_EQ(dialog->mLayoutMax, 0);
    EXPECT_EQ(dialog->GetTarget(5), Box(2));
    EXPECT_EQ(dialog->GetTarget(3), nullptr);
}

TEST_F(DialogHeroSelectTest, ThePagesFollowTheNumberOfOwnedHeroes) {
    struct Case {
        int owned, layoutMax, pagesShown;
    };
    // The counts lie on both sides of each page edge. With four boxes a page the last page is
    // (owned - 1) / 4 in whole numbers: 4 heroes give 0, 5 give 1, 9 give 2.
    for (const Case c : {Case{1, 0, 1}, Case{4, 0, 1}, Case{5, 1, 2}, Case{8, 1, 2}, Case{9, 2, 3}, Case{12, 2, 3}}) {
        SCOPED_TRACE(c.owned);
        // Clears away the dialog of the previous case, so that only the new one takes part in the
        // frame below.
        Engine::Reset();
        GameStatic::mHeroesUnlock.fill(0);
        for (int h = 0; h < c.owned; ++h) GameStatic::mHeroesUnlock[h] = 1;
        Open();
        Frame();
        // The list lies on the hidden hero tab, so it is shown before its item count and length
        // are read.
        dialog->OnClickSwitchMapAndHero();
        EXPECT_EQ(dialog->mLayoutMax, c.layoutMax);
        // Swipes reach only pages that hold a hero.
        EXPECT_EQ(dialog->scroll->contentLayoutContainer->ItemCount(), c.pagesShown);
        EXPECT_FLOAT_EQ(dialog->scroll->ContentLength(), 7.2f * static_cast<float>(c.pagesShown));
    }
}

TEST_F(DialogHeroSelectTest, ASavedPickListShowsAtOnce) {
    OwnAll();
    GameStatic::mHeroesPicked = {4, 2};
    Open();
    EXPECT_EQ(Slots(), Icons({4, 2}));
    // Every hero is checked, not only the two picked, so a stray tick on any other box fails as
    // well.
    for (int h = 0; h < 12; ++h) EXPECT_EQ(Checked(dialog->GetTarget(h)), h == 4 || h == 2) << h;
}

TEST_F(DialogHeroSelectTest, TappingABoxPicksItsHeroAndTappingAgainUnpicks) {
    OwnAll();
    Open();
    dialog->OnClickPickHero(BoxItem(3));
    dialog->OnClickPickHero(BoxItem(7));
    EXPECT_EQ(GameStatic::mHeroesPicked, (std::vector<int>{3, 7}));
    EXPECT_EQ(Slots(), Icons({3, 7}));
    EXPECT_TRUE(Checked(dialog->GetTarget(3)));
    // The second tap on hero 3 removes it from the front of the list, and hero 7 moves from the
    // second slot to the first.
    dialog->OnClickPickHero(BoxItem(3));
    EXPECT_EQ(GameStatic::mHeroesPicked, (std::vector<int>{7}));
    EXPECT_EQ(Slots(), Icons({7}));
    EXPECT_FALSE(Checked(dialog->GetTarget(3)));
}

TEST_F(DialogHeroSelectTest, ASeventhPickTakesTheSixthSlot) {
    OwnAll();
    GameStatic::mHeroesPicked = {0, 1, 2, 3, 4, 5};
    Open();
    // The list is full at six, so hero 9 replaces hero 5, the last pick. The tick has to move
    // along with it, which is why both boxes are checked.
    dialog->OnClickPickHero(BoxItem(9));
    EXPECT_EQ(GameStatic::mHeroesPicked, (std::vector<int>{0, 1, 2, 3, 4, 9}));
    EXPECT_FALSE(Checked(dialog->GetTarget(5)));
    EXPECT_TRUE(Checked(dialog->GetTarget(9)));
    EXPECT_EQ(Slots(), Icons({0, 1, 2, 3, 4, 9}));
    // A picked hero of a full list is unpicked, not replaced.
    dialog->OnClickPickHero(BoxItem(2));
    EXPECT_EQ(GameStatic::mHeroesPicked, (std::vector<int>{0, 1, 3, 4, 9}));
}

TEST_F(DialogHeroSelectTest, RemovingTheSecondOfFourPicksMovesTheLaterOnesUp) {
    OwnAll();
    GameStatic::mHeroesPicked = {6, 8, 10, 11};
    Open();
    // Slot 1 is the second slot and shows hero 8. Heroes 10 and 11 each move up one place, which
    // leaves slot 3 empty and hidden.
    dialog->OnClickIconHero(SlotItem(1));
    EXPECT_EQ(GameStatic::mHeroesPicked, (std::vector<int>{6, 10, 11}));
    EXPECT_EQ(Slots(), Icons({6, 10, 11}));
    EXPECT_FALSE(dialog->HeroesIcons[3]->gameObject()->activeSelf());
    EXPECT_FALSE(Checked(dialog->GetTarget(8)));
    EXPECT_TRUE(Checked(dialog->GetTarget(10)));
}

TEST_F(DialogHeroSelectTest, APickListFromADamagedSaveShowsOnlyRealHeroes) {
    OwnAll();
    // Hero numbers run from 0 to 11, so 40 and -1 are out of range on either side. Used as they
    // are, they would index past the icon table.
    GameStatic::mHeroesPicked = {3, 40, -1};
    Open();
    EXPECT_EQ(Slots(), Icons({3}));
}

TEST_F(DialogHeroSelectTest, TheStartShowsTheStageBackgroundTitleAndUnlocksPlay) {
    struct Case {
        int land, stage;
        const char* background;
        const char* title;
    };
    // Each land has two backgrounds and changes to the second at stage 6. The number is 2 * land -
    // 1, plus 1 from stage 6 on: stage 1-5 gives 1, 1-6 gives 2, and 2-7 gives 3 + 1 = 4.
    for (const Case c : {Case{1, 5, "bg_1", "Stage 1-5"}, Case{1, 6, "bg_2", "Stage 1-6"}, Case{2, 7, "bg_4", "Stage 2-7"}}) {
        SCOPED_TRACE(c.title);
        Engine::Reset();
        GameStatic::mLandSelected = c.land;
        GameStatic::mStageSelected = c.stage;
        Open();
        EXPECT_FALSE(dialog->colliderBtnPlay->enabled());  // not before the dialog has started
        Frame();
        EXPECT_TRUE(dialog->colliderBtnPlay->enabled());
        GameObject* background = dialog->UI_Map_Box->FindChild(c.background);
        ASSERT_NE(background, nullptr);
        EXPECT_EQ(background->localPosition(), (Vec3{0, 0.05f, 0}));
        const auto* look = background->GetComponent<SpriteRenderer>();
        EXPECT_EQ(look->sortingLayerName, "UI_0");
        EXPECT_EQ(look->sortingOrder, 2);
        // The background is drawn at 2, the preview units at 3 and the foreground at 4, so units
        // stand between the two layers. A change to one of these orders has to keep that sequence.
        EXPECT_EQ(background->FindChild("fg")->GetComponent<SpriteRenderer>()->sortingOrder, 4);
        EXPECT_EQ(dialog->textTitleStage->text(), c.title);
        EXPECT_EQ(dialog->textButtonSwitch->text(), "Heroes");
        EXPECT_TRUE(dialog->mListEnemyCreater.empty());  // these stages place nothing
    }
}

TEST_F(DialogHeroSelectTest, ThePreviewPlacesTheStageUnitsOnTheirTilesAtHalfScale) {
    // Four entries with different fates: two good ones, the second on the last tile of the grid,
    // an empty one that is skipped without an error, and one whose row and column leave out only
    // the row limit of 4.
    WriteStages({{"1012", "2,3,2000;;4,12,2000;9,9,2000"}});
    Open();
    ASSERT_EQ(dialog->mListEnemyCreater.size(), 2u);
    const std::pair<int, int> tiles[] = {{2, 3}, {4, 12}};
    for (std::size_t i = 0; i < 2; ++i) {
        GameObject* unit = dialog->mListEnemyCreater[i].get();
        GameObject* tile = dialog->mGridMap->TileAt(tiles[i].first, tiles[i].second);
        EXPECT_EQ(unit->parent(), tile);
        // The depth is the tile's world height, so it changes from row to row: -0.4 for the unit
        // on tile 2,3 and -1.3 for the one on tile 4,12.
        EXPECT_EQ(unit->localPosition(), (Vec3{0.1f, -0.1f, tile->position().y}));
        EXPECT_EQ(unit->localScale(), (Vec3{0.5f, 0.5f, 0.5f}));
        const auto* look = unit->GetComponent<SpriteRenderer>();
        EXPECT_EQ(look->sortingLayerName, "UI_0");
        EXPECT_EQ(look->sortingOrder, 3);
    }
    // The entry off the grid is named in the log and left out.
    ASSERT_EQ(mErrors.size(), 1u);
    EXPECT_NE(mErrors[0].find("9,9,2000"), std::string::npos);

    // References are taken before closing, since the dialog pointer must not be used once the
    // frame has run. A Ref turns false when its object is destroyed, which shows that the preview
    // units go together with the dialog.
    const Ref<GameObject> first = dialog->mListEnemyCreater[0];
    const Ref<GameObject> root = dialog->gameObject();
    dialog->OnClickClose();
    Frame();
    EXPECT_FALSE(first);
    EXPECT_FALSE(root);
}

TEST_F(DialogHeroSelectTest, TheSwitchTogglesTabsAndThePageButtonsStayWithinThePages) {
    // Six heroes fill two pages, so the only page numbers are 0 and 1.
    Own({0, 1, 2, 3, 4, 5});
    Open();
    Frame();
    dialog->OnClickSwitchMapAndHero();
    EXPECT_TRUE(dialog->isSwitch);
    EXPECT_FALSE(dialog->UI_Map_Box->activeSelf());
    EXPECT_TRUE(dialog->UI_Hero_Box->activeSelf());
    EXPECT_EQ(dialog->textButtonSwitch->text(), "Map");
    Frame();
    // One press more than needed in either direction would leave the range if the number were not
    // held: three steps forward stop at 1, and two steps back stop at 0.
    for (int i = 0; i < 3; ++i) dialog->OnClickNext();
    EXPECT_EQ(dialog->mLayoutIndex, 1);
    EXPECT_EQ(dialog->scroll->snappedUILayoutItemIndex, 1);
    // Sixty frames are one second, time enough for the list to glide to the page. The content
    // moves left by one page width, so its x is -7.2 and is negated for the comparison.
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_FLOAT_EQ(-dialog->scroll->contentContainer->localPosition().x, 7.2f);
    dialog->OnClickPrev();
    dialog->OnClickPrev();
    EXPECT_EQ(dialog->mLayoutIndex, 0);
    dialog->OnClickSwitchMapAndHero();
    EXPECT_FALSE(dialog->isSwitch);
    EXPECT_TRUE(dialog->UI_Map_Box->activeSelf());
    EXPECT_FALSE(dialog->UI_Hero_Box->activeSelf());
    EXPECT_EQ(dialog->textButtonSwitch->text(), "Heroes");
}

TEST_F(DialogHeroSelectTest, PlayLoadsTheLoadingSceneWithThePicksAsTheyAre) {
    int loads = 0;
    SceneManager::Register("loading", [&](SceneBuild&) { ++loads; });
    Open();
    Frame();
    // The press only asks for the scene; the build runs in the frame that follows, so the count is
    // read after it.
    dialog->OnClickPlay();
    Frame();
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(GameStatic::mHeroesPicked.empty());  // no minimum
    // The builder registered above holds a reference to the local counter, so it is replaced
    // before that counter goes out of scope.
    SceneManager::Register("loading", [](SceneBuild&) {});
}

}  // namespace
}  // namespace lw::test
