// The clip rectangle as the game uses it: bars filled from the left or the bottom, shrinking masks.
#include <gtest/gtest.h>

#include "engine/render/ClippedSprite.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace lw;
using namespace lw::test;

namespace {

class ClippedSpriteTest : public RenderTest {
protected:
    // A 200 x 100 pixel bar whose left half is red and right half green, centred at the origin:
    // screen x 540..740, y 310..410.
    ClippedSprite* MakeBar() {
        SpriteRegistry::Instance().RegisterPainter("bar", {200, 100}, [](Canvas& c) {
            c.Clear(kRed);
            c.Fill(Shape::RoundedRect({100, 0, 100, 100}, 0), kGreen);
        });
        AddCamera();
        return GameObject::Create("bar")->AddComponent<ClippedSprite>("bar");
    }
    // Columns of a row of the bar that show the sprite, and rows of a column.
    int VisibleColumns(int y = 360) const {
        int n = 0;
        for (int x = 540; x < 740; ++x) n += !Near(Pixel(x, y), kBackground);
        return n;
    }
    int VisibleRows(int x) const {
        int n = 0;
        for (int y = 310; y < 410; ++y) n += !Near(Pixel(x, y), kBackground);
        return n;
    }
};

TEST_F(ClippedSpriteTest, ShowsTheOverlapOfTheMovedRectWithTheSprite) {
    struct Case {
        Rect clip;
        int row, columns;  // visible columns (of 200) along screen row `row`
        int column, rows;  // visible rows (of 100) along screen column `column`
    } cases[] = {
        {{0, 0, 1, 1}, 360, 200, 600, 100},
        {{0.25f - 1, 0, 1, 1}, 360, 50, 545, 100},   // HP at a quarter: the left quarter
        {{0.5f - 1, 0, 1, 1}, 360, 100, 545, 100},
        {{-1, 0, 1, 1}, 360, 0, 545, 0},             // empty bar
        {{0, 0.3f - 1, 1, 1}, 405, 200, 600, 30},    // ultimate bar at 30 points: the bottom 30 %
        {{0, 0.3f - 1, 1, 1}, 360, 0, 600, 30},      // ... and nothing at mid height
        {{0, -1, 1, 1}, 405, 0, 600, 0},             // mask hidden
        {{0, -(1 - 0.8f), 1, 1}, 405, 200, 600, 80}, // cooldown mask with 80 % left
        {{0.25f, 0.25f, 0.5f, 0.5f}, 360, 100, 640, 50},  // a window in the middle
        {{0.25f, 0.25f, 0.5f, 0.5f}, 405, 0, 545, 0},
    };
    ClippedSprite* bar = MakeBar();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "clip " << c.clip.x << ", " << c.clip.y << ", " << c.clip.width << ", " << c.clip.height);
        bar->clipRect = c.clip;
        Frame();
        EXPECT_EQ(VisibleColumns(c.row), c.columns);
        EXPECT_EQ(VisibleRows(c.column), c.rows);
    }
}

TEST_F(ClippedSpriteTest, ThePartShownStaysInPlaceUnstretched) {
    ClippedSprite* bar = MakeBar();
    bar->clipRect = {0.75f - 1, 0, 1, 1};
    Frame();
    // Red from 540 to 640, green from 640 to 690, nothing after.
    EXPECT_TRUE(Near(Pixel(545, 360), kRed));
    EXPECT_TRUE(Near(Pixel(635, 360), kRed));
    EXPECT_TRUE(Near(Pixel(645, 360), kGreen));
    EXPECT_TRUE(Near(Pixel(689, 360), kGreen));
    EXPECT_TRUE(Near(Pixel(691, 360), kBackground));
    // Moving the object moves the clipped part with it; scaling scales it.
    bar->gameObject()->SetLocalScale({0.5f, 1, 1});
    Frame();
    EXPECT_EQ(VisibleColumns(), 75);
}

TEST_F(ClippedSpriteTest, MaskShrinksLinearlyFromFullToNothing) {
    ClippedSprite* mask = MakeBar();
    const float time = 300;
    int previous = 101;
    for (float t = time; t >= 0; t -= 50) {
        mask->clipRect = {0, -(1 - t / time), 1, 1};
        Frame();
        const int rows = VisibleRows(600);
        EXPECT_EQ(rows, static_cast<int>(std::lround(100 * t / time)));
        EXPECT_LT(rows, previous);
        previous = rows;
    }
}

}  // namespace
