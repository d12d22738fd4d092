/*
 * Paints shapes, text and pictures into a float buffer of premultiplied colour. The shape painters
 * turn the signed distance to the edge (negative inside) into a coverage from 0 to 1; Cover
 * evaluates it at each pixel centre and BlendPixel lays the paint over what is there. Coordinates
 * refer to the whole picture even when only a band of rows is held, so drawing code need not know
 * about bands.
 */
#include "engine/render/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/render/TextRasterizer.h"

namespace lw {
namespace {
float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
Vec2 normalized(Vec2 v) {
    const float l = v.Length();
    // A zero vector has no direction, so it becomes straight up (y points down here) instead of
    // dividing by zero.
    return l > 0 ? v * (1 / l) : Vec2{0, -1};
}
}  // namespace

Canvas::Canvas(int width, int height) : Canvas(width, height, 0, height) {}

// The members initialise in declaration order, each relying on the ones before. For a picture 100
// high, firstRow 90 with 20 rows is cut to 10 rows; at least one row is always held.
Canvas::Canvas(int width, int height, int firstRow, int rows)
    : mWidth(std::max(1, width)), mHeight(std::max(1, height)), mTop(std::clamp(firstRow, 0, mHeight - 1)),
      mRows(std::clamp(rows, 1, mHeight - mTop)),
      mRgba(static_cast<std::size_t>(mWidth) * static_cast<std::size_t>(mRows) * 4, 0.0f) {}

void Canvas::Clear(Color c) {
    const float a = clamp01(c.a);
    const float px[4] = {c.r * a, c.g * a, c.b * a, a};
    for (std::size_t i = 0; i < mRgba.size(); ++i) mRgba[i] = px[i % 4];
}

// Source-over blending with premultiplied values: opaque red at coverage 0.5 over opaque blue
// gives (0.5, 0, 0.5, 1). The caller must keep x and y inside the rows held, as At does not check
// them.
void Canvas::BlendPixel(int x, int y, Color c, float coverage) {
    const float a = clamp01(c.a) * coverage;
    if (a <= 0) return;
    float* d = At(x, y);
    const float keep = 1 - a;
    d[0] = c.r * a + d[0] * keep;
    d[1] = c.g * a + d[1] * keep;
    d[2] = c.b * a + d[2] * keep;
    d[3] = a + d[3] * keep;
}

// Clips the area to the rows held, so coverage and paint are asked only for pixels that exist.
// Both get the centre in whole-picture coordinates, which is why bands join without a seam.
template <typename Coverage>
void Canvas::Cover(Rect area, const Paint& paint, Coverage coverage) {
    const int x0 = std::max(0, static_cast<int>(std::floor(area.x)));
    const int y0 = std::max(mTop, static_cast<int>(std::floor(area.y)));
    const int x1 = std::min(mWidth, static_cast<int>(std::ceil(area.x + area.width)));
    const int y1 = std::min(mTop + mRows, static_cast<int>(std::ceil(area.y + area.height)));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            const float c = coverage(p);
            if (c > 0) BlendPixel(x, y, paint.At(p), c);
        }
    }
}

void Canvas::Fill(const Shape& shape, const Paint& paint) { FillSoft(shape, paint, 1); }

void Canvas::FillSoft(const Shape& shape, const Paint& paint, float softness) {
    // Keeps the division below finite when softness is zero or negative; the edge is then
    // practically hard.
    const float s = std::max(softness, 1e-3f);
    Rect b = shape.Bounds();
    b = {b.x - s, b.y - s, b.width + 2 * s, b.height + 2 * s};
    // With a softness of 4, coverage is 1 at 2 pixels inside, 0.5 on the edge and 0 at 2 pixels
    // outside.
    Cover(b, paint, [&](Vec2 p) { return clamp01(0.5f - shape.Distance(p) / s); });
}

void Canvas::Stroke(const Shape& shape, float width, const Paint& paint) {
    if (width <= 0) return;
    const float half = width / 2;
    Rect b = shape.Bounds();
    b = {b.x - half - 1, b.y - half - 1, b.width + width + 2, b.height + width + 2};
    // The distance to the edge counts on both sides. For a width of 4, coverage is 1 up to 1.5
    // pixels from the edge, 0.5 at 2 and 0 from 2.5, within the extra pixel added to the bounds.
    Cover(b, paint, [&](Vec2 p) { return clamp01(0.5f - (std::fabs(shape.Distance(p)) - half)); });
}

void Canvas::Glow(const Shape& shape, float radius, const Paint& paint) {
    if (radius <= 0) return;
    Rect b = shape.Bounds();
    b = {b.x - radius, b.y - radius, b.width + 2 * radius, b.height + 2 * radius};
    Cover(b, paint, [&](Vec2 p) {
        const float d = shape.Distance(p);
        if (d <= 0) return 0.0f;
        const float t = clamp01(1 - d / radius);
        // Squared for a quicker fall-off: halfway out the glow has a quarter of its strength.
        return t * t;
    });
}

void Canvas::Draw(const Shape& shape, const ShapeStyle& style) {
    Fill(shape, style.fill);
    const Rect b = shape.Bounds();
    const float size = std::min(b.width, b.height);
    const Vec2 light = normalized(style.light);
    const float inset = style.outlineWidth / 2;
    // Half the outline lies inside the edge, so shade and highlight are confined to what it leaves
    // free.
    const Shape inside = inset > 0 ? shape.Grown(-inset) : shape;
    if (style.shade > 0) {
        // What the shape does not cover when moved towards the light: the side turned away.
        const float k = size * 0.16f;
        FillSoft(Shape::Intersection(inside, Shape::Difference(shape, shape.Moved(light * k))), Color{0, 0, 0, style.shade},
                 std::max(1.0f, k * 0.5f));
    }
    if (style.highlight > 0) {
        const float k = size * 0.12f;
        // The mirror of the shade: moving the shape away from the light uncovers its lit side. The
        // shrunk copy holds the highlight a little in from the rim.
        const Shape lit = Shape::Difference(inside.Grown(-size * 0.05f), inside.Moved(light * -k));
        FillSoft(lit, Color{1, 1, 1, style.highlight}, std::max(1.0f, k * 0.4f));
    }
    // Drawn last, so it covers the soft rims of the layers below.
    if (style.outlineWidth > 0 && style.outline.a > 0) Stroke(shape, style.outlineWidth, style.outline);
}

void Canvas::Text(std::string_view utf8, Vec2 at, const TextStyle& style, Vec2 anchor) {
    PixelImage image;
    if (!TextRasterizer::Rasterize(utf8, style, image)) return;
    // A 40 x 20 text centred on (100, 50) gets its top left at (80, 40).
    Composite(image, {at.x - anchor.x * static_cast<float>(image.width), at.y - anchor.y * static_cast<float>(image.height)});
}

// Goes through an 8-bit copy. If the other canvas is a band, topLeft places the first row it
// holds, not row 0 of its whole picture.
void Canvas::Composite(const Canvas& other, Vec2 topLeft, float opacity) { Composite(other.ToImage(), topLeft, opacity); }

void Canvas::Composite(const PixelImage& image, Vec2 topLeft, float opacity) {
    const int ox = static_cast<int>(std::lround(topLeft.x)), oy = static_cast<int>(std::lround(topLeft.y));
    opacity = clamp01(opacity);
    // Visits only image rows that fall in the band: with mTop 100 and oy 90 it starts at row 10.
    for (int y = std::max(0, mTop - oy); y < std::min(image.height, mTop + mRows - oy); ++y) {
        for (int x = 0; x < image.width; ++x) {
            const int dx = ox + x, dy = oy + y;
            if (dx < 0 || dx >= mWidth) continue;
            const Color c = PixelImage::Unpack(image.At(x, y));
            // Alpha is passed as coverage, with the colour's own set to 1, so that it is applied
            // just once.
            BlendPixel(dx, dy, {c.r, c.g, c.b, 1}, c.a * opacity);
        }
    }
}

void Canvas::Desaturate() {
    for (std::size_t i = 0; i < mRgba.size(); i += 4) {
        // The weighted sum is linear, so on premultiplied values it gives the grey already
        // multiplied by alpha.
        const float l = 0.299f * mRgba[i] + 0.587f * mRgba[i + 1] + 0.114f * mRgba[i + 2];
        mRgba[i] = mRgba[i + 1] = mRgba[i + 2] = l;
    }
}

void Canvas::Whiten() {
    // White premultiplied is alpha itself: at alpha 0.4 all four floats are 0.4.
    for (std::size_t i = 0; i < mRgba.size(); i += 4) mRgba[i] = mRgba[i + 1] = mRgba[i + 2] = mRgba[i + 3];
}

void Canvas::FlipHorizontal() {
    // Stops at half the width, or the pairs would be swapped back. In a row of 5 the middle pixel
    // stays.
    for (int y = mTop; y < mTop + mRows; ++y)
        for (int x = 0; x < mWidth / 2; ++x) std::swap_ranges(At(x, y), At(x, y) + 4, At(mWidth - 1 - x, y));
}

Color Canvas::Pixel(int x, int y) const {
    if (x < 0 || y < mTop || x >= mWidth || y >= mTop + mRows) return {0, 0, 0, 0};
    const float* p = At(x, y);
    // Nothing can be divided out of a zero alpha.
    if (p[3] <= 0) return {0, 0, 0, 0};
    return {clamp01(p[0] / p[3]), clamp01(p[1] / p[3]), clamp01(p[2] / p[3]), clamp01(p[3])};
}

PixelImage Canvas::ToImage() const {
    PixelImage out(mWidth, mRows);
    auto ch = [](float v) { return static_cast<std::uint32_t>(clamp01(v) * 255.0f + 0.5f); };
    for (std::size_t i = 0; i < out.pixels.size(); ++i) {
        const float* p = &mRgba[i * 4];
        const std::uint32_t a = ch(p[3]);
        // Colour is capped at alpha, because a premultiplied channel above it would not be a valid
        // colour; paint brighter than 1 could otherwise cause that.
        out.pixels[i] = a << 24 | std::min(a, ch(p[0])) << 16 | std::min(a, ch(p[1])) << 8 | std::min(a, ch(p[2]));
    }
    return out;
}

}  // namespace lw
