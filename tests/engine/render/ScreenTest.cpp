// The logical size of each screen shape: 720 tall from 16:9 wider, 1280 wide narrower, and the
// shapes beyond 4:3 and 64:27 held at those.
#include "engine/render/Screen.h"

#include <gtest/gtest.h>

namespace lw::test {
namespace {

TEST(ScreenTest, EachShapeExtendsTheDesignBoxOnOneAxis) {
    struct Case {
        int w, h;
        Vec2 logical;
    };
    for (const Case& c : {Case{1280, 720, {1280, 720}}, Case{1920, 1080, {1280, 720}}, Case{2400, 1080, {1600, 720}},
                          Case{2560, 1080, {1707, 720}}, Case{1024, 768, {1280, 960}}, Case{3840, 1080, {1707, 720}},
                          Case{800, 800, {1280, 960}}, Case{0, 720, {1280, 720}}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        EXPECT_EQ(Screen::LogicalFor(c.w, c.h), c.logical);
    }
    const auto before = Screen::Version();
    Screen::SetPixelSize(1024, 768);
    EXPECT_EQ(Screen::Size(), (Vec2{1280, 960}));
    EXPECT_NE(Screen::Version(), before);
    Screen::SetPixelSize(1280, 720);
    EXPECT_EQ(Screen::Size(), (Vec2{1280, 720}));
}

}  // namespace
}  // namespace lw::test
