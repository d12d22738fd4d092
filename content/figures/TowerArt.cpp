/*
 * Paints the tower's parts in fractions of the canvas, so the same drawing serves any sprite size.
 * The crystal and the shards share one gem outline, and the trim level of the style picks the
 * metal for plinth and crystal. Layers are drawn back to front, so the order of the calls matters.
 */
#include "content/figures/TowerArt.h"

#include <algorithm>

#include "content/art/Colors.h"
#include "content/art/Ink.h"

namespace lw::content {
namespace {
Ink PenOf(const FigureDesign& d, float size) { return Ink{d.outline, StyleSheet::Get().outlineWidth}.Fit(size, 0.12f); }

// Five corners: a point at the top, shoulders at 35% of the height and a flat foot 56% of the
// width. `m` insets the outline from the canvas edge.
Shape Gem(float w, float h, float m) {
    return Shape::Polygon({{w * 0.5f, m}, {w - m, h * 0.35f}, {w * 0.78f, h - m}, {w * 0.22f, h - m}, {m, h * 0.35f}});
}
}  // namespace

void TowerArt::Plinth(Canvas& c, const FigureDesign& d, PartStyle s) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const Ink ink = PenOf(d, h);
    // Half the outline plus one pixel keeps the stroke inside the canvas: a 4 pixel outline gives
    // a margin of 3.
    const float m = ink.width * 0.5f + 1;
    const Color stone = d.skin;
    // A stepped plinth: a wide foot and a narrower top that cups the crystal's light.
    c.Draw(Shape::RoundedRect({m, h * 0.55f, w - 2 * m, h * 0.45f - m}, h * 0.12f), ink.Toon(Shade(stone, 0.1f), 0.25f, 0.3f));
    c.Draw(Shape::Polygon({{w * 0.18f, h * 0.6f}, {w * 0.3f, h * 0.18f}, {w * 0.7f, h * 0.18f}, {w * 0.82f, h * 0.6f}}), ink.Toon(stone, 0.25f, 0.35f));
    c.Draw(Shape::Ellipse({w * 0.5f, h * 0.18f}, {w * 0.24f, h * 0.1f}), ink.Toon(Light(d.primary, 0.3f), 0.1f, 0.5f));
    if (s.trim > 0) {
        // Trim 1 is silver, and 2 or more is gold. Trim 0 takes the other branch and gets a plain
        // dark groove instead.
        const Color metal = StyleSheet::Get().Ui(s.trim >= 2 ? "gold" : "silver");
        c.Draw(Shape::RoundedRect({w * 0.2f, h * 0.38f, w * 0.6f, h * 0.13f}, h * 0.05f), ink.Toon(metal, 0.2f, 0.55f));
        c.Draw(Shape::RoundedRect({m + w * 0.04f, h * 0.66f, w - 2 * m - w * 0.08f, h * 0.1f}, h * 0.04f), ink.Toon(metal, 0.2f, 0.55f));
        // The studs sit on the middle of the upper band (0.38 + 0.13 / 2 = 0.445) and keep a
        // radius of at least 1.5 pixels on small canvases.
        for (float x : {0.35f, 0.5f, 0.65f}) c.Fill(Shape::Circle({w * x, h * 0.445f}, std::max(1.5f, h * 0.035f)), d.primary);
    } else {
        c.Fill(Shape::RoundedRect({w * 0.26f, h * 0.42f, w * 0.48f, h * 0.05f}, h * 0.02f), Shade(stone, 0.3f));
    }
}

void TowerArt::Crystal(Canvas& c, const FigureDesign& d, PartStyle s) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const Ink ink = PenOf(d, w);
    const float m = ink.width * 0.5f + 1;
    const Shape gem = Gem(w, h, m);
    c.Draw(gem, ink.Toon(Paint::Linear({0, 0}, {w, h}, Light(d.primary, 0.45f), d.secondary), 0.2f, 0.55f));
    // Facets.
    c.Fill(Shape::Intersection(gem, Shape::Polygon({{w * 0.5f, m}, {w * 0.5f, h - m}, {m, h * 0.35f}})), Color{1, 1, 1, 0.18f});
    c.Fill(Shape::Capsule({w * 0.5f, h * 0.12f}, {w * 0.5f, h * 0.88f}, 0.8f), WithAlpha(d.accent, 0.7f));
    if (s.trim > 0) {
        const Color metal = StyleSheet::Get().Ui(s.trim >= 2 ? "gold" : "silver");
        // The band is cut from a strip across the full canvas; the intersection trims it to the
        // slanted sides of the gem.
        c.Draw(Shape::Intersection(gem, Shape::RoundedRect({0, h * 0.34f, w, h * 0.08f}, 0)), ink.Flat(metal));
    }
}

// The colour reaches zero alpha exactly at the circle's radius, so no rim shows.
void TowerArt::Glow(Canvas& c, const FigureDesign& d) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const Vec2 at{w * 0.5f, h * 0.5f};
    c.Fill(Shape::Circle(at, std::min(w, h) * 0.48f),
           Paint::Radial(at, std::min(w, h) * 0.48f, {{0, WithAlpha(d.accent, 0.8f)}, {0.4f, WithAlpha(d.primary, 0.45f)}, {1, WithAlpha(d.primary, 0)}}));
}

void TowerArt::Shard(Canvas& c, const FigureDesign& d) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const Ink ink = PenOf(d, w).Fit(w, 0.18f);
    c.Draw(Gem(w, h, ink.width * 0.5f + 0.5f), ink.Toon(Light(d.primary, 0.3f), 0.2f, 0.5f));
}

}  // namespace lw::content
