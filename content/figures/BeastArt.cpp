/*
 * Paints the separate parts of four-legged, blob-like and flying creatures, one part to a canvas,
 * from a design's colours and feature tags. Each painter first takes a pen from PenOf, fitted to a
 * side of its canvas, then a Box that turns fractions of the canvas into pixels, so one set of
 * proportions serves different canvas sizes. Tags add details, swap colours or send the painter
 * down a branch that returns early. Later calls paint over earlier ones, so the order of the calls
 * is the layering from back to front. The painters don't call each other; what holds a creature
 * together is the design they share.
 */
#include "content/figures/BeastArt.h"

#include <algorithm>
#include <cmath>

#include "content/art/Colors.h"
#include "content/art/Ink.h"
#include "content/figures/FaceArt.h"

namespace lw::content {
namespace {

// A boss takes its whole pen from the style sheet; other figures combine the design's own outline
// colour with the sheet's line width. The pen is then fitted to `size`, the canvas side the caller
// considers critical, and narrow parts such as legs and arms pass a larger share (0.2) than the
// default.
Ink PenOf(const FigureDesign& d, PartStyle s, float size, float share = 0.12f) {
    const StyleSheet& style = StyleSheet::Get();
    const Ink ink = s.boss ? Ink::Boss(style) : Ink{d.outline, style.outlineWidth};
    return ink.Fit(size, share);
}

// The canvas size in pixels with a margin. P maps fractions to pixels with y growing downwards: on
// a 100 by 50 canvas, P(0.5, 0.56) is (50, 28).
struct Box {
    float w, h, m;
    Vec2 P(float x, float y) const { return {x * w, y * h}; }
};

// The margin is half the pen's width, since an outline straddles its shape's edge, plus one pixel.
// With a pen 4 wide it is 3; shapes that reach for the canvas edge subtract it so their outline
// isn't cut off.
Box BoxOf(const Canvas& c, const Ink& ink) {
    return {static_cast<float>(c.width()), static_cast<float>(c.height()), ink.width * 0.5f + 1};
}

// Any one of the four tags is enough for glowing eyes. Only QuadHead asks here; BlobBody and
// FlyerHead choose their face kinds themselves, so a new glowing tag has to be added there too.
FaceKind BeastFace(const FigureDesign& d) {
    return d.Has("bones") || d.Has("stone") || d.Has("wraith") || d.Has("magma") ? FaceKind::Glowing : FaceKind::Angry;
}

// A row of spikes along the top edge of a shape's box, from x0 to x1 at height y (canvas px).
Shape Spikes(float x0, float x1, float y, float tall, int count) {
    std::vector<Vec2> pts{{x0, y}};
    // Each spike takes one step, with its peak in the middle and its foot at the end. From 0 to 60
    // with 3 spikes the step is 20, the peaks stand at 10, 30 and 50, and the feet at 20, 40 and
    // 60.
    const float step = (x1 - x0) / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        pts.push_back({x0 + step * (static_cast<float>(i) + 0.5f), y - tall});
        pts.push_back({x0 + step * static_cast<float>(i + 1), y});
    }
    // The strip closes 0.4 of a spike's height below the feet, which gives the row a solid base
    // that can be tucked behind or laid over another shape without gaps between the spikes.
    pts.push_back({x1, y + tall * 0.4f});
    pts.push_back({x0, y + tall * 0.4f});
    return Shape::Polygon(pts);
}

}  // namespace

// Layers the torso from back to front: bristles and fluff first so that the body hides their lower
// halves, then the body, then markings on top of it. The tags are tested independently, so several
// can add up on one body, and markings that could spill over are intersected with the body.
void BeastArt::QuadBody(Canvas& c, const FigureDesign& d, PartStyle s) {
    const Ink ink = PenOf(d, s, static_cast<float>(c.height()));
    const Box b = BoxOf(c, ink);
    // The sideways radius stops one margin short of both canvas edges. Vertically the ellipse runs
    // from 0.14 of the height plus the margin to 0.98 less the margin, which leaves room above for
    // bristles, whose tips reach 0.04.
    const Shape body = Shape::Ellipse(b.P(0.5f, 0.56f), {b.w * 0.5f - b.m, b.h * 0.42f - b.m});
    if (d.Has("bristle")) c.Draw(Spikes(b.w * 0.15f, b.w * 0.75f, b.h * 0.22f, b.h * 0.18f, 6), ink.Toon(d.secondary));
    if (d.Has("fluff")) {
        for (int i = 0; i < 5; ++i)
            c.Draw(Shape::Circle(b.P(0.2f + 0.15f * static_cast<float>(i), 0.28f + 0.04f * static_cast<float>(i % 2)), b.h * 0.2f),
                   ink.Toon(d.primary, 0.15f, 0.25f));
    }
    c.Draw(body, ink.Toon(d.primary, 0.24f, 0.3f));
    // A lighter belly.
    c.Fill(Shape::Intersection(body, Shape::Ellipse(b.P(0.55f, 0.95f), {b.w * 0.42f, b.h * 0.35f})), WithAlpha(Light(d.primary, 0.3f), 0.85f));
    if (d.Has("shell")) {
        // Cutting the ellipse at 0.62 of the height gives the shell a flat lower rim and leaves
        // the belly visible beneath it.
        const Shape shell = Shape::Intersection(Shape::Ellipse(b.P(0.48f, 0.55f), {b.w * 0.48f, b.h * 0.5f}),
                                                Shape::RoundedRect({0, 0, b.w, b.h * 0.62f}, 0));
        c.Draw(shell, ink.Toon(d.secondary, 0.25f, 0.45f));
        // The three grooves are painted after the shell, or it would cover them. With "magma" they
        // take the accent colour and stand in for the crack that a body without a shell gets at
        // the end.
        for (int i = 0; i < 3; ++i)
            c.Fill(Shape::Capsule(b.P(0.25f + 0.25f * static_cast<float>(i), 0.15f), b.P(0.22f + 0.25f * static_cast<float>(i), 0.58f), 1.2f),
                   d.Has("magma") ? d.accent : Shade(d.secondary, 0.35f));
    }
    if (d.Has("armor")) {
        c.Draw(Shape::Intersection(body, Shape::RoundedRect({b.w * 0.2f, 0, b.w * 0.55f, b.h * 0.6f}, 0)), ink.Toon(d.secondary, 0.2f, 0.45f));
        // The lower bound on the radius keeps the studs visible on small canvases: at a height of
        // 20 the proportional radius would be 1 pixel, so 1.2 is used.
        for (float x : {0.32f, 0.47f, 0.62f}) c.Fill(Shape::Circle(b.P(x, 0.38f), std::max(1.2f, b.h * 0.05f)), d.accent);
    }
    if (d.Has("bones")) {
        for (int i = 0; i < 4; ++i) {
            const float x = 0.3f + 0.13f * static_cast<float>(i);
            c.Fill(Shape::Intersection(body, Shape::Capsule(b.P(x, 0.3f), b.P(x + 0.05f, 0.85f), std::max(1.0f, b.w * 0.02f))),
                   WithAlpha(ink.outline, 0.7f));
        }
    }
    if (d.Has("lizard") || d.Has("pincers")) {
        for (int i = 0; i < 4; ++i)
            c.Fill(Shape::Circle(b.P(0.25f + 0.16f * static_cast<float>(i), 0.38f + 0.08f * static_cast<float>(i % 2)), b.h * 0.07f),
                   Shade(d.primary, 0.3f));
    }
    if (d.Has("pincers")) {
        // Segments of a scorpion's back.
        for (int i = 1; i < 4; ++i) c.Fill(Shape::Intersection(body, Shape::Capsule(b.P(0.25f * i, 0), b.P(0.25f * i, 1), 0.9f)), Shade(d.primary, 0.35f));
    }
    if (d.Has("magma") && !d.Has("shell"))
        c.Fill(Shape::Intersection(body, Shape::Capsule(b.P(0.3f, 0.4f), b.P(0.7f, 0.6f), 1.2f)), d.accent);
}

// Paints a head facing right. Ears, horns and pincers come before the skull so that it covers
// their roots. "headdress" and "bones" finish the face themselves and return, so anything added at
// the end of the method doesn't reach those two.
void BeastArt::QuadHead(Canvas& c, const FigureDesign& d, PartStyle s) {
    const Ink ink = PenOf(d, s, static_cast<float>(c.height()));
    const Box b = BoxOf(c, ink);
    const Color fur = d.primary;
    const Vec2 centre = b.P(0.42f, 0.52f);
    // The smaller of the two limits wins, so the skull stays round and fits both ways: on a 100 by
    // 80 canvas it is min(30, 28.8) = 28.8.
    const float r = std::min(b.w * 0.3f, b.h * 0.36f);
    if (d.Has("ears"))
        for (float x : {0.22f, 0.42f})
            c.Draw(Shape::Polygon({b.P(x - 0.1f, 0.38f), b.P(x - 0.02f, 0.02f), b.P(x + 0.12f, 0.36f)}), ink.Toon(fur));
    if (d.Has("horns")) c.Draw(Shape::Polygon({b.P(0.25f, 0.3f), b.P(0.05f, 0.02f), b.P(0.42f, 0.25f)}), ink.Toon(d.accent));
    if (d.Has("headdress")) {
        // The sphinx: a human face under a striped headdress.
        const Shape cloth = Shape::Polygon({b.P(0.1f, 0.15f), b.P(0.75f, 0.1f), b.P(0.78f, 0.6f), b.P(0.45f, 0.98f), b.P(0.05f, 0.95f)});
        c.Draw(cloth, ink.Toon(d.secondary));
        for (int i = 0; i < 4; ++i)
            c.Fill(Shape::Intersection(cloth, Shape::RoundedRect({0, b.h * (0.25f + 0.18f * i), b.w, b.h * 0.07f}, 0)), d.primary);
        const Shape face = Shape::Circle(b.P(0.55f, 0.5f), r * 0.85f);
        c.Draw(face, ink.Toon(d.accent, 0.2f, 0.3f));
        FaceArt::Face(c, b.P(0.52f, 0.52f), r * 0.85f, FaceKind::Angry, d.secondary, ink.outline);
        return;
    }
    if (d.Has("pincers")) {
        for (float y : {0.35f, 0.7f}) {
            c.Draw(Shape::Capsule(b.P(0.45f, y), b.P(0.82f, y - 0.05f), b.h * 0.09f), ink.Toon(Shade(fur, 0.1f)));
            c.Draw(Shape::Difference(Shape::Circle(b.P(0.86f, y - 0.05f), b.h * 0.17f), Shape::Circle(b.P(0.98f, y - 0.05f), b.h * 0.11f)),
                   ink.Toon(fur));
        }
    }
    Shape head = Shape::Circle(centre, r);
    // Snouts: long for jackals and wolves, broad for boars, none for insects.
    if (!d.Has("shell") || d.Has("magma")) {
        // Ears are tested before tusks, so a design with both gets the long snout. On a 100 by 80
        // canvas the snout starts at 42 and is 42 + 11.5 wide, ending near 95.5 with ears. The
        // union gives skull and snout a single outline.
        const float len = d.Has("ears") ? 0.42f : (d.Has("tusks") ? 0.34f : 0.3f);
        head = Shape::Union(head, Shape::RoundedRect({centre.x, centre.y - r * 0.2f, b.w * len + r * 0.4f, r * 1.05f}, r * 0.45f));
    }
    c.Draw(head, ink.Toon(fur, 0.22f, 0.3f));
    if (d.Has("trunk")) {
        c.Draw(Shape::Union(Shape::Capsule(b.P(0.65f, 0.55f), b.P(0.85f, 0.8f), b.h * 0.1f),
                            Shape::Capsule(b.P(0.85f, 0.8f), b.P(0.82f, 0.96f), b.h * 0.08f)),
               ink.Toon(fur));
    }
    if (d.Has("tusks"))
        c.Draw(Shape::Arc(b.P(0.62f, 0.62f), b.h * 0.16f, std::max(2.0f, b.h * 0.08f), 60, 200).Moved({b.w * 0.12f, 0}),
               ink.Toon(d.accent, 0.1f, 0.4f));
    if (d.Has("frill"))
        c.Draw(Spikes(b.w * 0.1f, b.w * 0.4f, b.h * 0.3f, b.h * 0.25f, 3), ink.Toon(d.accent));
    // The nose doesn't follow the snout's length. On a 100 by 80 canvas its centre is at 87.2,
    // while the snout ends near 95.5 with ears and 87.5 with tusks, so a change to the lengths
    // above calls for a look at this offset.
    if (d.Has("ears") || d.Has("tusks") || d.Has("trunk") || d.Has("fluff"))
        c.Fill(Shape::Ellipse({centre.x + b.w * 0.38f + r * 0.25f, centre.y - r * 0.05f}, {r * 0.16f, r * 0.12f}), ink.outline);
    // A skull: a dark socket with a glowing eye in it, then four teeth that share corners, from
    // 0.6 to 1.8 radii ahead of the centre. Their tips stop at 0.85 radii down, exactly the
    // snout's lower edge (-0.2 + 1.05).
    if (d.Has("bones")) {
        c.Fill(Shape::Ellipse({centre.x + r * 0.25f, centre.y - r * 0.05f}, {r * 0.35f, r * 0.32f}), ink.outline);
        FaceArt::Eye(c, {centre.x + r * 0.25f, centre.y - r * 0.05f}, r * 0.2f, FaceKind::Glowing, d.accent, ink.outline);
        for (int i = 0; i < 4; ++i)
            c.Fill(Shape::Polygon({{centre.x + r * (0.6f + 0.3f * i), centre.y + r * 0.55f}, {centre.x + r * (0.75f + 0.3f * i), centre.y + r * 0.85f},
                                   {centre.x + r * (0.9f + 0.3f * i), centre.y + r * 0.55f}}),
                   Color{1, 1, 1, 1});
        return;
    }
    FaceArt::Eye(c, {centre.x + r * 0.3f, centre.y - r * 0.25f}, r * 0.2f, BeastFace(d), d.accent, ink.outline);
    // The brow drops towards the front, which makes the scowl. Glowing eyes go without it.
    if (BeastFace(d) == FaceKind::Angry)
        c.Fill(Shape::Capsule({centre.x + r * 0.0f, centre.y - r * 0.62f}, {centre.x + r * 0.55f, centre.y - r * 0.42f}, std::max(1.2f, r * 0.1f)),
               ink.outline);
}

// The far leg is the near one in a darker colour, which sets it back in depth. Shelled beasts have
// legs in the shell's colour unless they are also "magma", in which case the legs keep the body's
// colour.
void BeastArt::QuadLeg(Canvas& c, const FigureDesign& d, PartStyle s, bool near) {
    const Ink ink = PenOf(d, s, static_cast<float>(c.width()), 0.2f);
    const Box b = BoxOf(c, ink);
    Color fur = near ? d.primary : Shade(d.primary, 0.2f);
    if (d.Has("shell") && !d.Has("magma")) fur = near ? d.secondary : Shade(d.secondary, 0.2f);
    const float r = b.w * 0.42f - b.m;
    // A capsule extends one radius past its end points, so these are set in by radius plus margin.
    // With a canvas 20 by 40 and a pen 2 wide, the margin is 2, the radius 6.4, and the leg covers
    // 2 to 38. The foot below ends at the same 38.
    c.Draw(Shape::Capsule({b.w * 0.5f, r + b.m}, {b.w * 0.5f, b.h - r - b.m}, r), ink.Toon(fur, 0.2f, 0.2f));
    c.Fill(Shape::RoundedRect({b.w * 0.5f - r, b.h - r * 1.1f - b.m, r * 2, r * 1.1f}, r * 0.4f), Shade(fur, 0.4f));
}

// The tail kinds exclude each other and the first matching tag wins: a design with both "stinger"
// and "bones" gets the stinger. The order of the branches is therefore a priority, and the thin
// tail is what remains when none match.
void BeastArt::Tail(Canvas& c, const FigureDesign& d, PartStyle s) {
    const Ink ink = PenOf(d, s, static_cast<float>(std::min(c.width(), c.height())));
    const Box b = BoxOf(c, ink);
    // Every tail grows from the canvas's bottom right, where it meets the body.
    const Vec2 root = b.P(0.9f, 0.84f);
    if (d.Has("stinger")) {
        // A scorpion's tail curls up over its back and ends in a sting held forward.
        const std::vector<Vec2> spine = {root, b.P(0.66f, 0.8f), b.P(0.44f, 0.66f), b.P(0.32f, 0.45f), b.P(0.38f, 0.24f), b.P(0.56f, 0.14f)};
        Shape tail = Shape::Circle(spine.front(), b.h * 0.13f);
        // Joins the spine's points with capsules that thin out from 0.12 to 0.072 of the height
        // over five segments. Merging them into one shape before drawing avoids outlines across
        // the joints.
        for (std::size_t i = 0; i + 1 < spine.size(); ++i)
            tail = Shape::Union(tail, Shape::Capsule(spine[i], spine[i + 1], b.h * (0.12f - 0.012f * static_cast<float>(i))));
        c.Draw(tail, ink.Toon(d.primary, 0.2f, 0.3f));
        // Shades the four inner joints to suggest segments. Each patch is cut to the tail and then
        // shrunk by 0.06 of the height, which keeps it off the outline.
        for (std::size_t i = 1; i + 1 < spine.size(); ++i)
            c.Fill(Shape::Intersection(tail, Shape::Circle(spine[i], b.h * 0.12f).Grown(0.5f)).Grown(-b.h * 0.06f), WithAlpha(Shade(d.primary, 0.25f), 0.6f));
        c.Draw(Shape::Polygon({b.P(0.52f, 0.06f), b.P(0.86f, 0.2f), b.P(0.58f, 0.24f)}), ink.Toon(d.accent));
        return;
    }
    if (d.Has("fluff")) {
        c.Draw(Shape::Capsule(root, b.P(0.3f, 0.32f), b.h * 0.17f), ink.Toon(d.primary, 0.15f, 0.3f));
        c.Fill(Shape::Circle(b.P(0.3f, 0.32f), b.h * 0.11f), Light(d.primary, 0.45f));
        return;
    }
    if (d.Has("lizard") || d.Has("neck") || d.Has("bones")) {
        const Shape tail = Shape::Polygon({b.P(0.95f, 0.6f), b.P(0.55f, 0.58f), b.P(0.05f, 0.85f), b.P(0.6f, 0.86f), b.P(0.95f, 0.98f)});
        c.Draw(tail, ink.Toon(d.primary, 0.2f, 0.3f));
        // The bare tail is shared by all three tags; only "neck" and "bones" add the spikes, in
        // the accent colour.
        if (d.Has("neck") || d.Has("bones")) c.Draw(Spikes(b.w * 0.3f, b.w * 0.8f, b.h * 0.62f, b.h * 0.14f, 3), ink.Toon(d.accent));
        return;
    }
    if (d.Has("wraith")) {
        const Shape wisp = Shape::Polygon({b.P(0.95f, 0.6f), b.P(0.5f, 0.55f), b.P(0.1f, 0.95f), b.P(0.55f, 0.85f), b.P(0.95f, 0.98f)});
        c.Draw(wisp, ink.Toon(WithAlpha(d.primary, 0.9f), 0.2f, 0.2f));
        return;
    }
    // A thin tail ending in a tuft (boars, jackals) or a spade (imps).
    const Vec2 tip = b.P(0.35f, 0.4f);
    c.Draw(Shape::Capsule(root, tip, std::max(1.5f, b.h * 0.06f)), ink.Toon(Shade(d.primary, 0.1f)));
    if (d.Has("horns"))
        c.Draw(Shape::Polygon({{tip.x, tip.y - b.h * 0.14f}, {tip.x - b.w * 0.14f, tip.y + b.h * 0.02f}, {tip.x, tip.y + b.h * 0.12f}, {tip.x + b.w * 0.06f, tip.y}}),
               ink.Toon(d.secondary));
    else
        c.Draw(Shape::Ellipse(tip, {b.w * 0.1f, b.h * 0.13f}), ink.Toon(d.secondary));
}

// Both ways out mirror the canvas as their last step. A new branch that returns early has to do
// the same or its wing will point the wrong way, and anything painted after the flip would not be
// mirrored. A root painted at 0.08 of the width ends up at 0.92.
void BeastArt::Wing(Canvas& c, const FigureDesign& d, PartStyle s, bool near) {
    const Ink ink = PenOf(d, s, static_cast<float>(std::min(c.width(), c.height())));
    const Box b = BoxOf(c, ink);
    // Painted with the root at the bottom left spreading right, then mirrored: the root ends at the
    // bottom right and the wing sweeps up and back.
    const Color skin = near ? d.secondary : Shade(d.secondary, 0.25f);
    const Color bone = near ? d.primary : Shade(d.primary, 0.2f);
    if (d.Has("headdress")) {
        // Feathered (the sphinx): gold coverts over blue flight feathers, folded back.
        for (int i = 0; i < 4; ++i) {
            // Runs from 0 to 1 over the four feathers and fans their tips from (0.45, 0.2) to
            // (0.9, 0.6), while the feathers get thinner. The coverts come afterwards to hide
            // where the feathers meet.
            const float t = static_cast<float>(i) / 3.0f;
            c.Draw(Shape::Capsule(b.P(0.15f, 0.85f), b.P(0.45f + 0.45f * t, 0.2f + 0.4f * t), b.h * (0.15f - 0.015f * i)),
                   ink.Toon(i < 2 ? skin : Light(skin, 0.15f), 0.2f, 0.4f));
        }
        c.Draw(Shape::Ellipse(b.P(0.35f, 0.7f), {b.w * 0.3f, b.h * 0.2f}).Rotated(-25), ink.Toon(near ? d.primary : Shade(d.primary, 0.2f), 0.2f, 0.4f));
        c.FlipHorizontal();
        return;
    }
    const Shape membrane = Shape::Polygon({b.P(0.08f, 0.9f), b.P(0.2f, 0.15f), b.P(0.6f, 0.05f), b.P(0.95f, 0.25f), b.P(0.78f, 0.5f),
                                           b.P(0.6f, 0.48f), b.P(0.5f, 0.72f), b.P(0.32f, 0.65f)});
    // "stone" is tested first and gives the membrane the colour of the bones, so the wing looks
    // carved from one piece. "bones" alone makes it half transparent.
    c.Draw(membrane, ink.Toon(d.Has("stone") ? bone : (d.Has("bones") ? WithAlpha(skin, 0.55f) : skin), 0.25f, 0.25f));
    // Each tip is also a corner of the membrane above, so moving a corner means moving its strut
    // as well.
    for (Vec2 tip : {b.P(0.6f, 0.05f), b.P(0.95f, 0.25f), b.P(0.6f, 0.48f)})
        c.Fill(Shape::Capsule(b.P(0.15f, 0.8f), tip, std::max(1.2f, b.h * 0.04f)), bone);
    c.FlipHorizontal();
}

// Two overlapping ellipses merged into one shape make a lopsided lump with a single outline. The
// face goes on after seams and flecks, so they never cross it.
void BeastArt::BlobBody(Canvas& c, const FigureDesign& d, PartStyle s) {
    const Ink ink = PenOf(d, s, static_cast<float>(c.height()), 0.08f);
    const Box b = BoxOf(c, ink);
    const Shape body = Shape::Union(Shape::Ellipse(b.P(0.5f, 0.6f), {b.w * 0.5f - b.m, b.h * 0.4f - b.m}),
                                    Shape::Ellipse(b.P(0.45f, 0.42f), {b.w * 0.36f, b.h * 0.36f}));
    const bool snow = d.Has("snow");
    if (d.Has("magma")) {
        // The glow has to come before the body, which then covers its middle and leaves only a
        // halo around the edge.
        c.Glow(body, b.h * 0.1f, WithAlpha(d.accent, 0.45f));
    }
    c.Draw(body, ink.Toon(snow ? Paint(d.primary) : Paint::Radial(b.P(0.35f, 0.35f), b.h * 0.8f, Light(d.primary, 0.25f), d.primary), 0.25f,
                          snow ? 0.2f : 0.45f));
    if (d.Has("drip"))
        for (float x : {0.22f, 0.7f})
            c.Draw(Shape::Capsule(b.P(x, 0.8f), b.P(x, 0.92f), b.w * 0.05f), ink.Flat(d.primary));
    if (d.Has("magma"))
        for (int i = 0; i < 3; ++i)
            c.Fill(Shape::Intersection(body, Shape::Capsule(b.P(0.15f + 0.3f * i, 0.3f), b.P(0.25f + 0.28f * i, 0.85f), 1.4f)), d.accent);
    if (snow)
        for (int i = 0; i < 5; ++i)
            c.Fill(Shape::Circle(b.P(0.2f + 0.15f * i, 0.3f + 0.1f * static_cast<float>(i % 3)), b.h * 0.035f), d.secondary);
    const float r = b.h * 0.3f;
    FaceArt::Face(c, b.P(0.5f, 0.52f), r, d.Has("magma") ? FaceKind::Glowing : FaceKind::Angry, d.accent, ink.outline);
    // The wet highlight is left off snow and magma, which shouldn't look like shiny slime.
    if (!snow && !d.Has("magma")) c.Fill(Shape::Ellipse(b.P(0.3f, 0.28f), {b.w * 0.09f, b.h * 0.06f}), Color{1, 1, 1, 0.7f});
}

// Paints either a lit fuse or, without that tag, the sprout. The spark is a wide glow with a
// smaller bright disc over it, in fixed colours that don't depend on the design.
void BeastArt::BlobTop(Canvas& c, const FigureDesign& d, PartStyle s) {
    const Ink ink = PenOf(d, s, static_cast<float>(c.height()), 0.16f);
    const Box b = BoxOf(c, ink);
    if (d.Has("fuse")) {
        c.Draw(Shape::Capsule(b.P(0.4f, 0.95f), b.P(0.6f, 0.4f), std::max(1.5f, b.w * 0.08f)), ink.Flat(Color{0.45f, 0.35f, 0.25f, 1}));
        c.Glow(Shape::Circle(b.P(0.62f, 0.3f), b.w * 0.08f), b.w * 0.25f, Color{1, 0.8f, 0.3f, 0.9f});
        c.Fill(Shape::Circle(b.P(0.62f, 0.3f), b.w * 0.1f), Color{1, 0.95f, 0.6f, 1});
        return;
    }
    // A little sprout of slime on top.
    c.Draw(Shape::Union(Shape::Circle(b.P(0.5f, 0.65f), b.w * 0.2f), Shape::Capsule(b.P(0.5f, 0.65f), b.P(0.62f, 0.2f), b.w * 0.1f)),
           ink.Toon(Light(d.primary, 0.1f)));
}

void BeastArt::FlyerBody(Canvas& c, const FigureDesign& d, PartStyle s) {
    const Ink ink = PenOf(d, s, static_cast<float>(c.height()));
    const Box b = BoxOf(c, ink);
    // A wraith is only a ragged robe that turns slightly transparent towards the hem. Returning
    // here keeps the belly and clawed feet off it.
    if (d.Has("wraith")) {
        const Shape robe = Shape::Polygon({b.P(0.35f, 0.05f), b.P(0.75f, 0.1f), b.P(0.85f, 0.6f), b.P(0.7f, 0.95f), b.P(0.55f, 0.78f),
                                           b.P(0.4f, 0.98f), b.P(0.25f, 0.75f), b.P(0.1f, 0.9f), b.P(0.15f, 0.4f)});
        c.Glow(robe, b.h * 0.08f, WithAlpha(d.accent, 0.3f));
        c.Draw(robe, ink.Toon(Paint::Linear(b.P(0, 0), b.P(0, 1), d.primary, WithAlpha(d.secondary, 0.85f)), 0.25f, 0.25f));
        return;
    }
    const Shape body = Shape::Ellipse(b.P(0.5f, 0.5f), {b.w * 0.5f - b.m, b.h * 0.5f - b.m});
    c.Draw(body, ink.Toon(d.primary, 0.24f, 0.3f));
    c.Fill(Shape::Intersection(body, Shape::Ellipse(b.P(0.68f, 0.68f), {b.w * 0.3f, b.h * 0.32f})), WithAlpha(Light(d.primary, 0.3f), 0.8f));
    if (d.Has("stone"))
        for (int i = 0; i < 2; ++i)
            c.Fill(Shape::Intersection(body, Shape::Capsule(b.P(0.3f + 0.3f * i, 0.2f), b.P(0.2f + 0.3f * i, 0.6f), 1.0f)), Shade(d.primary, 0.4f));
    // Clawed feet hang below.
    for (float x : {0.4f, 0.62f}) c.Draw(Shape::Capsule(b.P(x, 0.8f), b.P(x + 0.04f, 0.97f), b.w * 0.06f), ink.Flat(Shade(d.primary, 0.3f)));
}

// "hood" and "wraith" share a dark face opening with two glowing eyes and return before horns or
// skull; with both tags the hood's colour wins. Of the rest, "neck" gets a muzzle seen from the
// side and the others a full face.
void BeastArt::FlyerHead(Canvas& c, const FigureDesign& d, PartStyle s) {
    const Ink ink = PenOf(d, s, static_cast<float>(c.height()));
    const Box b = BoxOf(c, ink);
    const float r = b.h * 0.34f;
    const Vec2 centre = b.P(0.42f, 0.56f);
    if (d.Has("hood") || d.Has("wraith")) {
        c.Draw(Shape::Union(Shape::Circle(centre, r * 1.15f), Shape::Polygon({{centre.x - r, centre.y - r * 0.4f}, b.P(0.05f, 0.05f), {centre.x + r * 0.2f, centre.y - r}})),
               ink.Toon(d.Has("hood") ? d.secondary : d.primary));
        c.Fill(Shape::Ellipse({centre.x + r * 0.35f, centre.y + r * 0.1f}, {r * 0.7f, r * 0.75f}), Color{0.05f, 0.04f, 0.08f, 1});
        FaceArt::Eye(c, {centre.x + r * 0.2f, centre.y + r * 0.05f}, r * 0.17f, FaceKind::Glowing, d.accent, ink.outline);
        FaceArt::Eye(c, {centre.x + r * 0.65f, centre.y + r * 0.05f}, r * 0.14f, FaceKind::Glowing, d.accent, ink.outline);
        return;
    }
    // Horns go under the skull so that it hides their bases. Their tips rise 1.55 radii, which is
    // 0.527 of the height, from a centre at 0.56, so they end just inside the canvas at about
    // 0.033.
    if (d.Has("horns"))
        for (float x : {-0.5f, 0.1f})
            c.Draw(Shape::Polygon({{centre.x + r * x, centre.y - r * 0.7f}, {centre.x + r * (x - 0.35f), centre.y - r * 1.55f},
                                   {centre.x + r * (x + 0.45f), centre.y - r * 0.85f}}),
                   ink.Toon(d.Has("stone") ? Shade(d.primary, 0.3f) : d.accent));
    Shape head = Shape::Circle(centre, r);
    if (d.Has("neck")) head = Shape::Union(head, Shape::RoundedRect({centre.x, centre.y - r * 0.3f, r * 1.8f, r * 0.95f}, r * 0.4f));
    c.Draw(head, ink.Toon(d.primary, 0.22f, 0.3f));
    if (d.Has("neck")) {
        c.Fill(Shape::Ellipse({centre.x + r * 1.55f, centre.y - r * 0.05f}, {r * 0.12f, r * 0.1f}), ink.outline);
        // The teeth start at 0.62 radii down, just inside the muzzle's lower edge at 0.65 (-0.3 +
        // 0.95), and hang to 0.9. A step of 0.35 with teeth 0.3 wide leaves small gaps between
        // them.
        for (int i = 0; i < 3; ++i)
            c.Fill(Shape::Polygon({{centre.x + r * (0.6f + 0.35f * i), centre.y + r * 0.62f}, {centre.x + r * (0.75f + 0.35f * i), centre.y + r * 0.9f},
                                   {centre.x + r * (0.9f + 0.35f * i), centre.y + r * 0.62f}}),
                   Color{1, 1, 1, 1});
        FaceArt::Eye(c, {centre.x + r * 0.35f, centre.y - r * 0.3f}, r * 0.2f, FaceKind::Angry, d.accent, ink.outline);
        return;
    }
    FaceArt::Face(c, {centre.x + r * 0.05f, centre.y}, r, d.Has("stone") ? FaceKind::Glowing : FaceKind::Angry, d.accent, ink.outline);
}

// A sleeve with a notched hem, darker when it is the far arm.
void BeastArt::WraithArm(Canvas& c, const FigureDesign& d, PartStyle s, bool near) {
    const Ink ink = PenOf(d, s, static_cast<float>(c.width()), 0.2f);
    const Box b = BoxOf(c, ink);
    const Color cloth = near ? d.primary : Shade(d.primary, 0.2f);
    c.Draw(Shape::Polygon({b.P(0.3f, 0.05f), b.P(0.8f, 0.05f), b.P(0.95f, 0.7f), b.P(0.7f, 0.95f), b.P(0.55f, 0.78f), b.P(0.3f, 0.95f),
                           b.P(0.1f, 0.6f)}),
           ink.Toon(cloth, 0.2f, 0.2f));
    // The two fingers start above the lowest points of the hem and run to the canvas's bottom
    // edge. They are painted last to stay visible over the cloth, and have the same colour on both
    // arms.
    for (float x : {0.45f, 0.65f}) c.Fill(Shape::Capsule(b.P(x, 0.85f), b.P(x + 0.05f, 1.0f), 1.2f), Light(d.secondary, 0.6f));
}

}  // namespace lw::content
