// The hero bar: its layout by the stage's mode, the slot prices with the thrift talent, and the
// grey look that follows the power.
#include "game/battle_ui/UI_Icon_Hero.h"

#include "game/battle/Tile.h"
#include "tests/game/battle/HeroBarFixture.h"

namespace lw::test {
namespace {

class BarTest : public HeroBarTest {};

struct ModeCase {
    const char* mode;
    const char* tower;  // the sprite each icon shows when affordable; "" for no icon
    const char* hero;
};

// Adds only the parameter interface, because HeroBarTest already brings the gtest base class and
// TestWithParam would bring a second one.
class BarModeTest : public HeroBarTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(BarModeTest, TheModeChoosesWhichSlotsAreLockedOrWhetherThereIsABar) {
    const ModeCase c = GetParam();
    StartStage(c.mode, "", 500);
    for (const auto& [slot, sprite] : {std::pair{0, c.tower}, std::pair{1, c.hero}}) {
        UI_Icon_Hero* icon = IconOf(slot);
        if (*sprite == '\0') {
            EXPECT_EQ(icon, nullptr);
            continue;
        }
        ASSERT_NE(icon, nullptr);
        // A locked icon comes from a template whose own sprite is the grey one. Checking
        // name_normal therefore shows the lock itself, and the power of 500 rules out a price that
        // cannot be paid.
        EXPECT_EQ(icon->name_normal, sprite);
        EXPECT_EQ(icon->_index, slot);
        EXPECT_EQ(icon->Id, slot == 0 ? "1011" : "1031");
        EXPECT_EQ(icon->gameObject()->parent(), ui->Anchor_LowerLeft.get());
        EXPECT_EQ(icon->gameObject()->localPosition(), (Vec3{slot + 0.5f, 0.5f, 0}));
    }
}

// Mode 1 locks the tower and mode 2 the hero; 0, 3 and 4 lock neither; 5 and an empty mode build
// no bar.
INSTANTIATE_TEST_SUITE_P(Modes, BarModeTest,
                         ::testing::Values(ModeCase{"0", "icon_1011", "icon_1031"}, ModeCase{"1", "icon_1011_gray", "icon_1031"},
                                           ModeCase{"2", "icon_1011", "icon_1031_gray"}, ModeCase{"3", "icon_1011", "icon_1031"},
                                           ModeCase{"4", "icon_1011", "icon_1031"}, ModeCase{"5", "", ""},
                                           ModeCase{"", "", ""}));

TEST_F(BarTest, AnEmptyPickLeavesItsPlaceAndALockedIconCannotBeDragged) {
    // Pick i belongs to slot i + 1, as slot 0 is the tower's. The -1 leaves slot 1 empty and Ashe
    // stays in slot 2, at x = 2.5, instead of moving up.
    GameStatic::mHeroesPicked = {-1, 0};
    StartStage("2", "", 500);
    EXPECT_EQ(Icon(1), nullptr);
    ASSERT_NE(IconOf(2), nullptr);
    EXPECT_EQ(IconOf(2)->Id, "1031");
    EXPECT_EQ(Icon(2)->localPosition(), (Vec3{2.5f, 0.5f, 0}));
    EXPECT_EQ(GameStatic::mCostPower[2], 50);

    // The locked template has no collider, touch item or drag handler, so the press finds nothing
    // to pick up and no power is spent.
    DragIcon(2, {TileWorld(1, 1)});
    EXPECT_FALSE(TileOf(1, 1)->isTaken);
    EXPECT_EQ(GameStatic::GamePower(), 500);
}

struct ThriftCase {
    int thrift, heroPrice;
};

class BarThriftTest : public HeroBarTest, public ::testing::WithParamInterface<ThriftCase> {};

TEST_P(BarThriftTest, AHerosSlotCostsItsPriceLessTheThriftTalentRoundedUpTheTowerPaysInFull) {
    const ThriftCase c = GetParam();
    // The talent is a percentage and must be set before StartStage, which builds the bar and its
    // prices.
    GameStatic::mSkillDetail[0][9] = c.thrift;
    StartStage();
    EXPECT_EQ(GameStatic::mCostPower[1], c.heroPrice);
    EXPECT_EQ(IconOf(1)->Cost, c.heroPrice);
    EXPECT_EQ(PriceText(1), std::to_string(c.heroPrice));
    EXPECT_EQ(GameStatic::mCostPower[0], 50);
}

// The saving is what gets rounded up: 15 % of 50 is 7.5, which saves 8 and leaves 42.
INSTANTIATE_TEST_SUITE_P(Talents, BarThriftTest,
                         // 30 % of 50 saves exactly 15, where single-precision arithmetic finds 16.
                         ::testing::Values(ThriftCase{0, 50}, ThriftCase{10, 45}, ThriftCase{15, 42}, ThriftCase{30, 35},
                                           ThriftCase{100, 0}));

TEST_F(BarTest, AnIconGreysTheMomentThePowerFallsBelowItsPriceAndNotAtThePrice) {
    StartStage("0", "", 50);
    EXPECT_EQ(IconSprite(1), "icon_1031");
    // No frame runs between the setter and the checks, so the icons have to change within the
    // power event itself.
    GameStatic::SetGamePower(49);
    EXPECT_EQ(IconSprite(1), "icon_1031_gray");
    EXPECT_EQ(IconSprite(0), "icon_1011_gray");
    GameStatic::SetGamePower(50);
    EXPECT_EQ(IconSprite(1), "icon_1031");
    // A price changed elsewhere shows at the next power event.
    GameStatic::mCostPower[1] = 60;
    // Writing the same power back must still raise the event; with 50 in hand, the new price of 60
    // turns the icon grey.
    GameStatic::SetGamePower(GameStatic::GamePower());
    EXPECT_EQ(PriceText(1), "60");
    EXPECT_EQ(IconSprite(1), "icon_1031_gray");
}

}  // namespace
}  // namespace lw::test
