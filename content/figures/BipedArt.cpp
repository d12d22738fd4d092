/*
 * Paints two-legged figures piece by piece: head, torso, trim, arm, hand, leg, held item and
 * crown, with sizes worked out as fractions of the canvas handed in. A FigureDesign brings the
 * colours and the names that pick shapes, while PartStyle brings the boss pen and the trim level.
 * The small predicates at the top are shared between methods, so that sleeves, boots and gloves
 * follow the same reading of a design. The head is built in layers, from the cloth or hair behind,
 * through the skull and the headgear, to the eyes, and its features are placed in head radii.
 * Nothing is stored between calls; the shared StyleSheet is just read, so the pieces can be
 * painted in any order.
 */
#include "content/figures/BipedArt.h"

#include <algorithm>
#include <cmath>

#include "content/art/Colors.h"
#include "content/art/Ink.h"
#include "content/figures/FaceArt.h"

namespace lw::content {
namespace {

// A boss pen comes wholly from the style sheet, so the design's own outline colour has no effect
// once s.boss is set. Callers pass the result through Fit with the size of their piece before
// drawing with it.
Ink PenOf(const FigureDesign& d, PartStyle s) {
    const StyleSheet& style = StyleSheet::Get();
    Ink ink{d.outline, style.outlineWidth};
    return s.boss ? Ink::Boss(style) : ink;
}

// Levels below 2 give silver, and that includes 0. Code that has to tell an untrimmed figure apart
// must test s.trim > 0 before calling this, as Weapon does.
Color Metal(int trim) { return StyleSheet::Get().Ui(trim >= 2 ? "gold" : "silver"); }

// Compares whole strings by content and case, so "skull" does not match "skullhelm" and every
// variant has to be listed by name.
bool Among(const std::string& v, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (v == n) return true;
    return false;
}

// Figures whose limbs are bare skin, fur or bone rather than sleeves and trousers.
bool BareLimbs(const FigureDesign& d) {
    // A brute counts as bare whatever its head is; for other figures the "bones" tag or a head
    // from the list decides. Arm and Leg read this, so a new furred or bony head belongs in the
    // list, or it gets sleeves and trousers.
    return d.archetype == Archetype::Brute || d.Has("bones") ||
           Among(d.head, {"goblin", "goblinhood", "wrap", "skull", "imp", "troll", "leaves", "golem", "yeti", "jackal"});
}

// A weapon from the list is enough to make a figure robed, even without the "robe" tag. Brutes are
// not ruled out here: Torso and Leg make that exception themselves.
bool Robed(const FigureDesign& d) {
    return d.Has("robe") || Among(d.weapon, {"staff", "lyre", "fireball", "scythe", "totem"});
}

// Carrying a shield counts as armour whatever the head is. Arm asks BareLimbs first and Hand does
// not, so a bare-limbed shield bearer has d.skin arms ending in d.secondary hands.
bool Armoured(const FigureDesign& d) { return Among(d.head, {"helm", "skullhelm"}) || d.offhand == "shield"; }

// Head kinds are tested before direction: a strawhat glows and a bandage looks sad whichever way
// the figure faces. For the remaining heads facesLeft alone chooses between angry and friendly.
FaceKind FaceOf(const FigureDesign& d) {
    if (Among(d.head, {"skull", "skullhelm", "wrap", "golem", "leaves", "strawhat", "flame", "lichcrown"}))
        return FaceKind::Glowing;
    if (d.head == "bandage") return FaceKind::Sad;
    return d.facesLeft ? FaceKind::Angry : FaceKind::Friendly;
}

// A frame on a head: P(x, y) is a point in head radii from the centre (y down, +x the face side).
struct HeadFrame {
    // Pixel position of the middle of the skull; P offsets from it and R scales plain lengths.
    // With centre (32, 40) and r 20, P(0.5, -1) is (42, 20) and R(0.5) is 10.
    Vec2 centre;
    float r;
    Vec2 P(float x, float y) const { return {centre.x + x * r, centre.y + y * r}; }
    float R(float k) const { return k * r; }
};

// What goes behind the head circle (long hair, hat backs, ears, hood cloth).
void HeadBack(Canvas& c, const FigureDesign& d, const HeadFrame& f, const Ink& ink) {
    // Runs before the skull is painted, so whatever lies within the skull's outline gets covered
    // and just the parts sticking out remain visible. The branches form one else-if chain: a head
    // takes the first that matches, and a head not named here has nothing behind it.
    const Color hair = d.hair;
    if (d.head == "widehat" || d.head == "tophat" || d.head == "circlet" || d.head == "goddess") {
        // Long hair falling down the back.
        const Shape mane = Shape::Union(Shape::Ellipse(f.P(-0.35f, 0.15f), {f.R(0.85f), f.R(1.05f)}),
                                        Shape::Capsule(f.P(-0.55f, 0.3f), f.P(-0.75f, 1.15f), f.R(0.38f)));
        // The mane goes down first because the circlet and goddess heads lay a second, lighter
        // lock over its back edge.
        c.Draw(mane, ink.Toon(hair));
        if (d.head == "circlet" || d.head == "goddess")
            c.Draw(Shape::Capsule(f.P(-0.9f, -0.3f), f.P(-1.25f, 0.9f), f.R(0.26f)), ink.Toon(Light(hair, 0.15f)));
    } else if (d.head == "fins") {
        c.Draw(Shape::Union(Shape::Ellipse(f.P(-0.4f, 0.1f), {f.R(0.9f), f.R(1.0f)}),
                            Shape::Capsule(f.P(-0.6f, 0.2f), f.P(-1.1f, 0.95f), f.R(0.3f))),
               ink.Toon(hair));
        c.Draw(Shape::Polygon({f.P(-0.7f, -0.5f), f.P(-1.55f, -0.95f), f.P(-1.2f, -0.1f)}), ink.Toon(d.primary));
    } else if (d.head == "goblin" || d.head == "goblinhood" || d.head == "imp") {
        const Shape ear = Shape::Polygon({f.P(-0.45f, -0.35f), f.P(-1.55f, -0.75f), f.P(-0.55f, 0.25f)});
        c.Draw(ear, ink.Toon(d.skin));
        // The inner ear is a smaller triangle filled without an outline, inset from the ear's
        // edges so that the inked rim stays unbroken.
        c.Fill(Shape::Polygon({f.P(-0.6f, -0.25f), f.P(-1.25f, -0.6f), f.P(-0.62f, 0.08f)}), Shade(d.skin, 0.25f));
    } else if (d.head == "jackal") {
        c.Draw(Shape::Polygon({f.P(-0.55f, -0.45f), f.P(-0.5f, -1.75f), f.P(0.05f, -0.75f)}), ink.Toon(d.skin));
        c.Draw(Shape::Polygon({f.P(-0.05f, -0.55f), f.P(0.15f, -1.65f), f.P(0.45f, -0.7f)}), ink.Toon(d.skin));
    } else if (d.head == "nemes") {
        const Shape cloth = Shape::Polygon({f.P(-0.95f, -0.7f), f.P(0.7f, -0.85f), f.P(0.55f, 0.3f), f.P(-0.5f, 1.3f),
                                            f.P(-1.15f, 1.25f)});
        c.Draw(cloth, ink.Toon(d.primary));
        // Stripe tops fall at y -0.45, -0.03, 0.39 and 0.81. Each bar is 2.2 radii wide from x
        // -1.3, wider than the cloth, and the intersection trims it to the slanted edges.
        for (int i = 0; i < 4; ++i) {
            const float y = -0.45f + 0.42f * static_cast<float>(i);
            // A rectangle needs its left and top separately, so x is read from one P and y from
            // another. The same idiom returns for the hats, helmets and the golem's skull.
            c.Fill(Shape::Intersection(cloth, Shape::RoundedRect({f.P(-1.3f, y).x, f.P(0, y).y, f.R(2.2f), f.R(0.16f)}, 0)),
                   d.secondary);
        }
    } else if (d.head == "lichcrown" || d.head == "hood" || d.head == "goblinhood") {
        const Color cloth = d.head == "hood" ? d.primary : (d.head == "lichcrown" ? d.primary : d.secondary);
        c.Draw(Shape::Union(Shape::Circle(f.P(-0.08f, -0.05f), f.R(1.18f)),
                            Shape::Polygon({f.P(-0.6f, -0.7f), f.P(-1.65f, 0.55f), f.P(-0.5f, 0.9f)})),
               ink.Toon(cloth));
    } else if (d.head == "flame") {
        // Hair of fire, brightest at the root.
        for (int i = 0; i < 5; ++i) {
            const float x = -0.75f + 0.35f * static_cast<float>(i);
            // The sine gives uneven but repeatable heights: about 1.2, 1.55, 1.11, 0.88 and 1.37
            // radii for the five tongues. No random source is involved, so repainting yields the
            // same flame.
            const float tall = 1.2f + 0.35f * std::sin(static_cast<float>(i) * 1.7f);
            const Shape tongue = Shape::Polygon({f.P(x - 0.3f, -0.35f), f.P(x - 0.25f, -tall - 0.2f), f.P(x + 0.32f, -0.4f)});
            c.Glow(tongue, f.R(0.35f), WithAlpha(d.hair, 0.35f));
            // d.secondary works as a switch here: with an alpha above 0 the gradient ends in a
            // lightened d.hair, otherwise both ends are d.hair. Its own red, green and blue are
            // not used.
            c.Draw(tongue, ink.Flat(Paint::Linear(f.P(0, -0.3f), f.P(0, -tall), d.hair, d.secondary.a > 0 ? Light(d.hair, 0.6f) : d.hair)));
        }
    } else if (d.head == "yeti") {
        c.Draw(Shape::Polygon({f.P(-0.6f, -0.5f), f.P(-1.05f, -1.25f), f.P(-0.2f, -0.85f)}), ink.Toon(d.accent));
    }
}

// What goes over the head circle (hair caps, hats, helmets, bandages, crowns of leaves).
void HeadFront(Canvas& c, const FigureDesign& d, const HeadFrame& f, const Ink& ink, const Shape& skull) {
    // Unlike HeadBack, these are separate tests, and one head may pass several of them. A
    // lichcrown gets the hood brim, then the eye sockets, then the crown, so the order of the
    // blocks is the order of the layers and moving one changes what covers what.
    const Color hair = d.hair;
    // A cap over the top and back of the head, leaving the face free.
    auto cap = [&](float grow) {
        // The grown head circle is the outer limit. Taking the ellipse at (0.52, 0.38) out of a
        // second circle, shifted up and back, opens the face side and leaves hair on the top and
        // the back.
        return Shape::Intersection(Shape::Circle(f.centre, f.R(1.0f + grow)),
                                   Shape::Difference(Shape::Circle(f.P(-0.12f, -0.1f), f.R(1.06f + grow)),
                                                     Shape::Ellipse(f.P(0.52f, 0.38f), {f.R(0.92f), f.R(0.86f)})));
    };
    const std::string& h = d.head;
    if (h == "short" || h == "widehat" || h == "tophat" || h == "circlet" || h == "fins" || h == "goggles" || h == "goddess") {
        c.Draw(cap(0.06f), ink.Toon(hair, 0.18f, 0.35f));
    }
    if (h == "hood" || h == "goblinhood" || h == "lichcrown") {
        const Color cloth = h == "hood" ? d.primary : (h == "lichcrown" ? d.primary : d.secondary);
        // The front half of the hood, cut open around the face. For hood and lichcrown the cloth
        // colour is d.primary here and in HeadBack; change both together or the halves no longer
        // read as one cloth.
        const Shape brim = Shape::Difference(Shape::Circle(f.P(-0.02f, -0.05f), f.R(1.16f)),
                                             Shape::Ellipse(f.P(0.45f, 0.22f), {f.R(0.78f), f.R(0.82f)}));
        c.Draw(brim, ink.Toon(cloth));
        if (h == "hood")
            c.Draw(Shape::Difference(Shape::Ellipse(f.P(0.45f, 0.22f), {f.R(0.9f), f.R(0.95f)}),
                                     Shape::Ellipse(f.P(0.45f, 0.22f), {f.R(0.75f), f.R(0.8f)})),
                   ink.Toon(d.secondary, 0.1f, 0.2f));
    }
    if (h == "helm" || h == "skullhelm") {
        const Color steel = h == "helm" ? d.secondary : Shade(d.primary, 0.25f);
        // The slit starts at x 0.2 and runs 1.2 radii, to 1.4, which is past the dome's edge at
        // 1.14 and so leaves the visor open at the front. It spans y -0.12 to 0.30, and the eye
        // positions in Head rely on that range.
        const Shape dome = Shape::Difference(Shape::Circle(f.P(0, -0.05f), f.R(1.14f)),
                                             Shape::RoundedRect({f.P(0.2f, -0.12f).x, f.P(0, -0.12f).y, f.R(1.2f), f.R(0.42f)}, f.R(0.1f)));
        // Removes what lies right of x 0.35 and below y 0.35, baring the jaw. A thin bar, from
        // 0.30 to 0.35, is left between this cut and the slit.
        const Shape shell = Shape::Difference(dome, Shape::RoundedRect({f.P(0.35f, 0.35f).x, f.P(0, 0.35f).y, f.R(1.2f), f.R(1.2f)}, 0));
        c.Draw(shell, ink.Toon(steel, 0.25f, 0.45f));
        c.Fill(Shape::RoundedRect({f.P(-0.9f, -0.3f).x, f.P(0, -0.3f).y, f.R(1.95f), f.R(0.14f)}, f.R(0.07f)), Shade(steel, 0.3f));
        // Two capsules meet at (-0.95, -1.0), the second one thinner, which makes the plume bend
        // down behind the helmet and taper.
        const Shape plume = Shape::Union(Shape::Capsule(f.P(-0.1f, -1.1f), f.P(-0.95f, -1.0f), f.R(0.2f)),
                                         Shape::Capsule(f.P(-0.95f, -1.0f), f.P(-1.25f, -0.45f), f.R(0.16f)));
        c.Draw(plume, ink.Toon(h == "helm" ? d.primary : d.accent));
        if (h == "helm") c.Draw(Shape::Circle(f.P(0.05f, -1.02f), f.R(0.18f)), ink.Toon(d.accent));
    }
    if (h == "tricorn") {
        c.Draw(Shape::Polygon({f.P(-1.45f, -0.35f), f.P(-0.6f, -0.95f), f.P(0.1f, -1.5f), f.P(0.9f, -0.9f), f.P(1.35f, -0.45f),
                               f.P(0.2f, -0.62f)}),
               ink.Toon(d.primary));
        c.Fill(Shape::Capsule(f.P(-1.2f, -0.45f), f.P(1.15f, -0.55f), f.R(0.08f)), d.accent);
        c.Draw(Shape::Circle(f.P(0.05f, -0.95f), f.R(0.18f)), ink.Flat(Color{0.95f, 0.93f, 0.88f, 1}));
        // The pirate's beard.
        c.Draw(Shape::Intersection(Shape::Circle(f.P(0.35f, 0.55f), f.R(0.62f)), Shape::Circle(f.centre, f.R(1.05f))),
               ink.Toon(hair, 0.15f, 0.25f));
    }
    if (h == "widehat") {
        // The brim goes down before the crown, whose lower edge at y -0.55 then hides the middle
        // of the brim. The band is clipped to the crown so it follows the sides instead of
        // sticking out.
        c.Draw(Shape::Ellipse(f.P(0.05f, -0.62f), {f.R(1.6f), f.R(0.28f)}), ink.Toon(d.secondary));
        const Shape crown = Shape::RoundedRect({f.P(-0.62f, -1.45f).x, f.P(0, -1.45f).y, f.R(1.3f), f.R(0.9f)}, f.R(0.35f));
        c.Draw(crown, ink.Toon(d.secondary));
        c.Fill(Shape::Intersection(crown, Shape::RoundedRect({f.P(-0.7f, -0.85f).x, f.P(0, -0.85f).y, f.R(1.5f), f.R(0.2f)}, 0)),
               d.primary);
    }
    if (h == "tophat") {
        c.Draw(Shape::Ellipse(f.P(0.05f, -0.66f), {f.R(1.3f), f.R(0.24f)}), ink.Toon(d.secondary));
        // Top at y -1.82 and 1.25 tall, so it ends at -0.57 and overlaps the brim, which reaches
        // up to -0.90. The band and the stud have to follow the crown to keep hiding that joint.
        const Shape crown = Shape::RoundedRect({f.P(-0.58f, -1.82f).x, f.P(0, -1.82f).y, f.R(1.2f), f.R(1.25f)}, f.R(0.12f));
        c.Draw(crown, ink.Toon(d.secondary, 0.25f, 0.35f));
        c.Fill(Shape::Intersection(crown, Shape::RoundedRect({f.P(-0.7f, -0.98f).x, f.P(0, -0.98f).y, f.R(1.5f), f.R(0.24f)}, 0)),
               d.primary);
        c.Draw(Shape::Circle(f.P(0.45f, -0.86f), f.R(0.14f)), ink.Flat(d.accent));
    }
    if (h == "fins") {
        c.Draw(Shape::Polygon({f.P(-0.35f, -0.75f), f.P(-0.05f, -1.6f), f.P(0.35f, -0.85f)}), ink.Toon(d.primary));
        // This small fin sits on the side of the head, on top of the hair cap, so it has to come
        // after the cap drawn above.
        c.Draw(Shape::Polygon({f.P(-0.1f, 0.05f), f.P(-0.65f, -0.25f), f.P(-0.45f, 0.45f)}), ink.Toon(d.primary));
    }
    if (h == "bandage" || h == "wrap") {
        const Color linen = h == "bandage" ? d.secondary : Light(d.skin, 0.15f);
        for (int i = 0; i < 4; ++i) {
            const float y = -0.75f + 0.42f * static_cast<float>(i);
            // The capsule ends lie at x -1.2 and 1.2, outside the skull, and the intersection cuts
            // them flush with its edge. Each strip slopes, from y + 0.15 at the back to y - 0.2 at
            // the front; Head paints the face over the strips later.
            const Shape band = Shape::Intersection(skull, Shape::Capsule(f.P(-1.2f, y + 0.15f), f.P(1.2f, y - 0.2f), f.R(0.13f)));
            c.Fill(band, linen);
            c.Stroke(band, std::max(1.0f, ink.width * 0.5f), Shade(linen, 0.35f));
        }
    }
    if (h == "goggles") {
        std::vector<Vec2> spikes;
        for (int i = 0; i <= 6; ++i) {
            // Degrees turned into radians. With y pointing down, angles from 180 to 360 lie above
            // the centre, so 200 to 332 sweeps from the back over the top to the front.
            const float a = (200 + 22 * static_cast<float>(i)) * 0.0174533f;
            // Even steps sit close to the skull and odd ones stand out at 1.45, giving three tall
            // spikes at 222, 266 and 310 degrees.
            const float rr = i % 2 == 0 ? 1.05f : 1.45f;
            spikes.push_back(f.P(std::cos(a) * rr - 0.05f, std::sin(a) * rr - 0.05f));
        }
        // The sweep ends at the front, so the outline is closed front point first, then back
        // point. Swapping the two would make the polygon cross itself.
        spikes.push_back(f.P(0.3f, -0.35f));
        spikes.push_back(f.P(-0.9f, 0.2f));
        c.Draw(Shape::Polygon(spikes), ink.Toon(hair, 0.2f, 0.35f));
        c.Fill(Shape::Capsule(f.P(-0.95f, -0.48f), f.P(0.95f, -0.52f), f.R(0.1f)), Color{0.2f, 0.16f, 0.14f, 1});
        c.Draw(Shape::Circle(f.P(0.25f, -0.55f), f.R(0.24f)), ink.Toon(d.primary, 0.1f, 0.6f));
        c.Draw(Shape::Circle(f.P(0.72f, -0.5f), f.R(0.2f)), ink.Toon(d.primary, 0.1f, 0.6f));
    }
    if (h == "strawhat") {
        c.Draw(Shape::Ellipse(f.P(0, -0.55f), {f.R(1.55f), f.R(0.32f)}), ink.Toon(d.hair));
        // At y -1.85 this tip is the highest point of the headgear in this function. Something
        // taller needs more room above the skull, which kHeadCentreY and kHeadShare have to
        // provide.
        c.Draw(Shape::Polygon({f.P(-0.7f, -0.6f), f.P(-0.25f, -1.75f), f.P(0.05f, -1.85f), f.P(0.7f, -0.6f)}), ink.Toon(d.hair));
        for (int i = 0; i < 5; ++i) {
            const float x = -1.3f + 0.62f * static_cast<float>(i);
            c.Fill(Shape::Capsule(f.P(x, -0.48f), f.P(x + 0.1f, -0.15f), f.R(0.05f)), Shade(d.hair, 0.3f));
        }
        // A stitched mouth on the sack face.
        for (int i = 0; i < 4; ++i) {
            const float x = 0.15f + 0.2f * static_cast<float>(i);
            c.Fill(Shape::Capsule(f.P(x, 0.42f), f.P(x + 0.1f, 0.62f), f.R(0.05f)), ink.outline);
        }
        // The seam runs across the four slanted stitches above, which start at x 0.15, 0.35, 0.55
        // and 0.75.
        c.Fill(Shape::Capsule(f.P(0.1f, 0.52f), f.P(0.85f, 0.5f), f.R(0.04f)), ink.outline);
    }
    if (h == "circlet" || h == "goddess") {
        // Arc angles are in degrees and grow clockwise on screen, with 270 pointing up, so 205 to
        // 330 lays the band over the top of the head and leaves the lower part open.
        c.Fill(Shape::Arc(f.P(-0.1f, 0.1f), f.R(0.98f), f.R(0.18f), 205, 330), d.accent);
        c.Draw(Shape::Circle(f.P(0.35f, -0.78f), f.R(0.16f)), ink.Flat(d.primary));
    }
    if (h == "goblin" || h == "goblinhood" || h == "troll") {
        // The nose is centred near the skull's edge and reaches x 1.27, so it breaks the round
        // outline and shows in silhouette.
        c.Draw(Shape::Ellipse(f.P(0.95f, 0.2f), {f.R(0.32f), f.R(0.24f)}), ink.Toon(d.skin));
    }
    if (h == "troll") {
        c.Draw(Shape::Polygon({f.P(0.55f, 0.6f), f.P(0.62f, 0.25f), f.P(0.75f, 0.6f)}), ink.Flat(Color{0.96f, 0.94f, 0.86f, 1}));
        c.Draw(Shape::Polygon({f.P(-0.4f, -0.85f), f.P(-0.1f, -1.3f), f.P(0.15f, -0.88f)}), ink.Toon(d.secondary));
    }
    if (h == "jackal") {
        // The muzzle reaches x 1.6, beyond the skull, and the nose sits just inside its tip. Head
        // raises the eyes slightly for this head, from 0.1 to 0.05.
        c.Draw(Shape::Ellipse(f.P(0.85f, 0.3f), {f.R(0.75f), f.R(0.38f)}), ink.Toon(d.skin));
        c.Fill(Shape::Circle(f.P(1.5f, 0.2f), f.R(0.15f)), ink.outline);
        c.Fill(Shape::RoundedRect({f.P(-0.9f, 0.5f).x, f.P(0, 0.5f).y, f.R(1.5f), f.R(0.25f)}, f.R(0.1f)), d.accent);
    }
    if (h == "imp") {
        const Shape horn = Shape::Polygon({f.P(-0.2f, -0.8f), f.P(0.2f, -1.6f), f.P(0.25f, -0.85f)});
        c.Draw(horn, ink.Toon(d.secondary));
        c.Draw(Shape::Polygon({f.P(-0.7f, -0.55f), f.P(-0.75f, -1.4f), f.P(-0.35f, -0.8f)}), ink.Toon(d.secondary));
    }
    if (h == "skull" || h == "skullhelm" || h == "lichcrown") {
        // Dark sockets for the glowing eyes that Head adds afterwards at (0.32, 0.05) and (0.78,
        // 0.05). The two sets of coordinates have to move together, or the eyes leave their
        // sockets.
        c.Fill(Shape::Ellipse(f.P(0.3f, 0.02f), {f.R(0.24f), f.R(0.3f)}), ink.outline);
        c.Fill(Shape::Ellipse(f.P(0.78f, 0.02f), {f.R(0.18f), f.R(0.26f)}), ink.outline);
        for (int i = 0; i < 3; ++i) {
            const float x = 0.28f + 0.22f * static_cast<float>(i);
            c.Fill(Shape::Capsule(f.P(x, 0.55f), f.P(x, 0.8f), f.R(0.04f)), ink.outline);
        }
    }
    if (h == "lichcrown") {
        std::vector<Vec2> crown = {f.P(-0.8f, -0.75f)};
        for (int i = 0; i < 4; ++i) {
            const float x = -0.75f + 0.45f * static_cast<float>(i);
            // Every pass adds a peak and then a notch. Peaks land at x -0.6, -0.15, 0.3 and 0.75,
            // notches at -0.45, 0, 0.45 and 0.9, between the two base corners at y -0.75.
            crown.push_back(f.P(x + 0.15f, -1.55f));
            crown.push_back(f.P(x + 0.3f, -0.95f));
        }
        crown.push_back(f.P(0.95f, -0.75f));
        // The glow comes first so that the solid crown covers its middle and the light shows
        // around the edges.
        c.Glow(Shape::Polygon(crown), f.R(0.4f), WithAlpha(d.secondary, 0.5f));
        c.Draw(Shape::Polygon(crown), ink.Toon(d.secondary));
    }
    if (h == "leaves") {
        for (int i = 0; i < 6; ++i) {
            // Six leaves, 32 degrees apart, from 190 to 350, form a wreath over the top. Later
            // leaves overlap earlier ones, and the alternating shade keeps neighbours distinct.
            const float a = (190 + 32 * static_cast<float>(i)) * 0.0174533f;
            c.Draw(Shape::Ellipse(f.P(std::cos(a) * 0.95f, std::sin(a) * 0.95f - 0.1f), {f.R(0.45f), f.R(0.32f)}),
                   ink.Toon(i % 2 == 0 ? d.secondary : Light(d.secondary, 0.2f)));
        }
        c.Fill(Shape::Capsule(f.P(-0.5f, 0.2f), f.P(-0.2f, 0.6f), f.R(0.05f)), Shade(d.skin, 0.35f));
    }
    if (h == "golem") {
        c.Fill(Shape::Capsule(f.P(-0.6f, -0.5f), f.P(-0.2f, 0.1f), f.R(0.05f)), Shade(d.skin, 0.4f));
        c.Fill(Shape::Capsule(f.P(-0.2f, 0.1f), f.P(-0.35f, 0.55f), f.R(0.05f)), Shade(d.skin, 0.4f));
        // Lays a thinner line, 0.03 against 0.05, over the first crack, so the dark crack remains
        // as a rim around the glowing colour.
        if (d.Has("magma")) c.Fill(Shape::Capsule(f.P(-0.6f, -0.5f), f.P(-0.2f, 0.1f), f.R(0.03f)), d.accent);
    }
    if (h == "yeti") {
        std::vector<Vec2> fur;
        for (int i = 0; i <= 10; ++i) {
            // Eleven points from 170 to 370 degrees, past the full turn, carry the fur a little
            // below the middle of the head on both sides. The two points added after the loop
            // bring the lower edge back across the brow.
            const float a = (170 + 20 * static_cast<float>(i)) * 0.0174533f;
            const float rr = i % 2 == 0 ? 1.08f : 1.28f;
            fur.push_back(f.P(std::cos(a) * rr, std::sin(a) * rr));
        }
        fur.push_back(f.P(0.6f, -0.1f));
        fur.push_back(f.P(-0.6f, 0.4f));
        c.Draw(Shape::Polygon(fur), ink.Toon(d.primary, 0.15f, 0.3f));
    }
    if (h == "icecrown") {
        std::vector<Vec2> spikes = {f.P(-0.85f, -0.6f)};
        for (int i = 0; i < 5; ++i) {
            const float x = -0.8f + 0.38f * static_cast<float>(i);
            // The remainder lifts every second spike: even ones peak at y -1.45 and odd ones at
            // -1.65.
            spikes.push_back(f.P(x + 0.12f, -1.45f - 0.2f * static_cast<float>(i % 2)));
            spikes.push_back(f.P(x + 0.3f, -0.85f));
        }
        spikes.push_back(f.P(0.95f, -0.6f));
        c.Draw(Shape::Polygon(spikes), ink.Toon(d.secondary, 0.15f, 0.5f));
        // The beard: a circle low on the face side, clipped to 1.1 radii so it follows the jaw
        // instead of hanging free.
        c.Draw(Shape::Intersection(Shape::Circle(f.P(0.35f, 0.7f), f.R(0.65f)), Shape::Circle(f.centre, f.R(1.1f))),
               ink.Toon(Light(d.secondary, 0.2f), 0.15f, 0.3f));
    }
    if (h == "nemes") {
        c.Fill(Shape::Arc(f.P(0, 0.05f), f.R(0.98f), f.R(0.2f), 200, 340), d.primary);
        c.Draw(Shape::Circle(f.P(0.35f, -0.85f), f.R(0.15f)), ink.Flat(d.accent));
    }
}

}  // namespace

// Paints back layer, skull, front layer and eyes in that order; the eyes come last so that no
// hood, bandage or helmet covers them. Sizes follow the shorter canvas side, and the centre is
// measured from the top, so extra height ends up below the head. The radius gives up one pixel,
// which means side * kHeadShare must be greater than 2 for any head to remain.
void BipedArt::Head(Canvas& c, const FigureDesign& d, PartStyle s) {
    const float side = static_cast<float>(std::min(c.width(), c.height()));
    const HeadFrame f{{static_cast<float>(c.width()) * 0.5f, side * kHeadCentreY}, side * kHeadShare * 0.5f - 1};
    const Ink ink = PenOf(d, s).Fit(f.r * 2, 0.12f);
    HeadBack(c, d, f, ink);
    Shape skull = Shape::Circle(f.centre, f.r);
    // The golem swaps its circle for a rounded block of nearly the same size, 2 by 1.9 radii, so
    // features placed in head radii still land on it.
    if (d.head == "golem") skull = Shape::RoundedRect({f.P(-1, -1).x, f.P(0, -1).y, f.R(2), f.R(1.9f)}, f.R(0.45f));
    c.Draw(skull, ink.Toon(d.skin, 0.2f, 0.3f));
    HeadFront(c, d, f, ink, skull);
    if (d.head == "skull" || d.head == "skullhelm" || d.head == "lichcrown") {
        // Bony heads get two glowing dots in the sockets HeadFront has painted, then return,
        // because the ordinary face below would put a second pair of eyes on top.
        FaceArt::Eye(c, f.P(0.32f, 0.05f), f.R(0.11f), FaceKind::Glowing, d.accent, ink.outline);
        FaceArt::Eye(c, f.P(0.78f, 0.05f), f.R(0.09f), FaceKind::Glowing, d.accent, ink.outline);
        return;
    }
    if (d.head == "helm") {
        // Eyes peek through the visor slit.
        FaceArt::Eye(c, f.P(0.45f, 0.08f), f.R(0.12f), FaceKind::Friendly, d.accent, ink.outline);
        // A helm has a fixed friendly look and returns before FaceOf is asked, so facesLeft makes
        // no difference to it. Both eyes sit at y 0.08, inside the slit.
        FaceArt::Eye(c, f.P(0.85f, 0.08f), f.R(0.1f), FaceKind::Friendly, d.accent, ink.outline);
        return;
    }
    FaceArt::Face(c, f.P(0.02f, d.head == "jackal" ? 0.05f : 0.1f), f.r, FaceOf(d), d.accent, ink.outline);
}

// Picks one of three outlines (robe, brute or plain rounded box), paints it, then adds clothing
// clipped to that outline. Brutes leave early with a belly and belt of their own, so ribs, tabard,
// robe panel and collar further down belong to the other figures.
void BipedArt::Torso(Canvas& c, const FigureDesign& d, PartStyle s) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const Ink ink = PenOf(d, s).Fit(w);
    // Half the outline plus one pixel, kept free at the edges so that the stroke around the body
    // is not cut off by the canvas. Weapon and Crown reserve the same margin.
    const float m = ink.width * 0.5f + 1;
    const bool brute = d.archetype == Archetype::Brute;
    const Color cloth = d.primary;
    // The robe is a trapezoid, 0.52w wide at the top and nearly full width at the hem, joined to a
    // rounded block for the shoulders. The brute joins a wide chest to a belly ellipse whose
    // bottom is 0.64h + 0.36h - m, which is exactly h - m.
    const Shape body = Robed(d) && !brute
                           ? Shape::Union(Shape::Polygon({{w * 0.24f, m}, {w * 0.76f, m}, {w - m, h - m}, {m, h - m}}),
                                          Shape::RoundedRect({w * 0.18f, m, w * 0.64f, h * 0.35f}, w * 0.2f))
                       : brute ? Shape::Union(Shape::RoundedRect({m, m, w - 2 * m, h * 0.62f}, w * 0.3f),
                                              Shape::Ellipse({w * 0.5f, h * 0.64f}, {w * 0.4f, h * 0.36f - m}))
                               : Shape::RoundedRect({m, m, w - 2 * m, h - 2 * m}, w * 0.32f);
    c.Draw(body, ink.Toon(brute ? d.skin : cloth, 0.24f, 0.3f));
    if (brute) {
        // Belly patch, and for the dressed brutes a loincloth or robe front.
        c.Fill(Shape::Ellipse({w * 0.62f, h * 0.55f}, {w * 0.26f, h * 0.3f}), WithAlpha(Light(d.skin, 0.25f), 0.8f));
        if (d.Has("robe") || d.head == "nemes" || d.head == "lichcrown")
            c.Draw(Shape::Intersection(body, Shape::RoundedRect({w * 0.3f, h * 0.3f, w * 0.5f, h}, w * 0.1f)), ink.Toon(cloth));
        if (d.head == "skullhelm")
            c.Draw(Shape::Intersection(body, Shape::RoundedRect({0, 0, w, h * 0.62f}, w * 0.2f)), ink.Toon(d.primary, 0.25f, 0.45f));
        if (d.Has("magma"))
            for (int i = 0; i < 3; ++i)
                c.Fill(Shape::Capsule({w * (0.3f + 0.2f * i), h * 0.25f}, {w * (0.38f + 0.18f * i), h * 0.7f}, 1.2f), d.accent);
        // The belt is painted after the robe front and the chest plate so that it crosses over
        // them.
        c.Fill(Shape::Capsule({w * 0.2f, h * 0.72f}, {w * 0.85f, h * 0.7f}, std::max(1.5f, h * 0.05f)), d.secondary);
        return;
    }
    if (d.Has("bones")) {
        for (int i = 0; i < 3; ++i) {
            // Ribs at 0.3, 0.46 and 0.62 of the height, which keeps them above the belt that
            // starts at 0.66.
            const float y = h * (0.3f + 0.16f * static_cast<float>(i));
            c.Fill(Shape::Capsule({w * 0.28f, y}, {w * 0.72f, y}, std::max(1.0f, h * 0.03f)), WithAlpha(ink.outline, 0.7f));
        }
    }
    // The tabard's rectangle starts at -h and is 3h tall, which puts its own top and bottom edges
    // off the canvas; the body outline closes the strip instead. The chest band then goes over it,
    // slightly see-through.
    if (Armoured(d)) {
        // A tabard down the front over the plate.
        c.Draw(Shape::Intersection(body, Shape::RoundedRect({w * 0.4f, -h, w * 0.36f, h * 3}, 0)), ink.Toon(d.head == "helm" ? d.primary : d.secondary));
        c.Fill(Shape::Intersection(body, Shape::RoundedRect({0, 0, w, h * 0.22f}, 0)), WithAlpha(Light(d.secondary, 0.2f), 0.9f));
    }
    if (Robed(d)) {
        c.Fill(Shape::Intersection(body, Shape::Polygon({{w * 0.55f, h * 0.3f}, {w * 0.75f, h * 0.3f}, {w * 0.9f, h}, {w * 0.6f, h}})),
               d.secondary);
    }
    // Belt and collar.
    c.Fill(Shape::Intersection(body, Shape::RoundedRect({0, h * 0.66f, w, h * 0.1f}, 0)), Shade(d.secondary, 0.25f));
    c.Fill(Shape::Intersection(body, Shape::Ellipse({w * 0.55f, m}, {w * 0.28f, h * 0.12f})), d.secondary);
}

// An overlay that repeats Torso's proportions without seeing its outline: nothing is clipped to
// the body here, so a change to the belt or collar in Torso needs the same change here. Any level
// below 2 is painted silver, 0 included, so leaving an untrimmed figure alone is up to the caller.
void BipedArt::Trim(Canvas& c, const FigureDesign& d, PartStyle s) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const Ink ink = PenOf(d, s).Fit(w, 0.1f);
    const Color metal = Metal(s.trim);
    c.Draw(Shape::RoundedRect({w * 0.06f, h * 0.62f, w * 0.88f, h * 0.16f}, h * 0.06f), ink.Toon(metal, 0.2f, 0.55f));
    c.Draw(Shape::Circle({w * 0.58f, h * 0.7f}, std::max(2.0f, h * 0.085f)), ink.Toon(d.accent, 0.1f, 0.6f));
    c.Draw(Shape::Ellipse({w * 0.55f, h * 0.14f}, {w * 0.36f, h * 0.1f}), ink.Toon(metal, 0.2f, 0.55f));
    if (s.trim >= 2) {
        // Gold adds a sash across the chest.
        c.Draw(Shape::Capsule({w * 0.25f, h * 0.2f}, {w * 0.8f, h * 0.6f}, std::max(1.5f, w * 0.07f)), ink.Toon(metal, 0.2f, 0.5f));
    }
}

// A vertical capsule as wide as the canvas allows, with shoulder at the top and wrist at the
// bottom. For a width of 20 and a pen of 2 the radius is 10 - 1 - 0.5 = 8.5. The height should
// exceed twice the radius plus 2, or the two end points swap places.
void BipedArt::Arm(Canvas& c, const FigureDesign& d, PartStyle s, bool front) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const Ink ink = PenOf(d, s).Fit(w, 0.22f);
    const float r = w * 0.5f - ink.width * 0.5f - 0.5f;
    // Bare limbs win over armour, and armour wins over the plain sleeve.
    Color sleeve = BareLimbs(d) ? d.skin : (Armoured(d) ? d.secondary : d.primary);
    // The far arm is darkened so that it drops back behind the body; Leg uses the same 0.18 to
    // match.
    if (!front) sleeve = Shade(sleeve, 0.18f);
    c.Draw(Shape::Capsule({w * 0.5f, r + 1}, {w * 0.5f, h - r - 1}, r), ink.Toon(sleeve, 0.2f, 0.25f));
    if (d.Has("bones")) c.Fill(Shape::Capsule({w * 0.5f, h * 0.45f}, {w * 0.5f, h * 0.55f}, r * 0.5f), WithAlpha(ink.outline, 0.5f));
}

// The circle is sized and centred from the width alone, so the canvas should be at least as tall
// as it is wide.
void BipedArt::Hand(Canvas& c, const FigureDesign& d, PartStyle s) {
    const float w = static_cast<float>(c.width());
    const Ink ink = PenOf(d, s).Fit(w, 0.2f);
    const Color glove = Armoured(d) ? d.secondary : d.skin;
    c.Draw(Shape::Circle({w * 0.5f, w * 0.5f}, w * 0.5f - ink.width * 0.5f - 0.5f), ink.Toon(glove, 0.2f, 0.3f));
}

// The leg stands left of the middle to leave room for the toe on the right. For a width of 40 and
// a pen of 2, r is 11 and cx is 15.2, and the boot runs from 3.1 to 36.1. The boot is painted last
// and covers the capsule's rounded end.
void BipedArt::Leg(Canvas& c, const FigureDesign& d, PartStyle s, bool front) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const Ink ink = PenOf(d, s).Fit(w, 0.16f);
    const float r = w * 0.3f - ink.width * 0.5f;
    Color trousers = BareLimbs(d) ? d.skin : d.secondary;
    Color boot = BareLimbs(d) ? Shade(d.skin, 0.15f) : Shade(d.secondary, 0.45f);
    // Comes after the bare-limb choice and overrides it: a robed figure with bare limbs has dark
    // cloth legs but keeps its skin-coloured feet. Brutes are left out, as in Torso.
    if (Robed(d) && d.archetype != Archetype::Brute) trousers = Shade(d.secondary, 0.3f);
    if (!front) {
        trousers = Shade(trousers, 0.18f);
        boot = Shade(boot, 0.18f);
    }
    const float cx = w * 0.38f;
    c.Draw(Shape::Capsule({cx, r + 1}, {cx, h - r * 1.6f}, r), ink.Toon(trousers, 0.2f, 0.2f));
    c.Draw(Shape::RoundedRect({cx - r * 1.1f, h - r * 2.1f - 1, r * 3.0f, r * 2.0f}, r * 0.9f), ink.Toon(boot, 0.2f, 0.3f));
}

// Paints one held item lying along the canvas, long ones with the grip at the left and the tip at
// the right. The kind is passed in apart from d.weapon, so an item for the other hand, such as the
// shield, can be painted too. A matching block returns when it is done, and an unknown kind leaves
// the canvas untouched.
void BipedArt::Weapon(Canvas& c, const FigureDesign& d, PartStyle s, const std::string& kind) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const Ink ink = PenOf(d, s).Fit(h, 0.16f);
    const float m = ink.width * 0.5f + 1;
    const float cy = h * 0.5f;
    const Color steel{0.86f, 0.9f, 0.95f, 1};
    const Color wood{0.55f, 0.36f, 0.2f, 1};
    // Untrimmed figures fall back to d.accent. Blocks with another base colour test s.trim > 0
    // themselves, so that the accent does not replace their wood or metal.
    const Color trim = s.trim > 0 ? Metal(s.trim) : d.accent;
    auto shaft = [&](float from, float to, float thick, Color col) {
        c.Draw(Shape::Capsule({from, cy}, {to, cy}, thick), ink.Toon(col, 0.2f, 0.3f));
    };
    if (kind == "sword" || kind == "greatsword" || kind == "dagger") {
        // The dagger's guard sits further along, at 0.3w against 0.2w, which shortens the blade on
        // the same canvas.
        const float hilt = w * (kind == "dagger" ? 0.3f : 0.2f);
        const Color blade = kind == "greatsword" ? Color{0.3f, 0.33f, 0.42f, 1} : steel;
        c.Draw(Shape::Polygon({{hilt, cy - h * 0.2f}, {w - m - h * 0.35f, cy - h * 0.2f}, {w - m, cy}, {w - m - h * 0.35f, cy + h * 0.2f},
                               {hilt, cy + h * 0.2f}}),
               ink.Toon(blade, 0.22f, 0.5f));
        if (kind == "greatsword") c.Fill(Shape::Capsule({hilt + h * 0.3f, cy}, {w - h, cy}, std::max(1.0f, h * 0.05f)), d.accent);
        // Grip after blade and guard after both, so the guard covers the seam where they meet.
        shaft(m + h * 0.1f, hilt, std::max(1.5f, h * 0.1f), wood);
        c.Draw(Shape::RoundedRect({hilt - h * 0.12f, m, h * 0.24f, h - 2 * m}, h * 0.1f), ink.Toon(trim, 0.2f, 0.5f));
        return;
    }
    if (kind == "pick") {
        shaft(m, w * 0.85f, std::max(1.5f, h * 0.1f), wood);
        // The arc's centre lies on the bottom edge with a radius of 0.75h, so the head peaks at
        // 0.25h and curves down to about 0.47h at both ends, across the shaft.
        c.Draw(Shape::Arc({w * 0.8f, h * 1.0f}, h * 0.75f, std::max(2.0f, h * 0.18f), 225, 315), ink.Toon(steel));
        return;
    }
    if (kind == "branch" || kind == "iceclub" || kind == "totem") {
        const Color body = kind == "branch" ? d.primary : (kind == "iceclub" ? Color{0.7f, 0.9f, 1, 1} : wood);
        // Widens from 0.2h at the grip to 0.8h at the blunt end; the three kinds share this
        // outline and differ in colour and in what is added below.
        c.Draw(Shape::Polygon({{m, cy - h * 0.1f}, {w * 0.6f, cy - h * 0.28f}, {w - m, cy - h * 0.4f}, {w - m, cy + h * 0.4f},
                               {w * 0.6f, cy + h * 0.28f}, {m, cy + h * 0.1f}}),
               ink.Toon(body, 0.22f, kind == "iceclub" ? 0.6f : 0.3f));
        if (kind == "branch") c.Draw(Shape::Ellipse({w * 0.75f, cy - h * 0.3f}, {h * 0.3f, h * 0.18f}), ink.Toon(d.secondary));
        if (kind == "totem") c.Draw(Shape::Circle({w * 0.85f, cy}, h * 0.3f), ink.Toon(d.accent, 0.2f, 0.5f));
        return;
    }
    if (kind == "spear" || kind == "trident") {
        shaft(m, w * 0.8f, std::max(1.5f, h * 0.14f), wood);
        if (kind == "spear") {
            c.Draw(Shape::Polygon({{w * 0.76f, cy - h * 0.38f}, {w - m, cy}, {w * 0.76f, cy + h * 0.38f}}), ink.Toon(steel, 0.2f, 0.5f));
        } else {
            // Three prongs at equal distances around the shaft. The crossbar follows them so that
            // it hides their flat bases.
            for (float y : {-0.36f, 0.0f, 0.36f})
                c.Draw(Shape::Polygon({{w * 0.78f, cy + h * y - h * 0.1f}, {w - m, cy + h * y}, {w * 0.78f, cy + h * y + h * 0.1f}}),
                       ink.Toon(d.accent));
            c.Draw(Shape::RoundedRect({w * 0.74f, m, h * 0.2f, h - 2 * m}, h * 0.08f), ink.Toon(d.accent));
        }
        return;
    }
    if (kind == "staff" || kind == "scythe") {
        shaft(m, w * 0.82f, std::max(1.5f, h * 0.09f), kind == "scythe" ? Shade(wood, 0.3f) : wood);
        if (kind == "scythe") {
            c.Draw(Shape::Polygon({{w * 0.78f, cy}, {w * 0.98f, m}, {w * 0.55f, h * 0.85f}, {w * 0.7f, cy + h * 0.1f}}),
                   ink.Toon(Color{0.75f, 0.8f, 0.85f, 1}, 0.25f, 0.5f));
            // Leaves before the orb is painted. The scythe has fixed blade and shaft colours, so
            // trim does not show on it.
            return;
        }
        // Half a canvas height in from the right end, so the orb and its ring have equal room
        // above, below and in front.
        const Vec2 orb{w - h * 0.5f, cy};
        c.Glow(Shape::Circle(orb, h * 0.3f), h * 0.3f, WithAlpha(d.accent, 0.5f));
        c.Draw(Shape::Circle(orb, h * 0.32f), ink.Toon(Paint::Radial(orb, h * 0.32f, Light(d.accent, 0.6f), d.accent), 0.15f, 0.6f));
        c.Draw(Shape::Arc(orb, h * 0.4f, std::max(1.5f, h * 0.08f), 200, 340), ink.Toon(trim));
        return;
    }
    if (kind == "bow") {
        // The bow bends towards the canvas bottom (away from the archer when aimed); the string
        // runs along the top.
        const Color limb = s.trim > 0 ? trim : Shade(d.primary, 0.1f);
        // The centre lies above the canvas, at m - 0.2w, so just the lower part of the circle
        // shows. Its lowest point is m + 0.35w, and the tips at 35 and 145 degrees fall near x
        // 0.05w and 0.95w, where the string ends.
        c.Draw(Shape::Arc({w * 0.5f, m - w * 0.2f}, w * 0.55f, std::max(2.0f, h * 0.22f), 35, 145), ink.Toon(limb, 0.2f, 0.4f));
        c.Fill(Shape::Capsule({w * 0.06f, m + h * 0.1f}, {w * 0.94f, m + h * 0.1f}, 0.8f), Color{1, 1, 1, 0.9f});
        c.Draw(Shape::RoundedRect({w * 0.44f, h * 0.5f, w * 0.12f, h * 0.45f - m}, 2), ink.Toon(wood));
        return;
    }
    if (kind == "pistol" || kind == "blunderbuss" || kind == "rifle") {
        // A pistol whose primary colour is strongly red, above 0.8, gets a slightly darker metal.
        // Trim replaces either one.
        const Color metal = kind == "pistol" && d.primary.r > 0.8f ? Color{0.3f, 0.3f, 0.35f, 1} : Color{0.35f, 0.36f, 0.42f, 1};
        const float barrel = kind == "rifle" ? h * 0.16f : h * 0.2f;
        c.Draw(Shape::RoundedRect({m, cy - barrel * 0.5f - h * 0.12f, w * 0.4f, h * 0.5f}, h * 0.12f), ink.Toon(wood));
        // Overlaps the stock from 0.25w to 0.4w, so the two read as one piece. The pistol grip
        // comes last and covers the stock's lower back corner.
        c.Draw(Shape::RoundedRect({w * 0.25f, cy - barrel - h * 0.1f, w * 0.75f - m, barrel * 1.6f}, barrel * 0.5f),
               ink.Toon(s.trim > 0 ? trim : metal, 0.2f, 0.45f));
        if (kind == "blunderbuss")
            c.Draw(Shape::Polygon({{w * 0.8f, cy - h * 0.25f}, {w - m, cy - h * 0.42f}, {w - m, cy + h * 0.12f}, {w * 0.8f, cy}}),
                   ink.Toon(d.accent));
        if (kind == "rifle")
            c.Draw(Shape::RoundedRect({w * 0.4f, m, w * 0.25f, h * 0.22f}, h * 0.1f), ink.Toon(d.secondary, 0.2f, 0.5f));
        c.Draw(Shape::RoundedRect({m + w * 0.04f, cy, h * 0.28f, h * 0.5f - m}, h * 0.1f), ink.Toon(Shade(wood, 0.2f)));
        return;
    }
    if (kind == "lyre") {
        // 160 to 380 degrees is a sweep of 220 that goes over the top and 20 past the full turn,
        // leaving the bottom open. The box joined to it closes that gap and holds the lower ends
        // of the strings.
        const Shape frame = Shape::Union(Shape::Arc({w * 0.5f, h * 0.55f}, w * 0.38f, std::max(2.0f, w * 0.12f), 160, 380),
                                         Shape::RoundedRect({w * 0.1f, h * 0.68f, w * 0.8f, h * 0.2f}, h * 0.08f));
        c.Draw(frame, ink.Toon(s.trim > 0 ? trim : d.primary, 0.2f, 0.4f));
        for (int i = 0; i < 4; ++i) {
            const float x = w * (0.3f + 0.13f * static_cast<float>(i));
            c.Fill(Shape::Capsule({x, h * 0.3f}, {x, h * 0.7f}, 0.6f), Color{1, 1, 1, 0.95f});
        }
        c.Draw(Shape::Circle({w * 0.5f, h * 0.2f}, h * 0.1f), ink.Flat(d.secondary));
        return;
    }
    if (kind == "fireball") {
        const Vec2 at{w * 0.5f, h * 0.5f};
        // Glow and ball are filled without an outline, so the edge stays soft. The radii come from
        // the width, which suits a canvas that is about square.
        c.Glow(Shape::Circle(at, w * 0.3f), w * 0.2f, WithAlpha(d.primary, 0.6f));
        c.Fill(Shape::Circle(at, w * 0.36f), Paint::Radial(at, w * 0.36f, Light(d.accent, 0.5f), d.primary));
        return;
    }
    if (kind == "gauntlet") {
        c.Draw(Shape::RoundedRect({m, m, w - 2 * m, h - 2 * m}, w * 0.3f), ink.Toon(s.trim > 0 ? trim : d.secondary, 0.2f, 0.5f));
        const Vec2 gem{w * 0.55f, h * 0.5f};
        c.Glow(Shape::Circle(gem, w * 0.18f), w * 0.25f, WithAlpha(d.primary, 0.7f));
        c.Fill(Shape::Circle(gem, w * 0.18f), Light(d.primary, 0.4f));
        return;
    }
    if (kind == "bomb") {
        c.Draw(Shape::Circle({w * 0.45f, h * 0.55f}, w * 0.36f), ink.Toon(d.secondary, 0.25f, 0.45f));
        c.Fill(Shape::Capsule({w * 0.6f, h * 0.25f}, {w * 0.75f, h * 0.1f}, 1.2f), Color{0.6f, 0.45f, 0.3f, 1});
        // The spark sits just beyond the fuse's end at (0.75w, 0.1h); move one and the other has
        // to follow.
        c.Glow(Shape::Circle({w * 0.78f, h * 0.09f}, 1.5f), w * 0.12f, WithAlpha(d.accent, 0.9f));
        return;
    }
    if (kind == "rock") {
        c.Draw(Shape::Polygon({{w * 0.15f, h * 0.45f}, {w * 0.35f, h * 0.12f}, {w * 0.75f, h * 0.15f}, {w * 0.9f, h * 0.55f},
                               {w * 0.65f, h * 0.88f}, {w * 0.25f, h * 0.82f}}),
               ink.Toon(Color{0.55f, 0.52f, 0.5f, 1}, 0.25f, 0.3f));
        return;
    }
    if (kind == "shield") {
        // Held upright: painted along the canvas, point to the right, face up.
        const Shape face = Shape::Polygon({{m, h * 0.12f}, {w * 0.62f, m}, {w - m, h * 0.5f}, {w * 0.62f, h - m}, {m, h * 0.88f}});
        c.Draw(face, ink.Toon(d.primary, 0.22f, 0.35f));
        // Growing by a negative amount shrinks the face, so the rim runs inside the outline
        // instead of over it.
        c.Stroke(face.Grown(-h * 0.1f), std::max(1.5f, h * 0.08f), s.trim > 0 ? trim : d.accent);
        c.Draw(Shape::Circle({w * 0.45f, h * 0.5f}, h * 0.14f), ink.Flat(s.trim > 0 ? trim : d.accent));
        return;
    }
}

// Takes neither design nor style, so every wearer gets the same gold crown from the style sheet,
// with the boss outline colour for its gem. The middle point rises to the margin, the side points
// to 0.3h, and the notches dip to 0.6h. The glow goes first so the crown covers its centre.
void BipedArt::Crown(Canvas& c) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const StyleSheet& style = StyleSheet::Get();
    const Ink ink = Ink::Of(style).Fit(h, 0.12f);
    const float m = ink.width * 0.5f + 1;
    const Shape crown = Shape::Polygon({{m, h - m}, {m, h * 0.3f}, {w * 0.25f, h * 0.6f}, {w * 0.5f, m}, {w * 0.75f, h * 0.6f},
                                        {w - m, h * 0.3f}, {w - m, h - m}});
    c.Glow(crown, h * 0.25f, WithAlpha(style.Ui("gold"), 0.4f));
    c.Draw(crown, ink.Toon(style.Ui("gold"), 0.2f, 0.55f));
    c.Fill(Shape::Circle({w * 0.5f, h * 0.7f}, h * 0.14f), style.bossOutline);
}

}  // namespace lw::content
