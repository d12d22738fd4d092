#include "content/art/TutorialArt.h"

#include "content/art/Colors.h"
#include "content/art/Ink.h"
#include "engine/core/Log.h"

namespace lw::content {
namespace {

Ink Pen() { return Ink::Of(StyleSheet::Get()); }

// A white glove pointing up with its index finger, a gold cuff at the wrist; on a 100 x 130
// picture the fingertip is at (38, 5), where the pointer puts its pivot.
void PaintHand(Canvas& c) {
    const Ink ink = Pen();
    const Color glove{0.99f, 0.98f, 0.96f, 1};
    const Shape finger = Shape::Capsule({38, 17}, {38, 64}, 12);
    const Shape palm = Shape::RoundedRect({24, 52, 60, 56}, 17);
    const Shape thumb = Shape::Capsule({28, 84}, {13, 66}, 10);
    const Shape hand = Shape::Union(Shape::Union(finger, palm), thumb);
    c.Glow(hand.Moved({3, 5}), 6, Color{0, 0, 0, 0.3f});
    c.Draw(hand, ink.Toon(glove, 0.18f, 0.35f));
    // The folded fingers, read by the lines between them.
    for (const float x : {52.0f, 64.0f, 75.0f}) c.Stroke(Shape::Capsule({x, 58}, {x, 70}, 0.5f), 2.5f, WithAlpha(ink.outline, 0.7f));
    const Shape cuff = Shape::RoundedRect({28, 103, 54, 22}, 7);
    const Color gold = StyleSheet::Get().Ui("rim");
    c.Draw(cuff, ink.Toon(gold, 0.25f, 0.4f));
}

// The ripple where the finger taps: a bright ring with a soft glow.
void PaintRipple(Canvas& c) {
    const Vec2 centre{50, 50};
    c.Glow(Shape::Ring(centre, 36, 6), 6, Color{1, 0.86f, 0.35f, 0.7f});
    c.Draw(Shape::Ring(centre, 36, 7), {Color{1, 0.97f, 0.85f, 1}, Pen().outline, 2.5f, 0, 0});
}

// The tile the drag of step 5 ends on: a warm glow inside a bright rim.
void PaintDropGlow(Canvas& c) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const Shape tile = Shape::RoundedRect({8, 8, w - 16, h - 16}, 12);
    c.Fill(tile, Color{1, 0.9f, 0.45f, 0.35f});
    c.Glow(Shape::Difference(tile, tile.Grown(-6)), 6, Color{1, 0.85f, 0.3f, 0.8f});
    c.Stroke(tile, 5, Color{1, 0.97f, 0.8f, 1});
}

// The hint's bubble: a light card with the dark outline and the gold rim of the game's panels.

void PaintBubble(Canvas& c) {
    const Ink ink = Pen();
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const float m = ink.width * 0.5f + 5;
    const Shape body = Shape::RoundedRect({m, m, w - 2 * m, h - 2 * m}, 20);
    c.Glow(body.Moved({0, 4}), 6, Color{0, 0, 0, 0.35f});
    c.Draw(body, {Paint::Linear({0, 0}, {0, h}, Color{1, 0.98f, 0.9f, 1}, Color{0.98f, 0.9f, 0.72f, 1}), ink.outline, ink.width, 0, 0});
    c.Stroke(body.Grown(-ink.width - 2), 3, StyleSheet::Get().Ui("rim"));
}

}  // namespace

void TutorialArt::Register(PainterFamilies& families) {
    families.Add("tutorial", [](const SpriteEntry& e) -> SpriteArt {
        const std::string part = e.Arg("part");
        const int w = e.Int("w", 100), h = e.Int("h", 100);
        if (part == "hand") return {SizedDef(w, h), PaintHand};
        if (part == "ripple") return {SizedDef(w, h), PaintRipple};
        if (part == "drop") return {SizedDef(w, h), PaintDropGlow};
        if (part == "bubble") return {SizedDef(w, h), PaintBubble};
        Log::Warn("art", "sprite '" + e.name + "': no tutorial part '" + part + "'");
        return {SizedDef(w, h), {}};
    });
}

}  // namespace lw::content
