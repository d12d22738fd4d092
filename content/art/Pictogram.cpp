/*
 * Draws small symbols by name (arrows, weapons, coins, a gear, a lock) into any box of a canvas,
 * in the caller's colour and ink. Pictogram::Draw looks the name up in a table of painters that is
 * built on first use and shared afterwards, then wraps the box in a Frame and hands it over. The
 * painters place their points in fractions of that box, so a symbol fits any size. Later calls
 * paint over earlier ones, so the order of the lines inside a painter matters.
 */
#include "content/art/Pictogram.h"

#include <cmath>
#include <functional>
#include <map>

#include "content/art/Colors.h"

namespace lw::content {
namespace {

// A box: P(x, y) maps 0..1 of the box (y down) to canvas pixels; S(k) is k of its smaller side.
struct Frame {
    Rect box;
    // Nothing is clamped, so fractions outside 0..1 land outside the box. In a box at (10, 20) of
    // 60 x 40, P(0.5, 0.5) is (40, 40).
    Vec2 P(float x, float y) const { return {box.x + x * box.width, box.y + y * box.height}; }
    // Taking the smaller side keeps circles round in an oblong box, where positions stretch but
    // radii don't: in 60 x 40, S(0.1) is 4.
    float S(float k) const { return k * std::min(box.width, box.height); }
};

using Painter = std::function<void(Canvas&, const Frame&, Color, const Ink&)>;

// Two lobes over a kite that comes to a point at 0.9. The lobes' centres are 0.36 apart with radii
// of 0.22, so they overlap, and the kite's top corner at 0.3 fills the middle below their dip.
Shape Heart(const Frame& f) {
    return Shape::Union(Shape::Union(Shape::Circle(f.P(0.32f, 0.36f), f.S(0.22f)), Shape::Circle(f.P(0.68f, 0.36f), f.S(0.22f))),
                        Shape::Polygon({f.P(0.12f, 0.45f), f.P(0.5f, 0.9f), f.P(0.88f, 0.45f), f.P(0.5f, 0.3f)}));
}

// Works in canvas pixels, unlike the other shape helpers, so callers convert with P and S first.
// The head is as long as it is wide, 3.2 times the thickness; from and to must be further apart
// than that, or the shaft runs backwards.
Shape Arrow(Vec2 from, Vec2 to, float thick) {
    const Vec2 d = to - from;
    const float len = d.Length();
    // Two equal points would divide by zero; the arrow then points right.
    const Vec2 u = len > 0 ? d * (1 / len) : Vec2{1, 0};
    const Vec2 n{-u.y, u.x};
    const Vec2 base = to - u * (thick * 3.2f);
    return Shape::Union(Shape::Capsule(from, base, thick * 0.5f),
                        Shape::Polygon({to, base + n * (thick * 1.6f), base - n * (thick * 1.6f)}));
}

// The position is in box fractions and s scales the whole flame. The round base is as wide as the
// tongues' foot, 0.2 s to each side, and the left tongue (0.4 s above cy) stands higher than the
// right one (0.32 s).
Shape Flame(const Frame& f, float cx, float cy, float s) {
    return Shape::Union(Shape::Circle(f.P(cx, cy + 0.12f * s), f.S(0.2f * s)),
                        Shape::Polygon({f.P(cx - 0.2f * s, cy + 0.1f * s), f.P(cx - 0.05f * s, cy - 0.4f * s), f.P(cx + 0.05f * s, cy - 0.15f * s),
                                        f.P(cx + 0.15f * s, cy - 0.32f * s), f.P(cx + 0.2f * s, cy + 0.1f * s)}));
}

Shape Note(const Frame& f, float x, float y, float s) {
    return Shape::Union(Shape::Ellipse(f.P(x, y), {f.S(0.1f * s), f.S(0.075f * s)}),
                        Shape::Union(Shape::Capsule(f.P(x + 0.08f * s, y), f.P(x + 0.08f * s, y - 0.42f * s), f.S(0.025f * s)),
                                     Shape::Capsule(f.P(x + 0.08f * s, y - 0.42f * s), f.P(x + 0.2f * s, y - 0.3f * s), f.S(0.03f * s))));
}

const std::map<std::string, Painter>& Table() {
    // Built on the first call and const from then on; each later call gets the same map. A new
    // symbol needs just one more entry here.
    static const std::map<std::string, Painter> table = [] {
        std::map<std::string, Painter> t;
        t["play"] = [](Canvas& c, const Frame& f, Color col, const Ink& ink) {
            c.Draw(Shape::Polygon({f.P(0.28f, 0.15f), f.P(0.85f, 0.5f), f.P(0.28f, 0.85f)}), ink.Toon(col));
        };
        t["pause"] = [](Canvas& c, const Frame& f, Color col, const Ink& ink) {
            // The bars cover 0.24 to 0.42 and 0.58 to 0.76, the same distance from both sides.
            // RoundedRect wants canvas pixels, so the corner goes through P and the size is scaled
            // by the box's sides; the symbols below build their boxes the same way.
            for (float x : {0.24f, 0.58f}) c.Draw(Shape::RoundedRect({f.P(x, 0.18f).x, f.P(0, 0.18f).y, f.box.width * 0.18f, f.box.height * 0.64f}, f.S(0.05f)), ink.Toon(col));
        };
        t["close"] = [](Canvas& c, const Frame& f, Color col, const Ink& ink) {
            // Joined before drawing, so the outline runs round the whole cross and doesn't cut
            // through its middle.
            c.Draw(Shape::Union(Shape::Capsule(f.P(0.22f, 0.22f), f.P(0.78f, 0.78f), f.S(0.1f)), Shape::Capsule(f.P(0.78f, 0.22f), f.P(0.22f, 0.78f), f.S(0.1f))),
                   ink.Toon(col));
        };
        t["back"] = [](Canvas& c, const Frame& f, Color col, const Ink& ink) {
            // The arrow is 0.73 long and its head takes 0.64 of that in a square box, so a much
            // thicker one would have no shaft left.
            c.Draw(Arrow(f.P(0.85f, 0.5f), f.P(0.12f, 0.5f), f.S(0.2f)), ink.Toon(col));
        };
        t["next"] = [](Canvas& c, const Frame& f, Color col, const Ink& ink) {
            // The fourth point, at 0.42, notches the back edge and makes a chevron of the
            // triangle.
            c.Draw(Shape::Polygon({f.P(0.3f, 0.12f), f.P(0.8f, 0.5f), f.P(0.3f, 0.88f), f.P(0.42f, 0.5f)}), ink.Toon(col));
        };
        t["prev"] = [](Canvas& c, const Frame& f, Color col, const Ink& ink) {
            // The mirror image of "next", each x replaced by 1 - x (0.42 becomes 0.58); change the
            // two together.
            c.Draw(Shape::Polygon({f.P(0.7f, 0.12f), f.P(0.2f, 0.5f), f.P(0.7f, 0.88f), f.P(0.58f, 0.5f)}), ink.Toon(col));
        };
        t["speed"] = [](Canvas& c, const Frame& f, Color col, const Ink& ink) {
            c.Draw(Shape::Polygon({f.P(0.3f, 0.15f), f.P(0.75f, 0.5f), f.P(0.3f, 0.85f)}), ink.Toon(col));
        };
        t["speed2"] = [](Canvas& c, const Frame& f, Color col, const Ink& ink) {
            // The triangles are drawn one by one and overlap a little: the first ends at 0.54, the
            // second starts at 0.47 and lies on top with its own outline.
            for (float x : {0.12f, 0.47f}) c.Draw(Shape::Polygon({f.P(x, 0.18f), f.P(x + 0.42f, 0.5f), f.P(x, 0.82f)}), ink.Toon(col));
        };
        t["restart"] = [](Canvas& c, const Frame& f, Color col, const Ink& ink) {
            // The arc's end angle goes past 360 to stay above its start: 320 to 600 is a sweep of
            // 280 degrees, leaving a gap of 80 between 240 and 320. The arrowhead covers the end
            // at 320.
            c.Draw(Shape::Union(Shape::Arc(f.P(0.5f, 0.52f), f.S(0.3f), f.S(0.14f), 320, 600),
                                Shape::Polygon({f.P(0.62f, 0.12f), f.P(0.92f, 0.3f), f.P(0.62f, 0.45f)})),
                   ink.Toon(col));
        };
        t["home"] = [](Canvas& c, const Frame& f, Color col, const Ink& ink) {
            // The walls start at 0.45, under the roof's lower edge at 0.5, so both merge into one
            // outline.
            c.Draw(Shape::Union(Shape::Polygon({f.P(0.1f, 0.5f), f.P(0.5f, 0.12f), f.P(0.9f, 0.5f)}),
                                Shape::RoundedRect({f.P(0.22f, 0.45f).x, f.P(0, 0.45f).y, f.box.width * 0.56f, f.box.height * 0.42f}, f.S(0.04f))),
                   ink.Toon(col));
            // The door ends at 0.87, exactly where the walls do (0.45 + 0.42).
            c.Fill(Shape::RoundedRect({f.P(0.42f, 0.6f).x, f.P(0, 0.6f).y, f.box.width * 0.16f, f.box.height * 0.27f}, f.S(0.03f)), ink.outline);
        };
        t["map"] = [](Canvas& c, const Frame& f, Color col, const Ink& ink) {
            // The corners at 0.37 and 0.63 step up and down to suggest the folds of a sheet.
            c.Draw(Shape::Polygon({f.P(0.1f, 0.2f), f.P(0.37f, 0.12f), f.P(0.63f, 0.22f), f.P(0.9f, 0.14f), f.P(0.9f, 0.8f), f.P(0.63f, 0.88f),
                                   f.P(0.37f, 0.78f), f.P(0.1f, 0.86f)}),
                   ink.Toon(col));
            // The two strokes of the path share the point (0.5, 0.45), so they read as one bent
            // line.
            c.Fill(Shape::Capsule(f.P(0.25f, 0.6f), f.P(0.5f, 0.45f), f.S(0.03f)), ink.outline);
            c.Fill(Shape::Capsule(f.P(0.5f, 0.45f), f.P(0.72f, 0.55f), f.S(0.03f)), ink.outline);
        };
        t["music"] = [](Canvas& c, const Frame& f, Color col, const Ink& ink) { c.Draw(Note(f, 0.35f, 0.72f, 1.3f), ink.Toon(col)); };
        // Copies the painter, so it must come after "music" is set; before that it would copy an
        // empty function.
        t["note"] = t["music"];
        t["check"] = [](Canvas& c, const Frame& f, Color col, const Ink& ink) {
            c.Draw(Shape::Union(Shape::Capsule(f.P(0.15f, 0.52f), f.P(0.4f, 0.78f), f.S(0.1f)), Shape::Capsule(f.P(0.4f, 0.78f), f.P(0.85f, 0.22f), f.S(0.1f))),
                   ink.Toon(col));
        };
        t["plus"] = [](Canvas& c, const Frame& f, Color col, const Ink& ink) {
            c.Draw(Shape::Union(Shape::Capsule(f.P(0.5f, 0.18f), f.P(0.5f, 0.82f), f.S(0.11f)), Shape::Capsule(f.P(0.18f, 0.5f), f.P(0.82f, 0.5f), f.S(0.11f))),
                   ink.Toon(col));
        };
        t["minus"] = [](Canvas& c, const Frame& f, Color col, const Ink& ink) {
            // The same stroke as the level one in "plus", so the two match side by side.
            c.Draw(Shape::Capsule(f.P(0.18f, 0.5f), f.P(0.82f, 0.5f), f.S(0.11f)), ink.Toon(col));
        };
        t["miss"] = [](Canvas& c, const Frame& f, Color col, const Ink& ink) {
            const Vec2 centre = f.P(0.5f, 0.5f);
            // The slash ends inside the ring's band, and the union gives ring and slash a single
            // outline.
            c.Draw(Shape::Union(Shape::Ring(centre, f.S(0.34f), f.S(0.12f)),
                                Shape::Capsule(f.P(0.24f, 0.76f), f.P(0.76f, 0.24f), f.S(0.06f))),
                   ink.Toon(col));
        };
        t["alert"] = [](Canvas& c, const Frame& f, Color col, const Ink& ink) {
            c.Draw(Shape::Union(Shape::Capsule(f.P(0.5f, 0.14f), f.P(0.5f, 0.6f), f.S(0.1f)), Shape::Circle(f.P(0.5f, 0.84f), f.S(0.1f))),
                   ink.Toon(col));
        };
        t["gear"] = [](Canvas& c, const Frame& f, Color col, const Ink& ink) {
            const Vec2 centre = f.P(0.5f, 0.5f);
            Shape teeth = Shape::Circle(centre, f.S(0.3f));
            // Eight teeth, one each 45 degrees (0.785398 radians). They start at 0.22, inside the
            // disc of 0.3, so no seam shows at their roots.
            for (int i = 0; i < 8; ++i) {
                const float a = static_cast<float>(i) * 0.785398f;
                const Vec2 d{std::cos(a), std::sin(a)};
                teeth = Shape::Union(teeth, Shape::Capsule(centre + d * f.S(0.22f), centre + d * f.S(0.38f), f.S(0.08f)));
            }
            // The hole is cut from the finished union, after the teeth; a hole cut from a single
            // part could be filled again by the next union.
            c.Draw(Shape::Difference(teeth, Shape::Circle(centre, f.S(0.12f))), ink.Toon(col));
        };
        t["lock"] = [](Canvas& c, const Frame& f, Color col, const Ink& ink) {
            // The shackle goes first so that the body, whose top is at the arc's centre height of
            // 0.42, covers its two ends. It keeps its steel colour whatever colour is passed in.
            c.Draw(Shape::Arc(f.P(0.5f, 0.42f), f.S(0.2f), f.S(0.1f), 180, 360), ink.Toon(Color{0.75f, 0.78f, 0.85f, 1}));
            c.Draw(Shape::RoundedRect({f.P(0.2f, 0.42f).x, f.P(0, 0.42f).y, f.box.width * 0.6f, f.box.height * 0.46f}, f.S(0.08f)), ink.Toon(col));
            c.Fill(Shape::Capsule(f.P(0.5f, 0.58f), f.P(0.5f, 0.72f), f.S(0.05f)), ink.outline);
        };
        t["video"] = [](Canvas& c, const Frame& f, Color col, const Ink& ink) {
            c.Draw(Shape::RoundedRect({f.P(0.08f, 0.25f).x, f.P(0, 0.25f).y, f.box.width * 0.6f, f.box.height * 0.5f}, f.S(0.08f)), ink.Toon(col));
            // The lens starts with its point on the body's right edge, 0.08 + 0.6 = 0.68.
            c.Draw(Shape::Polygon({f.P(0.68f, 0.5f), f.P(0.92f, 0.28f), f.P(0.92f, 0.72f)}), ink.Toon(col));
        };
        t["heart"] = [](Canvas& c, const Frame& f, Color col, const Ink& ink) { c.Draw(Heart(f), ink.Toon(col, 0.2f, 0.45f)); };
        t["seed"] = [](Canvas& c, const Frame& f, Color col, const Ink& ink) {
            // A power seed: a glowing drop with a spark.
            const Shape drop = Shape::Union(Shape::Circle(f.P(0.5f, 0.6f), f.S(0.3f)), Shape::Polygon({f.P(0.24f, 0.5f), f.P(0.5f, 0.08f), f.P(0.76f, 0.5f)}));
            // The glow lies under the drop, so only the part outside the drop's outline stands
            // out.
            c.Glow(drop, f.S(0.12f), WithAlpha(col, 0.5f));
            c.Draw(drop, ink.Toon(Paint::Radial(f.P(0.42f, 0.5f), f.S(0.4f), Light(col, 0.6f), col), 0.2f, 0.5f));
            c.Fill(Shape::Star(f.P(0.44f, 0.55f), f.S(0.12f), f.S(0.04f), 4), Color{1, 1, 1, 0.9f});
        };
        t["gold"] = [](Canvas& c, const Frame& f, Color col, const Ink& ink) {
            c.Draw(Shape::Circle(f.P(0.5f, 0.5f), f.S(0.4f)), ink.Toon(col, 0.25f, 0.5f));
            // Rim and star are darker shades of the same colour, so the coin can be tinted as a
            // whole.
            c.Stroke(Shape::Circle(f.P(0.5f, 0.5f), f.S(0.28f)), f.S(0.05f), Shade(col, 0.25f));
            c.Fill(Shape::Star(f.P(0.5f, 0.5f), f.S(0.17f), f.S(0.07f), 5), Shade(col, 0.2f));
        };
        t["talent"] = [](Canvas& c, const Frame& f, Color col, const Ink& ink) {
            c.Draw(Shape::Polygon({f.P(0.5f, 0.08f), f.P(0.85f, 0.38f), f.P(0.5f, 0.92f), f.P(0.15f, 0.38f)}), ink.Toon(col, 0.25f, 0.55f));
            // A thin white layer over the left half makes one facet look lit. It comes after the
            // body, or the body would hide it.
            c.Fill(Shape::Polygon({f.P(0.5f, 0.08f), f.P(0.5f, 0.92f), f.P(0.15f, 0.38f)}), Color{1, 1, 1, 0.18f});
            c.Fill(Shape::Capsule(f.P(0.18f, 0.38f), f.P(0.82f, 0.38f), f.S(0.015f)), WithAlpha(ink.outline, 0.5f));
        };
        t["clock"] = [](Canvas& c, const Frame& f, Color col, const Ink& ink) {
            c.Draw(Shape::Circle(f.P(0.5f, 0.5f), f.S(0.4f)), ink.Toon(col, 0.2f, 0.4f));
            c.Fill(Shape::Capsule(f.P(0.5f, 0.5f), f.P(0.5f, 0.24f), f.S(0.05f)), ink.outline);
            // Points a little below level, about 112 degrees clockwise from the top, so the clock
            // shows a time between three and four.
            c.Fill(Shape::Capsule(f.P(0.5f, 0.5f), f.P(0.7f, 0.58f), f.S(0.05f)), ink.outline);
        };
        t["flag"] = [](Canvas& c, const Frame& f, Color col, const Ink& ink) {
            // The pole keeps its wood colour; the passed colour tints the pennant alone.
            c.Draw(Shape::Capsule(f.P(0.25f, 0.12f), f.P(0.25f, 0.9f), f.S(0.05f)), ink.Toon(Color{0.8f, 0.7f, 0.55f, 1}));
            c.Draw(Shape::Polygon({f.P(0.3f, 0.14f), f.P(0.88f, 0.3f), f.P(0.3f, 0.5f)}), ink.Toon(col));
        };
        t["star"] = [](Canvas& c, const Frame& f, Color col, const Ink& ink) {
            // With a point up, a five-pointed star reaches 0.45 above its centre but 0.45 x cos 36
            // = 0.36 below. A centre at 0.54 therefore leaves about the same room, 0.09 and 0.10,
            // at top and bottom.
            c.Draw(Shape::Star(f.P(0.5f, 0.54f), f.S(0.45f), f.S(0.2f), 5), ink.Toon(col, 0.2f, 0.5f));
        };
        t["sword"] = [](Canvas& c, const Frame& f, Color col, const Ink& ink) {
            c.Draw(Shape::Polygon({f.P(0.2f, 0.72f), f.P(0.72f, 0.2f), f.P(0.88f, 0.12f), f.P(0.8f, 0.28f), f.P(0.28f, 0.8f)}), ink.Toon(Color{0.88f, 0.92f, 0.97f, 1}, 0.2f, 0.5f));
            // The guard is the one part in the passed colour; blade and grip keep steel and brown,
            // so a tinted sword still reads as a sword.
            c.Draw(Shape::Capsule(f.P(0.15f, 0.62f), f.P(0.38f, 0.85f), f.S(0.06f)), ink.Toon(col));
            c.Draw(Shape::Capsule(f.P(0.1f, 0.9f), f.P(0.22f, 0.78f), f.S(0.06f)), ink.Toon(Color{0.55f, 0.36f, 0.2f, 1}));
        };
        t["crossed_swords"] = [](Canvas& c, const Frame& f, Color col, const Ink& ink) {
            for (bool mirror : {false, true}) {
                // Hides f.P with a version that flips x for the second sword, which lands on top
                // of the first. The points repeat those of "sword", here without the grip.
                auto P = [&](float x, float y) { return f.P(mirror ? 1 - x : x, y); };
                c.Draw(Shape::Polygon({P(0.2f, 0.72f), P(0.72f, 0.2f), P(0.88f, 0.12f), P(0.8f, 0.28f), P(0.28f, 0.8f)}), ink.Toon(Color{0.88f, 0.92f, 0.97f, 1}, 0.2f, 0.5f));
                c.Draw(Shape::Capsule(P(0.15f, 0.62f), P(0.38f, 0.85f), f.S(0.06f)), ink.Toon(col));
            }
        };
        t["shield"] = [](Canvas& c, const Frame& f, Color col, const Ink& ink) {
            const Shape s = Shape::Polygon({f.P(0.15f, 0.18f), f.P(0.5f, 0.08f), f.P(0.85f, 0.18f), f.P(0.8f, 0.55f), f.P(0.5f, 0.92f), f.P(0.2f, 0.55f)});
            c.Draw(s, ink.Toon(col, 0.25f, 0.45f));
            // The trim follows the shield's own outline, shrunk by 0.09, so it needs no points of
            // its own.
            c.Stroke(s.Grown(-f.S(0.09f)), f.S(0.05f), Color{0.97f, 0.8f, 0.25f, 1});
        };
        t["arrow"] = [](Canvas& c, const Frame& f, Color col, const Ink& ink) { c.Draw(Arrow(f.P(0.12f, 0.88f), f.P(0.88f, 0.12f), f.S(0.12f)), ink.Toon(col)); };
        t["arrow_up"] = [](Canvas& c, const Frame& f, Color col, const Ink& ink) { c.Draw(Arrow(f.P(0.5f, 0.9f), f.P(0.5f, 0.08f), f.S(0.24f)), ink.Toon(col, 0.2f, 0.45f)); };
        t["arrows_fan"] = [](Canvas& c, const Frame& f, Color col, const Ink& ink) {
            // y is the height of each tip; the tails are drawn in to 30% of that spread round the
            // middle. Tips at 0.2, 0.5 and 0.8 give tails at 0.41, 0.5 and 0.59.
            for (float y : {0.2f, 0.5f, 0.8f}) c.Draw(Arrow(f.P(0.1f, 0.5f + (y - 0.5f) * 0.3f), f.P(0.9f, y), f.S(0.09f)), ink.Toon(col));
        };
        t["snowflake"] = [](Canvas& c, const Frame& f, Color col, const Ink& ink) {
            Shape s = Shape::Circle(f.P(0.5f, 0.5f), f.S(0.08f));
            // Three bars through the centre make six arms: 30, 90 and 150 degrees, converted to
            // radians by 0.0174533. The arms use S for both directions and so stay equally long in
            // an oblong box.
            for (int i = 0; i < 3; ++i) {
                const float a = (30.0f + 60.0f * static_cast<float>(i)) * 0.0174533f;
                const Vec2 d{std::cos(a) * f.S(0.42f), std::sin(a) * f.S(0.42f)};
                s = Shape::Union(s, Shape::Capsule(f.P(0.5f, 0.5f) - d, f.P(0.5f, 0.5f) + d, f.S(0.05f)));
            }
            c.Draw(s, ink.Toon(col, 0.15f, 0.5f));
        };
        t["burst"] = [](Canvas& c, const Frame& f, Color col, const Ink& ink) {
            c.Draw(Shape::Star(f.P(0.5f, 0.5f), f.S(0.46f), f.S(0.22f), 8), ink.Toon(col, 0.2f, 0.5f));
        };
        t["ball"] = [](Canvas& c, const Frame& f, Color col, const Ink& ink) {
            c.Draw(Shape::Circle(f.P(0.45f, 0.55f), f.S(0.34f)), ink.Toon(col, 0.3f, 0.5f));
            // The spark sits at the far end of the fuse; its glow is laid down first so the fuse
            // stays visible over it.
            c.Glow(Shape::Circle(f.P(0.8f, 0.2f), f.S(0.05f)), f.S(0.15f), Color{1, 0.8f, 0.3f, 0.9f});
            c.Fill(Shape::Capsule(f.P(0.62f, 0.3f), f.P(0.78f, 0.2f), f.S(0.04f)), Color{0.6f, 0.45f, 0.3f, 1});
        };
        t["bombs"] = [](Canvas& c, const Frame& f, Color col, const Ink& ink) {
            // The discs are kept apart rather than joined, so each has its own outline and
            // shading; their centres are at least 0.38 apart against a diameter of 0.34.
            for (Vec2 at : {Vec2{0.3f, 0.35f}, Vec2{0.68f, 0.3f}, Vec2{0.5f, 0.7f}})
                c.Draw(Shape::Circle(f.P(at.x, at.y), f.S(0.17f)), ink.Toon(col, 0.3f, 0.5f));
        };
        t["bullets_fan"] = [](Canvas& c, const Frame& f, Color col, const Ink& ink) {
            for (int i = 0; i < 5; ++i) {
                // Five directions from -40 to 40 degrees in steps of 20, all from one point at the
                // left edge.
                const float a = (-40.0f + 20.0f * static_cast<float>(i)) * 0.0174533f;
                const Vec2 from = f.P(0.15f, 0.5f);
                const Vec2 to{from.x + std::cos(a) * f.S(0.75f), from.y + std::sin(a) * f.S(0.75f)};
                // Only the outer 45% of each line is drawn. Near the shared starting point the
                // five would run into one blob.
                c.Draw(Shape::Capsule(from + (to - from) * 0.55f, to, f.S(0.06f)), ink.Toon(col));
            }
        };
        t["bullet"] = [](Canvas& c, const Frame& f, Color col, const Ink& ink) {
            // The case ends at 0.62, the middle of the ellipse, so half of the ellipse shows as
            // the nose. Both are 0.24 high in a square box, which makes the join smooth.
            c.Draw(Shape::Union(Shape::RoundedRect({f.P(0.12f, 0.38f).x, f.P(0, 0.38f).y, f.box.width * 0.5f, f.box.height * 0.24f}, f.S(0.04f)),
                                Shape::Ellipse(f.P(0.62f, 0.5f), {f.S(0.26f), f.S(0.12f)})),
                   ink.Toon(col, 0.2f, 0.5f));
        };
        t["fist"] = [](Canvas& c, const Frame& f, Color col, const Ink& ink) {
            c.Draw(Shape::RoundedRect({f.P(0.22f, 0.28f).x, f.P(0, 0.28f).y, f.box.width * 0.56f, f.box.height * 0.5f}, f.S(0.14f)), ink.Toon(col));
            for (float x : {0.34f, 0.5f, 0.66f}) c.Fill(Shape::Capsule(f.P(x, 0.32f), f.P(x, 0.5f), f.S(0.015f)), WithAlpha(ink.outline, 0.6f));
            // The wedge starts at 0.78, the fist's lower edge, and always has the same gold.
            c.Draw(Shape::Polygon({f.P(0.4f, 0.78f), f.P(0.5f, 0.95f), f.P(0.6f, 0.78f)}), ink.Toon(Color{0.97f, 0.8f, 0.25f, 1}));
        };
        t["wave"] = [](Canvas& c, const Frame& f, Color col, const Ink& ink) {
            // The arc ends at 340 degrees, near (0.78, 0.63); the circle beside that point rounds
            // it off into the curl of the wave.
            c.Draw(Shape::Union(Shape::Arc(f.P(0.45f, 0.75f), f.S(0.35f), f.S(0.16f), 180, 340),
                                Shape::Circle(f.P(0.8f, 0.62f), f.S(0.1f))),
                   ink.Toon(col, 0.15f, 0.5f));
        };
        t["tear"] = [](Canvas& c, const Frame& f, Color col, const Ink& ink) {
            // The triangle's foot at 0.52 lies inside the circle, so the point grows out of the
            // drop without a seam.
            c.Draw(Shape::Union(Shape::Circle(f.P(0.5f, 0.62f), f.S(0.28f)), Shape::Polygon({f.P(0.26f, 0.52f), f.P(0.5f, 0.08f), f.P(0.74f, 0.52f)})),
                   ink.Toon(col, 0.15f, 0.55f));
        };
        t["rings"] = [](Canvas& c, const Frame& f, Color col, const Ink& ink) {
            // The radii step by 0.14, twice the ring width of 0.07, to leave room for the outlines
            // between them.
            for (float r : {0.42f, 0.28f, 0.14f}) c.Draw(Shape::Ring(f.P(0.5f, 0.5f), f.S(r), f.S(0.07f)), ink.Toon(col));
        };
        t["bolt"] = [](Canvas& c, const Frame& f, Color col, const Ink& ink) {
            const Shape s = Shape::Polygon({f.P(0.6f, 0.05f), f.P(0.22f, 0.55f), f.P(0.47f, 0.55f), f.P(0.36f, 0.95f), f.P(0.8f, 0.4f), f.P(0.54f, 0.4f)});
            c.Glow(s, f.S(0.1f), WithAlpha(col, 0.6f));
            c.Draw(s, ink.Toon(col, 0.1f, 0.5f));
        };
        t["beam"] = [](Canvas& c, const Frame& f, Color col, const Ink& ink) {
            c.Glow(Shape::Capsule(f.P(0.1f, 0.5f), f.P(0.9f, 0.5f), f.S(0.12f)), f.S(0.15f), WithAlpha(col, 0.6f));
            c.Draw(Shape::Capsule(f.P(0.1f, 0.5f), f.P(0.9f, 0.5f), f.S(0.12f)), ink.Toon(col, 0.1f, 0.5f));
            // The white core is thinner and shorter than the beam, so colour shows all round it.
            c.Fill(Shape::Capsule(f.P(0.15f, 0.5f), f.P(0.85f, 0.5f), f.S(0.04f)), Color{1, 1, 1, 0.95f});
        };
        t["crow"] = [](Canvas& c, const Frame& f, Color col, const Ink& ink) {
            // Body, raised wing and beak are one silhouette, which leaves the bright eye as the
            // single detail inside it.
            c.Draw(Shape::Union(Shape::Ellipse(f.P(0.5f, 0.55f), {f.S(0.22f), f.S(0.14f)}),
                                Shape::Union(Shape::Polygon({f.P(0.4f, 0.5f), f.P(0.15f, 0.15f), f.P(0.6f, 0.45f)}),
                                             Shape::Polygon({f.P(0.66f, 0.48f), f.P(0.95f, 0.5f), f.P(0.7f, 0.58f)}))),
                   ink.Toon(col));
            c.Fill(Shape::Circle(f.P(0.62f, 0.5f), f.S(0.03f)), Color{1, 0.9f, 0.3f, 1});
        };
        t["scythe"] = [](Canvas& c, const Frame& f, Color col, const Ink& ink) {
            c.Draw(Shape::Capsule(f.P(0.3f, 0.92f), f.P(0.6f, 0.12f), f.S(0.05f)), ink.Toon(Color{0.45f, 0.3f, 0.2f, 1}));
            // The blade is drawn over the handle's upper end. Its third point, (0.6, 0.22), bends
            // the inner edge inwards and gives the curve.
            c.Draw(Shape::Polygon({f.P(0.58f, 0.12f), f.P(0.95f, 0.28f), f.P(0.6f, 0.22f), f.P(0.2f, 0.4f)}), ink.Toon(col, 0.2f, 0.5f));
        };
        t["heart_note"] = [](Canvas& c, const Frame& f, Color col, const Ink& ink) {
            // Reuses Heart by giving it a smaller box: in a box of 100 x 100 at the origin it gets
            // (0, 20) and 70 x 75. The heart keeps its pink; the passed colour goes to the note
            // laid over it.
            c.Draw(Heart({{f.box.x, f.box.y + f.box.height * 0.2f, f.box.width * 0.7f, f.box.height * 0.75f}}), ink.Toon(Color{1, 0.45f, 0.55f, 1}));
            c.Draw(Note(f, 0.68f, 0.5f, 0.9f), ink.Toon(col));
        };
        t["flame"] = [](Canvas& c, const Frame& f, Color col, const Ink& ink) {
            const Shape s = Flame(f, 0.5f, 0.6f, 1.1f);
            c.Glow(s, f.S(0.12f), WithAlpha(col, 0.6f));
            // Pale yellow at the top runs into the passed colour towards the foot.
            c.Draw(s, ink.Toon(Paint::Linear(f.P(0, 0.1f), f.P(0, 0.9f), Color{1, 0.95f, 0.5f, 1}, col), 0.1f, 0.3f));
        };
        t["fireball"] = [](Canvas& c, const Frame& f, Color col, const Ink& ink) {
            // The tail's two right-hand points lie within 0.22 of the ball's centre, and the
            // ball's radius is 0.26, so the ball drawn later hides where they join.
            const Shape tail = Shape::Polygon({f.P(0.1f, 0.2f), f.P(0.6f, 0.35f), f.P(0.55f, 0.75f), f.P(0.15f, 0.5f)});
            c.Fill(tail, WithAlpha(col, 0.6f));
            c.Glow(Shape::Circle(f.P(0.62f, 0.56f), f.S(0.26f)), f.S(0.12f), WithAlpha(col, 0.7f));
            c.Draw(Shape::Circle(f.P(0.62f, 0.56f), f.S(0.26f)), ink.Toon(Paint::Radial(f.P(0.58f, 0.5f), f.S(0.3f), Color{1, 0.95f, 0.6f, 1}, col), 0.1f, 0.3f));
        };
        t["crosshair"] = [](Canvas& c, const Frame& f, Color col, const Ink& ink) {
            c.Draw(Shape::Ring(f.P(0.5f, 0.5f), f.S(0.32f), f.S(0.09f)), ink.Toon(col));
            // The first entry names std::pair so that the list has a type; the bare braces after
            // it are converted to that type. Each tick runs from near the box's edge inwards
            // across the ring.
            for (auto [a, b] : {std::pair{Vec2{0.5f, 0.05f}, Vec2{0.5f, 0.3f}}, {Vec2{0.5f, 0.7f}, Vec2{0.5f, 0.95f}}, {Vec2{0.05f, 0.5f}, Vec2{0.3f, 0.5f}},
                                {Vec2{0.7f, 0.5f}, Vec2{0.95f, 0.5f}}})
                c.Draw(Shape::Capsule(f.P(a.x, a.y), f.P(b.x, b.y), f.S(0.05f)), ink.Toon(col));
            c.Fill(Shape::Circle(f.P(0.5f, 0.5f), f.S(0.06f)), Color{1, 0.3f, 0.3f, 1});
        };
        t["boot"] = [](Canvas& c, const Frame& f, Color col, const Ink& ink) {
            // Leg and foot overlap between 0.6 and 0.72, so the union shows no line at the ankle.
            c.Draw(Shape::Union(Shape::RoundedRect({f.P(0.3f, 0.12f).x, f.P(0, 0.12f).y, f.box.width * 0.3f, f.box.height * 0.6f}, f.S(0.06f)),
                                Shape::RoundedRect({f.P(0.3f, 0.6f).x, f.P(0, 0.6f).y, f.box.width * 0.55f, f.box.height * 0.25f}, f.S(0.1f))),
                   ink.Toon(col));
            for (float y : {0.3f, 0.45f}) c.Fill(Shape::Capsule(f.P(0.1f, y), f.P(0.24f, y), f.S(0.03f)), WithAlpha(col, 0.7f));
        };
        t["feather"] = [](Canvas& c, const Frame& f, Color col, const Ink& ink) {
            // Turned about its own centre, so the tilt doesn't shift it; the quill below leans
            // about 33 degrees in a square box and follows it closely.
            c.Draw(Shape::Ellipse(f.P(0.55f, 0.45f), {f.S(0.16f), f.S(0.4f)}).Rotated(35, f.P(0.55f, 0.45f)), ink.Toon(col, 0.15f, 0.45f));
            c.Fill(Shape::Capsule(f.P(0.25f, 0.9f), f.P(0.75f, 0.12f), f.S(0.025f)), WithAlpha(ink.outline, 0.7f));
        };
        t["anvil"] = [](Canvas& c, const Frame& f, Color col, const Ink& ink) {
            // A single outline walked clockwise from the top left, so waist and foot can't come
            // apart when the box is stretched.
            c.Draw(Shape::Polygon({f.P(0.08f, 0.3f), f.P(0.92f, 0.3f), f.P(0.75f, 0.5f), f.P(0.65f, 0.5f), f.P(0.72f, 0.82f), f.P(0.28f, 0.82f),
                                   f.P(0.35f, 0.5f), f.P(0.2f, 0.48f)}),
                   ink.Toon(col, 0.25f, 0.45f));
        };
        t["gift"] = [](Canvas& c, const Frame& f, Color col, const Ink& ink) {
            c.Draw(Shape::RoundedRect({f.P(0.15f, 0.4f).x, f.P(0, 0.4f).y, f.box.width * 0.7f, f.box.height * 0.5f}, f.S(0.05f)), ink.Toon(col));
            // The lid comes after the box and overlaps its top by 0.04; the lighter shade sets it
            // off.
            c.Draw(Shape::RoundedRect({f.P(0.1f, 0.28f).x, f.P(0, 0.28f).y, f.box.width * 0.8f, f.box.height * 0.16f}, f.S(0.04f)), ink.Toon(Light(col, 0.2f)));
            // From the lid's top at 0.28 down to the box's foot at 0.9, so it has to be drawn
            // after both.
            c.Fill(Shape::RoundedRect({f.P(0.45f, 0.28f).x, f.P(0, 0.28f).y, f.box.width * 0.1f, f.box.height * 0.62f}, 0), Color{0.97f, 0.8f, 0.25f, 1});
            c.Draw(Shape::Union(Shape::Ellipse(f.P(0.38f, 0.2f), {f.S(0.13f), f.S(0.08f)}), Shape::Ellipse(f.P(0.62f, 0.2f), {f.S(0.13f), f.S(0.08f)})),
                   ink.Toon(Color{0.97f, 0.8f, 0.25f, 1}));
        };
        t["crystal"] = [](Canvas& c, const Frame& f, Color col, const Ink& ink) {
            const Shape s = Shape::Polygon({f.P(0.5f, 0.05f), f.P(0.78f, 0.35f), f.P(0.66f, 0.92f), f.P(0.34f, 0.92f), f.P(0.22f, 0.35f)});
            c.Glow(s, f.S(0.1f), WithAlpha(col, 0.5f));
            c.Draw(s, ink.Toon(Paint::Linear(f.P(0, 0), f.P(1, 1), Light(col, 0.5f), col), 0.2f, 0.55f));
            // The same lit facet as in "talent", on the left of the line between the top corner
            // and the foot.
            c.Fill(Shape::Polygon({f.P(0.5f, 0.05f), f.P(0.5f, 0.92f), f.P(0.22f, 0.35f)}), Color{1, 1, 1, 0.2f});
        };
        t["trash"] = [](Canvas& c, const Frame& f, Color col, const Ink& ink) {
            // The rim and the grooves below go over the bin, so they come after it.
            c.Draw(Shape::Polygon({f.P(0.22f, 0.3f), f.P(0.78f, 0.3f), f.P(0.7f, 0.9f), f.P(0.3f, 0.9f)}), ink.Toon(col));
            c.Draw(Shape::RoundedRect({f.P(0.15f, 0.18f).x, f.P(0, 0.18f).y, f.box.width * 0.7f, f.box.height * 0.1f}, f.S(0.03f)), ink.Toon(col));
            for (float x : {0.4f, 0.6f}) c.Fill(Shape::Capsule(f.P(x, 0.42f), f.P(x, 0.8f), f.S(0.03f)), WithAlpha(ink.outline, 0.7f));
        };
        t["hero"] = [](Canvas& c, const Frame& f, Color col, const Ink& ink) {
            c.Draw(Shape::Union(Shape::Circle(f.P(0.5f, 0.4f), f.S(0.3f)), Shape::RoundedRect({f.P(0.2f, 0.6f).x, f.P(0, 0.6f).y, f.box.width * 0.6f, f.box.height * 0.32f}, f.S(0.1f))),
                   ink.Toon(col, 0.25f, 0.45f));
            // The dark band spans 0.35 to 0.7, slightly right of the middle, which turns the face
            // that way.
            c.Fill(Shape::RoundedRect({f.P(0.35f, 0.36f).x, f.P(0, 0.36f).y, f.box.width * 0.35f, f.box.height * 0.08f}, f.S(0.02f)), ink.outline);
            c.Draw(Shape::Capsule(f.P(0.5f, 0.1f), f.P(0.3f, 0.02f), f.S(0.06f)), ink.Toon(Color{0.9f, 0.25f, 0.25f, 1}));
        };
        t["book"] = [](Canvas& c, const Frame& f, Color col, const Ink& ink) {
            c.Draw(Shape::RoundedRect({f.P(0.15f, 0.15f).x, f.P(0, 0.15f).y, f.box.width * 0.7f, f.box.height * 0.72f}, f.S(0.06f)), ink.Toon(col));
            // The strip of pages lies inside the cover, whose foot is at 0.87, so the cover shows
            // as a thin line below it.
            c.Fill(Shape::RoundedRect({f.P(0.2f, 0.78f).x, f.P(0, 0.78f).y, f.box.width * 0.62f, f.box.height * 0.07f}, 0), Color{0.95f, 0.92f, 0.85f, 1});
            c.Draw(Shape::Star(f.P(0.5f, 0.46f), f.S(0.2f), f.S(0.09f), 5), ink.Toon(Color{0.97f, 0.8f, 0.25f, 1}));
        };
        t["bag"] = [](Canvas& c, const Frame& f, Color col, const Ink& ink) {
            // The handle's arc ends level with the bag's top at 0.35 and is drawn first, so the
            // bag covers its ends.
            c.Draw(Shape::Arc(f.P(0.5f, 0.35f), f.S(0.17f), f.S(0.07f), 180, 360), ink.Toon(Shade(col, 0.2f)));
            c.Draw(Shape::RoundedRect({f.P(0.15f, 0.35f).x, f.P(0, 0.35f).y, f.box.width * 0.7f, f.box.height * 0.55f}, f.S(0.12f)), ink.Toon(col));
            c.Draw(Shape::Circle(f.P(0.5f, 0.62f), f.S(0.1f)), ink.Flat(Color{0.97f, 0.8f, 0.25f, 1}));
        };
        t["bubble"] = [](Canvas& c, const Frame& f, Color col, const Ink& ink) {
            c.Draw(Shape::Union(Shape::RoundedRect({f.P(0.1f, 0.15f).x, f.P(0, 0.15f).y, f.box.width * 0.8f, f.box.height * 0.55f}, f.S(0.2f)),
                                Shape::Polygon({f.P(0.25f, 0.6f), f.P(0.2f, 0.9f), f.P(0.5f, 0.65f)})),
                   ink.Toon(col));
            for (float x : {0.32f, 0.5f, 0.68f}) c.Fill(Shape::Circle(f.P(x, 0.42f), f.S(0.06f)), ink.outline);
        };
        t["x2"] = [](Canvas& c, const Frame& f, Color col, const Ink& ink) {
            TextStyle style;
            // Cut to whole pixels: a box of 40 gives 24.8 and so a size of 24.
            style.size = static_cast<int>(f.S(0.62f));
            style.bold = true;
            style.color = col;
            // At least 1, since an ink thinner than one pixel would be cut to 0 and lose the
            // outline.
            style.outlineWidth = std::max(1, static_cast<int>(ink.width));
            style.outlineColor = ink.outline;
            c.Text("x2", f.P(0.5f, 0.52f), style);
        };
        return t;
    }();
    return table;
}

}  // namespace

bool Pictogram::Draw(Canvas& c, const std::string& symbol, Rect box, Color color, const Ink& ink) {
    const auto& table = Table();
    auto it = table.find(symbol);
    // For an unknown name nothing is painted and false tells the caller, who can then choose
    // something else to draw.
    if (it == table.end()) return false;
    it->second(c, Frame{box}, color, ink);
    return true;
}


}  // namespace lw::content
