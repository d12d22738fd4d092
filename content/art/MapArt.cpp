/*
 * Paints the sprites of the "map" family: full-screen backgrounds, the maps of the lands, and the
 * buttons and title placed on them. Register installs a factory that reads the kind, size and land
 * number and gives back a definition with a painter; the shrine is passed on to GoddessArt. The
 * land's palette in the StyleSheet supplies most colours, and the land number also selects the
 * scenery. Scattered details are placed by fixed arithmetic and not by chance, so the same canvas
 * size gives the same layout each time.
 */
#include "content/art/MapArt.h"

#include <cmath>

#include "content/art/Colors.h"
#include "content/art/Ink.h"
#include "content/art/Pictogram.h"
#include "content/figures/GoddessArt.h"
#include "engine/core/Log.h"

namespace lw::content {
namespace {

Color Ui(const std::string& name) { return StyleSheet::Get().Ui(name); }
Ink Pen() { return Ink::Of(StyleSheet::Get()); }

// The outline is a parameter because the texts differ greatly in size: the small plaque number
// uses 3 and the title 6.
TextStyle Lettering(int size, Color color, int outline = 4) {
    TextStyle t;
    t.size = size;
    t.bold = true;
    t.color = color;
    t.outlineWidth = outline;
    t.outlineColor = StyleSheet::Get().outline;
    return t;
}

// The little picture of a land inside its round badge: what the land is at a glance.
void LandScene(Canvas& c, int land, Vec2 at, float r, bool grey) {
    const LandPalette& p = StyleSheet::Get().Land(land);
    const Ink ink = Pen().Fit(r, 0.05f);
    const Shape disc = Shape::Circle(at, r);
    // Gray means the luma in all three channels with alpha kept. The locked look depends on each
    // scenery colour passing through here, so wrap new ones as well.
    auto tone = [grey](Color col) { return grey ? Color{Luma(col), Luma(col), Luma(col), col.a} : col; };
    c.Fill(disc, Paint::Linear({at.x, at.y - r}, {at.x, at.y}, tone(p.day.skyTop), tone(p.day.skyBottom)));
    // The ground is shaped here but filled only after the switch, so that it covers the feet of
    // the scenery. It starts 0.15 of the radius below the centre.
    const Shape ground = Shape::Intersection(disc, Shape::RoundedRect({at.x - r, at.y + r * 0.15f, r * 2, r}, 0));
    // Maps badge units to canvas pixels: the centre is 0, the rim is 1, and y grows downwards.
    // With the centre at (100, 90) and a radius of 50, P(0.1, -0.45) is (105, 67.5).
    auto P = [&](float x, float y) { return Vec2{at.x + x * r, at.y + y * r}; };
    switch (land) {
        case 2:
            c.Fill(Shape::Intersection(disc, Shape::Polygon({P(-0.4f, 0.2f), P(0.1f, -0.45f), P(0.6f, 0.2f)})), tone(p.day.trees));
            // Shares the peak and the right foot with the triangle before it and paints over that
            // side as its shaded face.
            c.Fill(Shape::Intersection(disc, Shape::Polygon({P(0.1f, -0.45f), P(0.6f, 0.2f), P(0.25f, 0.2f)})), tone(Shade(p.day.trees, 0.2f)));
            break;
        case 3:
            c.Fill(Shape::Intersection(disc, Shape::Polygon({P(-0.9f, 0.25f), P(-0.2f, -0.55f), P(0.5f, 0.25f)})), tone(p.day.far));
            // The cap's lower corners lie on the mountain's slopes at y -0.3 (x close to -0.42 and
            // 0.02). If the peak or the feet move, these points must be worked out again.
            c.Fill(Shape::Polygon({P(-0.42f, -0.3f), P(-0.2f, -0.55f), P(0.02f, -0.3f)}), tone(Color{1, 1, 1, 1}));
            c.Fill(Shape::Polygon({P(0.3f, 0.3f), P(0.5f, -0.25f), P(0.7f, 0.3f)}), tone(p.day.trees));
            break;
        case 4:
            // A cone with a flat top; the glow and the streak after it start at that top, at about
            // -0.4, and the streak ends just above the ground line.
            c.Fill(Shape::Intersection(disc, Shape::Polygon({P(-0.8f, 0.25f), P(-0.15f, -0.4f), P(0.15f, -0.4f), P(0.8f, 0.25f)})), tone(p.day.far));
            c.Glow(Shape::Ellipse(P(0, -0.42f), {r * 0.16f, r * 0.05f}), r * 0.2f, WithAlpha(tone(p.accent), 0.8f));
            c.Fill(Shape::Capsule(P(0, -0.4f), P(0.12f, 0.1f), r * 0.04f), tone(p.accent));
            break;
        case 5:
            c.Fill(Shape::Circle(P(-0.35f, -0.45f), r * 0.16f), tone(p.day.light));
            for (float x : {-0.2f, 0.15f, 0.45f}) {
                // The exact comparison of floats works because x is copied from the same literal
                // in the list. Change the middle position in both places, or the tall tower is
                // lost.
                const float top = x == 0.15f ? -0.5f : -0.25f;
                // The height is measured from the top down to 0.5, so the towers share one foot
                // line whatever their height: 1.0 of the radius for the middle one and 0.75 for
                // the others. The ground then hides the feet.
                c.Fill(Shape::RoundedRect({P(x, top).x, P(0, top).y, r * 0.2f, r * (0.5f - top)}, 0), tone(p.day.near));
                // The roof is 0.28 wide over a wall of 0.2, which leaves an overhang of 0.04 on
                // each side.
                c.Fill(Shape::Polygon({P(x - 0.04f, top), P(x + 0.1f, top - 0.25f), P(x + 0.24f, top)}), tone(p.day.trees));
            }
            break;
        // Land 1 comes here, as does a number without its own scene: a hill with a round tree.
        default:
            c.Fill(Shape::Intersection(disc, Shape::Ellipse(P(-0.3f, 0.3f), {r * 0.9f, r * 0.45f})), tone(p.day.far));
            c.Fill(Shape::RoundedRect({P(0.32f, -0.15f).x, P(0, -0.15f).y, r * 0.1f, r * 0.4f}, 0), tone(p.day.earth));
            c.Fill(Shape::Circle(P(0.37f, -0.3f), r * 0.26f), tone(p.day.trees));
            break;
    }
    c.Fill(ground, tone(p.day.ground));
    // The outline goes on last so that the scenery and ground cannot paint over its inner half.
    c.Stroke(disc, ink.width, ink.outline);
}

// A land button of the home screen: the land's picture in a gold-rimmed medal with its number.
// "on" is the lit form shown while pressed; "off" the grey, locked one.
void LandButton(Canvas& c, int land, const std::string& state) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const Ink ink = Pen();
    const Vec2 at{w * 0.5f, h * 0.45f};
    const float r = std::min(w, h) * 0.4f;
    // A state other than these two, such as the default "base", gives the plain coloured button.
    const bool off = state == "off", on = state == "on";
    if (on) c.Glow(Shape::Circle(at, r * 1.05f), r * 0.3f, WithAlpha(Ui("gold"), 0.75f));
    c.Draw(Shape::Circle(at, r * 1.08f), ink.Toon(off ? Color{0.55f, 0.55f, 0.6f, 1} : Ui("rim"), 0.25f, 0.45f));
    // The scene takes 0.9 of the radius and the medal 1.08, so a ring of 0.18 stays visible as the
    // rim.
    LandScene(c, land, at, r * 0.9f, off);
    if (on) c.Fill(Shape::Circle(at, r * 0.9f), Color{1, 1, 0.85f, 0.22f});
    // The number plaque.
    const Rect plaque{w * 0.5f - r * 0.42f, h * 0.45f + r * 0.72f, r * 0.84f, r * 0.42f};
    c.Draw(Shape::RoundedRect(plaque, plaque.height * 0.45f), ink.Toon(off ? Color{0.4f, 0.4f, 0.45f, 1} : Ui("red"), 0.2f, 0.35f));
    // The number is centred a little below the plaque's middle, at 0.52 of its height.
    c.Text(std::to_string(land), {plaque.x + plaque.width * 0.5f, plaque.y + plaque.height * 0.52f}, Lettering(static_cast<int>(plaque.height * 0.8f), Color{1, 1, 1, 1}, 3));
    // The lock is drawn after the gray scene so that it stays readable on top of it.
    if (off) Pictogram::Draw(c, "lock", {at.x - r * 0.4f, at.y - r * 0.45f, r * 0.8f, r * 0.8f}, Color{0.75f, 0.75f, 0.8f, 1}, ink.Fit(r, 0.05f));
}

// A land's map: the land's ground seen from above-ish, its scenery, and a dotted path through the
// ten stage spots of the style sheet's map path.
void LandMap(Canvas& c, int land) {
    const StyleSheet& style = StyleSheet::Get();
    const LandPalette& p = style.Land(land);
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    c.Fill(Shape::RoundedRect({0, 0, w, h}, 0), Paint::Linear({0, 0}, {0, h}, Light(p.day.ground, 0.1f), Shade(p.day.ground, 0.12f)));
    // Scenery patches.
    for (int i = 0; i < 18; ++i) {
        // Steps by fixed strides and wraps at the canvas edges, which spreads the patches without
        // a random source. At 1280 by 720, patch 0 lands on (60, 40) and patch 6 on (46, 142).
        const float x = std::fmod(static_cast<float>(i) * 211.0f + 60, w), y = std::fmod(static_cast<float>(i) * 137.0f + 40, h);
        // Half sizes run from 30 to just under 60: patch 1 gets 47 and patch 2 gets 34.
        const float s = 30 + std::fmod(static_cast<float>(i) * 17.0f, 30.0f);
        const Ink ink = Pen().Fit(s, 0.08f);
        switch (land) {
            case 2: c.Draw(Shape::Polygon({{x - s, y + s * 0.5f}, {x, y - s * 0.6f}, {x + s, y + s * 0.5f}}), ink.Toon(p.day.near, 0.25f, 0.2f)); break;
            case 3: c.Draw(Shape::Polygon({{x - s * 0.5f, y + s * 0.5f}, {x, y - s}, {x + s * 0.5f, y + s * 0.5f}}), ink.Toon(p.day.trees, 0.2f, 0.2f)); break;
            // Every third patch, beginning with the first, takes the accent colour.
            case 4: c.Draw(Shape::Ellipse({x, y}, {s, s * 0.5f}), ink.Toon(i % 3 == 0 ? p.accent : p.day.near, 0.25f, 0.2f)); break;
            case 5: c.Draw(Shape::RoundedRect({x - s * 0.3f, y - s * 0.5f, s * 0.6f, s}, s * 0.25f), ink.Toon(p.shrine, 0.3f, 0.2f)); break;
            default: c.Draw(Shape::Circle({x, y}, s * 0.6f), ink.Toon(p.day.trees, 0.2f, 0.25f)); break;
        }
    }
    // The path, drawn dot by dot between the stage spots.
    const auto& spots = style.mapPath;
    // Written as i + 1 < size because the size is unsigned: size - 1 would wrap to a huge number
    // for an empty path. With fewer than two spots nothing is drawn.
    for (std::size_t i = 0; i + 1 < spots.size(); ++i) {
        // The spots are stored as fractions of the map, so they are scaled to pixels before
        // distances are taken.
        const Vec2 a{spots[i].x * w, spots[i].y * h}, b{spots[i + 1].x * w, spots[i + 1].y * h};
        const int dots = static_cast<int>((b - a).Length() / 22);
        // Starting at 1 and stopping before the last step keeps both stage spots free. Spots 110
        // pixels apart give 5 steps and dots at 22, 44, 66 and 88. Below 44 pixels the loop does
        // not run, so a count of zero is never divided by.
        for (int k = 1; k < dots; ++k) {
            const Vec2 at = a + (b - a) * (static_cast<float>(k) / static_cast<float>(dots));
            c.Fill(Shape::Circle(at, 6), WithAlpha(p.day.earth, 0.9f));
            c.Fill(Shape::Circle(at, 3.5f), Light(p.day.earth, 0.35f));
        }
    }
    // A vignette holds the eye on the middle.
    c.Fill(Shape::Difference(Shape::RoundedRect({0, 0, w, h}, 0), Shape::RoundedRect({30, 30, w - 60, h - 60}, 80)), Color{0, 0, 0, 0.18f});
}

// The stage button: a round stone pad with a flag; its grey form marks closed stages.
void Stage(Canvas& c) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const Ink ink = Pen();
    c.Draw(Shape::Ellipse({w * 0.5f, h * 0.7f}, {w * 0.44f, h * 0.24f}), ink.Toon(Color{0.6f, 0.58f, 0.55f, 1}, 0.3f, 0.3f));
    // The smaller, lighter ellipse sits higher than the first, whose lower part stays visible as
    // the side of the pad.
    c.Draw(Shape::Ellipse({w * 0.5f, h * 0.62f}, {w * 0.36f, h * 0.17f}), ink.Toon(Color{0.82f, 0.8f, 0.74f, 1}, 0.2f, 0.4f));
    // The flag's box ends at 0.61 of the height, close to the centre of the upper ellipse, so it
    // seems planted there.
    Pictogram::Draw(c, "flag", {w * 0.5f, h * 0.05f, w * 0.42f, h * 0.56f}, Ui("red"), ink.Fit(h, 0.05f));
}

// The horizon is the fraction of the height where the gradient reaches its bottom colour. The
// whole canvas is filled all the same, so the layers painted over it may leave gaps.
void Sky(Canvas& c, Color top, Color bottom, float horizon) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    c.Fill(Shape::RoundedRect({0, 0, w, h}, 0), Paint::Linear({0, 0}, {0, h * horizon}, top, bottom));
}

// The title screen: a bright sky over the meadow, the Goddess's shrine glowing on its hill.
void MenuBackground(Canvas& c) {
    const StyleSheet& style = StyleSheet::Get();
    const LandPalette& p = style.Land(1);
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    Sky(c, p.day.skyTop, p.day.skyBottom, 0.7f);
    // The glow comes before the hills and the shrine, so they stand in front of the light.
    c.Glow(Shape::Circle({w * 0.5f, h * 0.55f}, h * 0.12f), h * 0.4f, WithAlpha(Color{1, 0.95f, 0.75f, 1}, 0.55f));
    for (int i = 0; i < 3; ++i) {
        // Each hill is an ellipse centred well below its visible top. The tops lie at 0.57, 0.67
        // and 0.77 of the height, and the order from far to near lets each one overlap the last.
        const float y = h * (0.62f + 0.1f * static_cast<float>(i));
        c.Fill(Shape::Ellipse({w * (0.2f + 0.3f * static_cast<float>(i)), y + h * 0.3f}, {w * 0.55f, h * 0.35f}),
               Mix(p.day.far, p.day.near, static_cast<float>(i) / 2.0f));
    }
    const Ink ink = Pen();
    // The inner shape reaches down to 0.77 of the height while the outer ends at 0.64, so the cut
    // runs out through the bottom and leaves an open arch.
    c.Draw(Shape::Difference(Shape::RoundedRect({w * 0.44f, h * 0.42f, w * 0.12f, h * 0.22f}, w * 0.06f), Shape::RoundedRect({w * 0.465f, h * 0.47f, w * 0.07f, h * 0.3f}, w * 0.035f)),
           ink.Toon(p.shrine, 0.25f, 0.3f));
}

void Logo(Canvas& c) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const Ink ink = Pen();
    const Shape banner = Shape::Polygon({{w * 0.04f, h * 0.3f}, {w * 0.5f, h * 0.12f}, {w * 0.96f, h * 0.3f}, {w * 0.92f, h * 0.82f}, {w * 0.5f, h * 0.68f}, {w * 0.08f, h * 0.82f}});
    c.Draw(banner, ink.Toon(Paint::Linear({0, 0}, {0, h}, Light(Ui("blue"), 0.2f), Shade(Ui("blue"), 0.25f)), 0.2f, 0.3f));
    c.Stroke(banner.Grown(-7), 3, Ui("rim"));
    c.Text("Lanewatch", {w * 0.5f, h * 0.47f}, Lettering(static_cast<int>(h * 0.36f), Ui("gold"), 6));
    // The shield ends at 0.22 of the height and the banner peaks at 0.12, so it is drawn last to
    // overlap the banner's point.
    Pictogram::Draw(c, "shield", {w * 0.44f, 0, w * 0.12f, h * 0.22f}, Ui("red"), ink.Fit(h, 0.03f));
}

// The home screen: a sea under a wide sky; the land buttons stand on islands at the home spots.
void HomeBackground(Canvas& c) {
    const StyleSheet& style = StyleSheet::Get();
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    Sky(c, Color{0.45f, 0.72f, 0.93f, 1}, Color{0.85f, 0.94f, 1, 1}, 0.35f);
    // The sea begins at 0.3 of the height, slightly above the end of the sky's gradient at 0.35,
    // and covers everything below.
    c.Fill(Shape::RoundedRect({0, h * 0.3f, w, h * 0.7f}, 0), Paint::Linear({0, h * 0.3f}, {0, h}, Color{0.35f, 0.7f, 0.85f, 1}, Color{0.2f, 0.45f, 0.7f, 1}));
    for (int i = 0; i < 30; ++i) {
        // Wraps in the same way as the map's patches. The y values stay between 0.35 and 0.95 of
        // the height, which keeps the wave strokes on the water.
        const float x = std::fmod(static_cast<float>(i) * 151.0f, w), y = h * 0.35f + std::fmod(static_cast<float>(i) * 89.0f, h * 0.6f);
        c.Fill(Shape::Capsule({x, y}, {x + 26, y}, 2), Color{1, 1, 1, 0.35f});
    }
    const Ink ink = Pen();
    for (std::size_t i = 0; i < style.homeLands.size(); ++i) {
        // The spot is a fraction of the canvas, but the drop of 50 and the island's measures are
        // in pixels, so the islands do not grow with the sprite.
        const Vec2 at{style.homeLands[i].x * w, style.homeLands[i].y * h + 50};
        // The list counts from zero and lands from one, so the first spot belongs to land 1.
        const LandPalette& p = style.Land(static_cast<int>(i) + 1);
        c.FillSoft(Shape::Ellipse({at.x, at.y + 10}, {120, 34}), Color{0.1f, 0.3f, 0.5f, 0.35f}, 10);
        c.Draw(Shape::Ellipse(at, {110, 30}), ink.Toon(p.day.ground, 0.25f, 0.3f));
        // Cuts the lower part of the same ellipse, from 8 pixels below its centre, and fills it
        // with earth as the island's bank.
        c.Fill(Shape::Intersection(Shape::Ellipse(at, {110, 30}), Shape::RoundedRect({at.x - 120, at.y + 8, 240, 40}, 0)), p.day.earth);
    }
}

void LoadingBackground(Canvas& c) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    Sky(c, Color{0.1f, 0.12f, 0.25f, 1}, Color{0.22f, 0.25f, 0.45f, 1}, 1);
    for (int i = 0; i < 80; ++i)
        c.Fill(Shape::Circle({std::fmod(static_cast<float>(i) * 97.0f, w), std::fmod(static_cast<float>(i) * 57.0f, h)}, i % 4 == 0 ? 2.0f : 1.2f), Color{1, 1, 1, 0.6f});
    c.Glow(Shape::Circle({w * 0.5f, h * 0.42f}, h * 0.1f), h * 0.25f, WithAlpha(Ui("gold"), 0.45f));
    // Width and height both come from the canvas height, so the crystal keeps its shape on a wider
    // screen. Its box is centred at 0.42 of the height, the same point as the glow behind it.
    Pictogram::Draw(c, "crystal", {w * 0.5f - h * 0.1f, h * 0.3f, h * 0.2f, h * 0.24f}, Ui("power"), Pen());
}

}  // namespace

void MapArt::Register(PainterFamilies& families) {
    families.Add("map", [](const SpriteEntry& e) -> SpriteArt {
        const std::string kind = e.Arg("kind");
        // The defaults suit a full-screen picture; a button or the logo needs its own size in the
        // entry.
        const int w = e.Int("w", 1280), h = e.Int("h", 720);
        const int land = e.Int("land", 1);
        if (kind == "land_button") {
            const std::string state = e.Arg("state", "base");
            return {SizedDef(w, h), [land, state](Canvas& c) { LandButton(c, land, state); }};
        }
        if (kind == "land_map") return {SizedDef(w, h), [land](Canvas& c) { LandMap(c, land); }};
        if (kind == "stage") return {SizedDef(w, h), Stage};
        // This kind alone passes a third value to SizedDef; the others use its default.
        if (kind == "shrine") return {SizedDef(w, h, {0.5f, 0}), [land](Canvas& c) { GoddessArt::Shrine(c, land); }};
        if (kind == "menu") return {SizedDef(w, h), MenuBackground};
        if (kind == "logo") return {SizedDef(w, h), Logo};
        if (kind == "home") return {SizedDef(w, h), HomeBackground};
        if (kind == "loading") return {SizedDef(w, h), LoadingBackground};
        Log::Warn("art", "sprite '" + e.name + "': no map kind '" + kind + "'");
        return {SizedDef(w, h), {}};
    });
}

}  // namespace lw::content
