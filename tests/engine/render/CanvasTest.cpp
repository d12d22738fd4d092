// The painting API: anti-aliased shapes, outlines, gradients, soft effects, the shaded style, text.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/render/Canvas.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace lw;
using namespace lw::test;

namespace {

constexpr Color kInk{0.1f, 0.1f, 0.12f, 1};

TEST(CanvasTest, ShapesCoverTheirInsideOnly) {
    // One shape with a point it covers completely and one it leaves clear. Both points have to
    // keep away from the soft edge, since their alpha is compared with exactly 1 and 0.
    struct Case {
        const char* what;
        Shape shape;
        Vec2 inside, outside;
    } cases[] = {
        {"circle", Shape::Circle({32, 32}, 20), {45, 32}, {54, 32}},
        {"ellipse", Shape::Ellipse({32, 32}, {28, 10}), {56, 32}, {32, 45}},
        {"rounded rect corner", Shape::RoundedRect({8, 8, 48, 48}, 12), {12, 30}, {9.5f, 9.5f}},
        {"capsule", Shape::Capsule({10, 10}, {54, 54}, 4), {32, 32}, {32, 10}},
        {"triangle", Shape::Polygon({{32, 4}, {60, 60}, {4, 60}}), {32, 40}, {8, 8}},
        {"ring hole", Shape::Ring({32, 32}, 20, 6), {32, 12.5f}, {32, 32}},
        {"arc span", Shape::Arc({32, 32}, 20, 6, 0, 90), {32, 52}, {32, 12}},  // clockwise from right: the lower right
        {"difference", Shape::Difference(Shape::Circle({32, 32}, 24), Shape::Circle({32, 32}, 12)), {32, 14}, {32, 32}},
        {"intersection", Shape::Intersection(Shape::Circle({24, 32}, 16), Shape::Circle({40, 32}, 16)), {32, 32}, {12, 32}},
        {"union", Shape::Union(Shape::Circle({12, 12}, 6), Shape::Circle({52, 52}, 6)), {52, 52}, {32, 32}},
        {"rotated", Shape::RoundedRect({8, 30, 48, 4}, 0).Rotated(90), {32, 10}, {10, 32}},
        {"moved", Shape::Circle({10, 10}, 6).Moved({30, 30}), {40, 40}, {10, 10}},
        {"grown", Shape::Circle({32, 32}, 10).Grown(8), {32, 15}, {32, 12}},
    };
    // Two rows worked out: the grown circle has radius 10 + 8 = 18, so (32, 15), 17 from the
    // centre, is covered and (32, 12), 20 away, is not. The rotated bar turns about its own centre
    // (32, 32), so its span of 8 to 56 becomes vertical and reaches (32, 10) but not (10, 32).
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Canvas canvas(64, 64);
        canvas.Fill(c.shape, kRed);
        EXPECT_TRUE(Near(canvas.Pixel(static_cast<int>(c.inside.x), static_cast<int>(c.inside.y)), kRed));
        EXPECT_FLOAT_EQ(canvas.Pixel(static_cast<int>(c.inside.x), static_cast<int>(c.inside.y)).a, 1);
        EXPECT_FLOAT_EQ(canvas.Pixel(static_cast<int>(c.outside.x), static_cast<int>(c.outside.y)).a, 0);
        EXPECT_LT(c.shape.Distance(c.inside), 0);
        EXPECT_GT(c.shape.Distance(c.outside), 0);
    }
}

TEST(CanvasTest, AUnionIsExactlyTheNearestOfItsPartsEverywhere) {
    // Parts of every kind, overlapping and apart, so that points inside one part's box, inside a
    // part, in a ring's hole and far from all are met; a union leaves out the parts it may skip.
    const std::vector<Shape> parts = {
        Shape::Circle({20, 20}, 12),
        Shape::Polygon({{30, 4}, {60, 50}, {8, 44}}).Grown(1),
        Shape::Capsule({70, 10}, {90, 60}, 5),
        Shape::Ring({50, 70}, 14, 4),
        Shape::Arc({20, 80}, 12, 5, 30, 250),
        Shape::RoundedRect({60, 60, 30, 12}, 4).Rotated(35),
        Shape::Difference(Shape::Circle({40, 40}, 18), Shape::Circle({44, 40}, 9)),
        Shape::Ellipse({80, 85}, {12, 5}),
        Shape::Intersection(Shape::Circle({10, 60}, 10), Shape::Circle({18, 60}, 10)),
        Shape::Star({64, 30}, 10, 4, 5).Moved({3, -2}),
    };
    // Parts are joined one at a time, so each union holds the previous one as its first operand
    // and skipping has to work through the whole nesting.
    Shape all = parts[0];
    for (std::size_t i = 1; i < parts.size(); ++i) all = Shape::Union(all, parts[i]);
    // The step of 0.75 is exact in binary, so the sums do not drift.
    for (float y = -20; y <= 120; y += 0.75f)
        for (float x = -20; x <= 120; x += 0.75f) {
            float nearest = parts[0].Distance({x, y});
            for (const Shape& part : parts) nearest = std::min(nearest, part.Distance({x, y}));
            // Compared for equality, not closeness: leaving out a part may save work but must not
            // change the result. The assert stops at the first bad point instead of reporting
            // thousands.
            ASSERT_EQ(all.Distance({x, y}), nearest) << "at " << x << ", " << y;
        }
}

TEST(CanvasTest, EdgesAreAntiAliasedAndOutlinesCentredOnThem) {
    Canvas canvas(64, 64);
    // Edge at x = 52.0 exactly between pixels... moved half a pixel: pixel 52's centre is on the edge.
    canvas.Fill(Shape::Circle({32.5f, 32.5f}, 20), kRed);
    EXPECT_NEAR(canvas.Pixel(52, 32).a, 0.5f, 0.05f);
    // The centre of pixel 51 is one unit inside the edge and that of 53 one unit outside, so the
    // soft step must be no wider than that.
    EXPECT_FLOAT_EQ(canvas.Pixel(51, 32).a, 1);
    EXPECT_FLOAT_EQ(canvas.Pixel(53, 32).a, 0);

    canvas.Stroke(Shape::Circle({32.5f, 32.5f}, 20), 4, kInk);
    // A width of 4 covers radii 18 to 22, which is x 50.5 to 54.5. The centres 51.5, 52.5 and 53.5
    // fall inside it, while 48.5 keeps the fill and 56.5 stays empty.
    for (int x : {51, 52, 53}) EXPECT_TRUE(Near(canvas.Pixel(x, 32), kInk)) << x;
    EXPECT_TRUE(Near(canvas.Pixel(48, 32), kRed));
    EXPECT_FLOAT_EQ(canvas.Pixel(56, 32).a, 0);
}

TEST(CanvasTest, GradientsRunThroughTheirStops) {
    Canvas canvas(100, 10);
    const Shape all = Shape::RoundedRect({0, 0, 100, 10}, 0);
    canvas.Fill(all, Paint::Linear({0, 0}, {100, 0}, {{0, kRed}, {0.5f, kGreen}, {1, kBlue}}));
    EXPECT_TRUE(Near(canvas.Pixel(0, 5), kRed));
    EXPECT_TRUE(Near(canvas.Pixel(49, 5), kGreen));
    EXPECT_TRUE(Near(canvas.Pixel(99, 5), kBlue));
    // The centre of pixel 24 is at 24.5, or 0.245 along the line, which is 49 % of the way from
    // the first stop to the second: close to an even mix.
    EXPECT_TRUE(Near(canvas.Pixel(24, 5), {0.5f, 0.5f, 0, 1}, 0.03f));

    Canvas radial(64, 64);
    radial.Fill(Shape::Circle({32, 32}, 32), Paint::Radial({32, 32}, 30, {1, 1, 1, 1}, kBlue));
    EXPECT_TRUE(Near(radial.Pixel(32, 32), {1, 1, 1, 1}, 0.05f));
    // About 30.5 from the centre, just past the gradient's radius of 30, where the last colour
    // carries on.
    EXPECT_TRUE(Near(radial.Pixel(62, 32), kBlue, 0.05f));
}

TEST(CanvasTest, GlowFadesOutsideTheShapeOnly) {
    Canvas canvas(64, 64);
    canvas.Glow(Shape::Circle({32, 32}, 10), 12, kRed);
    EXPECT_FLOAT_EQ(canvas.Pixel(32, 32).a, 0);
    // The circle ends 10 from its centre and the glow 12 further out. These pixels are about 2.5
    // and 8.5 outside the edge, and the one checked last, 14.5 outside, is beyond its reach.
    const float near = canvas.Pixel(44, 32).a, far = canvas.Pixel(50, 32).a;
    EXPECT_GT(near, far);
    EXPECT_GT(far, 0);
    EXPECT_FLOAT_EQ(canvas.Pixel(56, 32).a, 0);
}

TEST(CanvasTest, ShadedStyleIsDarkAwayFromTheLightAndBrightTowardsIt) {
    Canvas canvas(100, 100);
    const Color body{0.2f, 0.5f, 0.9f, 1};
    canvas.Draw(Shape::Circle({50, 50}, 40), {.fill = body, .outline = kInk, .outlineWidth = 3, .shade = 0.4f, .highlight = 0.4f});
    // The light comes from the upper left: the first point lies towards it, the second on the far
    // side, both inside the outline. The centre keeps the plain fill and serves as the reference.
    const Color lit = canvas.Pixel(30, 25), dark = canvas.Pixel(72, 78), middle = canvas.Pixel(50, 50);
    auto lum = [](Color c) { return c.r + c.g + c.b; };
    EXPECT_TRUE(Near(middle, body));
    EXPECT_GT(lum(lit), lum(middle) + 0.1f);
    EXPECT_LT(lum(dark), lum(middle) - 0.1f);
    EXPECT_TRUE(Near(canvas.Pixel(90, 50), kInk, 0.05f));  // the outline at the edge
}

TEST(CanvasTest, TextIsPaintedAtItsAnchor) {
    Canvas canvas(200, 60);
    canvas.Text("Ngày 12", {100, 30}, {.size = 28, .bold = true, .color = kRed, .outlineWidth = 2});
    int red = 0, ink = 0, leftHalf = 0;
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 200; ++x) {
            const Color c = canvas.Pixel(x, y);
            if (c.a < 0.9f) continue;
            red += Near(c, kRed, 0.05f);
            // No outline colour is given above, so this is the style's default.
            ink += Near(c, {0.08f, 0.07f, 0.1f, 1}, 0.05f);
            leftHalf += x < 100;
        }
    }
    EXPECT_GT(red, 150);
    EXPECT_GT(ink, 150);
    EXPECT_GT(leftHalf, (red + ink) / 4);  // centred, not starting at the anchor
}

// A picture painted band by band is the picture painted whole, bit for bit, wherever the shapes,
// the text and the mirroring cross a band's edge.
TEST(CanvasTest, BandsPaintTheSamePictureAsTheWhole) {
    // Coordinates are those of the full picture in both cases; a band keeps only its own rows. The
    // flip comes before the capsule, so the capsule itself is not mirrored.
    auto paint = [](Canvas& c) {
        c.Clear({0.2f, 0.3f, 0.4f, 0.5f});
        c.Draw(Shape::RoundedRect({10, 5, 100, 70}, 12), {.fill = kRed, .outline = kInk, .outlineWidth = 3, .shade = 0.3f, .highlight = 0.3f});
        c.Glow(Shape::Circle({60, 40}, 20), 8, kGreen);
        c.Text("Band", {64, 44}, TextStyle{.size = 18});
        c.FlipHorizontal();
        c.Fill(Shape::Capsule({0, 80}, {128, 0}, 5), Color{1, 1, 1, 0.6f});
    };
    Canvas whole(128, 81);
    paint(whole);
    const PixelImage expected = whole.ToImage();
    // The heights give uneven ends: 7 leaves a last band of 4 rows (81 = 11 x 7 + 4), and 40 and
    // 80 leave a single row.
    for (int band : {1, 7, 40, 80}) {
        SCOPED_TRACE(band);
        std::vector<std::uint32_t> pixels;
        for (int top = 0; top < whole.height(); top += band) {
            Canvas part(128, 81, top, band);
            EXPECT_EQ(part.rows(), std::min(band, 81 - top));
            paint(part);
            EXPECT_EQ(part.Pixel(5, top - 1).a, 0.0f);  // rows outside the band are not held
            const PixelImage rows = part.ToImage();
            // Rows are stored from the top down, so bands appended in order form the same sequence
            // as the whole picture.
            pixels.insert(pixels.end(), rows.pixels.begin(), rows.pixels.end());
        }
        EXPECT_EQ(pixels, expected.pixels);
    }
}

}  // namespace
