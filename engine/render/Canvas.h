#pragma once
// The surface sprite painters draw on: an RGBA picture in float, premultiplied, with
// anti-aliased shape fills, outlines, soft shadows and glows, gradients and text. Coordinates
// are pixels from the top left, y down (as in Shape and Paint).
//
//   canvas.Draw(Shape::Circle({32, 32}, 26), {.fill = Color{0.9f, 0.3f, 0.2f, 1}, .outline = kInk,
//                                             .outlineWidth = 3, .shade = 0.25f, .highlight = 0.3f});

#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Paint.h"
#include "engine/render/PixelImage.h"
#include "engine/render/Shape.h"
#include "engine/render/TextStyle.h"

namespace lw {

/// The flat-shaded look in one call: a fill, a soft shade on the side away from the light, a
/// highlight on the lit side, and an outline centred on the edge.
struct ShapeStyle {
    Paint fill = Color{1, 1, 1, 1};
    Color outline{0, 0, 0, 0};
    float outlineWidth = 0;
    /// 0..1: how dark the shade is.
    float shade = 0;
    /// 0..1: how bright the highlight is.
    float highlight = 0;
    /// Towards the light (up-left by default); its length does not matter.
    Vec2 light{-0.6f, -0.8f};
};

class Canvas {
public:
    Canvas(int width, int height);
    /// Only the rows [firstRow, firstRow + rows) of a width x height picture: everything is drawn
    /// at its place in the whole picture, and what falls outside the band is dropped. A large
    /// picture painted band by band needs a fraction of the memory and comes out the same.
    Canvas(int width, int height, int firstRow, int rows);

    int width() const { return mWidth; }
    int height() const { return mHeight; }
    int firstRow() const { return mTop; }
    int rows() const { return mRows; }

    /// Sets every pixel (transparent by default).
    void Clear(Color color = {0, 0, 0, 0});
    /// Fills the shape with a 1-pixel anti-aliased edge.
    void Fill(const Shape& shape, const Paint& paint);
    /// Fills with an edge that fades over `softness` pixels, centred on the shape's edge.
    void FillSoft(const Shape& shape, const Paint& paint, float softness);
    /// Paints a band `width` wide centred on the shape's edge.
    void Stroke(const Shape& shape, float width, const Paint& paint);
    /// Paints outside the shape only, fading to nothing `radius` pixels out: glows and drop
    /// shadows (move the shape for a shadow).
    void Glow(const Shape& shape, float radius, const Paint& paint);
    void Draw(const Shape& shape, const ShapeStyle& style);
    /// Writes text whose box is placed by `anchor` (0..1 of the box; (0.5, 0.5) centres it on
    /// `at`). Skipped (logged once) when the font is missing.
    void Text(std::string_view utf8, Vec2 at, const TextStyle& style, Vec2 anchor = {0.5f, 0.5f});
    /// Lays another canvas over this one with its top left at `topLeft` (whole pixels).
    void Composite(const Canvas& other, Vec2 topLeft, float opacity = 1);
    void Composite(const PixelImage& image, Vec2 topLeft, float opacity = 1);

    /// Replaces every colour by its grey of equal luminance, alpha kept ("_gray" sprites).
    void Desaturate();
    /// Makes every pixel white, alpha kept (the picture of a hit flash).
    void Whiten();
    /// Mirrors left to right.
    void FlipHorizontal();

    /// The straight-alpha colour of a pixel; transparent outside the canvas (or its band).
    Color Pixel(int x, int y) const;
    /// The pixels held: the band's rows only, for a band.
    PixelImage ToImage() const;

private:
    template <typename Coverage>
    void Cover(Rect area, const Paint& paint, Coverage coverage);
    void BlendPixel(int x, int y, Color c, float coverage);
    float* At(int x, int y) { return &mRgba[Index(x, y)]; }
    const float* At(int x, int y) const { return &mRgba[Index(x, y)]; }
    std::size_t Index(int x, int y) const {
        return (static_cast<std::size_t>(y - mTop) * static_cast<std::size_t>(mWidth) + static_cast<std::size_t>(x)) * 4;
    }

    int mWidth, mHeight;
    int mTop, mRows;           // the rows held
    std::vector<float> mRgba;  // premultiplied, 4 floats a pixel
};

}  // namespace lw
