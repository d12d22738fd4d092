/*
 * Paints the robe, wings and halo of a land's Goddess and the shrine behind her onto the canvas
 * handed in. Positions are mostly fractions of the canvas size, with y growing downwards, so the
 * art scales with the texture. Each painter works from back to front, letting later shapes cover
 * the edges of earlier ones, and keeps nothing between calls. Robe and Wing take their colours
 * from the design, while Halo and Shrine go by the land's entry in the style sheet.
 */
#include "content/figures/GoddessArt.h"

#include <algorithm>
#include <cmath>

#include "content/art/Colors.h"
#include "content/art/Ink.h"

namespace lw::content {
namespace {
// The pen is fitted to the shorter side, so a long, flat sprite isn't outlined to suit its length.
Ink PenOf(const Canvas& c) {
    return Ink::Of(StyleSheet::Get()).Fit(static_cast<float>(std::min(c.width(), c.height())), 0.08f);
}
}  // namespace

void GoddessArt::Robe(Canvas& c, const FigureDesign& d) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const Ink ink = PenOf(c);
    // Half of an outline's stroke falls outside the shape, so edges keep this distance from the
    // canvas border: a pen 4 wide gives a margin of 3.
    const float m = ink.width * 0.5f + 1;
    // A long gown flaring to a hem that floats above the ground.
    const Shape gown = Shape::Polygon({{w * 0.3f, m}, {w * 0.7f, m}, {w * 0.78f, h * 0.45f}, {w - m, h * 0.92f}, {w * 0.7f, h - m},
                                       {w * 0.5f, h * 0.93f}, {w * 0.3f, h - m}, {m, h * 0.9f}, {w * 0.22f, h * 0.45f}});
    c.Draw(gown, ink.Toon(Paint::Linear({0, 0}, {0, h}, d.secondary, Light(d.primary, 0.2f)), 0.2f, 0.35f));
    // Clipping to the gown keeps this front panel inside the uneven hem, and its slight
    // transparency lets the gradient show through.
    c.Fill(Shape::Intersection(gown, Shape::Polygon({{w * 0.5f, h * 0.3f}, {w * 0.62f, h * 0.3f}, {w * 0.8f, h}, {w * 0.45f, h}})),
           WithAlpha(d.primary, 0.85f));
    c.Draw(Shape::RoundedRect({w * 0.24f, h * 0.3f, w * 0.52f, h * 0.07f}, h * 0.03f), ink.Flat(d.accent));
    // Centred on the sash, whose middle is at 0.3 + 0.035 of the height. The minimum radius of 2
    // takes over on canvases less than about 57 high.
    c.Draw(Shape::Circle({w * 0.56f, h * 0.335f}, std::max(2.0f, h * 0.035f)), ink.Flat(d.primary));
}

void GoddessArt::Wing(Canvas& c, const FigureDesign& d, bool near) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const Ink ink = PenOf(c);
    const Color feather = near ? d.secondary : Shade(d.secondary, 0.18f);
    const Color tip = near ? Light(d.primary, 0.35f) : Shade(Light(d.primary, 0.35f), 0.18f);
    // Root at the bottom right; long feathers sweep up and back to the left.
    for (int i = 0; i < 5; ++i) {
        // Runs from 0 for the highest and longest feather to 1 for the lowest. The middle one, at
        // 0.5, ends at 0.21 of the width and 0.375 of the height with a radius of 0.074 of the
        // height. Each later feather is thinner and lies over the one before.
        const float t = static_cast<float>(i) / 4.0f;
        const Vec2 root{w * 0.85f, h * 0.85f};
        const Vec2 end{w * (0.12f + 0.18f * t), h * (0.1f + 0.55f * t)};
        const float r = h * (0.09f - 0.008f * static_cast<float>(i));
        c.Draw(Shape::Capsule(root, end, r), ink.Toon(Paint::Linear(root, end, feather, tip), 0.15f, 0.4f));
    }
}

void GoddessArt::Halo(Canvas& c, const FigureDesign& d) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const Vec2 at{w * 0.5f, h * 0.5f};
    // From the centre to the edge is 0.5 of the shorter side, so this leaves 0.18 of it for the
    // band's outer half and the glow, whose radius is 0.16.
    const float r = std::min(w, h) * 0.32f;
    const Color halo = StyleSheet::Get().Goddess(d.land).halo;
    c.Glow(Shape::Ring(at, r, r * 0.2f), r * 0.5f, WithAlpha(halo, 0.6f));
    c.Fill(Shape::Ring(at, r, r * 0.2f), halo);
}

// Each land's gate goes over the same two steps. A number without a case of its own gets the
// meadow arch.
void GoddessArt::Shrine(Canvas& c, int land) {
    const StyleSheet& style = StyleSheet::Get();
    const LandPalette& p = style.Land(land);
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const Ink ink = PenOf(c);
    const float m = ink.width * 0.5f + 1;
    const Color stone = p.shrine, trim = p.shrineTrim;
    // Steps under her feet.
    c.Draw(Shape::RoundedRect({w * 0.12f, h * 0.86f, w * 0.76f, h * 0.14f - m}, h * 0.03f), ink.Toon(Shade(stone, 0.12f)));
    c.Draw(Shape::RoundedRect({w * 0.2f, h * 0.78f, w * 0.6f, h * 0.1f}, h * 0.03f), ink.Toon(stone));
    const float left = w * 0.14f, right = w * 0.86f, top = h * 0.14f, pw = w * 0.12f;
    switch (land) {
        case 2: {
            // A sandstone gate: leaning pylons, a lintel and a sun disc.
            for (float x : {left, right - pw * 1.3f})
                c.Draw(Shape::Polygon({{x, h * 0.8f}, {x + pw * 0.2f, top + h * 0.1f}, {x + pw * 1.1f, top + h * 0.1f}, {x + pw * 1.3f, h * 0.8f}}),
                       ink.Toon(stone));
            // The lintel reaches down to 0.26 of the height, past the pylon tops at 0.24, and so
            // hides their upper edges.
            c.Draw(Shape::RoundedRect({left - w * 0.04f, top, right - left + w * 0.08f, h * 0.12f}, h * 0.02f), ink.Toon(trim));
            c.Glow(Shape::Circle({w * 0.5f, top - h * 0.01f}, h * 0.08f), h * 0.1f, WithAlpha(p.accent, 0.5f));
            c.Draw(Shape::Circle({w * 0.5f, top - h * 0.01f}, h * 0.08f), ink.Toon(style.Ui("gold")));
            break;
        }
        case 3: {
            // An arch of ice crystals.
            for (int i = 0; i < 9; ++i) {
                // Half a turn in nine steps, in radians. As y grows downwards, 180 to 360 degrees
                // is the upper half: crystal 4 stands at 270 degrees, at the top middle, with its
                // centre at 0.15 of the height. Odd crystals are larger than even ones.
                const float a = (180 + 22.5f * static_cast<float>(i)) * 0.0174533f;
                const Vec2 at{w * 0.5f + std::cos(a) * w * 0.34f, h * 0.55f + std::sin(a) * h * 0.4f};
                const float s = h * (0.08f + 0.03f * static_cast<float>(i % 2));
                c.Draw(Shape::Polygon({{at.x, at.y - s * 1.6f}, {at.x + s * 0.6f, at.y}, {at.x, at.y + s}, {at.x - s * 0.6f, at.y}}),
                       ink.Toon(i % 2 ? stone : Light(trim, 0.5f), 0.15f, 0.6f));
            }
            for (float x : {left, right - pw})
                c.Draw(Shape::RoundedRect({x, h * 0.5f, pw, h * 0.3f}, pw * 0.3f), ink.Toon(Light(trim, 0.6f), 0.15f, 0.6f));
            break;
        }
        case 4: {
            // A basalt arch with two braziers.
            const Shape arch = Shape::Difference(Shape::RoundedRect({left, top, right - left, h * 0.68f}, w * 0.3f),
                                                 Shape::RoundedRect({left + pw, top + pw, right - left - 2 * pw, h}, w * 0.22f));
            c.Draw(arch, ink.Toon(stone, 0.25f, 0.2f));
            c.Fill(Shape::Intersection(arch, Shape::Capsule({left + pw * 0.5f, top + h * 0.3f}, {left + pw * 0.6f, h * 0.75f}, 1.2f)), trim);
            // The bowls are 0.08 of the width across, so they span 0.06 to 0.14 and 0.86 to 0.94,
            // touching the arch's outer sides.
            for (float x : {w * 0.06f, w * 0.86f}) {
                c.Draw(Shape::Polygon({{x, h * 0.62f}, {x + w * 0.08f, h * 0.62f}, {x + w * 0.06f, h * 0.8f}, {x + w * 0.02f, h * 0.8f}}),
                       ink.Toon(Shade(stone, 0.2f)));
                const Shape fire = Shape::Polygon({{x + w * 0.005f, h * 0.62f}, {x + w * 0.04f, h * 0.45f}, {x + w * 0.075f, h * 0.62f}});
                c.Glow(fire, h * 0.08f, WithAlpha(trim, 0.6f));
                // The gradient's ends match the flame's tip and base; it has to move with them if
                // the flame does.
                c.Fill(fire, Paint::Linear({0, h * 0.45f}, {0, h * 0.62f}, Color{1, 0.95f, 0.5f, 1}, trim));
            }
            break;
        }
        case 5: {
            // A gothic arch before the moon, with green lanterns.
            c.Glow(Shape::Circle({w * 0.5f, h * 0.3f}, h * 0.2f), h * 0.15f, WithAlpha(style.Land(5).day.light, 0.35f));
            c.Fill(Shape::Circle({w * 0.5f, h * 0.3f}, h * 0.2f), WithAlpha(style.Land(5).day.light, 0.85f));
            const Shape outer = Shape::Polygon({{left, h * 0.8f}, {left, h * 0.4f}, {w * 0.5f, top - h * 0.06f}, {right, h * 0.4f}, {right, h * 0.8f}});
            const Shape inner = Shape::Polygon({{left + pw, h * 0.82f}, {left + pw, h * 0.45f}, {w * 0.5f, top + h * 0.1f}, {right - pw, h * 0.45f},
                                                {right - pw, h * 0.82f}});
            c.Draw(Shape::Difference(outer, inner), ink.Toon(stone, 0.3f, 0.2f));
            for (float x : {left + pw * 0.5f, right - pw * 0.5f}) {
                c.Glow(Shape::Circle({x, h * 0.5f}, h * 0.035f), h * 0.06f, WithAlpha(trim, 0.7f));
                c.Draw(Shape::Circle({x, h * 0.5f}, h * 0.035f), ink.Flat(trim));
            }
            break;
        }
        default: {
            // Meadow: two stone pillars under a round arch wound with vines and flowers.
            const Shape arch = Shape::Difference(Shape::RoundedRect({left, top, right - left, h * 0.68f}, w * 0.36f),
                                                 Shape::RoundedRect({left + pw, top + pw, right - left - 2 * pw, h}, w * 0.28f));
            c.Draw(arch, ink.Toon(stone, 0.22f, 0.3f));
            for (int i = 0; i < 7; ++i) {
                const float a = (180 + 30 * static_cast<float>(i)) * 0.0174533f;
                // Follows the middle of the stone band: at the top, leaf 3 lies 0.06 of the width
                // below the arch's edge, half the band's 0.12. Leaves 0, 2, 4 and 6 also get a
                // flower.
                const Vec2 at{w * 0.5f + std::cos(a) * (right - left) * 0.44f, top + w * 0.36f + std::sin(a) * w * 0.3f};
                c.Draw(Shape::Ellipse(at, {h * 0.05f, h * 0.03f}).Rotated(static_cast<float>(i) * 40), ink.Flat(trim));
                if (i % 2 == 0) c.Fill(Shape::Circle({at.x, at.y - h * 0.02f}, h * 0.018f), style.Ui("yellow"));
            }
            break;
        }
    }
}

}  // namespace lw::content
