/*
 * Paints faces from ellipses, capsules and arcs placed relative to the head's centre and scaled by
 * its radius. Sad and glowing faces are finished inside the switch; friendly and angry ones share
 * the eyes drawn after it and differ in brow, mouth and cheek.
 */
#include "content/figures/FaceArt.h"

#include <algorithm>

namespace lw::content {

void FaceArt::Eye(Canvas& c, Vec2 at, float r, FaceKind kind, Color glow, Color ink) {
    if (kind == FaceKind::Glowing) {
        const Shape eye = Shape::Ellipse(at, {r * 0.8f, r * 0.95f});
        // The halo goes first so the solid eye covers its middle.
        c.Glow(eye, r * 1.6f, Color{glow.r, glow.g, glow.b, 0.55f});
        c.Fill(eye, glow);
        c.Fill(Shape::Circle({at.x - r * 0.2f, at.y - r * 0.3f}, r * 0.3f), Color{1, 1, 1, 0.9f});
        return;
    }
    c.Fill(Shape::Ellipse(at, {r * 0.7f, r}), ink);
    c.Fill(Shape::Circle({at.x + r * 0.15f, at.y - r * 0.4f}, std::max(0.8f, r * 0.32f)), Color{1, 1, 1, 1});
}

void FaceArt::Face(Canvas& c, Vec2 centre, float r, FaceKind kind, Color glow, Color ink) {
    // Maps head units to pixels, with y growing downward: for a centre of (50, 50) and r = 40,
    // P(0.3, 0.02) is (62, 50.8).
    auto P = [&](float x, float y) { return Vec2{centre.x + x * r, centre.y + y * r}; };
    // The floors keep features visible on small heads: at r = 8 the eye would be 1.36 but is held
    // at 1.5.
    const float er = std::max(1.5f, r * 0.17f);
    const float line = std::max(1.2f, r * 0.09f);
    switch (kind) {
        case FaceKind::Sad:
            c.Fill(Shape::Circle(P(0.42f, 0.0f), r * 0.3f), Color{1, 1, 1, 1});
            c.Stroke(Shape::Circle(P(0.42f, 0.0f), r * 0.3f), line, ink);
            c.Fill(Shape::Circle(P(0.5f, 0.08f), r * 0.14f), ink);
            c.Fill(Shape::Capsule(P(0.5f, 0.32f), P(0.52f, 0.62f), r * 0.06f), Color{0.45f, 0.75f, 1, 0.9f});
            return;
        case FaceKind::Glowing:
            Eye(c, P(0.3f, 0.02f), er, kind, glow, ink);
            Eye(c, P(0.76f, 0.02f), er * 0.85f, kind, glow, ink);
            return;
        case FaceKind::Friendly:
        case FaceKind::Angry:
            break;
    }
    Eye(c, P(0.3f, 0.02f), er, kind, glow, ink);
    Eye(c, P(0.76f, 0.02f), er * 0.82f, kind, glow, ink);
    if (kind == FaceKind::Angry) {
        // The inner ends sit lower than the outer ones, which makes the frown.
        c.Fill(Shape::Capsule(P(0.1f, -0.3f), P(0.48f, -0.14f), line), ink);
        c.Fill(Shape::Capsule(P(0.62f, -0.14f), P(0.92f, -0.26f), line), ink);
        c.Fill(Shape::Arc(P(0.55f, 0.62f), r * 0.18f, line, 200, 340), ink);
    } else {
        c.Fill(Shape::Arc(P(0.56f, 0.3f), r * 0.16f, line, 20, 160), ink);
        c.Fill(Shape::Circle(P(0.2f, 0.34f), r * 0.12f), Color{1, 0.45f, 0.5f, 0.35f});
    }
}

}  // namespace lw::content
