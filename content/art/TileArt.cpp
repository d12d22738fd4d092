#include "content/art/TileArt.h"

#include <cmath>

#include "content/art/Colors.h"
#include "content/art/Ink.h"

namespace lw::content {
namespace {

// A tile of a land: muted, so the units on it stand out; rounded, with a soft bevel and a few
// marks of the land's ground (grass blades, sand grains, ice cracks, glowing seams, flagstone
// joints).
void PaintTile(Canvas& c, int land, bool dark) {
    const LandPalette& p = StyleSheet::Get().Land(land);
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const Color base = dark ? p.tileDark : p.tileLight;
    const Shape tile = Shape::RoundedRect({1.5f, 1.5f, w - 3, h - 3}, std::min(w, h) * 0.12f);
    c.Fill(tile, Paint::Linear({0, 0}, {0, h}, Light(base, 0.06f), Shade(base, 0.06f)));
    c.Stroke(tile.Grown(-1.5f), 2.5f, WithAlpha(Shade(p.tileEdge, 0.1f), 0.55f));
    c.FillSoft(Shape::Intersection(tile, Shape::Difference(tile, tile.Moved({-3, -3}))), WithAlpha(Light(base, 0.35f), 0.5f), 2);
    // Marks, placed from the tile's kind so neighbouring tiles differ.
    const int seed = dark ? 3 : 7;
    auto at = [&](int i) {
        const float fx = std::fmod(0.17f + 0.37f * static_cast<float>(i * seed), 0.7f) + 0.15f;
        const float fy = std::fmod(0.23f + 0.29f * static_cast<float>(i * (seed + 2)), 0.65f) + 0.18f;
        return Vec2{fx * w, fy * h};
    };
    const Color mark = Shade(base, 0.16f);
    switch (land) {
        case 1:
            for (int i = 0; i < 4; ++i) {
                const Vec2 b = at(i);
                c.Fill(Shape::Capsule(b, {b.x - 3, b.y - 7}, 1.3f), mark);
                c.Fill(Shape::Capsule(b, {b.x + 3, b.y - 8}, 1.3f), mark);
            }
            break;
        case 2:
            for (int i = 0; i < 6; ++i) c.Fill(Shape::Circle(at(i), 1.6f), mark);
            c.Fill(Shape::Capsule({w * 0.1f, h * 0.5f}, {w * 0.9f, h * 0.52f}, 1.0f), WithAlpha(mark, 0.6f));
            break;
        case 3:
            c.Fill(Shape::Capsule(at(0), at(1), 1.0f), WithAlpha(p.accent, 0.6f));
            c.Fill(Shape::Capsule(at(1), at(2), 1.0f), WithAlpha(p.accent, 0.6f));
            c.FillSoft(Shape::Ellipse({w * 0.35f, h * 0.3f}, {w * 0.18f, h * 0.08f}), Color{1, 1, 1, 0.35f}, 4);
            break;
        case 4: {
            const Shape seam = Shape::Union(Shape::Capsule(at(0), at(1), 1.4f), Shape::Capsule(at(1), at(3), 1.4f));
            c.Glow(seam, 5, WithAlpha(p.accent, 0.45f));
            c.Fill(seam, p.accent);
            break;
        }
        default:
            c.Fill(Shape::Capsule({w * 0.5f, h * 0.12f}, {w * 0.5f, h * 0.88f}, 1.0f), WithAlpha(Shade(p.tileEdge, 0.2f), 0.6f));
            c.Fill(Shape::Capsule({w * 0.12f, h * 0.5f}, {w * 0.88f, h * 0.5f}, 1.0f), WithAlpha(Shade(p.tileEdge, 0.2f), 0.6f));
            if (dark) c.FillSoft(Shape::Circle(at(2), 4), WithAlpha(p.accent, 0.35f), 3);
            break;
    }
}

// The placement marker: a bright rounded frame over a tinted tile; an open tile's light is a
// softer one, so the tile the finger is on still stands out among them.
void PaintMarker(Canvas& c, Color color, bool open) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const Shape tile = Shape::RoundedRect({3, 3, w - 6, h - 6}, std::min(w, h) * 0.14f);
    if (open) {
        c.Fill(tile, WithAlpha(color, 0.2f));
        c.Stroke(tile, 3, WithAlpha(Light(color, 0.35f), 0.85f));
        return;
    }
    c.Fill(tile, WithAlpha(color, 0.35f));
    c.Glow(tile, 3, WithAlpha(color, 0.6f));
    c.Stroke(tile, 4, Light(color, 0.2f));
    c.Stroke(tile.Grown(-4), 1.5f, Color{1, 1, 1, 0.7f});
}

}  // namespace

void TileArt::Register(PainterFamilies& families) {
    families.Add("tile", [](const SpriteEntry& e) -> SpriteArt {
        const int land = e.Int("land", 1);
        const bool dark = e.Arg("shade") == "dark";
        return {SizedDef(e.Int("w", 100), e.Int("h", 90)), [land, dark](Canvas& c) { PaintTile(c, land, dark); }};
    });
    families.Add("marker", [](const SpriteEntry& e) -> SpriteArt {
        const Color color = StyleSheet::Get().Ui(e.Arg("color", "green"));
        const bool open = e.Arg("style") == "open";
        return {SizedDef(e.Int("w", 100), e.Int("h", 90)), [color, open](Canvas& c) { PaintMarker(c, color, open); }};
    });
}

}  // namespace lw::content
