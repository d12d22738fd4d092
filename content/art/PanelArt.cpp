/*
 * Paints the flat furniture of the dialogs: frames, cards, ribbons, tabs, slots, bars and bubbles.
 * Register adds one factory, "panel", which reads an entry's kind, size and options and returns
 * the size with a painter that draws later. The painters measure everything from the canvas they
 * get, so one function serves each size of its kind, and they take their colours and ink from the
 * shared style sheet.
 */
#include "content/art/PanelArt.h"

#include "content/art/Colors.h"
#include "content/art/Ink.h"
#include "engine/core/Log.h"

namespace lw::content {
namespace {

Color Ui(const std::string& name) { return StyleSheet::Get().Ui(name); }
Ink Pen() { return Ink::Of(StyleSheet::Get()); }

// A dialog: dark translucent slate, a gold rim inside the dark outline, a lighter header band
// where the title text goes, and rivets in the corners.
void Dialog(Canvas& c, bool header) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const Ink ink = Pen();
    // The margin grows with the style sheet's ink, so a thicker outline pushes the body further
    // in.
    const float m = ink.width * 0.5f + 2;
    const float r = std::min(w, h) * 0.07f;
    const Shape body = Shape::RoundedRect({m, m, w - 2 * m, h - 2 * m}, r);
    c.Glow(body.Moved({0, 6}), 10, Color{0, 0, 0, 0.35f});
    c.Draw(body, {Paint::Linear({0, 0}, {0, h}, WithAlpha(Ui("panelLight"), 0.94f), WithAlpha(Ui("panel"), 0.94f)), ink.outline, ink.width, 0, 0});
    c.Stroke(body.Grown(-ink.width - 2), 4, Ui("rim"));
    c.Stroke(body.Grown(-ink.width - 6), 1.5f, WithAlpha(Ui("rimDark"), 0.8f));
    if (header) {
        // The band is 16% of the height but at most 70 pixels: a 300 high dialog gets 48, one of
        // 500 gets 70 instead of 80. Intersecting it with the shrunken body keeps it inside the
        // rounded corners and the rim.
        const Shape band = Shape::Intersection(body.Grown(-ink.width - 8), Shape::RoundedRect({0, 0, w, std::min(h * 0.16f, 70.0f)}, 0));
        c.Fill(band, WithAlpha(Light(Ui("panelLight"), 0.12f), 0.9f));
        // Starts 2 pixels above the band's lower edge and is 3 high, so it covers that edge; the
        // cap of 70 must match the one above.
        c.Fill(Shape::RoundedRect({w * 0.06f, std::min(h * 0.16f, 70.0f) - 2, w * 0.88f, 3}, 1), WithAlpha(Ui("rim"), 0.7f));
    }
    // The rivets sit 0.9 of the corner radius in from the body's edges, so they follow the
    // corner's curve as the dialog grows. At 400 x 300 the radius is 21 and they are 18.9 pixels
    // in.
    for (Vec2 at : {Vec2{m + r * 0.9f, m + r * 0.9f}, Vec2{w - m - r * 0.9f, m + r * 0.9f}, Vec2{m + r * 0.9f, h - m - r * 0.9f}, Vec2{w - m - r * 0.9f, h - m - r * 0.9f}})
        c.Draw(Shape::Circle(at, 5), ink.Fit(10).Toon(Ui("rim"), 0.2f, 0.5f));
}

// A light card inside a dialog (a hero box, a talent cell, a list row).
void Card(Canvas& c, Color tint) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const Ink ink = Pen();
    const float m = ink.width * 0.5f + 1;
    const Shape card = Shape::RoundedRect({m, m, w - 2 * m, h - 2 * m}, std::min(w, h) * 0.12f);
    c.Draw(card, {Paint::Linear({0, 0}, {0, h}, Light(tint, 0.25f), tint), ink.outline, ink.width, 0.1f, 0.2f});
    c.Stroke(card.Grown(-ink.width), 2, WithAlpha(Ui("rim"), 0.6f));
}

void Ribbon(Canvas& c, Color color) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const Ink ink = Pen();
    const Color tail = Shade(color, 0.3f);
    // The tails go first: they reach inward to 14% of the width while the band begins at 10%, so
    // the band covers their inner ends. The last point, at 7%, cuts the swallowtail notch.
    c.Draw(Shape::Polygon({{3, h * 0.3f}, {w * 0.14f, h * 0.3f}, {w * 0.14f, h * 0.92f}, {3, h * 0.92f}, {w * 0.07f, h * 0.61f}}), ink.Toon(tail));
    c.Draw(Shape::Polygon({{w - 3, h * 0.3f}, {w * 0.86f, h * 0.3f}, {w * 0.86f, h * 0.92f}, {w - 3, h * 0.92f}, {w * 0.93f, h * 0.61f}}), ink.Toon(tail));
    // Top and bottom edges both rise by 8% of the height in the middle (0.12 to 0.04, 0.78 to
    // 0.7), which bends the band without changing its thickness of 0.66.
    const Shape band = Shape::Polygon({{w * 0.1f, h * 0.12f}, {w * 0.5f, h * 0.04f}, {w * 0.9f, h * 0.12f}, {w * 0.9f, h * 0.78f}, {w * 0.5f, h * 0.7f}, {w * 0.1f, h * 0.78f}});
    c.Draw(band, ink.Toon(Paint::Linear({0, 0}, {0, h}, Light(color, 0.2f), color), 0.15f, 0.35f));
    c.Stroke(band.Grown(-6), 2, WithAlpha(Ui("rim"), 0.9f));
}

// A selection frame: a bright rounded ring with a soft glow, empty inside.
void Frame(Canvas& c, Color color) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const Shape frame = Shape::RoundedRect({8, 8, w - 16, h - 16}, std::min(w, h) * 0.18f);
    c.Glow(frame.Grown(2), 8, WithAlpha(color, 0.5f));
    // Both strokes follow the same path, the wide dark one first, so the narrower coloured one
    // leaves a dark edge showing.
    c.Stroke(frame, 6, Ink::Of(StyleSheet::Get()).outline);
    c.Stroke(frame, 3.5f, Light(color, 0.2f));
}

void Tab(Canvas& c, bool active) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const Ink ink = Pen();
    const Color face = active ? Ui("rim") : Ui("panelLight");
    // The shape runs 20 pixels past the canvas and is then cut at h - 2, which gives a flat foot
    // under rounded top corners. At h = 60 the radius is 18, so the lower corners begin at 65,
    // beyond the cut at 58.
    const Shape tab = Shape::RoundedRect({3, 3, w - 6, h + 20}, h * 0.3f);
    c.Draw(Shape::Intersection(tab, Shape::RoundedRect({0, 0, w, h - 2}, 0)), {Paint::Linear({0, 0}, {0, h}, Light(face, 0.2f), face), ink.outline, ink.width, 0, 0.3f});
}

// An empty slot for a picked hero: a dim well with a dashed gold ring.
void EmptySlot(Canvas& c) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const Shape well = Shape::RoundedRect({4, 4, w - 8, h - 8}, w * 0.2f);
    c.Fill(well, WithAlpha(Ui("panel"), 0.7f));
    // Twelve dots walk clockwise round a square from 20% to 80% of the slot, a quarter of t for
    // each side. Dot 0 is at (0.2, 0.2), dot 1 at (0.4, 0.2), dot 3 at the corner (0.8, 0.2) and
    // dot 4 at (0.8, 0.4).
    for (int i = 0; i < 12; ++i) {
        const float t = static_cast<float>(i) / 12.0f;
        const float x = t < 0.25f ? w * (0.2f + 2.4f * t) : (t < 0.5f ? w * 0.8f : (t < 0.75f ? w * (0.8f - 2.4f * (t - 0.5f)) : w * 0.2f));
        const float y = t < 0.25f ? h * 0.2f : (t < 0.5f ? h * (0.2f + 2.4f * (t - 0.25f)) : (t < 0.75f ? h * 0.8f : h * (0.8f - 2.4f * (t - 0.75f))));
        c.Fill(Shape::Circle({x, y}, 2.2f), WithAlpha(Ui("rim"), 0.7f));
    }
}

void Progress(Canvas& c, bool fill) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const Ink ink = Pen();
    // Back and fill start from the same shape, so two sprites of equal size line up when laid over
    // each other.
    const Shape bar = Shape::RoundedRect({3, 3, w - 6, h - 6}, (h - 6) * 0.5f);
    if (!fill) {
        c.Draw(bar, {WithAlpha(Ui("panel"), 0.95f), ink.outline, ink.width, 0, 0});
        c.Stroke(bar.Grown(-ink.width), 2, Ui("rim"));
        return;
    }
    // Shrunk by the outline and 2 more pixels to lie within the back's border.
    const Shape inner = bar.Grown(-ink.width - 2);
    c.Fill(inner, Paint::Linear({0, 0}, {w, 0}, Ui("power"), Ui("green")));
    c.Fill(Shape::Intersection(inner, Shape::RoundedRect({0, 0, w, h * 0.45f}, 0)), Color{1, 1, 1, 0.3f});
}

// A tip bubble (the shop's tip, the tutorial's hint).
void Tip(Canvas& c) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const Ink ink = Pen();
    // The tail starts at 0.8 of the height, inside the box, so the union has one unbroken outline.
    const Shape bubble = Shape::Union(Shape::RoundedRect({3, 3, w - 6, h * 0.82f}, h * 0.16f),
                                      Shape::Polygon({{w * 0.16f, h * 0.8f}, {w * 0.12f, h - 3}, {w * 0.3f, h * 0.8f}}));
    c.Draw(bubble, {Color{0.98f, 0.96f, 0.9f, 0.97f}, ink.outline, ink.width, 0.06f, 0.1f});
}

}  // namespace

void PanelArt::Register(PainterFamilies& families) {
    // The painters outlive this call, so they capture the options they need by value and never the
    // entry. The tint is looked up here, when the factory runs; the rim and the other fixed
    // colours are looked up at each painting.
    families.Add("panel", [](const SpriteEntry& e) -> SpriteArt {
        const std::string kind = e.Arg("kind");
        const int w = e.Int("w", 400), h = e.Int("h", 300);
        const std::string colorName = e.Arg("color", "panelLight");
        const Color color = Ui(colorName);
        if (kind == "dialog") {
            // Dialogs have a header band unless the entry sets header to 0.
            const bool header = e.Int("header", 1) != 0;
            return {SizedDef(w, h), [header](Canvas& c) { Dialog(c, header); }};
        }
        if (kind == "card") return {SizedDef(w, h), [color](Canvas& c) { Card(c, color); }};
        if (kind == "ribbon") return {SizedDef(w, h), [color](Canvas& c) { Ribbon(c, color); }};
        if (kind == "frame") return {SizedDef(w, h), [color](Canvas& c) { Frame(c, color); }};
        if (kind == "tab") {
            const bool active = e.Int("active", 0) != 0;
            return {SizedDef(w, h), [active](Canvas& c) { Tab(c, active); }};
        }
        if (kind == "slot") return {SizedDef(w, h), EmptySlot};
        if (kind == "progress") {
            // Any part other than "fill" gives the back of the bar.
            const bool fill = e.Arg("part") == "fill";
            return {SizedDef(w, h), [fill](Canvas& c) { Progress(c, fill); }};
        }
        if (kind == "tip") return {SizedDef(w, h), Tip};
        if (kind == "dim") return {SizedDef(w, h), [](Canvas& c) { c.Clear({0.02f, 0.02f, 0.06f, 0.6f}); }};
        // An unknown kind still gets a size, but its painter is empty.
        Log::Warn("art", "sprite '" + e.name + "': no panel kind '" + kind + "'");
        return {SizedDef(w, h), {}};
    });
}

}  // namespace lw::content
