// Placing heroes and the tower by dragging their icons onto tiles, through injected pointer input.
#include "game/battle/Drag_Icon_Hero.h"

#include "engine/render/Screen.h"
#include "game/battle/Tile.h"
#include "game/battle_ui/TutController.h"
#include "tests/game/battle/HeroBarFixture.h"

namespace lw::test {
namespace {

class PlacementTest : public HeroBarTest {};

TEST_F(PlacementTest, ExactlyThePriceBuysTheHeroAndLeavesNoPower) {
    StartStage("0", "", 50);
    ASSERT_EQ(GameStatic::GamePower(), 50);
    ASSERT_EQ(GameStatic::mCostPower[1], 50);
    DropOnTile(1, 2, 3);

    Tile* tile = TileOf(2, 3);
    ASSERT_TRUE(tile->isTaken);
    GameObject* hero = tile->Hero.get();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->GetComponent<BarHero>()->Index, 1);
    EXPECT_EQ(hero->GetComponent<BarHero>()->onTile.get(), grid->TileAt(2, 3));
    EXPECT_EQ(GameStatic::GamePower(), 0);
    EXPECT_EQ(GameStatic::mCostPower[1], 60);
    ASSERT_EQ(placements.size(), 1u);
    EXPECT_EQ(placements[0].slot, 1);
    EXPECT_EQ(placements[0].unitId, "1031");
    EXPECT_EQ(placements[0].row, 2);
    EXPECT_EQ(placements[0].column, 3);
    EXPECT_EQ(placements[0].cost, 50);
    EXPECT_EQ(placements[0].unit, hero);
    // The icon is home again, showing the next price, grey at 0 power; its drag image is away.
    EXPECT_EQ(Icon(1)->position(), Icon(1)->GetComponent<Drag_Icon_Hero>()->startPos);
    EXPECT_EQ(PriceText(1), "60");
    EXPECT_EQ(IconSprite(1), "icon_1031_gray");
    EXPECT_FALSE(Icon(1)->FindChild("DragImage")->activeSelf());
    EXPECT_FALSE(Icon(1)->GetComponent<BoxCollider2D>()->enabled());
    EXPECT_FALSE(MarkerShown("Tile_Green"));
}

// The probe stops at the right edge of the screen as seen from the hero's tile, not from where the
// hero was made before it was put there; an upgrade keeps the same reach.
TEST_F(PlacementTest, APlacedHerosRangeEndsAtTheScreensRightEdgeSeenFromItsTile) {
    StartStage("0", "", 200);
    DropOnTile(1, 2, 4);
    auto* hero = TileOf(2, 4)->Hero->GetComponent<BarHero>();
    const float edge = camera->ScreenToWorldPoint(Screen::Size(), 10).x;
    const float room = edge - hero->gameObject()->position().x;
    ASSERT_LT(room, 9.0f);  // Ashe's own range, 90 / 9 x 0.9, is longer
    EXPECT_FLOAT_EQ(hero->areaX, room);
    hero->UpgradeLevel();
    ASSERT_EQ(hero->mCurrentLevel, 2);
    EXPECT_FLOAT_EQ(hero->areaX, room);
}

TEST_F(PlacementTest, EachCopyCostsTenMoreAndADeathGivesTheTenBack) {
    StartStage("0", "", 200);
    DropOnTile(1, 1, 1);
    DropOnTile(1, 3, 1);
    EXPECT_EQ(GameStatic::GamePower(), 200 - 50 - 60);
    EXPECT_EQ(GameStatic::mCostPower[1], 70);
    ASSERT_EQ(placements.size(), 2u);
    EXPECT_EQ(placements[1].cost, 60);
    // The tower's slot prices on its own.
    DropOnTile(0, 0, 2);
    EXPECT_EQ(GameStatic::mCostPower[0], 60);
    EXPECT_EQ(GameStatic::GamePower(), 40);

    placements[0].unit->SendMessage("DeathAndDestroy");
    EXPECT_FALSE(TileOf(1, 1)->isTaken);
    RunFor(0.5f);  // the "die" clip plays out
    EXPECT_EQ(GameStatic::mCostPower[1], 60);
    EXPECT_EQ(PriceText(1), "60");
    EXPECT_EQ(GameStatic::mCostPower[0], 60);
}

TEST_F(PlacementTest, AHeroTheStagePlacedItselfChangesNoPriceWhenItDies) {
    StartStage("0", "2,1,1031", 150);
    Tile* tile = TileOf(2, 1);
    ASSERT_TRUE(tile->isTaken);
    const auto prices = GameStatic::mCostPower;
    tile->Hero->SendMessage("DeathAndDestroy");
    RunFor(0.5f);
    EXPECT_FALSE(tile->isTaken);
    EXPECT_EQ(GameStatic::mCostPower, prices);
}

TEST_F(PlacementTest, OneMarkerShowsOverATileGreenWhenFreeRedWhenTakenAndNoneOffTheGrid) {
    StartStage("0", "", 300);
    DropOnTile(1, 2, 2);  // (2, 2) is taken from now on
    BeginDrag(1);
    struct Stop {
        Vec2 at;
        bool green, red;
        Vec2 markerAt;
    };
    const Vec2 off{-6.2f, -1.0f};  // left of column 0, by the Goddess
    for (const Stop& s : {Stop{TileWorld(2, 1), true, false, TileWorld(2, 1)},
                          Stop{TileWorld(2, 2), false, true, TileWorld(2, 2)},
                          Stop{TileWorld(2, 3) + Vec2{0.3f, 0.2f}, true, false, TileWorld(2, 3)},
                          Stop{off, false, false, {}},
                          Stop{TileWorld(2, 2) + Vec2{-0.2f, -0.15f}, false, true, TileWorld(2, 2)}}) {
        SCOPED_TRACE(::testing::Message() << "at " << s.at.x << ", " << s.at.y);
        Move(s.at);
        Tick();  // the frame after a move tells the handler what is under it
        EXPECT_EQ(MarkerShown("Tile_Green"), s.green);
        EXPECT_EQ(MarkerShown("Tile_Red"), s.red);
        if (s.green || s.red) {
            EXPECT_EQ(Marker(s.green ? "Tile_Green" : "Tile_Red")->position().xy(), s.markerAt);
        }
    }
    // Let go over the taken tile: nothing is paid or placed, and the markers go away.
    const int power = GameStatic::GamePower();
    Up(TileWorld(2, 2));
    EXPECT_EQ(GameStatic::GamePower(), power);
    EXPECT_EQ(placements.size(), 1u);
    EXPECT_FALSE(MarkerShown("Tile_Red"));
    EXPECT_EQ(Icon(1)->position(), Icon(1)->GetComponent<Drag_Icon_Hero>()->startPos);
}

TEST_F(PlacementTest, AtTheGoddessTutorialStepNoIconCanBePlacedEvenOneDraggedBefore) {
    StartStage("0", "", 300);
    DropOnTile(1, 0, 0);  // this icon has been dragged with enough power once
    GameStatic::tutIndex = 22;
    const int power = GameStatic::GamePower();
    BeginDrag(1);
    Move(TileWorld(1, 1));
    Tick();
    EXPECT_FALSE(Icon(1)->FindChild("DragImage")->activeSelf());
    EXPECT_FALSE(MarkerShown("Tile_Green"));
    Up(TileWorld(1, 1));
    EXPECT_FALSE(TileOf(1, 1)->isTaken);
    EXPECT_EQ(GameStatic::GamePower(), power);
    EXPECT_EQ(Icon(1)->position(), Icon(1)->GetComponent<Drag_Icon_Hero>()->startPos);

    GameStatic::tutIndex = 23;  // the next step lets the bar work again
    DropOnTile(1, 1, 1);
    EXPECT_TRUE(TileOf(1, 1)->isTaken);
}

// Points 5 and 51 as the scenes carry them: on the hero's card and on the one tile to take it.
void PointAt(GameObject* element, const std::string& name) {
    GameObject* point = GameObject::Create(name, element);
    point->tag = "_Tutorial";
}

TEST_F(PlacementTest, ThePlacementStepTakesOnlyThePointedCardAndEndsOnItsPlacementOnly) {
    StartStage("0", "", 300);
    auto* tut = GameObject::Create("Tutorial")->AddComponent<TutController>();
    int ends = 0;
    tut->OnTutorialEnd.Subscribe([&ends] { ++ends; });
    GameStatic::tutIndex = 5;
    DropOnTile(1, 2, 4);  // before the step shows its pointer nothing is placed
    EXPECT_FALSE(TileOf(2, 4)->isTaken);
    PointAt(Icon(1), "tutPoint5");
    PointAt(grid->TileAt(2, 4), "tutPoint51");
    TutController::SetTutorialBegin();
    const int power = GameStatic::GamePower();
    DropOnTile(0, 2, 4);  // the tower onto the open tile: refused, nothing paid
    EXPECT_FALSE(TileOf(2, 4)->isTaken);
    EXPECT_EQ(GameStatic::GamePower(), power);
    DragIcon(1, {{-6.2f, 0.5f}});  // let go off the grid: nothing placed, the step goes on
    EXPECT_EQ(ends, 0);
    DropOnTile(1, 2, 4);
    EXPECT_TRUE(TileOf(2, 4)->isTaken);
    EXPECT_EQ(ends, 1);
    GameStatic::tutIndex = 6;
    DropOnTile(0, 3, 4);
    EXPECT_EQ(ends, 1);
}

TEST_F(PlacementTest, WithoutThePowerTheDragShowsNothingPlacesNothingAndTheIconGoesHome) {
    StartStage("0", "", 49);
    BeginDrag(1);
    Move(TileWorld(3, 2));
    Tick();
    EXPECT_FALSE(Icon(1)->FindChild("DragImage")->activeSelf());
    EXPECT_FALSE(MarkerShown("Tile_Green"));
    Up(TileWorld(3, 2));
    EXPECT_FALSE(TileOf(3, 2)->isTaken);
    EXPECT_EQ(GameStatic::GamePower(), 49);
    EXPECT_TRUE(placements.empty());
    EXPECT_EQ(Icon(1)->position(), Icon(1)->GetComponent<Drag_Icon_Hero>()->startPos);
}

TEST_F(PlacementTest, LetGoOffTheGridTheIconFliesBackAndNothingIsPaid) {
    StartStage("0", "", 150);
    const Vec3 home = Icon(0)->position();
    DragIcon(0, {{-6.2f, 0.5f}});
    EXPECT_EQ(Icon(0)->position(), home);
    EXPECT_EQ(GameStatic::GamePower(), 150);
    EXPECT_FALSE(Icon(0)->FindChild("DragImage")->activeSelf());
    EXPECT_TRUE(placements.empty());
}

}  // namespace
}  // namespace lw::test
