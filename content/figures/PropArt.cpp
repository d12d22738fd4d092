/*
 * Paints a standing prop whose shape is named by the design's head field, using fractions of the
 * canvas size with y growing downwards. Body tries the names in turn and returns after the one
 * that matches; a name it doesn't know becomes a wooden crate. Aspect gives the proportions for
 * the same names, so a new shape usually needs an entry in both.
 */
#include "content/figures/PropArt.h"

#include <algorithm>

#include "content/art/Colors.h"
#include "content/art/Ink.h"

namespace lw::content {

// Boulders, lava rocks and crates have no entry of their own and share the last value.
float PropArt::Aspect(const std::string& shape) {
    if (shape == "pillar") return 0.62f;
    if (shape == "tomb") return 0.72f;
    if (shape == "iceblock") return 1.05f;
    return 1.2f;
}

void PropArt::Body(Canvas& c, const FigureDesign& d) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const Ink ink = Ink{d.outline, StyleSheet::Get().outlineWidth};
    const float m = ink.width * 0.5f + 1;
    const std::string& shape = d.head;
    if (shape == "boulder" || shape == "lavarock") {
        const Shape rock = Shape::Polygon({{m, h - m}, {w * 0.06f, h * 0.45f}, {w * 0.3f, h * 0.12f}, {w * 0.62f, m + h * 0.04f}, {w * 0.9f, h * 0.3f},
                                           {w - m, h * 0.7f}, {w * 0.92f, h - m}});
        c.Draw(rock.Grown(-1), ink.Toon(d.primary, 0.28f, 0.3f));
        if (shape == "lavarock") {
            // Three cracks joined end to end: the second starts where the first stops, and the
            // third meets the second's far end.
            for (auto [a, b] : {std::pair{Vec2{w * 0.25f, h * 0.35f}, Vec2{w * 0.45f, h * 0.7f}}, {Vec2{w * 0.45f, h * 0.7f}, Vec2{w * 0.7f, h * 0.55f}},
                                {Vec2{w * 0.6f, h * 0.25f}, Vec2{w * 0.7f, h * 0.55f}}}) {
                c.Glow(Shape::Capsule(a, b, 1.5f), h * 0.08f, WithAlpha(d.accent, 0.5f));
                c.Fill(Shape::Capsule(a, b, 1.8f), Light(d.accent, 0.3f));
            }
        } else {
            // Clipping the ellipse to the rock makes the patch follow its jagged top.
            c.Draw(Shape::Intersection(rock, Shape::Ellipse({w * 0.4f, h * 0.12f}, {w * 0.35f, h * 0.2f})), ink.Toon(d.accent, 0.15f, 0.2f));
            c.Fill(Shape::Capsule({w * 0.55f, h * 0.5f}, {w * 0.7f, h * 0.75f}, 1.2f), Shade(d.primary, 0.4f));
        }
        return;
    }
    if (shape == "pillar") {
        const Shape column = Shape::Polygon({{w * 0.18f, h - m - h * 0.12f}, {w * 0.2f, h * 0.2f}, {w * 0.45f, h * 0.08f}, {w * 0.55f, h * 0.22f},
                                             {w * 0.72f, h * 0.12f}, {w * 0.8f, h * 0.3f}, {w * 0.82f, h - m - h * 0.12f}});
        c.Draw(column, ink.Toon(d.primary, 0.25f, 0.35f));
        for (float x : {0.35f, 0.5f, 0.65f}) c.Fill(Shape::Intersection(column, Shape::Capsule({w * x, 0}, {w * x, h}, 1.2f)), Shade(d.primary, 0.2f));
        // The base starts at 0.85 of the height and is painted over the column, hiding its lower
        // edge.
        c.Draw(Shape::RoundedRect({m, h * 0.85f, w - 2 * m, h * 0.15f - m}, h * 0.03f), ink.Toon(d.secondary));
        c.Fill(Shape::RoundedRect({w * 0.2f, h * 0.55f, w * 0.6f, h * 0.06f}, 0), d.accent);
        return;
    }
    if (shape == "iceblock") {
        const Shape block = Shape::RoundedRect({m, h * 0.08f, w - 2 * m, h * 0.92f - m}, w * 0.1f);
        c.Draw(block, ink.Toon(Paint::Linear({0, 0}, {w, h}, Light(d.primary, 0.4f), d.secondary), 0.15f, 0.6f));
        c.Fill(Shape::Intersection(block, Shape::Polygon({{w * 0.15f, h * 0.2f}, {w * 0.35f, h * 0.2f}, {w * 0.15f, h * 0.6f}})), WithAlpha(d.accent, 0.7f));
        c.Fill(Shape::Capsule({w * 0.55f, h * 0.3f}, {w * 0.75f, h * 0.7f}, 1.0f), WithAlpha(Shade(d.secondary, 0.2f), 0.8f));
        return;
    }
    if (shape == "tomb") {
        const Shape stone = Shape::Union(Shape::RoundedRect({w * 0.1f, h * 0.25f, w * 0.8f, h * 0.65f}, 2),
                                         Shape::Circle({w * 0.5f, h * 0.3f}, w * 0.4f));
        // Cuts the round top flat. On a canvas 72 wide and 100 high the circle would reach up to
        // 30 - 28.8 = 1.2, and the cut at 5 leaves room for the outline.
        c.Draw(Shape::Intersection(stone, Shape::RoundedRect({0, h * 0.05f, w, h * 0.85f}, 0)), ink.Toon(d.primary, 0.28f, 0.3f));
        // The minimum keeps the cross readable on canvases narrower than 30.
        c.Fill(Shape::Capsule({w * 0.5f, h * 0.28f}, {w * 0.5f, h * 0.6f}, std::max(1.5f, w * 0.05f)), Shade(d.primary, 0.45f));
        c.Fill(Shape::Capsule({w * 0.36f, h * 0.38f}, {w * 0.64f, h * 0.38f}, std::max(1.5f, w * 0.05f)), Shade(d.primary, 0.45f));
        // Painted last so that the mound covers the stone's foot, which ends at 0.9 of the height.
        c.Draw(Shape::Ellipse({w * 0.5f, h * 0.92f}, {w * 0.48f, h * 0.07f}), ink.Toon(d.accent, 0.2f, 0.2f));
        return;
    }
    // A wooden crate.
    const Shape crate = Shape::RoundedRect({m, h * 0.1f, w - 2 * m, h * 0.9f - m}, w * 0.06f);
    // The browns are fixed; of the design's colours, the crate uses just the outline.
    c.Draw(crate, ink.Toon(Color{0.7f, 0.5f, 0.3f, 1}, 0.25f, 0.3f));
    c.Fill(Shape::Intersection(crate, Shape::Capsule({0, h * 0.1f}, {w, h}, w * 0.06f)), Color{0.5f, 0.34f, 0.2f, 1});
}

}  // namespace lw::content
