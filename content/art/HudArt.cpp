#include "content/art/HudArt.h"

#include "content/art/Colors.h"
#include "content/art/Ink.h"
#include "content/art/Pictogram.h"
#include "engine/core/Log.h"

namespace lw::content {
namespace {

Color Named(const std::string& name, const std::string& fallback) { return StyleSheet::Get().Ui(name.empty() ? fallback : name); }

Ink Pen() { return Ink::Of(StyleSheet::Get()); }

// The HUD's counter plate: a dark slate pill with a gold rim, an icon disc on its left end.
void Plate(Canvas& c, const std::string& icon, Color iconColor) {
    const StyleSheet& style = StyleSheet::Get();
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const Ink ink = Pen();
    const float m = ink.width * 0.5f + 1;
    const float left = icon.empty() ? m : h * 0.5f;
    const Shape pill = Shape::RoundedRect({left, h * 0.14f, w - left - m, h * 0.72f}, h * 0.36f);
    c.Draw(pill, {WithAlpha(style.Ui("panel"), 0.88f), ink.outline, ink.width, 0.15f, 0.12f});
    c.Stroke(pill.Grown(-ink.width), 2, WithAlpha(style.Ui("rim"), 0.9f));
    if (icon.empty()) return;
    const Shape disc = Shape::Circle({h * 0.5f, h * 0.5f}, h * 0.5f - m);
    c.Draw(disc, ink.Toon(style.Ui("panelLight"), 0.2f, 0.25f));
    c.Stroke(disc.Grown(-ink.width * 0.5f), 2.5f, style.Ui("rim"));
    Pictogram::Draw(c, icon, {h * 0.18f, h * 0.18f, h * 0.64f, h * 0.64f}, iconColor, ink.Fit(h, 0.06f));
}

// A horizontal bar: the back (dark, outlined) or the fill (a bright gradient) that a clipped
// sprite cuts from the left.
void Bar(Canvas& c, bool fill, Color color) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const Ink ink = Pen().Fit(h, 0.25f);
    const float m = ink.width * 0.5f + 0.5f;
    const Shape bar = Shape::RoundedRect({m, m, w - 2 * m, h - 2 * m}, (h - 2 * m) * 0.5f);
    if (!fill) {
        c.Draw(bar, {StyleSheet::Get().Ui("barBack"), ink.outline, ink.width, 0, 0});
        return;
    }
    const Shape inner = bar.Grown(-ink.width * 0.7f);
    c.Fill(inner, Paint::Linear({0, 0}, {0, h}, Light(color, 0.35f), Shade(color, 0.15f)));
    c.Fill(Shape::Intersection(inner, Shape::RoundedRect({0, 0, w, h * 0.42f}, 0)), Color{1, 1, 1, 0.25f});
}

// The ultimate bar, upright: a frame with the Goddess's star on top, and the fill the clip cuts
// from the bottom.
void VerticalBar(Canvas& c, bool fill) {
    const StyleSheet& style = StyleSheet::Get();
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const Ink ink = Pen();
    const float m = ink.width * 0.5f + 1;
    const Shape tube = Shape::RoundedRect({w * 0.2f, w * 0.55f, w * 0.6f, h - w * 0.55f - m}, w * 0.3f);
    if (fill) {
        const Shape inner = tube.Grown(-ink.width);
        c.Fill(inner, Paint::Linear({0, h}, {0, w * 0.5f}, {{0, style.Ui("purple")}, {0.6f, Color{1, 0.45f, 0.7f, 1}}, {1, style.Ui("gold")}}));
        c.Fill(Shape::Intersection(inner, Shape::RoundedRect({0, 0, w * 0.42f, h}, 0)), Color{1, 1, 1, 0.22f});
        return;
    }
    c.Draw(tube, {WithAlpha(style.Ui("panel"), 0.9f), ink.outline, ink.width, 0, 0});
    c.Stroke(tube.Grown(-ink.width), 2, WithAlpha(style.Ui("rim"), 0.8f));
    c.Draw(Shape::Circle({w * 0.5f, w * 0.5f}, w * 0.5f - m), ink.Toon(style.Ui("panelLight"), 0.2f, 0.2f));
    c.Stroke(Shape::Circle({w * 0.5f, w * 0.5f}, w * 0.5f - m - ink.width), 2.5f, style.Ui("rim"));
    Pictogram::Draw(c, "star", {w * 0.18f, w * 0.16f, w * 0.64f, w * 0.64f}, style.Ui("gold"), ink.Fit(w, 0.06f));
}

// A slot of the hero bar: a rounded well the icon sits in.
void Slot(Canvas& c) {
    const StyleSheet& style = StyleSheet::Get();
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const Ink ink = Pen();
    const Shape well = Shape::RoundedRect({3, 3, w - 6, h - 6}, w * 0.18f);
    c.Draw(well, {WithAlpha(style.Ui("panel"), 0.75f), ink.outline, ink.width, 0, 0});
    c.Stroke(well.Grown(-ink.width), 2, WithAlpha(style.Ui("rim"), 0.7f));
    c.FillSoft(Shape::Intersection(well.Grown(-ink.width), Shape::Difference(well, well.Moved({0, 6}))), Color{0, 0, 0, 0.35f}, 4);
}

// The marker over a hero whose upgrade is affordable: a green arrow with a white rim.
void SelectArrow(Canvas& c) {
    const float w = static_cast<float>(c.width());
    const Color green = StyleSheet::Get().Ui("green");
    c.Glow(Shape::Circle({w * 0.5f, w * 0.5f}, w * 0.3f), w * 0.2f, WithAlpha(green, 0.5f));
    Pictogram::Draw(c, "arrow_up", {w * 0.08f, w * 0.04f, w * 0.84f, w * 0.92f}, Light(green, 0.2f), Pen().Fit(w, 0.08f));
}

// The next-round timer: a round gold-rimmed badge with an hourglass swept by a sword, the
// seconds drawn over it by a text mesh.
void Timer(Canvas& c) {
    const StyleSheet& style = StyleSheet::Get();
    const float w = static_cast<float>(c.width());
    const Ink ink = Pen();
    const Vec2 at{w * 0.5f, w * 0.5f};
    c.Glow(Shape::Circle(at, w * 0.4f), w * 0.08f, WithAlpha(style.Ui("red"), 0.5f));
    c.Draw(Shape::Circle(at, w * 0.44f), ink.Toon(style.Ui("red"), 0.25f, 0.35f));
    c.Stroke(Shape::Circle(at, w * 0.36f), 3, style.Ui("rim"));
    c.Fill(Shape::Circle(at, w * 0.3f), WithAlpha(style.Ui("panel"), 0.85f));
    Pictogram::Draw(c, "crossed_swords", {w * 0.26f, w * 0.1f, w * 0.48f, w * 0.3f}, style.Ui("gold"), ink.Fit(w, 0.04f));
}

// The cooldown mask over a skill button (the clip shrinks it).
void Mask(Canvas& c) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    c.Fill(Shape::RoundedRect({4, 4, w - 8, h - 8}, w * 0.2f), Color{0.05f, 0.05f, 0.1f, 0.62f});
}

// A big button: round-cornered (or round), bright with one shade and one highlight, a dark
// outline, and its pictogram. "dim" is the dark, unusable form (the upgrade button at its limit).
void Button(Canvas& c, const std::string& icon, Color color, bool round, bool dim) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const Ink ink = Pen().Fit(h, 0.05f);
    const float m = ink.width * 0.5f + 1;
    const Color face = dim ? Mix(Shade(color, 0.55f), Color{0.25f, 0.25f, 0.28f, 1}, 0.6f) : color;
    // The lip below the face makes the button stand up from the screen.
    const Shape body = round ? Shape::Circle({w * 0.5f, h * 0.5f}, std::min(w, h) * 0.5f - m)
                             : Shape::RoundedRect({m, m, w - 2 * m, h - 2 * m}, std::min(w, h) * 0.24f);
    const Shape faceShape = round ? Shape::Circle({w * 0.5f, h * 0.46f}, std::min(w, h) * 0.5f - m - 3)
                                  : Shape::RoundedRect({m + 2, m + 1, w - 2 * m - 4, h - 2 * m - 7}, std::min(w, h) * 0.22f);
    c.Draw(body, {Shade(face, 0.35f), ink.outline, ink.width, 0, 0});
    c.Draw(faceShape, {Paint::Linear({0, 0}, {0, h}, Light(face, 0.18f), face), {0, 0, 0, 0}, 0, 0.12f, 0.35f});
    if (icon.empty()) return;
    const float s = std::min(w, h) * 0.58f;
    const Color symbol = dim ? Color{0.6f, 0.6f, 0.64f, 1} : Color{1, 1, 1, 1};
    if (!Pictogram::Draw(c, icon, {w * 0.5f - s * 0.5f, h * 0.46f - s * 0.5f, s, s}, symbol, ink.Fit(s, 0.07f)))
        Log::WarnOnce("art", "icon:" + icon, "button pictogram '" + icon + "' is unknown");
}

}  // namespace

void HudArt::Register(PainterFamilies& families) {
    families.Add("hud", [](const SpriteEntry& e) -> SpriteArt {
        const std::string kind = e.Arg("kind");
        const int w = e.Int("w", 96), h = e.Int("h", 96);
        if (kind == "plate") {
            const std::string icon = e.Arg("icon");
            const Color iconColor = Named(e.Arg("color"), "gold");
            return {SizedDef(w, h), [icon, iconColor](Canvas& c) { Plate(c, icon, iconColor); }};
        }
        if (kind == "bar") {
            const bool fill = e.Arg("part") == "fill";
            const Color color = Named(e.Arg("color"), "hpHero");
            return {SizedDef(w, h), [fill, color](Canvas& c) { Bar(c, fill, color); }};
        }
        if (kind == "vbar") {
            const bool fill = e.Arg("part") == "fill";
            return {SizedDef(w, h), [fill](Canvas& c) { VerticalBar(c, fill); }};
        }
        if (kind == "slot") return {SizedDef(w, h), Slot};
        if (kind == "select_arrow") return {SizedDef(w, h), SelectArrow};
        if (kind == "timer") return {SizedDef(w, h), Timer};
        if (kind == "mask") return {SizedDef(w, h), Mask};
        Log::Warn("art", "sprite '" + e.name + "': no HUD kind '" + kind + "'");
        return {SizedDef(w, h), {}};
    });
    families.Add("button", [](const SpriteEntry& e) -> SpriteArt {
        const std::string icon = e.Arg("icon");
        const Color color = Named(e.Arg("color"), "blue");
        const bool round = e.Arg("shape") == "round";
        const bool dim = e.Int("dim", 0) != 0;
        return {SizedDef(e.Int("w", 96), e.Int("h", 96)), [icon, color, round, dim](Canvas& c) { Button(c, icon, color, round, dim); }};
    });
}

}  // namespace lw::content
