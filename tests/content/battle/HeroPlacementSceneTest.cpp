// The battle scene "game" as the player meets it, through the real pointer path: after the intro
// the hero bar is there; a press, moves and a release injected at screen positions drag a hero
// onto a tile; taps open the level-up panel, move it to the next unit, upgrade and remove. Two
// pictures (mid-drag, panel open) land in the build folder to be looked at.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "content/battle/GameScene.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/TweenModule.h"
#include "game/battle/BattleEvents.h"
#include "game/battle/Drag_Icon_Hero.h"
#include "game/battle/GameResources.h"
#include "game/battle/GridMap.h"
#include "game/battle/TapPlacement.h"
#include "game/battle/Tile.h"
#include "game/battle_ui/UI_Icon_Hero.h"
#include "game/heroes/Ashe.h"
#include "game/heroes/HeroPicked.h"
#include "game/heroes/m1011.h"
#include "game/state/GameStatic.h"
#include "game/widgets/Dropzone.h"
#include "game/widgets/UIDragItemCustom.h"
#include "tests/content/art/ArtTestSupport.h"

#include "tests/content/ShippedContent.h"

namespace lw::test {
namespace {

// Plays the loaded scene by injecting pointer events and ticking frames, and records the battle
// events as text so that a whole run can be compared at once. The helpers turn world positions
// into screen positions through the main camera, so a scene must be loaded before they are used.
class HeroPlacementSceneTest : public ArtTest {
protected:
    static void SetUpTestSuite() {
        UseShippedGame("place");
    }
    void SetUp() override {
        ArtTest::SetUp();
        // Problems are gathered while the test runs, and the two placing tests and the tap test
        // end by expecting the list to be empty.
        RecordProblems(problems);
        // The frame's modules, in the game's order; removed again so later tests see none of them.
        if (!Engine::FindModule<TweenModule>()) Own(std::make_shared<TweenModule>());
        // Kept in the list through Own, because TearDown removes from the engine just what this
        // fixture added. A TweenModule that was there already is left alone.
        for (auto m : std::vector<std::shared_ptr<EngineModule>>{std::make_shared<AnimModule>(), std::make_shared<PhysicsModule>(),
                                                                std::make_shared<InputModule>()})
            Own(m);
        // A press left over from an earlier test would otherwise count as the start of a tap or
        // drag here.
        Input::Reset();
        GameStatic::ResetToInitial();
        // Placing depends on the tutorial step: at 22 it is refused, as the last test shows, while
        // 100 leaves it open.
        GameStatic::tutIndex = 100;
        GameStatic::mLandSelected = 1;
        GameStatic::mStageSelected = 1;
        // With two heroes picked the bar has three icons: Icon_Hero_0 is the tower 1011, and the
        // heroes take Icon_Hero_1 and Icon_Hero_2.
        GameStatic::mHeroesPicked = {0, 1};
        // The order of the handles matters: TearDown unsubscribes by index, 0 for placed, 1 for
        // upgraded and 2 for removed.
        handles = {BattleEvents::HeroPlaced.Subscribe([this](int slot, const std::string& id, int row, int col, int cost, GameObject*) {
                       events.push_back("placed " + std::to_string(slot) + " " + id + " " + std::to_string(row) + "," +
                                        std::to_string(col) + " for " + std::to_string(cost));
                   }),
                   BattleEvents::HeroUpgraded.Subscribe([this](GameObject*, const std::string& id, int level, int cost) {
                       events.push_back("upgraded " + id + " Lv" + std::to_string(level) + " for " + std::to_string(cost));
                   }),
                   BattleEvents::HeroRemoved.Subscribe([this](GameObject* unit) { events.push_back("removed " + unit->name); })};
    }
    void TearDown() override {
        // The callbacks capture this fixture, so they must be gone before it is destroyed; a later
        // event would write into a dead object.
        BattleEvents::HeroPlaced.Unsubscribe(handles[0]);
        BattleEvents::HeroUpgraded.Unsubscribe(handles[1]);
        BattleEvents::HeroRemoved.Unsubscribe(handles[2]);
        Input::Reset();
        GameResources::Instance().UnloadResources();
        for (const auto& m : modules) Engine::RemoveModule(m.get());
        ArtTest::TearDown();
    }
    void Own(std::shared_ptr<EngineModule> m) {
        // The engine gets a copy of the pointer first; moving it into the list before that would
        // hand the engine an empty one.
        Engine::AddModule(m);
        modules.push_back(std::move(m));
    }

    // A fixed step makes frame counts stand for time: 60 ticks are one second of play, however
    // fast the test runs.
    static void Tick() { Engine::Tick(1.0f / 60); }
    static Vec2 Screen(Vec3 world) { return Camera::main()->WorldToScreenPoint(world); }
    static Vec3 TileAt(int row, int column) { return GridMap::Instance()->TileAt(row, column)->position(); }
    static Tile* TileOf(int row, int column) { return GridMap::Instance()->TileAt(row, column)->GetComponent<Tile>(); }
    static void Tap(Vec3 world) {
        // Press and release get a frame each, so the game sees the finger down before it sees it
        // lift. The position is worked out afresh for the release, in case the camera has moved in
        // between.
        Input::InjectPointerDown(Screen(world));
        Tick();
        Input::InjectPointerUp(Screen(world));
        Tick();
    }
    /// A unit is tapped on its body, above its feet.
    static void TapUnit(const GameObject* unit) { Tap(unit->position() + Vec3{0, 0.4f, 0}); }
    /// The finger 20 px above the tile: the icon trails the finger by the 20 px it moved up to
    /// leave the dead zone, so the icon is over the tile's centre.
    static Vec2 FingerOver(int row, int column) { return Screen(TileAt(row, column)) + Vec2{0, -20}; }
    /// Presses the icon, drags it over the tile in a few moves as a finger would, and holds there.
    static void DragTo(const GameObject* icon, int row, int column) {
        // Screen y grows downwards, so -20 is up. With a press at y = 600 the drag starts at 580;
        // for a tile at y = 300 the finger ends at 280, and the icon, 20 px behind it, is at 300.
        const Vec2 press = Screen(icon->position()), start = press + Vec2{0, -20}, to = FingerOver(row, column);
        Input::InjectPointerDown(press);
        Tick();
        Input::InjectPointerMove(start);
        Tick();
        // Six equal steps, the last with i = 6 and so exactly on the target. A single jump would
        // skip the tiles and positions in between.
        for (int i = 1; i <= 6; ++i) {
            Input::InjectPointerMove(start + (to - start) * (static_cast<float>(i) / 6));
            Tick();
        }
        Tick();
    }
    // Lifts the finger where DragTo left it, so pass the same tile, or move there first as the
    // tower's drag does.
    static void Release(int row, int column) {
        Input::InjectPointerUp(FingerOver(row, column));
        Tick();
    }
    void Picture(const char* name) {
        // The headless renderer is made at the first picture and kept for later ones, but is in
        // the engine just for the one frame it draws. The other ticks run without it. Note that a
        // picture moves the game on by a frame.
        if (!render) render = std::make_shared<RenderModule>(WindowOptions{.headless = true});
        Engine::AddModule(render);
        Tick();
        EXPECT_TRUE(render->SaveScreenshot((PictureFolder() / name).string()));
        Engine::RemoveModule(render.get());
    }

    std::vector<std::shared_ptr<EngineModule>> modules;
    std::vector<std::string> problems;
    std::vector<std::string> events;
    std::vector<EventHandle> handles;
};

TEST_F(HeroPlacementSceneTest, AHeroDraggedFromTheBarIsPlacedThenTappedUpgradedAndItsNeighbourRemoved) {
    SceneManager::LoadScene("game");
    // Waits for the last icon of the bar, for at most 480 frames or 8 seconds, and stops as soon
    // as it is there. If the intro never builds the bar, the assertion below reports it.
    for (int frame = 0; frame < 60 * 8 && !Engine::Find("Icon_Hero_2"); ++frame) Tick();
    GameObject* tower = Engine::Find("Icon_Hero_0");
    GameObject* ashe = Engine::Find("Icon_Hero_1");
    ASSERT_NE(ashe, nullptr) << "the intro built no hero bar";
    Tick();  // the icons' first frame: their prices
    // The literal prices further down, 50 and then 60, rest on this starting value.
    ASSERT_EQ(GameStatic::mCostPower[1], 50);
    EXPECT_EQ(ashe->FindChild("Price")->GetComponent<TextMesh>()->text(), "50");
    EXPECT_EQ(Engine::Find("Icon_Hero_2")->FindChild("Price")->GetComponent<TextMesh>()->text(),
              std::to_string(GameStatic::mCostPower[2]));

    // Ashe over tile (2, 3): her image is out and the green marker is on the tile.
    const int power = GameStatic::GamePower();
    DragTo(ashe, 2, 3);
    EXPECT_TRUE(ashe->FindChild("DragImage")->activeSelf());
    GameObject* green = Engine::FindWithTag("Tile_Green");
    // Compared without z, because the marker may be drawn at another depth than the tile.
    EXPECT_EQ(green->position().xy(), TileAt(2, 3).xy());
    EXPECT_EQ(Engine::FindWithTag("Tile_Red")->position(), Drag_Icon_Hero::kHidden);
    Picture("placement_drag.png");
    Release(2, 3);
    ASSERT_TRUE(TileOf(2, 3)->isTaken);
    GameObject* placed = TileOf(2, 3)->Hero.get();
    ASSERT_NE(placed->GetComponent<Ashe>(), nullptr);
    // The power was read before the drag began, so this also shows that hovering cost nothing.
    EXPECT_EQ(GameStatic::GamePower(), power - 50);
    // The price of the next one goes up by 10 once she is placed.
    EXPECT_EQ(ashe->FindChild("Price")->GetComponent<TextMesh>()->text(), "60");
    EXPECT_EQ(green->position(), Drag_Icon_Hero::kHidden);

    // The tower: over her tile the red marker shows; it goes right beside her.
    DragTo(tower, 2, 3);
    EXPECT_EQ(Engine::FindWithTag("Tile_Red")->position().xy(), TileAt(2, 3).xy());
    EXPECT_EQ(green->position(), Drag_Icon_Hero::kHidden);
    Picture("placement_taken.png");
    // The finger goes on from the taken tile to its neighbour without lifting, so this is still
    // the same drag and the red marker has to give way.
    for (int i = 1; i <= 3; ++i) {
        Input::InjectPointerMove(FingerOver(2, 3) + (FingerOver(2, 4) - FingerOver(2, 3)) * (static_cast<float>(i) / 3));
        Tick();
    }
    // The release lands on the tile the last move reached.
    Release(2, 4);
    GameObject* crystal = TileOf(2, 4)->Hero.get();
    ASSERT_NE(crystal, nullptr);
    ASSERT_NE(crystal->GetComponent<m1011>(), nullptr);
    Tick();  // the units' first frame: they find the panel

    GameObject* panel = Engine::FindWithTag("UI_LevelUp");
    ASSERT_NE(panel, nullptr);
    // The panel is shared: a tap on a unit moves the one panel to that unit, so its position tells
    // whose it is.
    TapUnit(placed);
    EXPECT_EQ(panel->position(), placed->position() + HeroPicked::kPanelOffset);
    EXPECT_EQ(panel->FindInTree("textLevel")->GetComponent<TextMesh>()->text(), "Lv1");
    Picture("levelup_panel.png");
    TapUnit(crystal);  // the neighbour takes the panel
    EXPECT_EQ(panel->position(), crystal->position() + HeroPicked::kPanelOffset);

    // Back to the first unit, since the neighbour took the panel and the upgrade goes to whoever
    // has it.
    TapUnit(placed);
    GameStatic::SetGamePower(50);  // exactly what her second level costs
    Tap(panel->FindChild("UI_Up")->position());
    EXPECT_EQ(placed->GetComponent<Ashe>()->mCurrentLevel, 2);
    EXPECT_EQ(GameStatic::GamePower(), 0);
    // After an upgrade the panel is put away, so the next step has to tap a unit again before it
    // can use a button.
    EXPECT_EQ(panel->position(), HeroPicked::kPanelHidden);

    TapUnit(crystal);
    Tap(panel->FindChild("UI_Destroy")->position());
    EXPECT_FALSE(TileOf(2, 4)->isTaken);
    // The whole log is compared, order included, so an extra or repeated event fails too. The
    // upgrade reports the id of the new level, 1032, and not the 1031 that was placed.
    EXPECT_EQ(events, (std::vector<std::string>{"placed 1 1031 2,3 for 50", "placed 0 1011 2,4 for 50", "upgraded 1032 Lv2 for 50",
                                                "removed " + crystal->name}));
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

TEST_F(HeroPlacementSceneTest, EveryUnitOfTheBarAnswersTapsAndEveryIconDragsItsUnitsImageUnlessLocked) {
    // Names are collected over the whole test and checked at the end, so one run lists all the
    // sprites found unpainted instead of stopping at the first.
    std::vector<std::string> unpainted;
    // Walks the object's sprite renderers, children included, and notes those whose sprite name
    // the registry has no painting for.
    const auto painted = [&unpainted](const GameObject& obj, const std::string& what) {
        for (SpriteRenderer* r : obj.GetComponentsInChildren<SpriteRenderer>())
            if (!SpriteRegistry::Instance().IsPainted(r->spriteName())) unpainted.push_back(what + ": " + r->spriteName());
    };
    // The tower is put in by hand and the heroes' ids follow from the game's own list, so a hero
    // added there is covered without touching this test.
    std::vector<std::string> ids = {"1011"};
    for (const std::string& id : GameStatic::mHeroesId) ids.push_back(id);
    for (const std::string& id : ids) {
        SCOPED_TRACE(id);
        GameObject* unit = Resources::Load("Heroes/" + id)->Instantiate({});
        EXPECT_NE(unit->GetComponent<HeroPicked>(), nullptr);
        GameObject* icon = Resources::Load("UI/Icon_Hero/icon_" + id)->Instantiate({});
        ASSERT_FALSE(icon->children().empty());
        // The drag image must be the first child, not just be among them, and must start hidden.
        EXPECT_EQ(icon->children().front()->name, "DragImage");
        EXPECT_FALSE(icon->children().front()->activeSelf());
        EXPECT_NE(icon->GetComponent<UIDragItemCustom>(), nullptr);
        // The collider starts switched off on a freshly made icon.
        EXPECT_FALSE(icon->GetComponent<BoxCollider2D>()->enabled());
        painted(*icon, "icon_" + id);
        GameObject* locked = Resources::Load("UI/Icon_Hero/icon_" + id + "_lock")->Instantiate({});
        // A locked icon keeps its bar behaviour but has no drag component, and that is what stops
        // it from being dragged.
        EXPECT_EQ(locked->GetComponent<UIDragItemCustom>(), nullptr);
        EXPECT_NE(locked->GetComponent<UI_Icon_Hero>(), nullptr);
        painted(*locked, "icon_" + id + "_lock");
    }
    for (const char* id : {"1021", "1031", "1071", "1161"})
        EXPECT_NE(Resources::Load(std::string("Units/") + id)->Instantiate({})->GetComponent<HeroPicked>(), nullptr) << id;
    SceneManager::LoadScene("game");
    Tick();
    for (const char* tag : {"UI_LevelUp", "Tile_Green", "Tile_Red"}) {
        // FindWithTag gives one object, so a second with the same tag would leave it open which
        // one the game moves.
        ASSERT_EQ(Engine::FindGameObjectsWithTag(tag).size(), 1u) << tag;
        GameObject* obj = Engine::FindWithTag(tag);
        EXPECT_EQ(obj->position(), Drag_Icon_Hero::kHidden) << tag;
        painted(*obj, tag);
    }
    // Row 4, column 12 is the far corner of the grid of 5 rows by 13 columns, so the drop zones
    // reach the last tile.
    EXPECT_NE(GridMap::Instance()->TileAt(4, 12)->GetComponent<Dropzone>(), nullptr);
    EXPECT_TRUE(unpainted.empty()) << ::testing::PrintToString(unpainted);
}

TEST_F(HeroPlacementSceneTest, TapThenTapPlacesForTheSamePriceWithTheSameEventsAsADrag) {
    struct Outcome {
        std::vector<std::string> events;
        int power;
        std::vector<int> prices;
    };
    // Plays the same three placements in a freshly loaded scene, by drags or by taps, and returns
    // copies of what came out. The events are cleared first because both plays write to the same
    // list.
    const auto play = [this](bool byTaps) {
        events.clear();
        SceneManager::LoadScene("game");
        Tick();  // the scene before goes at the end of this frame
        for (int frame = 0; frame < 60 * 8 && !Engine::Find("Icon_Hero_2"); ++frame) Tick();
        Tick();
        // Enough for all three: 50 for the hero, 50 for the tower and 60 for the second hero leave
        // 40.
        GameStatic::SetGamePower(200);
        // Slot, row and column. Slot 1 comes twice so that its raised price is compared as well.
        for (const auto& [slot, row, col] : {std::tuple{1, 2, 3}, std::tuple{0, 1, 0}, std::tuple{1, 2, 4}}) {
            GameObject* icon = Engine::Find("Icon_Hero_" + std::to_string(slot));
            if (!byTaps) {
                DragTo(icon, row, col);
                Release(row, col);
                continue;
            }
            Tap(icon->position());
            // The 65 tiles less those taken: events holds one entry for each placement so far, so
            // 65, 64 and 63 are lit in turn.
            EXPECT_EQ(TapPlacement::Instance()->litTiles(), 65 - static_cast<int>(events.size()));
            EXPECT_TRUE(TapPlacement::Instance()->picked());
            Tap(TileAt(row, col));
            // Placing ends the pick, so no tile may stay lit.
            EXPECT_EQ(TapPlacement::Instance()->litTiles(), 0);
        }
        Outcome out{events, GameStatic::GamePower(), {}};
        out.prices.assign(GameStatic::mCostPower.begin(), GameStatic::mCostPower.end());
        return out;
    };
    const Outcome dragged = play(false);
    const Outcome tapped = play(true);
    // Checked first, because two empty logs would also be equal and the comparison below would
    // prove nothing.
    ASSERT_EQ(dragged.events.size(), 3u) << ::testing::PrintToString(dragged.events);
    EXPECT_EQ(tapped.events, dragged.events);
    EXPECT_EQ(tapped.power, dragged.power);
    // The second play can match only if loading the scene puts the prices back; otherwise the
    // tapped run would begin with the raised ones.
    EXPECT_EQ(tapped.prices, dragged.prices);
    EXPECT_TRUE(TileOf(2, 4)->isTaken);
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

TEST_F(HeroPlacementSceneTest, APickIsLetGoByTappingItAgainOrTooLittlePowerPlacesNothingOnATakenTileAndIsRefusedWhenNoPlacingIsAllowed) {
    SceneManager::LoadScene("game");
    for (int frame = 0; frame < 60 * 8 && !Engine::Find("Icon_Hero_2"); ++frame) Tick();
    Tick();
    GameObject* ashe = Engine::Find("Icon_Hero_1");
    // Where the card rests before it is picked, to check later that letting go puts it back there.
    const float rest = ashe->position().y;
    TapPlacement* taps = TapPlacement::Instance();
    GameStatic::SetGamePower(200);

    Tap(ashe->position());
    ASSERT_NE(taps->picked(), nullptr);
    Tap(ashe->position());  // again: let go, the card back in the bar
    EXPECT_EQ(taps->picked(), nullptr);
    EXPECT_FLOAT_EQ(ashe->position().y, rest);
    EXPECT_EQ(taps->litTiles(), 0);

    Tap(ashe->position());
    Tap(TileAt(0, 0));
    ASSERT_TRUE(TileOf(0, 0)->isTaken);
    // Read after the first placement is paid, so any further charge on the taken tile shows up.
    const int power = GameStatic::GamePower();
    Tap(ashe->position());
    EXPECT_EQ(taps->litTiles(), 64);  // the taken tile stays dark
    Tap(TileAt(0, 0));                // taken (the finger finds Ashe on it): nothing placed or paid
    EXPECT_EQ(GameStatic::GamePower(), power);
    EXPECT_EQ(events.size(), 1u);
    // This tap lets go, which proves that the pick survived the taken tile: had it been dropped
    // there, the tap would have picked the card again.
    Tap(ashe->position());
    EXPECT_EQ(taps->picked(), nullptr);

    Tap(ashe->position());
    // One short of the current price: after one placement that is 60, so 59.
    GameStatic::SetGamePower(GameStatic::mCostPower[1] - 1);
    // A single frame has to be enough for the pick to notice the missing power, without another
    // tap.
    Tick();
    EXPECT_EQ(taps->picked(), nullptr) << "the power no longer pays";
    Tap(ashe->position());
    EXPECT_EQ(taps->picked(), nullptr) << "picked while it cannot be paid";

    // Power is plentiful again, so the tutorial step is the one thing left that can refuse the
    // pick.
    GameStatic::SetGamePower(200);
    GameStatic::tutIndex = 22;  // the tutorial's Goddess step: nobody is placed
    Tap(ashe->position());
    EXPECT_EQ(taps->picked(), nullptr);
    // Still the one placement from tile (0, 0); none of the later taps placed anything.
    EXPECT_EQ(events.size(), 1u);
}

}  // namespace
}  // namespace lw::test
