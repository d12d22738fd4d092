/*
 * Paints the backdrop of each land and the strip in front of its field, purely from shapes and
 * formulas. Register adds two painter families that read land, hour and size from a sprite entry
 * and hand back a paint function. For a backdrop, PaintBackground packs canvas, sizes and colours
 * into a Scene and passes it to one land's painter. That painter works from back to front, so the
 * order of its calls is the depth of the picture. Nothing is random: positions come from the loop
 * index wrapped with fmod, so the same entry gives the same picture again.
 */
#include "content/art/BackgroundArt.h"

#include <cmath>

#include "content/art/Colors.h"
#include "content/art/Ink.h"

namespace lw::content {
namespace {

// Holds references to the canvas and the palette, so it must not outlive the PaintBackground call
// that builds it.
struct Scene {
    Canvas& c;
    float w, h;
    /// Where the sky meets the ground, in pixels from the top.
    float horizon;
    // The day or late half of `land`, already chosen. Painters take most colours from here, and
    // look at `late` only where the picture itself changes.
    const LandHour& hour;
    const LandPalette& land;
    bool late;
};

// A rolling silhouette from the left edge to the right, `base` high, crests of `amplitude`.
Shape Ridge(float w, float bottom, float base, float amplitude, float period, float phase, bool peaked) {
    // Few vertices: a polygon's distance costs one test per edge for every pixel it covers.
    std::vector<Vec2> pts{{-10, bottom}};
    const float step = 70;
    // The two extra steps carry the crest past the right edge: at w = 1600 there are 24 steps and
    // the last vertex is at x = 1670, so the closing side stays out of sight.
    const int steps = static_cast<int>(w / step) + 2;
    for (int i = 0; i <= steps; ++i) {
        const float x = static_cast<float>(i) * step - 10;
        // The weights 0.6 and 0.4 add up to 1, which keeps v within -1 to 1 and the crest within
        // `amplitude` of `base`.
        float v = std::sin(x / period + phase) * 0.6f + std::sin(x / (period * 0.43f) + phase * 2.1f) * 0.4f;
        // Folding the wave at zero turns its crossings into sharp tips. v now runs from 1 down to
        // -0.6, so peaks reach the full amplitude while valleys dip only 0.6 of it below `base`.
        if (peaked) v = 1 - std::fabs(v) * 1.6f;
        // Subtracted because y grows downwards.
        pts.push_back({x, base - v * amplitude});
    }
    pts.push_back({w + 10, bottom});
    return Shape::Polygon(pts);
}

// Reaches 40 px below the horizon so that no gap can open behind the ridges; Ground later covers
// the overlap.
void Sky(Scene& s) {
    s.c.Fill(Shape::RoundedRect({0, 0, s.w, s.horizon + 40}, 0),
             Paint::Linear({0, 0}, {0, s.horizon + 40}, s.hour.skyTop, s.hour.skyBottom));
}

void Sun(Scene& s, Vec2 at, float r, Color col) {
    // The glow goes first, so the disc covers its middle and keeps a crisp edge.
    s.c.Glow(Shape::Circle(at, r), r * 1.6f, WithAlpha(col, 0.45f));
    s.c.Fill(Shape::Circle(at, r), col);
}

void Stars(Scene& s, int count) {
    for (int i = 0; i < count; ++i) {
        // Steps of about 709 px wrapped at the width look scattered: at w = 1600 the first stars
        // fall at x = 0, 709, 1418 and 527. The height wraps at 0.8 of the horizon, which leaves
        // the lowest part of the sky empty.
        const float x = std::fmod(97.0f * static_cast<float>(i) * 7.31f, s.w);
        const float y = std::fmod(53.0f * static_cast<float>(i) * 3.17f, s.horizon * 0.8f);
        s.c.Fill(Shape::Circle({x, y}, i % 5 == 0 ? 2.2f : 1.3f), WithAlpha(Color{1, 1, 1, 1}, i % 3 == 0 ? 0.9f : 0.55f));
    }
}

void Clouds(Scene& s, Color col, int count) {
    for (int i = 0; i < count; ++i) {
        // Taking the fraction keeps x between 0.08 and 0.98 of the width for whatever count is
        // asked; the first cloud sits at about 0.18, the second at about 0.51.
        const float x = s.w * (0.08f + 0.9f * std::fmod(0.37f * static_cast<float>(i) + 0.11f, 1.0f));
        const float y = s.horizon * (0.2f + 0.35f * std::fmod(0.61f * static_cast<float>(i), 1.0f));
        const float r = 26 + 10 * static_cast<float>(i % 3);
        // The circles and the flat base are joined into one shape before filling. Filled one by
        // one at 0.85 alpha, their overlaps would show as denser patches.
        Shape puff = Shape::Union(Shape::Circle({x, y}, r), Shape::Circle({x + r * 1.1f, y + r * 0.25f}, r * 0.8f));
        puff = Shape::Union(puff, Shape::Union(Shape::Circle({x - r * 1.0f, y + r * 0.3f}, r * 0.7f),
                                               Shape::RoundedRect({x - r * 1.6f, y + r * 0.2f, r * 3.5f, r * 0.8f}, r * 0.4f)));
        s.c.Fill(puff, WithAlpha(col, 0.85f));
        // The intersection keeps the shaded underside inside the cloud's outline.
        s.c.Fill(Shape::Intersection(puff, Shape::RoundedRect({x - r * 2, y + r * 0.45f, r * 4, r}, 0)), WithAlpha(Shade(col, 0.08f), 0.85f));
    }
}

// Has to come after the ridges and the trees or ruins on the horizon: their lower ends reach below
// it, and this fill hides them. Details lying on the field come after it.
void Ground(Scene& s) {
    const Shape ground = Shape::RoundedRect({0, s.horizon, s.w, s.h - s.horizon}, 0);
    s.c.Fill(ground, Paint::Linear({0, s.horizon}, {0, s.h}, Light(s.hour.ground, 0.05f), Shade(s.hour.ground, 0.12f)));
    // A band of earth under the horizon gives the field an edge.
    s.c.Fill(Shape::RoundedRect({0, s.horizon, s.w, 10}, 0), WithAlpha(s.hour.earth, 0.55f));
}

// `foot` is the bottom of the trunk. The crown's top is 0.85 + 0.38 = 1.23 times `size` above it,
// so a tree of size 100 stands 123 px tall. The trunk goes first so that the crown hides its upper
// end.
void Tree(Scene& s, Vec2 foot, float size, Color leaves, Color trunk) {
    s.c.Fill(Shape::RoundedRect({foot.x - size * 0.08f, foot.y - size * 0.6f, size * 0.16f, size * 0.6f}, size * 0.05f), trunk);
    const Shape crown = Shape::Union(Shape::Circle({foot.x, foot.y - size * 0.85f}, size * 0.38f),
                                     Shape::Union(Shape::Circle({foot.x - size * 0.3f, foot.y - size * 0.6f}, size * 0.28f),
                                                  Shape::Circle({foot.x + size * 0.3f, foot.y - size * 0.62f}, size * 0.3f)));
    s.c.Fill(crown, leaves);
    s.c.Fill(Shape::Intersection(crown, Shape::Circle({foot.x - size * 0.12f, foot.y - size * 0.95f}, size * 0.3f)), WithAlpha(Light(leaves, 0.15f), 0.8f));
}

void Pine(Scene& s, Vec2 foot, float size, Color leaves, Color snow) {
    for (int i = 0; i < 3; ++i) {
        // Tiers are 0.28 of `size` apart but 0.42 tall, so neighbours overlap by 0.14 and no sky
        // shows between them. Each is narrower than the one below: half widths 0.36, 0.28 and
        // 0.20.
        const float y = foot.y - size * (0.25f + 0.28f * static_cast<float>(i));
        const float half = size * (0.36f - 0.08f * static_cast<float>(i));
        const Shape tier = Shape::Polygon({{foot.x - half, y}, {foot.x, y - size * 0.42f}, {foot.x + half, y}});
        s.c.Fill(tier, leaves);
        s.c.Fill(Shape::Intersection(tier, Shape::RoundedRect({foot.x - half, y - size * 0.42f, half * 2, size * 0.14f}, 0)), snow);
    }
    s.c.Fill(Shape::RoundedRect({foot.x - size * 0.05f, foot.y - size * 0.25f, size * 0.1f, size * 0.25f}, 0), Shade(leaves, 0.4f));
}

void Meadow(Scene& s) {
    Sky(s);
    const Color sun = s.late ? Color{1, 0.75f, 0.4f, 1} : Color{1, 0.97f, 0.8f, 1};
    // The late sun is larger and hangs lower, at 0.72 of the horizon height instead of 0.3.
    Sun(s, {s.w * (s.late ? 0.78f : 0.2f), s.horizon * (s.late ? 0.72f : 0.3f)}, s.late ? 60.0f : 45.0f, sun);
    Clouds(s, s.late ? Color{1, 0.85f, 0.75f, 1} : Color{1, 1, 1, 1}, 6);
    s.c.Fill(Ridge(s.w, s.horizon + 30, s.horizon - 40, 45, 260, 0.5f, false), s.hour.far);
    for (int i = 0; i < 26; ++i) {
        // Even spacing plus a wrapped offset of under 40 px breaks up the row: at w = 1600 tree 1
        // stands at 64 + 37 = 101.
        const float x = static_cast<float>(i) * s.w / 25.0f + std::fmod(static_cast<float>(i) * 37.0f, 40.0f);
        Tree(s, {x, s.horizon + 8}, 90 + std::fmod(static_cast<float>(i) * 23.0f, 40.0f), s.hour.trees, Shade(s.hour.earth, 0.3f));
    }
    // The base lies 6 px below the horizon and the amplitude is 10, so once Ground is painted at
    // most 4 px of this ridge stay visible.
    s.c.Fill(Ridge(s.w, s.horizon + 40, s.horizon + 6, 10, 180, 1.2f, false), s.hour.near);
    Ground(s);
    for (int i = 0; i < 60; ++i) {
        const float x = std::fmod(static_cast<float>(i) * 131.0f, s.w), y = s.horizon + 30 + std::fmod(static_cast<float>(i) * 71.0f, s.h - s.horizon - 40);
        s.c.Fill(Shape::Circle({x, y}, 2.2f), i % 3 == 0 ? Color{1, 0.95f, 0.5f, 0.7f} : (i % 3 == 1 ? Color{1, 0.7f, 0.8f, 0.6f} : Color{1, 1, 1, 0.5f}));
    }
}

void Desert(Scene& s) {
    Sky(s);
    if (s.late) Stars(s, 70);
    // The late sun's centre is at 0.85 of the horizon height, so its lower edge passes the horizon
    // on a 720 px canvas; the ridge and ground painted afterwards cover that part and it appears
    // to set.
    Sun(s, {s.w * (s.late ? 0.7f : 0.8f), s.horizon * (s.late ? 0.85f : 0.28f)}, 55, s.late ? Color{1, 0.6f, 0.35f, 1} : Color{1, 0.98f, 0.85f, 1});
    s.c.Fill(Ridge(s.w, s.horizon + 30, s.horizon - 30, 40, 330, 0.2f, false), s.hour.far);
    // Ruins on the dunes: broken columns and an arch.
    for (int i = 0; i < 7; ++i) {
        const float x = s.w * (0.08f + 0.14f * static_cast<float>(i));
        // Heights vary between 90 and 130 px; column 1, for instance, gets 90 + 50 * 0.7 = 125.
        const float tall = 90 + 50 * std::fmod(static_cast<float>(i) * 0.7f, 1.0f);
        s.c.Fill(Shape::Polygon({{x, s.horizon + 5}, {x, s.horizon - tall}, {x + 14, s.horizon - tall - 10}, {x + 30, s.horizon - tall + 6}, {x + 30, s.horizon + 5}}),
                 s.hour.trees);
        if (i % 3 == 1) {
            // Columns 1 and 4 get an arch. The cut-out ends 10 px lower than the outer block,
            // which leaves the opening free at the foot instead of closing it like a window.
            const Shape arch = Shape::Difference(Shape::RoundedRect({x + 60, s.horizon - 120, 120, 125}, 50), Shape::RoundedRect({x + 85, s.horizon - 95, 70, 110}, 35));
            s.c.Fill(arch, s.hour.trees);
        }
    }
    s.c.Fill(Ridge(s.w, s.horizon + 40, s.horizon + 6, 14, 200, 2.0f, false), s.hour.near);
    Ground(s);
    for (int i = 0; i < 14; ++i) {
        const float x = std::fmod(static_cast<float>(i) * 211.0f, s.w), y = s.horizon + 40 + std::fmod(static_cast<float>(i) * 97.0f, s.h - s.horizon - 60);
        s.c.Fill(Shape::Ellipse({x, y}, {40, 6}), WithAlpha(Shade(s.hour.ground, 0.1f), 0.6f));
    }
}

void Snowfield(Scene& s) {
    Sky(s);
    if (s.late) {
        Stars(s, 90);
        // Aurora: soft ribbons of light across the night sky.
        for (int band = 0; band < 3; ++band) {
            const float y0 = s.horizon * (0.25f + 0.14f * static_cast<float>(band));
            for (int i = 0; i < 14; ++i) {
                const float x0 = s.w * static_cast<float>(i) / 14.0f, x1 = s.w * static_cast<float>(i + 1) / 14.0f;
                // A piece ends at the height where the next begins, since both use the same sine
                // at i + 1, so the 14 capsules join into one ribbon. Adding `band` shifts the wave
                // and keeps the three ribbons from running parallel.
                const float ya = y0 + 22 * std::sin(static_cast<float>(i) * 0.9f + static_cast<float>(band));
                const float yb = y0 + 22 * std::sin(static_cast<float>(i + 1) * 0.9f + static_cast<float>(band));
                s.c.FillSoft(Shape::Capsule({x0, ya}, {x1, yb}, 9), WithAlpha(s.hour.light, 0.22f), 14);
            }
        }
    } else {
        Clouds(s, Color{1, 1, 1, 1}, 4);
    }
    // Kept in a variable because the snow is cut from the same outline. Peaks can reach 170 px
    // above the horizon, and what rises over the 100 px line is filled lighter.
    const Shape mountains = Ridge(s.w, s.horizon + 30, s.horizon - 90, 80, 220, 0.8f, true);
    s.c.Fill(mountains, s.hour.far);
    s.c.Fill(Shape::Intersection(mountains, Shape::RoundedRect({0, 0, s.w, s.horizon - 100}, 0)), Light(s.hour.far, 0.55f));
    for (int i = 0; i < 30; ++i) {
        const float x = static_cast<float>(i) * s.w / 29.0f + std::fmod(static_cast<float>(i) * 29.0f, 30.0f);
        Pine(s, {x, s.horizon + 10}, 80 + std::fmod(static_cast<float>(i) * 17.0f, 45.0f), s.hour.trees, Light(s.hour.ground, 0.2f));
    }
    Ground(s);
    for (int i = 0; i < 20; ++i) {
        const float x = std::fmod(static_cast<float>(i) * 173.0f, s.w), y = s.horizon + 40 + std::fmod(static_cast<float>(i) * 89.0f, s.h - s.horizon - 60);
        s.c.FillSoft(Shape::Ellipse({x, y}, {30, 5}), WithAlpha(s.land.accent, 0.25f), 3);
    }
}

void Volcano(Scene& s) {
    Sky(s);
    if (s.late) Stars(s, 30);
    const float vx = s.w * 0.62f;
    const Shape cone = Shape::Polygon({{vx - 420, s.horizon + 20}, {vx - 90, s.horizon - 190}, {vx + 90, s.horizon - 190}, {vx + 420, s.horizon + 20}});
    // Painted before the cone, which then covers the lower part, so the light seems to come out of
    // the crater.
    s.c.Glow(Shape::Ellipse({vx, s.horizon - 195}, {100, 20}), s.late ? 120.0f : 70.0f, WithAlpha(s.hour.light, 0.55f));
    // Smoke from the crater.
    for (int i = 0; i < 5; ++i)
        s.c.FillSoft(Shape::Circle({vx - 30 + 25.0f * static_cast<float>(i), s.horizon - 230 - 28.0f * static_cast<float>(i)}, 30 + 6.0f * i),
                     WithAlpha(Light(s.hour.skyTop, 0.2f), 0.5f), 10);
    s.c.Fill(cone, s.hour.far);
    for (int i = 0; i < 3; ++i) {
        const float x = vx - 50 + 40.0f * static_cast<float>(i);
        // The streams start 40 px apart just under the rim, and their lower ends shift by -30, 0
        // and 30 px, so they fan out down the slope. They end 40 px above the horizon, where the
        // near ridge, filled next, can rise in front of them.
        const Shape lava = Shape::Polygon({{x, s.horizon - 188}, {x + 10, s.horizon - 188}, {x + 30.0f * (i - 1) + 12, s.horizon - 40}, {x + 30.0f * (i - 1), s.horizon - 40}});
        s.c.Glow(lava, 10, WithAlpha(s.hour.light, 0.6f));
        s.c.Fill(lava, s.hour.light);
    }
    s.c.Fill(Ridge(s.w, s.horizon + 30, s.horizon - 20, 50, 120, 1.7f, true), s.hour.near);
    Ground(s);
    for (int i = 0; i < 5; ++i) {
        // fmod needs a divisor above zero. With the horizon at 0.28 of the height, 0.72 h - 120 is
        // positive only for canvases taller than about 167 px; at 720 it is 398.4.
        const float x = std::fmod(static_cast<float>(i) * 433.0f + 120, s.w), y = s.horizon + 60 + std::fmod(static_cast<float>(i) * 131.0f, s.h - s.horizon - 120);
        const Shape crack = Shape::Capsule({x, y}, {x + 140, y + 30}, 2.5f);
        s.c.Glow(crack, 8, WithAlpha(s.land.accent, 0.45f));
        s.c.Fill(crack, s.land.accent);
    }
    if (s.late)
        for (int i = 0; i < 40; ++i)
            s.c.Fill(Shape::Circle({std::fmod(static_cast<float>(i) * 149.0f, s.w), std::fmod(static_cast<float>(i) * 61.0f, s.horizon)}, 2), WithAlpha(s.hour.light, 0.8f));
}

void Castle(Scene& s) {
    Sky(s);
    Stars(s, 110);
    // Takes the day light of land 5 at either hour, so the disc keeps its colour when the rest of
    // the palette changes; the stars are there at both hours too.
    Sun(s, {s.w * 0.25f, s.horizon * 0.35f}, 50, WithAlpha(StyleSheet::Get().Land(5).day.light, 0.95f));
    s.c.Fill(Ridge(s.w, s.horizon + 30, s.horizon - 25, 30, 280, 0.4f, false), s.hour.far);
    // The castle: towers with pointed roofs and lit windows.
    const float cx = s.w * 0.58f;
    for (int i = 0; i < 5; ++i) {
        const float x = cx - 260 + 120.0f * static_cast<float>(i);
        // Gives heights of 200, 140, 280, 140 and 200 px, with the tallest tower in the middle.
        const float tall = (i % 2 == 0 ? 200.0f : 140.0f) + (i == 2 ? 80.0f : 0.0f);
        s.c.Fill(Shape::RoundedRect({x, s.horizon - tall, 70, tall + 10}, 0), s.hour.near);
        s.c.Fill(Shape::Polygon({{x - 10, s.horizon - tall}, {x + 35, s.horizon - tall - 70}, {x + 80, s.horizon - tall}}), s.hour.trees);
        for (int k = 0; k < 2; ++k)
            s.c.Fill(Shape::RoundedRect({x + 27, s.horizon - tall + 30 + 50.0f * k, 16, 24}, 8), WithAlpha(s.land.accent, 0.85f));
    }
    // Joins the towers and is filled after them. At 90 px it hides the lower window of the two 140
    // px towers, which lies only 36 to 60 px above the horizon.
    s.c.Fill(Shape::RoundedRect({cx - 260, s.horizon - 90, 560, 100}, 0), s.hour.near);
    // Dead trees.
    for (int i = 0; i < 8; ++i) {
        const float x = s.w * (0.05f + 0.12f * static_cast<float>(i));
        s.c.Fill(Shape::Capsule({x, s.horizon + 5}, {x + 5, s.horizon - 90}, 5), s.hour.trees);
        s.c.Fill(Shape::Capsule({x + 3, s.horizon - 50}, {x + 35, s.horizon - 85}, 3), s.hour.trees);
        s.c.Fill(Shape::Capsule({x + 4, s.horizon - 70}, {x - 25, s.horizon - 100}, 2.5f), s.hour.trees);
    }
    Ground(s);
    // Soft patches over the field, in three rows 40, 110 and 180 px below the horizon. They follow
    // Ground, which would otherwise paint over them.
    if (s.late)
        for (int i = 0; i < 6; ++i)
            s.c.FillSoft(Shape::Ellipse({s.w * (0.1f + 0.16f * i), s.horizon + 40 + 70.0f * static_cast<float>(i % 3)}, {180, 26}),
                         WithAlpha(s.land.accent, 0.14f), 24);
}

void PaintBackground(Canvas& c, int land, bool late) {
    const LandPalette& p = StyleSheet::Get().Land(land);
    // The horizon sits at 0.28 of the height, 201.6 px on a 720 px canvas; the land painters
    // measure their heights from it.
    Scene s{c, static_cast<float>(c.width()), static_cast<float>(c.height()), static_cast<float>(c.height()) * 0.28f, late ? p.late : p.day, p, late};
    switch (land) {
        case 2: Desert(s); break;
        case 3: Snowfield(s); break;
        case 4: Volcano(s); break;
        case 5: Castle(s); break;
        // Land 1 and numbers without a case of their own get the meadow.
        default: Meadow(s); break;
    }
}

// The strip in front of the field's bottom edge: tufts, stones, drifts or rubble of the land.
void PaintForeground(Canvas& c, int land, bool late) {
    const LandPalette& p = StyleSheet::Get().Land(land);
    const LandHour& hour = late ? p.late : p.day;
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const Ink ink = Ink::Of(StyleSheet::Get());
    for (int i = 0; i < 24; ++i) {
        // Steps of 97 px wrap at the width. At w = 1600 piece 16 stands at 1592 and piece 17 at
        // 89, between pieces 0 and 1 at 40 and 137, so the second lap fills gaps instead of
        // repeating places.
        const float x = std::fmod(static_cast<float>(i) * 97.0f + 40, w);
        const float size = 26 + std::fmod(static_cast<float>(i) * 13.0f, 22.0f);
        const Vec2 foot{x, h - 4};
        switch (land) {
            case 1:
                // Five blades share one foot, and their tips spread up to half of `size` to either
                // side.
                for (int k = -2; k <= 2; ++k)
                    c.Draw(Shape::Capsule(foot, {x + static_cast<float>(k) * size * 0.25f, h - size}, 3), ink.Fit(8).Toon(Shade(hour.near, 0.05f * k), 0.2f, 0.2f));
                break;
            case 3:
                // Centred on the bottom edge of the strip, so only the upper half shows, as a low
                // mound.
                c.Draw(Shape::Ellipse({x, h}, {size * 1.4f, size * 0.6f}), ink.Toon(Light(hour.ground, 0.2f), 0.15f, 0.3f));
                break;
            case 5:
                if (i % 4 == 0) {
                    // A tall rounded block joined with a square-cornered lower one gives a round
                    // top and a flat foot. One piece in four is such a stone, the others are
                    // rubble.
                    c.Draw(Shape::Union(Shape::RoundedRect({x - size * 0.35f, h - size * 1.1f, size * 0.7f, size * 1.1f}, size * 0.3f), Shape::RoundedRect({x - size * 0.35f, h - size * 0.6f, size * 0.7f, size * 0.6f}, 0)),
                           ink.Toon(p.shrine, 0.3f, 0.2f));
                } else {
                    c.Draw(Shape::Ellipse({x, h - size * 0.2f}, {size * 0.5f, size * 0.35f}), ink.Toon(hour.earth, 0.25f, 0.2f));
                }
                break;
            // Lands 2 and 4 get stones, and so does an unknown number, although PaintBackground
            // would give that one a meadow.
            default:
                c.Draw(Shape::Ellipse({x, h - size * 0.25f}, {size * 0.6f, size * 0.4f}), ink.Toon(i % 2 ? hour.earth : Shade(hour.ground, 0.2f), 0.25f, 0.25f));
                break;
        }
    }
}

}  // namespace

void BackgroundArt::Register(PainterFamilies& families) {
    families.Add("background", [](const SpriteEntry& e) -> SpriteArt {
        const int land = e.Int("land", 1);
        // Land and hour are copied into the paint function, because `e` is only a reference and
        // the painting may happen after this call. An hour other than "late" means day.
        const bool late = e.Arg("hour") == "late";
        return {SizedDef(e.Int("w", 1600), e.Int("h", 720)), [land, late](Canvas& c) { PaintBackground(c, land, late); }};
    });
    families.Add("foreground", [](const SpriteEntry& e) -> SpriteArt {
        const int land = e.Int("land", 1);
        const bool late = e.Arg("hour") == "late";
        // Same arguments as the backdrop, but 90 px high by default: PaintForeground measures from
        // the strip's own bottom edge and has no horizon.
        return {SizedDef(e.Int("w", 1600), e.Int("h", 90), {0.5f, 0}), [land, late](Canvas& c) { PaintForeground(c, land, late); }};
    });
}

}  // namespace lw::content
