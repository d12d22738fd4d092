/*
 * Paints the sprites of the "icon" family. Register installs one factory that reads a sprite
 * entry's kind and arguments and gives back a sized definition with a closure, which later paints
 * on the canvas it is handed. The painters work back to front, so the order of their draw calls
 * decides what covers what, and most measures are fractions of the canvas. Pen and named colours
 * come from the shared StyleSheet, the heroes' figures from the FigureCatalog. An unknown kind is
 * logged and yields a definition without a painter.
 */
#include "content/art/IconArt.h"

#include <cmath>

#include "content/art/Colors.h"
#include "content/art/Ink.h"
#include "content/art/Pictogram.h"
#include "content/figures/BipedArt.h"
#include "content/figures/FigureCatalog.h"
#include "engine/core/Log.h"

namespace lw::content {
namespace {

Ink Pen() { return Ink::Of(StyleSheet::Get()); }
Color Ui(const std::string& name) { return StyleSheet::Get().Ui(name); }

// The argument is either a hex colour starting with '#' or the name of a UI colour. The fallback
// must itself be a UI colour name, because it goes through Ui both when the argument is absent and
// as the colour handed to the hex parser.
Color ColorArg(const SpriteEntry& e, const std::string& key, const std::string& fallback) {
    const std::string text = e.Arg(key, fallback);
    if (!text.empty() && text[0] == '#') {
        bool ok = false;
        const Color c = ParseHexColor(text, Ui(fallback), &ok);
        // The key joins sprite and argument name, so two bad colours in one sprite count as
        // separate warnings.
        if (!ok) Log::WarnOnce("art", e.name + ":" + key, "sprite '" + e.name + "': '" + text + "' is not a colour");
        return c;
    }
    return Ui(text);
}

// A rounded square tile with a colour gradient and a rim: the ground of every icon.
Shape IconTile(Canvas& c, Color top, Color bottom, Color rim, float rimWidth = 3) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const Ink ink = Pen();
    // The outline is centred on the edge, so half of it lies outside the shape. The inset keeps
    // that half on the canvas with one pixel to spare: a pen of 3 gives 2.5.
    const float m = ink.width * 0.5f + 1;
    const Shape tile = Shape::RoundedRect({m, m, w - 2 * m, h - 2 * m}, std::min(w, h) * 0.2f);
    c.Draw(tile, {Paint::Linear({0, 0}, {0, h}, top, bottom), ink.outline, ink.width, 0.12f, 0.25f});
    // Shrinking by half of both widths makes the rim start where the outline ends. With both at 3
    // the tile shrinks by 3, and the rim covers 1.5 to 4.5 pixels inside the edge.
    c.Stroke(tile.Grown(-ink.width * 0.5f - rimWidth * 0.5f), rimWidth, rim);
    return tile;
}

// A hero's face and shoulders, painted with the figure painters so the icon is the unit.
void HeroBust(Canvas& c, const FigureDesign& d, Rect box) {
    // The head canvas is square and takes the shorter side of the box, so the head fits whatever
    // the icon's proportions are.
    const int side = static_cast<int>(std::min(box.width, box.height));
    Canvas head(side, side);
    BipedArt::Head(head, d, {});
    const Ink ink = Pen();
    // The shoulders run from 72% to 122% of the box height, past its lower end. In the full
    // portrait that is 1.178 of the canvas height, so the canvas edge cuts the bust off.
    const Shape shoulders = Shape::RoundedRect({box.x + box.width * 0.18f, box.y + box.height * 0.72f, box.width * 0.64f, box.height * 0.5f}, box.width * 0.22f);
    c.Draw(shoulders, ink.Toon(d.primary, 0.2f, 0.3f));
    // The collar ellipse reaches above the shoulders (0.68 against 0.72 of the box height); the
    // intersection trims it to their top edge.
    c.Fill(Shape::Intersection(shoulders, Shape::Ellipse({box.x + box.width * 0.5f, box.y + box.height * 0.74f}, {box.width * 0.16f, box.height * 0.06f})),
           d.secondary);
    // The head goes on last so that it covers the collar. It is centred across the box and raised
    // by 8% of the box height.
    c.Composite(head, {box.x + (box.width - static_cast<float>(side)) * 0.5f, box.y - box.height * 0.08f});
}

// Finds the figure stored under the hero's prefix followed by "1". The result may be null, when
// the style sheet has no look for the index or the catalog no such figure, and the callers must
// test it.
const FigureDesign* HeroDesign(int index) {
    const HeroLook* look = StyleSheet::Get().Hero(index);
    return look ? FigureCatalog::Get().Find(look->prefix + "1") : nullptr;
}

// Without a design the icon is still painted, as a plain gray tile with no bust.
void Portrait(Canvas& c, int index, bool bar) {
    const FigureDesign* d = HeroDesign(index);
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const Color base = d ? d->primary : Ui("gray");
    IconTile(c, Light(base, 0.45f), Shade(base, 0.1f), Ui("rim"));
    // In the bar form the bust's box ends at 0.80 of the height instead of 0.98, which lifts the
    // face clear of the price band that starts at 0.70.
    if (d) HeroBust(c, *d, {w * 0.08f, h * (bar ? 0.02f : 0.08f), w * 0.84f, h * (bar ? 0.78f : 0.9f)});
    if (bar) {
        // The price band: the cost text is written over it by the icon's text mesh.
        const Ink ink = Pen();
        c.Draw(Shape::RoundedRect({w * 0.08f, h * 0.7f, w * 0.84f, h * 0.24f}, h * 0.1f), {WithAlpha(Ui("panel"), 0.92f), ink.outline, 2, 0, 0});
        // The seed's size comes from the height alone, so it stays square and leaves the right
        // part of the band free for the text.
        Pictogram::Draw(c, "seed", {w * 0.1f, h * 0.69f, h * 0.26f, h * 0.26f}, Ui("power"), ink.Fit(h, 0.03f));
    }
}

// The tower has no figure design, so its colours come straight from the style sheet's tower entry
// and a crystal stands in the place of the bust.
void TowerIcon(Canvas& c, bool bar) {
    const StyleSheet& style = StyleSheet::Get();
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    IconTile(c, Light(style.tower.secondary, 0.35f), Shade(style.tower.secondary, 0.2f), Ui("rim"));
    Pictogram::Draw(c, "crystal", {w * 0.25f, h * 0.08f, w * 0.5f, h * (bar ? 0.6f : 0.8f)}, style.tower.primary, Pen().Fit(h, 0.04f));
    if (bar) {
        const Ink ink = Pen();
        // These are the same numbers as in Portrait's band, so the bands line up across a row of
        // icons; change both together.
        c.Draw(Shape::RoundedRect({w * 0.08f, h * 0.7f, w * 0.84f, h * 0.24f}, h * 0.1f), {WithAlpha(Ui("panel"), 0.92f), ink.outline, 2, 0, 0});
        Pictogram::Draw(c, "seed", {w * 0.1f, h * 0.69f, h * 0.26f, h * 0.26f}, Ui("power"), ink.Fit(h, 0.03f));
    }
}

// A skill: the hero's colour behind the skill's pictogram; the ultimate ("tier" 4) gets a gold
// rim and a burst behind it.
void Skill(Canvas& c, int hero, const std::string& symbol, int tier) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    // A negative index means that the entry names no hero. The lookup is then skipped, and the
    // tile falls back to blue with a gold accent.
    const FigureDesign* d = hero >= 0 ? HeroDesign(hero) : nullptr;
    const Color base = d ? d->primary : Ui("blue");
    const Color accent = d ? d->accent : Ui("gold");
    IconTile(c, Light(base, 0.3f), Shade(base, 0.3f), tier >= 4 ? Ui("gold") : Ui("silver"), tier >= 4 ? 4.0f : 3.0f);
    if (tier >= 4) {
        std::vector<Vec2> rays;
        // Sixteen corners 22.5 degrees apart close the full circle. Even ones lie at 0.42 of the
        // width and odd ones at 0.22, which makes a star of eight points; the first corner points
        // straight to the right.
        for (int i = 0; i < 16; ++i) {
            const float a = static_cast<float>(i) * 22.5f * 0.0174533f;
            const float r = (i % 2 == 0 ? 0.42f : 0.22f) * w;
            rays.push_back({w * 0.5f + std::cos(a) * r, h * 0.5f + std::sin(a) * r});
        }
        // The burst has to come after the tile and before the pictogram, or it would be hidden or
        // would tint the symbol.
        c.Fill(Shape::Polygon(rays), WithAlpha(accent, 0.35f));
    }
    if (!Pictogram::Draw(c, symbol, {w * 0.2f, h * 0.2f, w * 0.6f, h * 0.6f}, Light(accent, 0.2f), Pen().Fit(h, 0.04f)))
        Log::WarnOnce("art", "symbol:" + symbol, "skill pictogram '" + symbol + "' is unknown");
}

void Symbol(Canvas& c, const std::string& symbol, Color color, bool tile) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    if (tile) IconTile(c, Light(Ui("panelLight"), 0.15f), Ui("panel"), Ui("rim"));
    // The tile needs room for its rim, so the symbol keeps a wider margin there. On a 96 pixel
    // sprite it is 57.6 pixels wide with a tile and about 84.5 without.
    const float inset = tile ? 0.2f : 0.06f;
    if (!Pictogram::Draw(c, symbol, {w * inset, h * inset, w * (1 - 2 * inset), h * (1 - 2 * inset)}, color, Pen().Fit(h, 0.06f)))
        Log::WarnOnce("art", "symbol:" + symbol, "pictogram '" + symbol + "' is unknown");
}

TextStyle Lettering(int size, Color color) {
    TextStyle t;
    t.size = size;
    t.bold = true;
    t.color = color;
    t.outlineWidth = 3;
    t.outlineColor = StyleSheet::Get().outline;
    return t;
}

// A grade: the letter on a round badge; the total ("big") adds a ribbon and stars.
void Grade(Canvas& c, const std::string& letter, Color color, bool big) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const Ink ink = Pen();
    // The big form moves the badge up and makes it smaller, leaving room for the ribbon tails
    // below and the stars above.
    const Vec2 at{w * 0.5f, h * (big ? 0.45f : 0.5f)};
    const float r = std::min(w, h) * (big ? 0.36f : 0.44f);
    if (big) {
        // The tails are drawn before the badge, which hides their upper ends on a square sprite.
        c.Draw(Shape::Polygon({{w * 0.2f, h * 0.62f}, {w * 0.12f, h * 0.95f}, {w * 0.3f, h * 0.85f}, {w * 0.4f, h * 0.98f}, {w * 0.45f, h * 0.65f}}), ink.Toon(Ui("red")));
        // Mirrors the left tail: each x is one minus its counterpart there, so edit both lists
        // together.
        c.Draw(Shape::Polygon({{w * 0.8f, h * 0.62f}, {w * 0.88f, h * 0.95f}, {w * 0.7f, h * 0.85f}, {w * 0.6f, h * 0.98f}, {w * 0.55f, h * 0.65f}}), ink.Toon(Ui("red")));
    }
    c.Glow(Shape::Circle(at, r), r * 0.25f, WithAlpha(color, 0.5f));
    c.Draw(Shape::Circle(at, r), ink.Toon(Paint::Radial({at.x - r * 0.3f, at.y - r * 0.3f}, r * 1.4f, Light(color, 0.4f), color), 0.2f, 0.4f));
    c.Stroke(Shape::Circle(at, r * 0.82f), 2.5f, WithAlpha(Color{1, 1, 1, 1}, 0.6f));
    c.Text(letter, {at.x, at.y + r * 0.04f}, Lettering(static_cast<int>(r * 1.25f), Color{1, 1, 1, 1}));
    if (big)
        for (int i = 0; i < 3; ++i)
            Pictogram::Draw(c, "star", {w * (0.18f + 0.24f * i), h * (i == 1 ? 0.0f : 0.04f), w * 0.2f, w * 0.2f}, Ui("gold"), ink.Fit(w, 0.03f));
}

// The rank of a won stage: one to four stars on a small plate.
void Rank(Canvas& c, int stars) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const Ink ink = Pen();
    c.Draw(Shape::RoundedRect({2, h * 0.2f, w - 4, h * 0.7f}, h * 0.3f), {WithAlpha(Ui("panel"), 0.85f), ink.outline, 2.5f, 0, 0});
    // A star takes at most a quarter of the width less 8 pixels, so four fit side by side. For 96
    // by 32 the size is 22 and the row runs from 4 to 92.
    const float s = std::min(h * 0.75f, (w - 8) / 4.0f);
    const float x0 = w * 0.5f - s * 2;
    // Four stars are painted whatever the count; it only decides how many are gold. Zero leaves
    // them gray, and a count above four looks the same as four.
    for (int i = 0; i < 4; ++i)
        Pictogram::Draw(c, "star", {x0 + s * static_cast<float>(i), h * 0.5f - s * 0.5f, s, s}, i < stars ? Ui("gold") : Color{0.35f, 0.35f, 0.4f, 1}, ink.Fit(s, 0.08f));
}

// A hero's name plate: a ribbon in the hero's colours with the name.
void NamePlate(Canvas& c, int hero) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const HeroLook* look = StyleSheet::Get().Hero(hero);
    const Color base = look ? look->primary : Ui("gray");
    const Ink ink = Pen();
    // The ribbon ends reach in to 0.1 of the width while the plate starts at 0.07, so the plate
    // must be drawn after them to hide the joint.
    c.Draw(Shape::Polygon({{2, h * 0.25f}, {w * 0.1f, h * 0.25f}, {w * 0.1f, h * 0.85f}, {2, h * 0.85f}, {w * 0.05f, h * 0.55f}}), ink.Toon(Shade(base, 0.3f)));
    c.Draw(Shape::Polygon({{w - 2, h * 0.25f}, {w * 0.9f, h * 0.25f}, {w * 0.9f, h * 0.85f}, {w - 2, h * 0.85f}, {w * 0.95f, h * 0.55f}}), ink.Toon(Shade(base, 0.3f)));
    c.Draw(Shape::RoundedRect({w * 0.07f, h * 0.1f, w * 0.86f, h * 0.7f}, h * 0.15f), ink.Toon(Paint::Linear({0, 0}, {0, h}, Light(base, 0.2f), Shade(base, 0.1f)), 0.15f, 0.3f));
    c.Stroke(Shape::RoundedRect({w * 0.07f, h * 0.1f, w * 0.86f, h * 0.7f}, h * 0.15f).Grown(-4), 2, Ui("rim"));
    // The text centre, 0.45 of the height, is the middle of the plate, which spans 0.1 to 0.8.
    // Without a look the plate stays blank.
    if (look) c.Text(look->name, {w * 0.5f, h * 0.45f}, Lettering(static_cast<int>(h * 0.36f), Color{1, 1, 1, 1}));
}

void Gift(Canvas& c, bool open) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const Ink ink = Pen();
    const Color box = Ui("red"), ribbon = Ui("gold");
    c.Draw(Shape::RoundedRect({w * 0.16f, h * 0.45f, w * 0.68f, h * 0.48f}, w * 0.06f), ink.Toon(box));
    c.Fill(Shape::RoundedRect({w * 0.45f, h * 0.45f, w * 0.1f, h * 0.48f}, 0), ribbon);
    // Y grows downwards, so the negative lift raises the open lid by a fifth of the height.
    const float lift = open ? -h * 0.2f : 0;
    const float turn = open ? -18.0f : 0.0f;
    const Shape lid = Shape::RoundedRect({w * 0.1f, h * 0.3f + lift, w * 0.8f, h * 0.17f}, w * 0.05f).Rotated(turn);
    if (open) {
        // The glow sits at 0.45 of the height, on the box's upper edge. It and the stars come
        // before the lid, so the lid passes in front of them.
        c.Glow(Shape::Ellipse({w * 0.5f, h * 0.45f}, {w * 0.3f, h * 0.08f}), h * 0.25f, WithAlpha(ribbon, 0.7f));
        for (int i = 0; i < 3; ++i)
            Pictogram::Draw(c, "star", {w * (0.2f + 0.25f * i), h * (0.12f + 0.08f * static_cast<float>(i % 2)), w * 0.16f, w * 0.16f}, ribbon, ink.Fit(w, 0.02f));
    }
    c.Draw(lid, ink.Toon(Light(box, 0.15f)));
    // The stripe is an upright band cut to the lid's shape, so it ends at the lid's edges even
    // when the lid is turned.
    c.Fill(Shape::Intersection(lid, Shape::RoundedRect({w * 0.45f, 0, w * 0.1f, h}, 0)), ribbon);
    // The bow's two loops meet at mid width and dip slightly below the closed lid's top edge, so
    // no gap shows. The union gives them one outline.
    if (!open)
        c.Draw(Shape::Union(Shape::Ellipse({w * 0.38f, h * 0.24f}, {w * 0.12f, h * 0.07f}), Shape::Ellipse({w * 0.62f, h * 0.24f}, {w * 0.12f, h * 0.07f})),
               ink.Toon(ribbon));
}

void ShopSkill(Canvas& c, const std::string& symbol, Color color) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const Ink ink = Pen();
    const Vec2 at{w * 0.5f, h * 0.5f};
    const float r = std::min(w, h) * 0.46f;
    c.Draw(Shape::Circle(at, r), ink.Toon(Paint::Radial({at.x, at.y - r * 0.3f}, r * 1.3f, Light(color, 0.35f), Shade(color, 0.35f)), 0.1f, 0.3f));
    // The ring is 4 wide, so the extra 2 puts its outer edge one full pen width inside the disc. A
    // thin line of the fill stays visible between outline and rim.
    c.Stroke(Shape::Circle(at, r - ink.width - 2), 4, Ui("rim"));
    Pictogram::Draw(c, symbol, {w * 0.22f, h * 0.2f, w * 0.56f, h * 0.56f}, Light(color, 0.75f), ink.Fit(h, 0.04f));
}

}  // namespace

void IconArt::Register(PainterFamilies& families) {
    families.Add("icon", [](const SpriteEntry& e) -> SpriteArt {
        const std::string kind = e.Arg("kind");
        const int w = e.Int("w", 96), h = e.Int("h", 96);
        // This test has to come before the hero argument is read as a number, because the tower is
        // given as a word and not as an index.
        if ((kind == "portrait" || kind == "hero_bar") && e.Arg("hero") == "tower") {
            const bool bar = kind == "hero_bar";
            return {SizedDef(w, h), [bar](Canvas& c) { TowerIcon(c, bar); }};
        }
        // Minus one stands for no hero given. Skill accepts it, while the portrait kinds reject it
        // below.
        const int hero = e.Int("hero", -1);
        if (kind == "portrait" || kind == "hero_bar") {
            const bool bar = kind == "hero_bar";
            if (hero < 0 || hero > 11) {
                Log::Warn("art", "sprite '" + e.name + "': hero index 0..11 expected");
                // The definition keeps its size even though nothing will be painted.
                return {SizedDef(w, h), {}};
            }
            return {SizedDef(w, h), [hero, bar](Canvas& c) { Portrait(c, hero, bar); }};
        }
        if (kind == "skill") {
            const std::string symbol = e.Arg("symbol");
            const int tier = e.Int("tier", 1);
            // The values are captured by copy and the entry itself is not, because the closure
            // runs after this factory has returned.
            return {SizedDef(w, h), [hero, symbol, tier](Canvas& c) { Skill(c, hero, symbol, tier); }};
        }
        if (kind == "symbol") {
            const std::string symbol = e.Arg("symbol");
            // The colour is resolved here and not while painting, so a bad value is reported under
            // the sprite's name, which the painter does not know.
            const Color color = ColorArg(e, "color", "gold");
            const bool tile = e.Int("tile", 0) != 0;
            return {SizedDef(w, h), [symbol, color, tile](Canvas& c) { Symbol(c, symbol, color, tile); }};
        }
        if (kind == "grade") {
            const std::string letter = e.Arg("letter", "?");
            const Color color = ColorArg(e, "color", "gold");
            const bool big = e.Int("big", 0) != 0;
            return {SizedDef(w, h), [letter, color, big](Canvas& c) { Grade(c, letter, color, big); }};
        }
        if (kind == "rank") {
            const int stars = e.Int("stars", 1);
            return {SizedDef(w, h), [stars](Canvas& c) { Rank(c, stars); }};
        }
        if (kind == "nameplate") return {SizedDef(w, h), [hero](Canvas& c) { NamePlate(c, hero); }};
        if (kind == "gift") {
            const bool open = e.Int("open", 0) != 0;
            return {SizedDef(w, h), [open](Canvas& c) { Gift(c, open); }};
        }
        if (kind == "shop_skill") {
            const std::string symbol = e.Arg("symbol");
            const Color color = ColorArg(e, "color", "blue");
            return {SizedDef(w, h), [symbol, color](Canvas& c) { ShopSkill(c, symbol, color); }};
        }
        Log::Warn("art", "sprite '" + e.name + "': no icon kind '" + kind + "'");
        return {SizedDef(w, h), {}};
    });
}

}  // namespace lw::content
