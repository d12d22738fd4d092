// Painting on first use or ahead of it, "_gray" forms, families, the placeholder and its one log
// line.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/SpriteWarmup.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace lw;
using namespace lw::test;

namespace {

class SpriteRegistryTest : public RenderTest {
protected:
    SpriteRegistry& registry = SpriteRegistry::Instance();
};

TEST_F(SpriteRegistryTest, PaintsOnceOnFirstDrawAndKeepsTheTexture) {
    int paints = 0;
    registry.RegisterPainter("gem", {40, 40}, [&](Canvas& c) {
        ++paints;
        c.Fill(Shape::Circle({20, 20}, 18), Color{0.2f, 0.6f, 1, 1});
    });
    AddCamera();
    EXPECT_EQ(paints, 0);
    AddSprite("gem", {0, 0, 0});
    AddSprite("gem", {1, 0, 0});
    Frame();
    Frame();
    EXPECT_EQ(paints, 1);
    EXPECT_TRUE(Near(PixelAtWorld(1, 0), {0.2f, 0.6f, 1, 1}));
    // A new painter for a drawn name repaints it.
    registry.RegisterPainter("gem", {40, 40}, [&](Canvas& c) {
        ++paints;
        c.Clear(kRed);
    });
    Frame();
    EXPECT_EQ(paints, 2);
    EXPECT_TRUE(Near(PixelAtWorld(1, 0), kRed));
}

// A picture too large to paint at once is painted in bands of rows and put together in order.
TEST_F(SpriteRegistryTest, LargePictureIsPaintedInBandsAndComesOutWhole) {
    int paints = 0;
    registry.RegisterPainter("mural", {1000, 600}, [&](Canvas& c) {
        ++paints;
        c.Fill(Shape::RoundedRect({0, 0, 1000, 600}, 0), Paint::Linear({0, 0}, {0, 600}, {{0, kRed}, {1, kBlue}}));
    });
    AddCamera();
    AddSprite("mural", {0, 0, 0});
    Frame();
    EXPECT_GT(paints, 1);
    const Canvas whole = registry.PaintToCanvas("mural");
    for (int row : {0, 150, 261, 262, 263, 400, 599}) {
        SCOPED_TRACE(row);
        const float wy = (300 - static_cast<float>(row) - 0.5f) / 100;
        EXPECT_TRUE(Near(PixelAtWorld(0.005f, wy), whole.Pixel(500, row), 0.01f));
    }
}

TEST_F(SpriteRegistryTest, GrayFormIsTheDesaturatedPictureUnlessPaintedItself) {
    registry.RegisterPainter("icon", {60, 40}, [](Canvas& c) {
        c.Clear({0.9f, 0.3f, 0.1f, 1});
        c.Fill(Shape::Circle({30, 20}, 10), Color{0.1f, 0.8f, 0.2f, 0.5f});
    });
    EXPECT_TRUE(registry.IsPainted("icon_gray"));
    EXPECT_FALSE(registry.IsPainted("other_gray"));
    const Canvas color = registry.PaintToCanvas("icon");
    const Canvas gray = registry.PaintToCanvas("icon_gray");
    ASSERT_EQ(gray.width(), 60);
    ASSERT_EQ(gray.height(), 40);
    for (auto [x, y] : {std::pair{2, 2}, std::pair{30, 20}, std::pair{35, 22}}) {
        const Color c = color.Pixel(x, y), g = gray.Pixel(x, y);
        EXPECT_NEAR(g.r, g.g, 1e-4);
        EXPECT_NEAR(g.g, g.b, 1e-4);
        EXPECT_NEAR(g.a, c.a, 1e-4);
        EXPECT_NEAR(g.r, 0.299f * c.r + 0.587f * c.g + 0.114f * c.b, 0.02f);
    }
    // On screen too, and the size comes from the base.
    AddCamera();
    AddSprite("icon_gray", {0, 0, 0});
    Frame();
    const Color p = PixelAtWorld(-0.25f, 0);
    EXPECT_NEAR(p.r, p.g, 0.01f);
    EXPECT_NEAR(p.g, p.b, 0.01f);
    EXPECT_TRUE(Near(PixelAtWorld(0, 0.25f), kBackground));  // 40 pixels tall: ends at 0.2

    SolidSprite("icon_gray", kBlue);
    EXPECT_TRUE(Near(registry.PaintToCanvas("icon_gray").Pixel(2, 2), kBlue));
}

TEST_F(SpriteRegistryTest, FamiliesPaintTheNamesTheyAccept) {
    std::vector<std::string> painted;
    registry.RegisterFamily("bg_", {32, 16}, [&](Canvas& c, std::string_view name) {
        painted.emplace_back(name);
        c.Clear(kGreen);
    }, [](std::string_view rest) {
        if (rest.empty() || rest.size() > 2 || !std::all_of(rest.begin(), rest.end(), ::isdigit)) return false;
        const int n = std::stoi(std::string(rest));
        return n >= 1 && n <= 10;
    });
    SolidSprite("bg_special", kRed);
    EXPECT_TRUE(registry.IsPainted("bg_1"));
    EXPECT_TRUE(registry.IsPainted("bg_10"));
    EXPECT_TRUE(registry.IsPainted("bg_10_gray"));
    EXPECT_FALSE(registry.IsPainted("bg_11"));
    EXPECT_FALSE(registry.IsPainted("bg_"));
    EXPECT_TRUE(Near(registry.PaintToCanvas("bg_special").Pixel(0, 0), kRed));  // the exact name wins
    EXPECT_EQ(registry.PaintToCanvas("bg_7").width(), 32);
    EXPECT_EQ(painted, std::vector<std::string>{"bg_7"});
    EXPECT_EQ(registry.Names(), std::vector<std::string>{"bg_special"});
}

TEST_F(SpriteRegistryTest, UnpaintedNameDrawsThePlaceholderAndLogsOnce) {
    AddCamera();
    AddSprite("no_such_sprite", {0, 0, 0});
    AddSprite("no_such_sprite", {2, 0, 0});
    Frame();
    Frame();
    const auto mentions = std::count_if(logLines.begin(), logLines.end(),
                                        [](const std::string& l) { return l.find("no_such_sprite") != std::string::npos; });
    EXPECT_EQ(mentions, 1);
    EXPECT_TRUE(registry.Get("no_such_sprite").placeholder());
    // Magenta and black cells with a white cross.
    const Vec2 s = Screen(0, 0);
    int magenta = 0, black = 0, white = 0;
    for (int y = -32; y < 32; ++y) {
        for (int x = -32; x < 32; ++x) {
            const Color c = Pixel(static_cast<int>(s.x) + x, static_cast<int>(s.y) + y);
            magenta += Near(c, {1, 0, 1, 1}, 0.05f);
            black += Near(c, {0, 0, 0, 1}, 0.05f);
            white += Near(c, {1, 1, 1, 1}, 0.05f);
        }
    }
    EXPECT_GT(magenta, 1000);
    EXPECT_GT(black, 1000);
    EXPECT_GT(white, 200);
    // A painter registered later replaces the placeholder.
    SolidSprite("no_such_sprite", kGreen, 64, 64);
    Frame();
    EXPECT_TRUE(Near(PixelAtWorld(0, 0), kGreen));
    EXPECT_FALSE(registry.Get("no_such_sprite").placeholder());
}

// A picture painted ahead, whole or only begun, shows as it would have been painted on demand,
// and drawing it paints nothing again.
TEST_F(SpriteRegistryTest, PictureBegunAheadIsFinishedOnItsFirstDrawAndComesOutWhole) {
    int paints = 0;
    registry.RegisterPainter("mural", {1000, 600}, [&](Canvas& c) {
        ++paints;
        c.Fill(Shape::RoundedRect({0, 0, 1000, 600}, 0), Paint::Linear({0, 0}, {0, 600}, {{0, kRed}, {1, kBlue}}));
        c.Fill(Shape::Circle({500, 300}, 200), kGreen);
    });
    const Canvas whole = registry.PaintToCanvas("mural");
    paints = 0;
    Sprite& mural = registry.Get("mural");
    EXPECT_FALSE(mural.PaintAhead());
    EXPECT_FALSE(mural.PaintAhead());
    const int begun = paints;
    AddCamera();
    AddSprite("mural", {0, 0, 0});
    Frame();
    EXPECT_GT(paints, begun);  // the bands left were painted at the draw
    const int finished = paints;
    Frame();
    EXPECT_EQ(paints, finished);
    EXPECT_TRUE(mural.PaintAhead());  // drawn: nothing left to paint
    for (int row : {0, 1, 32, 33, 150, 300, 450, 599}) {
        SCOPED_TRACE(row);
        const float wy = (300 - static_cast<float>(row) - 0.5f) / 100;
        for (int col : {100, 400, 500, 900})
            EXPECT_TRUE(Near(PixelAtWorld((static_cast<float>(col) - 500 + 0.5f) / 100, wy), whole.Pixel(col, row), 0.01f)) << col;
    }
}

// Painters registered after others were painted ahead (figures register theirs when first built)
// leave those pictures alone; a new painter for the same name drops the old picture, and the
// "_gray" form follows its name.
TEST_F(SpriteRegistryTest, NewPaintersKeepOtherPicturesAndReplaceTheirOwn) {
    int gemPaints = 0;
    registry.RegisterPainter("gem", {40, 40}, [&](Canvas& c) {
        ++gemPaints;
        c.Clear(kRed);
    });
    SpriteWarmup& warmup = SpriteWarmup::Instance();
    warmup.Clear();
    warmup.Queue({"gem", "gem_gray"});
    EXPECT_FALSE(warmup.Step(SpriteWarmup::Clock::time_point::max()));
    EXPECT_TRUE(warmup.Done());
    EXPECT_EQ(gemPaints, 2);
    SolidSprite("other", kBlue);
    registry.RegisterFamily("fx_", {16, 16}, [](Canvas& c, std::string_view) { c.Clear(kGreen); });
    AddCamera();
    AddSprite("gem", {0, 0, 0});
    AddSprite("gem_gray", {2, 0, 0});
    Frame();
    EXPECT_EQ(gemPaints, 2);
    EXPECT_TRUE(Near(PixelAtWorld(0, 0), kRed));

    registry.RegisterPainter("gem", {40, 40}, [&](Canvas& c) { c.Clear(kGreen); });
    Frame();
    EXPECT_TRUE(Near(PixelAtWorld(0, 0), kGreen));
    const Color gray = PixelAtWorld(2, 0);
    EXPECT_NEAR(gray.r, gray.g, 0.02f);
    EXPECT_GT(gray.g, 0.3f);  // the grey of green, not of the red painted ahead
}

// The warm-up paints only while its deadline is ahead, and skips what is already drawn.
TEST_F(SpriteRegistryTest, WarmupStopsAtItsDeadline) {
    int paints = 0;
    registry.RegisterPainter("gem", {40, 40}, [&](Canvas& c) {
        ++paints;
        c.Clear(kRed);
    });
    SpriteWarmup& warmup = SpriteWarmup::Instance();
    warmup.Clear();
    warmup.Queue({"gem"});
    EXPECT_TRUE(warmup.Step(SpriteWarmup::Clock::now() - std::chrono::seconds(1)));
    EXPECT_EQ(paints, 0);
    AddCamera();
    AddSprite("gem", {0, 0, 0});
    Frame();
    EXPECT_FALSE(warmup.Step(SpriteWarmup::Clock::time_point::max()));
    EXPECT_EQ(paints, 1);
}

// The warm-up learns a painter's cost from a small first band, then grows its bands at most to
// twice the last (a painter's rows can cost very differently), and with a window open it uploads
// the finished picture too, so its first draw neither paints nor uploads.
TEST_F(SpriteRegistryTest, WarmupProbesGrowsItsBandsStepByStepAndUploadsWhatItFinished) {
    std::vector<int> bands;
    registry.RegisterPainter("mural", {1000, 600}, [&](Canvas& c) {
        bands.push_back(c.rows());
        c.Fill(Shape::Circle({500, 300}, 250), kGreen);
    });
    SpriteWarmup& warmup = SpriteWarmup::Instance();
    warmup.Clear();
    warmup.Queue({"mural"});
    EXPECT_FALSE(warmup.Step(SpriteWarmup::Clock::time_point::max()));
    ASSERT_GT(bands.size(), 2u);
    EXPECT_EQ(bands.front(), 2);  // 2048 pixels of a 1000-pixel row, in whole rows
    int rows = 0;
    for (std::size_t i = 0; i < bands.size(); ++i) {
        rows += bands[i];
        if (i > 0 && i + 1 < bands.size()) EXPECT_LE(bands[i], 2 * bands[i - 1]) << i;
        EXPECT_LE(bands[i], 16);  // 16384 pixels at most
    }
    EXPECT_EQ(rows, 600);
    EXPECT_FALSE(registry.Get("mural").WaitsForUpload());

    AddCamera();
    AddSprite("mural", {0, 0, 0});
    const std::size_t painted = bands.size();
    Frame();
    EXPECT_EQ(bands.size(), painted);
    EXPECT_TRUE(Near(PixelAtWorld(0, 0), kGreen));

    // Without a window the picture waits, painted, for its first draw.
    Engine::RemoveModule(module.get());
    module.reset();
    registry.RegisterPainter("gem", {40, 40}, [](Canvas& c) { c.Clear(kRed); });
    warmup.Queue({"gem"});
    EXPECT_FALSE(warmup.Step(SpriteWarmup::Clock::time_point::max()));
    EXPECT_TRUE(registry.Get("gem").WaitsForUpload());
}

}  // namespace
