/*
 * Turns catalogue entries into painted pictures for two sprite families, "effect" and
 * "projectile". Registration hands over one factory per family; a factory reads the entry's
 * arguments, resolves its colours and returns a sprite definition with a closure that paints
 * later, once it is given a canvas. Effects are looked up by kind in a shared table of lambdas,
 * while shots go through one function that branches on the kind. Both lay out their shapes as
 * fractions of the canvas size, and shapes painted later cover those painted earlier, so the order
 * of the calls within a painter is part of its look.
 */
#include "content/art/EffectArt.h"

#include <algorithm>
#include <cmath>

#include "content/art/Colors.h"
#include "content/art/Ink.h"
#include "content/art/Pictogram.h"
#include "engine/core/Log.h"

namespace lw::content {
namespace {

// The size of the picture being painted, with helpers that turn fractions into canvas coordinates.
// The origin is the top left corner and y grows downwards. Passing a helper an Area with a smaller
// h therefore moves its centre up as well as shrinking it: with {w, h * 0.9f} the point P(0.5f,
// 0.5f) lies at 0.45 of the real height.
struct Area {
    float w, h;
    Vec2 P(float x, float y) const { return {x * w, y * h}; }
    // Lengths that must be equal in both directions, such as radii and glow widths, follow the
    // shorter side, so circles stay round on a wide canvas. On 96 by 64, S(0.25f) is 16 while
    // P(0.25f, 0.25f) is (24, 16).
    float S(float k) const { return k * std::min(w, h); }
};

Area AreaOf(const Canvas& c) { return {static_cast<float>(c.width()), static_cast<float>(c.height())}; }

/// A four-pointed twinkle.
void Sparkle(Canvas& c, Vec2 at, float r, Color col) {
    // The glow goes down first so that the star stays crisp on top of it.
    c.Glow(Shape::Circle(at, r * 0.25f), r * 0.8f, WithAlpha(col, 0.6f));
    c.Fill(Shape::Star(at, r, r * 0.25f, 4), col);
}

/// A burst: glow, a jagged star and a white core.
void Burst(Canvas& c, const Area& a, Color col, int points, float spike) {
    const Vec2 at = a.P(0.5f, 0.5f);
    c.Glow(Shape::Circle(at, a.S(0.2f)), a.S(0.28f), WithAlpha(col, 0.6f));
    // `spike` is the inner radius as a share of the outer one, so a smaller value gives sharper
    // points. With 0.42 the inner radius is 0.46 * 0.42, about 0.19 of the shorter side.
    c.Fill(Shape::Star(at, a.S(0.46f), a.S(0.46f * spike), points), WithAlpha(col, 0.95f));
    // Half of the angle between two points is added to -90 degrees, which sets the tips of the
    // smaller star between those of a star that starts at -90. Eight points are 45 degrees apart,
    // so this one starts at -67.5.
    c.Fill(Shape::Star(at, a.S(0.3f), a.S(0.3f * spike), points, -90 + 180.0f / static_cast<float>(points)), Light(col, 0.5f));
    c.Fill(Shape::Circle(at, a.S(0.12f)), Color{1, 1, 1, 1});
}

/// A flat ring on the ground (seen from the side: an ellipse band).
void GroundRing(Canvas& c, const Area& a, Color col, float thickness) {
    // The band is an outer ellipse minus a smaller one. `thickness` is a fraction of the width
    // sideways and, times 1.6, of the height vertically: 0.08 leaves inner radii of 0.39 w and
    // 0.292 h. It has to stay below 0.2625, where the inner vertical radius reaches zero.
    const Shape ring = Shape::Difference(Shape::Ellipse(a.P(0.5f, 0.5f), {a.w * 0.47f, a.h * 0.42f}),
                                         Shape::Ellipse(a.P(0.5f, 0.5f), {a.w * (0.47f - thickness), a.h * (0.42f - thickness * 1.6f)}));
    c.Glow(ring, a.S(0.12f), WithAlpha(col, 0.5f));
    c.Fill(ring, col);
}

// Paints `count` tongues of flame side by side, each a round base joined to a triangle. `top` is
// the height of the tips measured from the upper edge, so a smaller value makes taller flames. The
// tips vary by up to 0.15 through a sine of the index, which gives the same uneven row on each
// painting.
void Flames(Canvas& c, const Area& a, Color col, int count, float top) {
    for (int i = 0; i < count; ++i) {
        // Spreads the flames evenly from 0.15 to 0.85 of the width; five of them stand at 0.15,
        // 0.325, 0.5, 0.675 and 0.85. The max keeps a single flame from dividing by zero and
        // leaves it at 0.15.
        const float x = 0.15f + 0.7f * static_cast<float>(i) / static_cast<float>(std::max(1, count - 1));
        const float tall = top + 0.15f * std::sin(static_cast<float>(i) * 2.3f);
        const Shape f = Shape::Union(Shape::Circle(a.P(x, 0.78f), a.w * 0.09f),
                                     Shape::Polygon({a.P(x - 0.09f, 0.78f), a.P(x, tall), a.P(x + 0.09f, 0.78f)}));
        c.Glow(f, a.S(0.08f), WithAlpha(col, 0.5f));
        // The gradient starts at this flame's own tip, so short and tall flames both run from pale
        // yellow at the tip to the full colour at the base.
        c.Fill(f, Paint::Linear(a.P(0, tall), a.P(0, 0.85f), Color{1, 0.95f, 0.55f, 1}, col));
    }
}

// Reads a colour argument in one of two forms: text starting with '#' is parsed as hex, other text
// is looked up as a UI colour name in the current style sheet. Empty text gives the fallback
// without a log line. The factories call this before painting and keep the result, so a style
// sheet changed afterwards does not recolour a closure that already exists.
Color ColorArg(const SpriteEntry& e, const std::string& key, Color fallback) {
    const std::string text = e.Arg(key);
    if (text.empty()) return fallback;
    if (text[0] != '#') return StyleSheet::Get().Ui(text);
    bool ok = false;
    const Color c = ParseHexColor(text, fallback, &ok);
    // The key joins sprite and argument, so a bad "color" and a bad "color2" on the same sprite
    // count as two separate problems.
    if (!ok) Log::WarnOnce("art", e.name + ":" + key, "sprite '" + e.name + "': '" + text + "' is not a colour");
    return c;
}

using Paint3 = std::function<void(Canvas&, const Area&, Color, Color)>;

// The look of each effect kind: (canvas, area, main colour, second colour).
const std::map<std::string, Paint3>& Effects() {
    // Built on the first call and constant from then on, so references to its entries stay valid
    // between calls. A new kind needs just another entry here; the factory finds it by its key.
    // Entries that leave a colour parameter unnamed ignore that argument of the sprite.
    static const std::map<std::string, Paint3> table = [] {
        std::map<std::string, Paint3> t;
        // Both colours are ignored: the shadow is a fixed, mostly transparent dark tone, with a
        // soft edge that scales with the height.
        t["shadow"] = [](Canvas& c, const Area& a, Color, Color) {
            c.FillSoft(Shape::Ellipse(a.P(0.5f, 0.5f), {a.w * 0.4f, a.h * 0.32f}), Color{0.05f, 0.04f, 0.08f, 0.38f}, a.h * 0.3f);
        };
        t["impact"] = [](Canvas& c, const Area& a, Color col, Color) { Burst(c, a, col, 8, 0.42f); };
        t["burst"] = [](Canvas& c, const Area& a, Color col, Color) { Burst(c, a, col, 12, 0.55f); };
        t["slash"] = [](Canvas& c, const Area& a, Color col, Color two) {
            for (int i = 0; i < 3; ++i) {
                // Moving outwards, the strokes get thinner and start and end at larger angles. The
                // first has radius 0.32, width 0.05 and runs from 210 to 330 degrees; the last has
                // radius 0.44, width 0.026 and runs from 230 to 346. The innermost is white, the
                // others take the main colour.
                const float r = a.S(0.32f + 0.06f * static_cast<float>(i));
                const Shape arc = Shape::Arc(a.P(0.42f, 0.58f), r, a.S(0.05f - 0.012f * static_cast<float>(i)), 210 + 10.0f * i, 330 + 8.0f * i);
                c.Glow(arc, a.S(0.06f), WithAlpha(two, 0.6f));
                c.Fill(arc, i == 0 ? Color{1, 1, 1, 1} : col);
            }
        };
        t["heavy"] = [](Canvas& c, const Area& a, Color col, Color two) {
            GroundRing(c, {a.w, a.h}, WithAlpha(two, 0.8f), 0.08f);
            // The reduced height lifts the centre of the burst to 0.45 of the picture, slightly
            // above the centre of the ring.
            Burst(c, {a.w, a.h * 0.9f}, col, 6, 0.35f);
            for (int i = 0; i < 5; ++i)
                c.Fill(Shape::Polygon({a.P(0.15f + 0.17f * i, 0.2f + 0.1f * static_cast<float>(i % 2)), a.P(0.2f + 0.17f * i, 0.14f), a.P(0.24f + 0.17f * i, 0.24f)}),
                       Shade(two, 0.2f));
        };
        t["shatter"] = [](Canvas& c, const Area& a, Color col, Color two) {
            c.Glow(Shape::Circle(a.P(0.5f, 0.5f), a.S(0.15f)), a.S(0.3f), WithAlpha(col, 0.5f));
            for (int i = 0; i < 7; ++i) {
                // Steps of 0.9 radians place seven shards almost evenly, since 7 * 0.9 = 6.3 is
                // close to a full turn of 6.283. Changing the count without the step leaves a gap
                // or an overlap.
                const float ang = static_cast<float>(i) * 0.9f;
                const Vec2 at{a.w * 0.5f + std::cos(ang) * a.S(0.3f), a.h * 0.5f + std::sin(ang) * a.S(0.3f)};
                // Three sizes repeat: 0.09, 0.12 and 0.15. The shard is built with its long tip
                // upwards, while angle 0 lies to the right of the centre, hence the extra 90
                // degrees in its rotation; 57.3 converts radians to degrees.
                const float s = a.S(0.09f + 0.03f * static_cast<float>(i % 3));
                // Each shard points away from the centre, as if blown out of it.
                c.Draw(Shape::Polygon({{at.x, at.y - s * 1.4f}, {at.x + s * 0.5f, at.y}, {at.x, at.y + s}, {at.x - s * 0.5f, at.y}}).Rotated(ang * 57.3f + 90, at),
                       Ink{Shade(two, 0.4f), 1.5f}.Toon(Light(col, 0.4f), 0.15f, 0.6f));
            }
        };
        t["dust"] = [](Canvas& c, const Area& a, Color col, Color two) {
            for (int i = 0; i < 6; ++i) {
                // The puffs run from 0.2 to 0.8 of the width, and the sine moves them up to 0.12
                // above or below 0.55 so that they do not form a straight row.
                const Vec2 at = a.P(0.2f + 0.12f * i, 0.55f + 0.12f * std::sin(static_cast<float>(i) * 2.1f));
                c.Draw(Shape::Circle(at, a.S(0.14f + 0.03f * static_cast<float>(i % 2))), Ink{Shade(col, 0.35f), 2}.Toon(WithAlpha(col, 0.85f), 0.2f, 0.3f));
            }
            for (int i = 0; i < 4; ++i) c.Fill(Shape::Circle(a.P(0.2f + 0.2f * i, 0.25f + 0.05f * static_cast<float>(i % 2)), a.S(0.04f)), two);
        };
        t["roots"] = [](Canvas& c, const Area& a, Color col, Color two) {
            for (int i = 0; i < 5; ++i) {
                const float x = 0.15f + 0.17f * static_cast<float>(i);
                // Tips alternate between 0.12 and 0.37 of the height. The ellipse below is placed
                // relative to `top`, so it follows its root when the heights change.
                const float top = 0.12f + 0.25f * static_cast<float>(i % 2);
                c.Draw(Shape::Polygon({a.P(x - 0.07f, 0.95f), a.P(x + 0.02f, top), a.P(x + 0.07f, 0.95f)}), Ink{Shade(col, 0.5f), 2}.Toon(col, 0.25f, 0.3f));
                c.Fill(Shape::Ellipse(a.P(x + 0.04f, top + 0.2f), {a.w * 0.05f, a.h * 0.03f}), two);
            }
        };
        t["ring_rise"] = [](Canvas& c, const Area& a, Color col, Color two) {
            GroundRing(c, a, col, 0.06f);
            // The sparkles alternate between 0.25 and 0.55 of the height and are painted after the
            // ring, so they lie over it.
            for (int i = 0; i < 4; ++i) Sparkle(c, a.P(0.2f + 0.2f * i, 0.25f + 0.3f * static_cast<float>(i % 2)), a.S(0.14f), two);
        };
        t["star_burst"] = [](Canvas& c, const Area& a, Color col, Color two) {
            const Vec2 at = a.P(0.5f, 0.5f);
            for (int i = 0; i < 12; ++i) {
                // Twelve rays at 30 degree steps; 0.0174533 converts degrees to radians. They
                // start at 0.12 from the centre instead of in it, and the sparkle painted last
                // fills that gap.
                const float ang = static_cast<float>(i) * 30 * 0.0174533f;
                c.Fill(Shape::Capsule({at.x + std::cos(ang) * a.S(0.12f), at.y + std::sin(ang) * a.S(0.12f)},
                                      {at.x + std::cos(ang) * a.S(0.46f), at.y + std::sin(ang) * a.S(0.46f)}, a.S(0.025f)),
                       WithAlpha(col, 0.85f));
            }
            Sparkle(c, at, a.S(0.3f), two);
        };
        t["sparkle_ring"] = [](Canvas& c, const Area& a, Color col, Color two) {
            c.Stroke(Shape::Circle(a.P(0.5f, 0.5f), a.S(0.36f)), a.S(0.05f), WithAlpha(col, 0.8f));
            for (int i = 0; i < 6; ++i) {
                const float ang = static_cast<float>(i) * 60 * 0.0174533f;
                // Uses the same 0.36 radius as the stroked circle, so the sparkles sit on the
                // line. Change both together.
                Sparkle(c, {a.w * 0.5f + std::cos(ang) * a.S(0.36f), a.h * 0.5f + std::sin(ang) * a.S(0.36f)}, a.S(0.1f), two);
            }
        };
        t["ice_cluster"] = [](Canvas& c, const Area& a, Color col, Color two) {
            for (int i = 0; i < 6; ++i) {
                const float x = 0.12f + 0.15f * static_cast<float>(i);
                // 7 leaves a remainder of 1 when divided by 3, so the crystal tops cycle through
                // 0.1, 0.25 and 0.4 of the height.
                const float top = 0.1f + 0.3f * static_cast<float>((i * 7) % 3) / 2.0f;
                c.Draw(Shape::Polygon({a.P(x - 0.08f, 0.95f), a.P(x - 0.02f, top), a.P(x + 0.03f, top + 0.05f), a.P(x + 0.08f, 0.95f)}),
                       Ink{Shade(two, 0.3f), 2}.Toon(WithAlpha(Light(col, 0.3f), 0.9f), 0.15f, 0.6f));
            }
        };
        t["ice_patch"] = [](Canvas& c, const Area& a, Color col, Color two) {
            const Shape patch = Shape::Ellipse(a.P(0.5f, 0.55f), {a.w * 0.47f, a.h * 0.4f});
            c.Draw(patch, Ink{Shade(two, 0.3f), 2}.Toon(WithAlpha(col, 0.75f), 0.1f, 0.5f));
            for (int i = 0; i < 5; ++i)
                c.Fill(Shape::Polygon({a.P(0.15f + 0.17f * i, 0.6f), a.P(0.19f + 0.17f * i, 0.15f + 0.12f * static_cast<float>(i % 2)), a.P(0.24f + 0.17f * i, 0.6f)}),
                       Light(col, 0.5f));
        };
        t["swirl"] = [](Canvas& c, const Area& a, Color col, Color two) {
            // Flat on the ground: three arcs of an ellipse, each its own width.
            for (int i = 0; i < 3; ++i) {
                // Scales the three ellipses to 0.55, 0.75 and 0.95 of full size, nested around one
                // centre.
                const float k = 0.55f + 0.2f * static_cast<float>(i);
                // The band's thickness depends on the height alone, 0.14 h sideways and 0.1 h
                // vertically, so it is the same for all three scales. For the smallest, the inner
                // ellipse keeps a positive width as long as the picture is wider than about 0.54
                // of its height.
                const Shape band = Shape::Difference(Shape::Ellipse(a.P(0.5f, 0.5f), {a.w * 0.47f * k, a.h * 0.45f * k}),
                                                     Shape::Ellipse(a.P(0.5f, 0.5f), {a.w * 0.47f * k - a.h * 0.14f, a.h * 0.45f * k - a.h * 0.1f}));
                // Cuts the closed band open: odd bands keep the left 60 percent of the picture,
                // even ones the right 60 percent. The alternating sides make the nested bands read
                // as a spiral.
                const Shape arc = Shape::Intersection(band, Shape::RoundedRect(i % 2 ? Rect{0, 0, a.w * 0.6f, a.h} : Rect{a.w * 0.4f, 0, a.w * 0.6f, a.h}, 0));
                c.Glow(arc, a.h * 0.12f, WithAlpha(col, 0.5f));
                c.Fill(arc, i % 2 ? two : col);
            }
        };
        t["crosses"] = [](Canvas& c, const Area& a, Color col, Color two) {
            for (Vec2 at : {Vec2{0.5f, 0.45f}, Vec2{0.22f, 0.7f}, Vec2{0.78f, 0.65f}}) {
                // The exact comparison works because 0.5f is the very literal used in the list
                // above. Moving the middle cross means changing this test too, or it shrinks to
                // the small size.
                const float s = at.x == 0.5f ? 0.2f : 0.12f;
                // Two bars, each 2 * s long and 0.6 * s thick, are merged before drawing so that
                // the outline follows the whole cross and does not run through its middle. Their
                // sides scale with w and h separately, so the arms are equal just on a square
                // canvas.
                const Shape cross = Shape::Union(Shape::RoundedRect({a.w * (at.x - s * 0.3f), a.h * (at.y - s), a.w * s * 0.6f, a.h * s * 2}, a.S(0.03f)),
                                                 Shape::RoundedRect({a.w * (at.x - s), a.h * (at.y - s * 0.3f), a.w * s * 2, a.h * s * 0.6f}, a.S(0.03f)));
                c.Glow(cross, a.S(0.06f), WithAlpha(col, 0.6f));
                c.Draw(cross, Ink{Shade(col, 0.45f), 2}.Toon(col, 0.15f, 0.5f));
            }
            Sparkle(c, a.P(0.7f, 0.2f), a.S(0.1f), two);
        };
        t["arrows_up"] = [](Canvas& c, const Area& a, Color col, Color) {
            const Ink ink{Shade(col, 0.5f), 2};
            Pictogram::Draw(c, "arrow_up", {a.w * 0.3f, a.h * 0.05f, a.w * 0.4f, a.h * 0.55f}, col, ink);
            Pictogram::Draw(c, "arrow_up", {a.w * 0.05f, a.h * 0.4f, a.w * 0.3f, a.h * 0.45f}, col, ink);
            Pictogram::Draw(c, "arrow_up", {a.w * 0.65f, a.h * 0.42f, a.w * 0.3f, a.h * 0.45f}, col, ink);
        };
        t["dome"] = [](Canvas& c, const Area& a, Color col, Color two) {
            const Shape dome = Shape::Ellipse(a.P(0.5f, 0.55f), {a.w * 0.45f, a.h * 0.45f});
            // Almost clear in the middle and denser towards the rim, so whatever stands behind the
            // dome remains visible.
            c.Fill(dome, Paint::Radial(a.P(0.5f, 0.55f), a.S(0.45f), {{0, WithAlpha(col, 0.05f)}, {0.75f, WithAlpha(col, 0.25f)}, {1, WithAlpha(col, 0.7f)}}));
            c.Stroke(dome, a.S(0.03f), WithAlpha(two, 0.9f));
            Sparkle(c, a.P(0.3f, 0.3f), a.S(0.1f), Color{1, 1, 1, 1});
        };
        t["shockwave"] = [](Canvas& c, const Area& a, Color col, Color two) {
            GroundRing(c, a, col, 0.07f);
            // Has the same outer edge as the first ring but a thinner band, so the second colour
            // tints just the outer part of it.
            GroundRing(c, {a.w, a.h}, WithAlpha(two, 0.5f), 0.03f);
        };
        t["explosion"] = [](Canvas& c, const Area& a, Color col, Color two) {
            for (int i = 0; i < 7; ++i) {
                const float ang = static_cast<float>(i) * 0.9f;
                // The ring of balls is flatter than it is wide, 0.16 against 0.2, and is centred
                // at 0.55 of the height. The burst painted afterwards covers its middle.
                const Vec2 at{a.w * 0.5f + std::cos(ang) * a.S(0.2f), a.h * 0.55f + std::sin(ang) * a.S(0.16f)};
                c.Draw(Shape::Circle(at, a.S(0.17f)), Ink{Shade(two, 0.4f), 2}.Toon(i % 2 ? col : two, 0.25f, 0.35f));
            }
            Burst(c, {a.w, a.h}, Light(col, 0.3f), 8, 0.5f);
        };
        t["bomb"] = [](Canvas& c, const Area& a, Color col, Color) {
            Pictogram::Draw(c, "ball", {0, 0, a.w, a.h}, col, Ink{Color{0.1f, 0.09f, 0.12f, 1}, 2.5f});
        };
        t["crows"] = [](Canvas& c, const Area& a, Color col, Color) {
            const Ink ink{Color{0.1f, 0.08f, 0.12f, 1}, 2};
            for (int i = 0; i < 6; ++i) {
                // The remainder runs 0, 2, 1, so neighbouring birds sit in different rows at 0.1,
                // 0.6 and 0.35 of the height. The lowest row ends exactly at the bottom edge, 0.6
                // + 0.4.
                const float x = 0.05f + 0.15f * static_cast<float>(i), y = 0.1f + 0.25f * static_cast<float>((i * 5) % 3);
                Pictogram::Draw(c, "crow", {a.w * x, a.h * y, a.w * 0.3f, a.h * 0.4f}, i % 2 ? col : Shade(col, 0.2f), ink);
            }
        };
        t["splash"] = [](Canvas& c, const Area& a, Color col, Color two) {
            for (int i = 0; i < 8; ++i) {
                const float ang = static_cast<float>(i) * 45 * 0.0174533f;
                const Vec2 at{a.w * 0.5f + std::cos(ang) * a.S(0.32f), a.h * 0.5f + std::sin(ang) * a.S(0.32f)};
                c.Fill(Shape::Circle(at, a.S(0.07f)), i % 2 ? col : two);
            }
            // The middle blob has radius 0.2 and the drops begin at 0.32 - 0.07 = 0.25, so this
            // glow is what fills the gap between them.
            c.Glow(Shape::Circle(a.P(0.5f, 0.5f), a.S(0.18f)), a.S(0.2f), WithAlpha(col, 0.6f));
            c.Fill(Shape::Circle(a.P(0.5f, 0.5f), a.S(0.2f)), Light(col, 0.3f));
        };
        t["notes"] = [](Canvas& c, const Area& a, Color col, Color two) {
            const Ink ink{Shade(col, 0.5f), 2};
            Pictogram::Draw(c, "note", {a.w * 0.05f, a.h * 0.3f, a.w * 0.45f, a.h * 0.6f}, col, ink);
            Pictogram::Draw(c, "note", {a.w * 0.5f, a.h * 0.05f, a.w * 0.4f, a.h * 0.55f}, two, ink);
            Sparkle(c, a.P(0.75f, 0.75f), a.S(0.12f), Color{1, 1, 1, 1});
        };
        t["fire"] = [](Canvas& c, const Area& a, Color col, Color) { Flames(c, a, col, 5, 0.12f); };
        t["sword_strike"] = [](Canvas& c, const Area& a, Color col, Color two) {
            // The point faces down: the blade is widest at the upper edge and ends at 0.98 of the
            // height. The bar painted last crosses it near the top.
            const Shape blade = Shape::Polygon({a.P(0.35f, 0.05f), a.P(0.65f, 0.05f), a.P(0.62f, 0.78f), a.P(0.5f, 0.98f), a.P(0.38f, 0.78f)});
            c.Glow(blade, a.S(0.3f), WithAlpha(col, 0.6f));
            c.Draw(blade, Ink{Shade(col, 0.5f), 2}.Toon(Paint::Linear(a.P(0, 0), a.P(0, 1), WithAlpha(Light(col, 0.7f), 0.9f), WithAlpha(col, 0.9f)), 0.15f, 0.5f));
            c.Draw(Shape::RoundedRect({a.w * 0.12f, a.h * 0.08f, a.w * 0.76f, a.h * 0.05f}, 2), Ink{Shade(two, 0.5f), 2}.Flat(two));
        };
        t["aura"] = [](Canvas& c, const Area& a, Color col, Color two) {
            // The gradient reaches zero alpha at 0.46 of the width, the same as the horizontal
            // radius of the ellipse, so the sides fade out without a hard edge. Keep the two
            // numbers equal.
            c.Fill(Shape::Ellipse(a.P(0.5f, 0.5f), {a.w * 0.46f, a.h * 0.4f}),
                   Paint::Radial(a.P(0.5f, 0.5f), a.w * 0.46f, {{0, WithAlpha(col, 0.45f)}, {0.7f, WithAlpha(col, 0.25f)}, {1, WithAlpha(col, 0)}}));
            c.Stroke(Shape::Ellipse(a.P(0.5f, 0.5f), {a.w * 0.4f, a.h * 0.32f}), 2.5f, WithAlpha(two, 0.9f));
        };
        t["lightning"] = [](Canvas& c, const Area& a, Color col, Color two) {
            std::vector<Vec2> bolt;
            // Eight points from the top edge to the bottom one, swinging to 0.64 at odd steps and
            // 0.4 at even ones. The factor of 0 for the first and last point brings both ends back
            // to the middle, x = 0.5.
            for (int i = 0; i <= 7; ++i) bolt.push_back(a.P(0.5f + (i % 2 ? 0.14f : -0.1f) * (i == 0 || i == 7 ? 0 : 1), static_cast<float>(i) / 7.0f));
            for (std::size_t i = 0; i + 1 < bolt.size(); ++i) {
                const Shape seg = Shape::Capsule(bolt[i], bolt[i + 1], a.w * 0.045f);
                c.Glow(seg, a.w * 0.2f, WithAlpha(col, 0.45f));
                c.Fill(seg, Color{1, 1, 1, 1});
            }
            GroundRing(c, {a.w, a.h * 0.3f}, WithAlpha(two, 0.8f), 0.1f);
        };
        t["meteor"] = [](Canvas& c, const Area& a, Color col, Color two) {
            // The flames come first so that the rock hides their lower middle part.
            Flames(c, a, col, 6, 0.35f);
            c.Draw(Shape::Circle(a.P(0.5f, 0.62f), a.S(0.2f)), Ink{Color{0.15f, 0.1f, 0.1f, 1}, 3}.Toon(two, 0.3f, 0.3f));
            c.Fill(Shape::Capsule(a.P(0.4f, 0.58f), a.P(0.58f, 0.7f), 2), col);
        };
        t["blizzard"] = [](Canvas& c, const Area& a, Color col, Color two) {
            const Ink ink{Shade(two, 0.4f), 2.5f};
            // The three circles are merged into one shape so that the outline runs around the
            // cloud as a whole. The flakes below take both sides from S, which keeps them square
            // on a canvas of different proportions.
            c.Draw(Shape::Union(Shape::Union(Shape::Circle(a.P(0.3f, 0.25f), a.S(0.18f)), Shape::Circle(a.P(0.55f, 0.2f), a.S(0.22f))),
                                Shape::Circle(a.P(0.75f, 0.28f), a.S(0.16f))),
                   ink.Toon(Color{0.92f, 0.96f, 1, 1}, 0.2f, 0.4f));
            for (int i = 0; i < 6; ++i)
                Pictogram::Draw(c, "snowflake", {a.w * (0.1f + 0.14f * i), a.h * (0.45f + 0.12f * static_cast<float>(i % 3)), a.S(0.2f), a.S(0.2f)}, col, ink);
        };
        t["orb_wave"] = [](Canvas& c, const Area& a, Color col, Color two) {
            c.Glow(Shape::Circle(a.P(0.55f, 0.5f), a.S(0.3f)), a.S(0.2f), WithAlpha(col, 0.6f));
            // The centre of the gradient is shifted up and to the left of the circle's own centre,
            // which makes the flat disc look like a lit ball.
            c.Fill(Shape::Circle(a.P(0.55f, 0.5f), a.S(0.32f)), Paint::Radial(a.P(0.5f, 0.45f), a.S(0.32f), Color{1, 1, 1, 1}, col));
            c.Fill(Shape::Polygon({a.P(0.05f, 0.3f), a.P(0.4f, 0.4f), a.P(0.4f, 0.6f), a.P(0.05f, 0.7f)}), WithAlpha(two, 0.6f));
        };
        t["pillar"] = [](Canvas& c, const Area& a, Color col, Color two) {
            // The corner radius is half of the 0.4 w width, which turns both ends into half
            // circles. The gradient runs across the pillar, bright in the middle, to make it look
            // round.
            const Shape p = Shape::RoundedRect({a.w * 0.3f, 0, a.w * 0.4f, a.h}, a.w * 0.2f);
            c.Glow(p, a.w * 0.25f, WithAlpha(col, 0.5f));
            c.Fill(p, Paint::Linear(a.P(0.3f, 0), a.P(0.7f, 0), {{0, col}, {0.5f, Light(two, 0.6f)}, {1, col}}));
        };
        t["cloud"] = [](Canvas& c, const Area& a, Color col, Color two) {
            // A bank of cloud as tall as the screen: puffs along one edge, solid behind them.
            const Ink ink{Shade(two, 0.25f), 2.5f};
            // The solid part reaches 0.78 of the width, where the puffs are centred, alternating
            // with 0.84. Joining them one by one into `bank` gives a single outline along the
            // edge. The puffs face right; an entry asks for the opposite side with "mirror".
            Shape bank = Shape::RoundedRect({0, 0, a.w * 0.78f, a.h}, 0);
            for (int i = 0; i < 7; ++i)
                bank = Shape::Union(bank, Shape::Circle(a.P(0.78f + 0.06f * static_cast<float>(i % 2), 0.07f + 0.145f * static_cast<float>(i)), a.S(0.2f)));
            c.Draw(bank, ink.Toon(Paint::Linear(a.P(0, 0), a.P(0, 1), col, two), 0.12f, 0.3f));
        };
        return t;
    }();
    return table;
}

// Shots: a bright core, a short trail behind it (left of the core for shots that fly right).
void Projectile(Canvas& c, const std::string& kind, Color col, Color two, bool flipped) {
    const Area a = AreaOf(c);
    const Ink ink{Color{0.11f, 0.1f, 0.14f, 1}, 2};
    const Vec2 core = a.P(0.72f, 0.5f);
    // Sizes come from the height alone, so a wider canvas lengthens the trail without swelling the
    // shot. At the default 64 by 28 the core lies at about (46, 14) with r = 8.4.
    const float r = a.h * 0.3f;
    auto trail = [&](float width) {
        // A triangle that widens from a point at the left edge to `width` times r above and below
        // the core, fading in from clear to 0.75 alpha. The branches call it first so that the
        // body covers its blunt end.
        c.Fill(Shape::Polygon({a.P(0.02f, 0.5f), {core.x, core.y - r * width}, {core.x, core.y + r * width}}),
               Paint::Linear(a.P(0.02f, 0.5f), core, WithAlpha(col, 0), WithAlpha(col, 0.75f)));
    };
    if (kind == "arrow" || kind == "bone") {
        trail(0.5f);
        c.Draw(Shape::Capsule(a.P(0.2f, 0.5f), a.P(0.8f, 0.5f), a.h * 0.06f), ink.Flat(kind == "bone" ? two : Color{0.6f, 0.42f, 0.25f, 1}));
        c.Draw(Shape::Polygon({a.P(0.76f, 0.22f), a.P(0.98f, 0.5f), a.P(0.76f, 0.78f)}), ink.Toon(col, 0.1f, 0.6f));
        c.Draw(Shape::Polygon({a.P(0.18f, 0.5f), a.P(0.08f, 0.2f), a.P(0.3f, 0.5f), a.P(0.08f, 0.8f)}), ink.Flat(two));
    } else if (kind == "ball" || kind == "rock" || kind == "lob") {
        trail(0.7f);
        c.Draw(Shape::Circle(core, r * 1.1f), ink.Toon(col, 0.3f, 0.45f));
        // A lobbed shot is the same ball with a small warm glow at its upper right.
        if (kind == "lob") c.Glow(Shape::Circle({core.x + r * 0.5f, core.y - r}, 1.5f), r * 0.6f, Color{1, 0.8f, 0.3f, 0.9f});
    } else if (kind == "bubble") {
        trail(0.5f);
        // The body is partly transparent, so the end of the trail shows through it; the white spot
        // added next is the highlight.
        c.Draw(Shape::Circle(core, r * 1.15f), Ink{Shade(col, 0.4f), 2}.Toon(WithAlpha(col, 0.6f), 0.1f, 0.7f));
        c.Fill(Shape::Circle({core.x - r * 0.35f, core.y - r * 0.4f}, r * 0.25f), Color{1, 1, 1, 0.9f});
    } else if (kind == "crow") {
        trail(0.4f);
        Pictogram::Draw(c, "crow", {a.w * 0.35f, 0, a.w * 0.65f, a.h}, col, ink);
    } else if (kind == "note") {
        trail(0.5f);
        c.Glow(Shape::Circle(core, r * 0.6f), r * 0.5f, WithAlpha(two, 0.6f));
        Pictogram::Draw(c, "note", {a.w * 0.5f, 0, a.w * 0.45f, a.h}, col, ink);
    } else if (kind == "spike") {
        trail(0.45f);
        // The last point lies further right than the two back corners, which cuts a notch into the
        // rear of the spike.
        c.Draw(Shape::Polygon({a.P(0.35f, 0.3f), a.P(0.98f, 0.5f), a.P(0.35f, 0.7f), a.P(0.45f, 0.5f)}), Ink{Shade(col, 0.45f), 2}.Toon(col, 0.1f, 0.6f));
    } else {
        // Energy shots: fire, bolts, light, slugs, venom, orbs.
        const float len = kind == "slug" || kind == "light" || kind == "shot" ? 0.35f : 0;
        trail(kind == "slug" || kind == "shot" ? 0.35f : 0.7f);
        const Shape body = len > 0 ? Shape::Capsule({core.x - a.w * len, core.y}, {core.x + r * 0.5f, core.y}, r * 0.6f) : Shape::Circle(core, r);
        c.Glow(body, r * 0.8f, WithAlpha(col, 0.7f));
        c.Fill(body, Paint::Radial(core, r * 1.2f, Light(two, 0.7f), col));
        // A white core that repeats the chosen body shape at a smaller size, so it has to use the
        // same test on `len` as the body.
        c.Fill(len > 0 ? Shape::Capsule({core.x - a.w * len * 0.8f, core.y}, {core.x + r * 0.3f, core.y}, r * 0.25f) : Shape::Circle(core, r * 0.4f),
               Color{1, 1, 1, 0.95f});
    }
    // Must stay last: the branches paint for flight to the right, and this turns the finished
    // picture around, highlights included.
    if (flipped) c.FlipHorizontal();
}

}  // namespace

// Adds both factories to `families`. Arguments are read and kinds checked when a factory runs; the
// closures it returns hold copies of what they need, so they do not depend on the entry still
// existing when they paint.
void EffectArt::Register(PainterFamilies& families) {
    families.Add("effect", [](const SpriteEntry& e) -> SpriteArt {
        // Without a "kind" argument the sprite's own name is used, so an entry named "impact"
        // needs no further setting.
        const std::string kind = e.Arg("kind", e.name);
        const auto& table = Effects();
        auto it = table.find(kind);
        if (it == table.end()) {
            Log::Warn("art", "sprite '" + e.name + "': no effect kind '" + kind + "'");
            // An unknown kind still yields a definition with the requested size, but nothing in
            // place of the painter, so users of the result must cope with an empty one.
            return {SizedDef(e.Int("w", 64), e.Int("h", 64)), {}};
        }
        const Color col = ColorArg(e, "color", {1, 0.85f, 0.4f, 1}), two = ColorArg(e, "color2", Color{1, 1, 1, 1});
        const Paint3& paint = it->second;
        // A pair of pictures facing each other (the two scene-change clouds) share one painter.
        const bool mirror = e.Int("mirror", 0) != 0;
        // Big soft pictures (the scene-change clouds) are painted at a fraction of their size and
        // drawn scaled up: the look survives and the painting costs a quarter.
        const float scale = std::clamp(e.Number("scale", 1), 0.25f, 1.0f);
        // Fractions of a pixel are cut off: 97 at scale 0.5 becomes 48. The clamp above means a
        // scale can shrink the canvas to a quarter of each side at most and never enlarge it.
        // Widths written as plain numbers, such as the 2.5f stroke of "aura", do not shrink along
        // and look thicker on a scaled picture.
        SpriteDef def = SizedDef(static_cast<int>(static_cast<float>(e.Int("w", 96)) * scale), static_cast<int>(static_cast<float>(e.Int("h", 96)) * scale));
        // Lowering the density by the same factor keeps the size in the world: 256 pixels at
        // density d and 128 at d / 2 cover the same number of units.
        def.pixelsPerUnit *= scale;
        // `paint` is a reference into the table, but capturing it by value copies the function
        // itself into the closure.
        return {def, [paint, col, two, mirror](Canvas& c) {
                    paint(c, AreaOf(c), col, two);
                    if (mirror) c.FlipHorizontal();
                }};
    });
    families.Add("projectile", [](const SpriteEntry& e) -> SpriteArt {
        // "orb" has no branch of its own in Projectile; it reaches the last one and becomes a
        // round energy shot.
        const std::string kind = e.Arg("kind", "orb");
        const Color col = ColorArg(e, "color", {1, 0.8f, 0.3f, 1}), two = ColorArg(e, "color2", Color{1, 1, 1, 1});
        // Enemy shots fly left: their trail is on the right.
        const bool flipped = e.Arg("dir") == "left";
        return {SizedDef(e.Int("w", 64), e.Int("h", 28)), [kind, col, two, flipped](Canvas& c) { Projectile(c, kind, col, two, flipped); }};
    });
}

}  // namespace lw::content
