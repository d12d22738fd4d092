/*
 * Turns a figure design into a two-legged rig with bones, draw slots, painted skins and clips.
 * Measure first derives the sizes from the design's height; Build lays out bones and slots from
 * them, AddParts hangs the painted sprites on those slots for each skin, and BipedPoses then
 * writes each planned clip. The idle arm and weapon angles live in the bones themselves, and clips
 * store differences from them, so bones and poses must use the same measurements. The paint
 * callbacks share ownership of one copy of the design, so they do not depend on the caller's.
 */
#include "content/figures/BipedRig.h"

#include <algorithm>

#include "content/figures/BipedArt.h"
#include "content/figures/FigureLooks.h"
#include "content/figures/Poser.h"
#include "content/figures/RigBuilder.h"
#include "engine/core/Log.h"

namespace lw::content {
namespace {

// How a weapon is held. Angles are in the torso's frame, degrees counter-clockwise from "forward"
// (the way the figure faces); an arm angle is measured from hanging straight down.
enum class Grip { Blade, Pole, Bow, Gun, Round, Held };

struct WeaponShape {
    // In the figure's own units, already multiplied by its height. A length of zero means there is
    // nothing to draw, which is what Paints tests.
    float length = 0, thickness = 0;
    /// Where the hand holds it, as a share of the length from the grip end.
    float grip = 0.5f;
    /// The arm and the weapon in the idle pose.
    float readyArm = 15, readyAngle = 0;
    Grip kind = Grip::Round;
};

// The values follow the field order: length, thickness, grip, readyArm, readyAngle, kind. A sword
// on a figure 100 tall is 55 long and 16 thick, held 12% from its grip end, with the arm at 20 and
// the blade pointing 60 degrees up. A name not listed here gives the same empty shape as fists,
// with no warning.
WeaponShape ShapeOf(const std::string& weapon, float h) {
    if (weapon == "sword") return {0.55f * h, 0.16f * h, 0.12f, 20, 60, Grip::Blade};
    if (weapon == "greatsword") return {0.8f * h, 0.2f * h, 0.1f, 25, 70, Grip::Blade};
    if (weapon == "dagger" || weapon == "pick") return {0.32f * h, 0.14f * h, 0.18f, 25, 35, Grip::Blade};
    if (weapon == "branch" || weapon == "iceclub") return {0.6f * h, 0.24f * h, 0.12f, 25, 65, Grip::Blade};
    if (weapon == "spear" || weapon == "trident") return {0.85f * h, 0.14f * h, 0.42f, 15, 80, Grip::Pole};
    if (weapon == "staff" || weapon == "totem" || weapon == "scythe") return {0.95f * h, 0.24f * h, 0.38f, 10, 92, Grip::Pole};
    if (weapon == "bow") return {0.62f * h, 0.2f * h, 0.5f, 35, 90, Grip::Bow};
    if (weapon == "pistol" || weapon == "twinpistols") return {0.28f * h, 0.15f * h, 0.2f, 25, -25, Grip::Gun};
    if (weapon == "blunderbuss") return {0.5f * h, 0.2f * h, 0.3f, 40, -5, Grip::Gun};
    if (weapon == "rifle") return {0.85f * h, 0.14f * h, 0.32f, 45, 10, Grip::Gun};
    if (weapon == "lyre") return {0.36f * h, 0.36f * h, 0.5f, 55, 90, Grip::Held};
    if (weapon == "fireball" || weapon == "bomb" || weapon == "rock" || weapon == "gauntlet")
        return {0.22f * h, 0.22f * h, 0.5f, 20, 0, Grip::Round};
    return {};  // fists: the hand itself
}

bool Paints(const WeaponShape& w) { return w.length > 0; }

// Sizes are in the figure's units. The neck and shoulder points are in the torso bone's frame,
// whose origin is at the hips, and readyBack is the back arm's idle angle.
struct Build {
    float h = 1, head = 0.33f, legLen = 0.24f, legW = 0.11f, torsoH = 0.45f, torsoW = 0.36f;
    float armLen = 0.37f, armW = 0.085f, hand = 0.1f, headSprite = 0.6f;
    Vec2 neck, shoulderF, shoulderB;
    float hipSpread = 0.05f;
    bool brute = false;
    WeaponShape weapon;
    std::string offhandKind;
    WeaponShape offhand;
    float readyBack = -5;
};

// Order matters: legs and head are sized first, the torso takes the height that remains, and arm
// length follows from the torso. For a plain figure 100 tall with a head ratio of 0.3, the head is
// 30, the legs 24, the torso 100 - 24 - 27 = 49 and the arms about 40.
Build Measure(const FigureDesign& d) {
    Build b;
    b.h = d.height;
    b.brute = d.archetype == Archetype::Brute;
    const float w = d.width;
    if (b.brute) {
        // Hunched: a small head low and forward between broad shoulders, long arms, short legs.
        b.head = d.height * 0.34f;
        b.legLen = d.height * 0.2f;
        // Less of the head is subtracted than for other figures because the neck joint sits lower
        // in the torso. At height 100 the torso is 100 - 20 - 23.8 = 56.2, and the top of the head
        // still ends up close to 100.
        b.torsoH = d.height - b.legLen - b.head * 0.7f;
        b.torsoW = d.height * 0.6f * w;
        b.armLen = b.torsoH * 0.82f;
        b.armW = d.height * 0.16f * w;
        b.legW = d.height * 0.2f * w;
        b.hand = b.armW * 1.5f;
        b.neck = {b.torsoW * 0.2f, b.torsoH * 0.86f};
        // Arms hang at the torso's edges so the broad body shows between them.
        b.shoulderF = {b.torsoW * 0.4f, b.torsoH * 0.78f};
        b.shoulderB = {-b.torsoW * 0.36f, b.torsoH * 0.8f};
        b.hipSpread = b.torsoW * 0.22f;
    } else {
        // Stout widens torso, arms and legs by a fifth and shortens the legs. The torso grows
        // taller as a result, since it takes whatever height the legs give up.
        const float stout = d.Has("stout") ? 1.2f : 1.0f;
        b.head = d.height * d.headRatio;
        b.legLen = d.height * (d.Has("stout") ? 0.2f : 0.24f);
        b.torsoH = d.height - b.legLen - b.head * 0.9f;
        b.torsoW = d.height * 0.36f * w * stout;
        b.armLen = b.torsoH * 0.82f;
        b.armW = d.height * 0.095f * w * stout;
        b.legW = d.height * 0.11f * w * stout;
        b.hand = b.armW * (d.weapon == "fists" ? 1.5f : 1.2f);
        b.neck = {0, b.torsoH * 0.98f};
        b.shoulderF = {b.torsoW * 0.08f, b.torsoH * 0.82f};
        b.shoulderB = {-b.torsoW * 0.12f, b.torsoH * 0.84f};
        b.hipSpread = b.torsoW * 0.2f;
    }
    // The sprite has to be larger than the head circle so that hats and ears fit: a head of 30
    // needs a sprite of 57.
    b.headSprite = b.head / BipedArt::kHeadShare;
    b.weapon = ShapeOf(d.weapon, d.height);
    // Twin pistols imply a second pistol in the back hand, but an offhand named in the design
    // takes precedence.
    b.offhandKind = d.offhand.empty() && d.weapon == "twinpistols" ? "pistol" : d.offhand;
    // The shield's shape is set here because ShapeOf does not know that name and would return an
    // empty shape.
    if (b.offhandKind == "shield") b.offhand = {0.34f * d.height, 0.42f * d.height, 0.5f, 30, 90, Grip::Held};
    else if (!b.offhandKind.empty()) b.offhand = ShapeOf(b.offhandKind, d.height);
    // The first match wins. A shield or second gun sets the back arm's idle angle; failing that, a
    // blunderbuss, rifle or lyre brings it 10 degrees past the front arm (55 for a rifle) so both
    // hands are near the weapon. Anything else, including an offhand dagger, keeps the default of
    // -5.
    if (b.offhandKind == "shield") b.readyBack = 30;
    else if (b.offhand.kind == Grip::Gun) b.readyBack = b.offhand.readyArm;
    else if (d.weapon == "blunderbuss" || d.weapon == "rifle" || d.weapon == "lyre") b.readyBack = b.weapon.readyArm + 10;
    return b;
}

// Which way the sprite of a held thing is turned in its hand's frame, so that the thing points at
// `angle` (torso frame) while the arm is at `arm`.
float InHand(float angle, float arm) { return angle - arm; }

// Writes the keys of one clip. Front and Back take absolute angles and convert them, while Lean,
// Head, Body and Squash are relative to the resting figure. A positive lean tips the figure
// backwards and a negative one forwards. It holds references, so the poser, measurements and
// design must outlive it.
class BipedPoses {
public:
    BipedPoses(Poser& p, const Build& b, const FigureDesign& d) : mP(p), mB(b), mD(d) {}

    /// The front arm at `arm`, its weapon pointing at `angle` (both absolute, torso frame).
    void Front(float t, float arm, float angle, Curve c = ClipWriter::Soft()) {
        // The bones already carry the ready angles, so those are subtracted and the ready pose
        // comes out as zero. For a sword (ready arm 20, angle 60), an arm at 90 with the blade at
        // 10 gives an arm turn of 70 and a weapon turn of (10 - 90) - (60 - 20) = -120. Round
        // things are skipped: they have no direction and simply follow the hand.
        mP.Turn("armF", t, arm - mB.weapon.readyArm, c);
        if (Paints(mB.weapon) && mB.weapon.kind != Grip::Round)
            mP.Turn("weapon", t, InHand(angle, arm) - InHand(mB.weapon.readyAngle, mB.weapon.readyArm), c);
    }
    void Back(float t, float arm, Curve c = ClipWriter::Soft()) {
        mP.Turn("armB", t, arm - mB.readyBack, c);
        // An arm at 90 is level, so subtracting 90 gives a gun the angle 0, straight ahead.
        // Offhands that are neither guns nor round keep their ready angle, so the turn written
        // here cancels the arm's movement.
        if (Paints(mB.offhand) && mB.offhand.kind != Grip::Round) {
            // A second gun keeps pointing the way the arm points; a shield stays upright.
            const float angle = mB.offhand.kind == Grip::Gun ? arm - 90 : mB.offhand.readyAngle;
            mP.Turn("offhand", t, InHand(angle, arm) - InHand(mB.offhand.readyAngle, mB.readyBack), c);
        }
    }
    void Lean(float t, float degrees, Curve c = ClipWriter::Soft()) { mP.Turn("torso", t, degrees, c); }
    // Offsets are shares of the figure's height, so the same numbers suit small and large figures:
    // 0.04 lifts a figure 100 tall by 4.
    void Body(float t, Vec2 offset, Curve c = ClipWriter::Soft()) { mP.Shift("body", t, offset * mB.h, c); }
    void Squash(float t, Vec2 scale, Curve c = ClipWriter::Soft()) { mP.Stretch("body", t, scale, c); }
    void Head(float t, float degrees, Curve c = ClipWriter::Soft()) { mP.Turn("head", t, degrees, c); }

    bool gun() const { return mB.weapon.kind == Grip::Gun; }
    bool bow() const { return mB.weapon.kind == Grip::Bow; }
    /// The angle the weapon points when the arm is raised to `arm` for a cast or a strike.
    float AimAngle() const { return gun() || bow() ? (bow() ? 90 : 0) : 10; }

    void Stay() {
        const float d = mP.duration();
        const float bob = mB.brute ? 0.018f : 0.012f;
        mP.writer().SwayMove("body", {0, -bob * mB.h});
        mP.writer().SwayRotate("torso", mB.brute ? -2.5f : -1.5f);
        mP.writer().SwayRotate("head", 2.5f, true);
        mP.writer().SwayRotate("armF", 4);
        mP.writer().SwayRotate("armB", -4, true);
        // The breath stretches the torso by 2.5% at mid-clip. The first and last keys are equal so
        // that a looping clip repeats without a jump.
        mP.writer().Scale("torso", {{0, {1, 1}}, {d * 0.5f, {1.0f, 1.025f}}, {d, {1, 1}}});
    }

    void Run() {
        ClipWriter& w = mP.writer();
        // The front leg swings with the back arm and the back leg with the front arm, as in a
        // natural stride; the flag must stay matched within each of those pairs.
        w.Swing("legF", 30);
        w.Swing("legB", 30, true);
        w.Swing("armF", 22, true);
        w.Swing("armB", 22);
        w.SwayMove("body", {0, 0.035f * mB.h}, false, 2);
        // Two equal keys hold a steady forward lean for the whole clip.
        w.Rotate("torso", {{0, -7}, {mP.duration(), -7}});
        w.SwayRotate("head", 3, true, 2);
    }

    // The figure rocks forward a little and rises, then falls on its back by 55% of the clip with
    // its arms flung up. The fade starts at 62%, after the fall is over. Unlike Attack, it does
    // not finish with a call to Rest.
    void Die() {
        const float d = mP.duration();
        Lean(0, 0);
        Lean(d * 0.15f, -8);
        Lean(d * 0.55f, 80, ClipWriter::Build());
        Body(0, {0, 0});
        Body(d * 0.15f, {0, 0.04f});
        Body(d * 0.55f, {-0.18f, -0.14f}, ClipWriter::Build());
        Head(0, 0);
        Head(d * 0.55f, 18);
        Front(0, mB.weapon.readyArm, mB.weapon.readyAngle);
        Front(d * 0.3f, 150, 120);
        Back(0, mB.readyBack);
        Back(d * 0.3f, 140);
        mP.Turn("legF", d * 0.2f, 0);
        mP.Turn("legF", d * 0.55f, 35);
        mP.writer().FadeOut(SlotNames(), d * 0.62f, d);
    }

    /// One attack clip in the manner `style`; `hits` are the moments the hits land.
    void Attack(const std::string& style, const std::vector<float>& hits) {
        const float d = mP.duration();
        // The first hit is the moment of the strike, and the wind-up is timed as a share of it;
        // without hits it falls at mid-clip. The shooting styles make a movement for each hit,
        // while the other styles strike once, at the first.
        const float e = hits.empty() ? d * 0.5f : hits.front();
        const float last = hits.empty() ? e : hits.back();
        const float readyA = mB.weapon.readyArm, readyW = mB.weapon.readyAngle;
        // Both arms are keyed at the ready pose first, so the wind-up starts from where the idle
        // pose leaves them.
        Front(0, readyA, readyW);
        Back(0, mB.readyBack);
        if (style == "shoot" || style == "volley" || style == "rapid" || style == "charge" || style == "fan" ||
            style == "channel") {
            // A charged shot spends longer winding up: with the hit at 0.5 the aim is reached at
            // 0.425 instead of 0.3.
            const float windup = style == "charge" ? e * 0.85f : e * 0.6f;
            const float aim = AimAngle();
            if (style == "charge") {
                Lean(windup, 9);
                Body(windup, {-0.04f, 0});
            }
            // A fan aims low first, at 70, and sweeps up to 110 on the hit; the other shooting
            // styles start level.
            Front(windup, style == "fan" ? 70 : 90, style == "fan" ? aim - 20 : aim);
            Back(windup, bow() ? 85 : (Paints(mB.offhand) && mB.offhand.kind == Grip::Gun ? 90 : mB.readyBack + 25));
            bool alternate = false;
            for (float hit : hits) {
                // The recoil settles within 0.08, or within 40% of the time left if that is
                // shorter, so that the settling key stays inside the clip. A hit at 0.9 in a clip
                // of length 1 settles at 0.94.
                const float kick = std::min(0.08f, (d - hit) * 0.4f);
                if (style == "rapid") {
                    // Rapid fire takes turns, front arm first: of three hits, the first and third
                    // kick the front arm and the second kicks the back one.
                    if (alternate) {
                        Back(hit, 98, ClipWriter::Snap());
                        Back(hit + kick, 90);
                    } else {
                        Front(hit, 98, aim + 8, ClipWriter::Snap());
                        Front(hit + kick, 90, aim);
                    }
                    alternate = !alternate;
                } else if (style == "fan") {
                    Front(hit, 110, aim + 25, ClipWriter::Snap());
                } else {
                    Front(hit, 100, aim + (gun() ? 10 : 0), ClipWriter::Snap());
                    Front(hit + kick, 90, aim);
                }
                Lean(hit, style == "charge" ? -6 : 5, ClipWriter::Snap());
                Lean(hit + kick, 0);
            }
            // Holds the aim until halfway between the last hit and the end, which also brings a
            // fan's arm back from 110. With a last hit at 0.8 of 1, that is 0.9.
            Front(last + (d - last) * 0.5f, 90, aim);
        } else if (style == "swing" || style == "spin") {
            // The arm goes up with the weapon tilted back over the head, then both come down in
            // the last 30% of the time before the hit.
            Front(e * 0.7f, 165, 150);
            Lean(e * 0.7f, 8);
            Body(e * 0.7f, {-0.02f, 0.01f});
            Front(e, 45, -15, ClipWriter::Snap());
            Lean(e, -12, ClipWriter::Snap());
            Body(e, {0.08f, 0}, ClipWriter::Snap());
            if (style == "spin") {
                // Scaling the width from 1 to -1 and back mirrors the figure, which reads as a
                // full turn. With the hit at 0.5 of 1, the keys fall at 0.3, 0.425 and 0.65.
                mP.Stretch("body", e * 0.6f, {1, 1}, Curve::Linear());
                mP.Stretch("body", e * 0.85f, {-1, 1}, Curve::Linear());
                mP.Stretch("body", e + (d - e) * 0.3f, {1, 1}, Curve::Linear());
            }
            Front(e + (d - e) * 0.4f, 50, -10);
        } else if (style == "thrust" || style == "stab" || style == "charge_melee") {
            // The weapon angle is 0 in each of these keys, so the point stays forward while the
            // arm rises and the body lunges by 12% of the height.
            Front(e * 0.7f, 40, 0);
            Body(e * 0.7f, {-0.04f, 0});
            Lean(e * 0.7f, 6);
            Front(e, 92, 0, ClipWriter::Snap());
            Body(e, {0.12f, 0}, ClipWriter::Snap());
            Lean(e, -10, ClipWriter::Snap());
            Front(e + (d - e) * 0.4f, 88, 0);
        } else if (style == "punch" || style == "punch2" || style == "bite") {
            const bool back = style == "punch2";
            // Just one arm punches. The other keeps the ready key set at time zero, and the lean
            // and lunge below are shared by both variants.
            if (back) {
                Back(e * 0.7f, -25);
                Back(e, 95, ClipWriter::Snap());
                Back(e + (d - e) * 0.4f, 85);
            } else {
                Front(e * 0.7f, -25, -25);
                Front(e, 95, AimAngle(), ClipWriter::Snap());
                Front(e + (d - e) * 0.4f, 85, AimAngle());
            }
            Lean(e * 0.7f, 8);
            Lean(e, -12, ClipWriter::Snap());
            Body(e * 0.7f, {-0.03f, 0});
            Body(e, {0.09f, 0}, ClipWriter::Snap());
        } else if (style == "cast" || style == "spit") {
            Front(e * 0.65f, 140, 110);
            Back(e * 0.65f, 130);
            Body(e * 0.65f, {0, 0.04f});
            Lean(e * 0.65f, 6);
            Front(e, 95, AimAngle(), ClipWriter::Snap());
            Back(e, 90, ClipWriter::Snap());
            Lean(e, -8, ClipWriter::Snap());
            Body(e, {0.03f, 0}, ClipWriter::Snap());
            Front(e + (d - e) * 0.4f, 92, AimAngle());
        } else if (style == "raise" || style == "summon" || style == "cry") {
            const bool cry = style == "cry";
            Front(e * 0.8f, 172, 95);
            Back(e * 0.8f, style == "summon" || cry ? 150 : mB.readyBack + 20);
            Body(e * 0.8f, {0, 0.05f});
            // This key pins the normal size until just before the hit; without it the swelling
            // would build up from an earlier point instead of popping.
            Squash(e * 0.8f, {1, 1});
            Squash(e, {1.08f, 1.08f}, ClipWriter::Snap());
            Squash(e + (d - e) * 0.5f, {1, 1});
            if (cry) {
                Head(e * 0.8f, 22);
                // The cry shakes the torso from side to side, leaving the legs planted because
                // they hang from the body bone. With the hit at 0.5 of 1, the shakes fall at 0.5,
                // 0.55, 0.6 and 0.65, and the torso is centred again at 0.725.
                for (int i = 0; i < 4; ++i)
                    mP.Shift("torso", e + (d - e) * 0.1f * static_cast<float>(i),
                             {(i % 2 == 0 ? 0.02f : -0.02f) * mB.h, 0}, Curve::Linear());
                mP.Shift("torso", e + (d - e) * 0.45f, {0, 0});
            }
            Front(e + (d - e) * 0.5f, 165, 95);
        } else if (style == "slam" || style == "stomp") {
            Front(e * 0.7f, 172, 160);
            Back(e * 0.7f, 165);
            Body(e * 0.7f, {-0.02f, 0.06f});
            Lean(e * 0.7f, 10);
            Front(e, 55, -20, ClipWriter::Snap());
            Back(e, 50, ClipWriter::Snap());
            Lean(e, -16, ClipWriter::Snap());
            Body(e, {0.06f, -0.03f}, ClipWriter::Snap());
            Squash(e * 0.7f, {1, 1});
            // At the impact the body is wider and flatter by 8%, together with the drop in height
            // keyed above, to give the blow weight.
            Squash(e, {1.08f, 0.92f}, ClipWriter::Snap());
            Squash(e + (d - e) * 0.35f, {1, 1});
            Front(e + (d - e) * 0.4f, 60, -15);
        } else if (style == "lob" || style == "throw") {
            Front(e * 0.7f, -50, -60);
            Lean(e * 0.7f, 10);
            Body(e * 0.7f, {-0.03f, 0});
            Front(e, style == "lob" ? 150 : 110, 60, ClipWriter::Snap());
            Lean(e, -10, ClipWriter::Snap());
            Body(e, {0.04f, 0.01f}, ClipWriter::Snap());
            // The thrown thing leaves the hand at the event and comes back for the next throw.
            if (Paints(mB.weapon) && mB.weapon.kind == Grip::Round) {
                // Stepped keys switch the alpha at once instead of fading it. With the hit at 0.5
                // of 1, the thing vanishes at 0.51 and is back at 1. The times must rise, so the
                // hit has to come before about 0.91 of the clip. Weapons that are not round stay
                // in the hand.
                mP.writer().Tint("weapon", {{0, {1, 1, 1, 1}}, {e, {1, 1, 1, 1}}, {e + 0.01f, {1, 1, 1, 0}},
                                            {d * 0.92f, {1, 1, 1, 0}}, {d, {1, 1, 1, 1}}},
                                 Curve::Stepped());
            }
            Front(e + (d - e) * 0.4f, style == "lob" ? 140 : 100, 50);
        } else {
            Log::WarnOnce("figures", mD.id + ":" + style,
                          "figure '" + mD.id + "' has no attack manner '" + style + "'; it swings");
            // The recursion goes one level deep, because swing is handled above. Returning here
            // avoids a second Rest, as the inner call has already made it.
            Attack("swing", hits);
            return;
        }
        mP.Rest(d);
    }

    // Must match the slots created in BipedRig::Build. The death fade and the gray clip work from
    // this list, so a slot left out of it would stay visible or keep its colour.
    std::vector<std::string> SlotNames() const {
        return {"shadow", "armB", "handB", "legB", "legF", "torso", "trim", "offhand", "head", "crown", "weapon", "armF", "handF"};
    }

private:
    Poser& mP;
    const Build& mB;
    const FigureDesign& mD;
};

// Attaches one skin's sprites. A trimmed style adds just the trim and the held things and no body
// sprites of its own; an untrimmed style attaches the whole body. The crown depends on the boss
// flag alone.
void AddParts(RigBuilder& rig, const std::shared_ptr<const FigureDesign>& dp, const Build& b, const std::string& skin, PartStyle style,
              float weaponScale) {
    const FigureDesign& d = *dp;
    const std::string suffix = FigureLooks::Suffix(style);
    const std::string base = "fig_" + d.id + "_";
    const float S = b.headSprite;
    // The head circle sits below the sprite's centre, leaving the top for headgear.
    const Vec2 headOffset{0, b.head * 0.42f + (BipedArt::kHeadCentreY - 0.5f) * S};
    const bool trimmed = style.trim > 0;
    // Adapts painters that take a canvas, design and style. The shared pointer is captured by
    // value, so the design lives as long as the callback. Painters that need a further argument
    // have their own lambdas below.
    auto draw = [dp, style](auto paint) { return [dp, style, paint](Canvas& c) { paint(c, *dp, style); }; };

    if (!trimmed) {
        rig.Attach(skin, "head", "head", base + "head" + suffix, S, S, headOffset, 0, draw(BipedArt::Head));
        // The sprite is 12% taller than the torso and centred on it, so it overlaps the joints: a
        // torso of 50 is painted from -3 to 53.
        rig.Attach(skin, "torso", "torso", base + "torso" + suffix, b.torsoW, b.torsoH * 1.12f, {0, b.torsoH * 0.5f}, 0,
                   draw(BipedArt::Torso));
        // The extra arm width in the length is split between both ends. An arm 40 long and 10 wide
        // is painted from 5 above the shoulder to 5 below the wrist, which covers the joints as
        // the arm turns.
        rig.Attach(skin, "armF", "armF", base + "armF" + suffix, b.armW * 1.15f, b.armLen + b.armW, {0, -b.armLen * 0.5f},
                   0, [dp, style](Canvas& c) { BipedArt::Arm(c, *dp, style, true); });
        rig.Attach(skin, "armB", "armB", base + "armB" + suffix, b.armW * 1.15f, b.armLen + b.armW, {0, -b.armLen * 0.5f},
                   0, [dp, style](Canvas& c) { BipedArt::Arm(c, *dp, style, false); });
        // Both hands use the same image name and painter, so a change to one changes the other.
        rig.Attach(skin, "handF", "handF", base + "hand" + suffix, b.hand, b.hand, {0, 0}, 0, draw(BipedArt::Hand));
        rig.Attach(skin, "handB", "handB", base + "hand" + suffix, b.hand, b.hand, {0, 0}, 0, draw(BipedArt::Hand));
        const float legH = b.legLen + b.legW * 0.7f;
        rig.Attach(skin, "legF", "legF", base + "legF" + suffix, b.legW * 1.6f, legH, {b.legW * 0.2f, -b.legLen * 0.5f}, 0,
                   [dp, style](Canvas& c) { BipedArt::Leg(c, *dp, style, true); });
        rig.Attach(skin, "legB", "legB", base + "legB" + suffix, b.legW * 1.6f, legH, {b.legW * 0.2f, -b.legLen * 0.5f}, 0,
                   [dp, style](Canvas& c) { BipedArt::Leg(c, *dp, style, false); });
    } else {
        rig.Attach(skin, "trim", "trim", base + "trim" + suffix, b.torsoW, b.torsoH * 1.12f, {0, b.torsoH * 0.5f}, 0,
                   draw(BipedArt::Trim));
    }
    // The crown's centre is 0.62 of the head's size above the middle of the head circle, whose top
    // is at 0.5. The sprite's lower edge comes to about 0.22, so the crown sits down over the head
    // instead of floating.
    if (style.boss)
        rig.Attach(skin, "crown", "crown", base + "crown", S * 0.62f, S * 0.42f, {0, b.head * 0.42f + b.head * 0.62f}, 0,
                   [](Canvas& c) { BipedArt::Crown(c); });

    auto held = [&](const std::string& slot, const std::string& kind, const WeaponShape& w) {
        if (!Paints(w)) return;
        // Scaling happens before the grip offset is worked out, so a larger weapon is still held
        // at the same share of its length. A sword of 55 held at 0.12 is shifted forward by 55 *
        // 0.38 = 20.9, leaving 6.6 behind the hand.
        const float len = w.length * weaponScale, thick = w.thickness * weaponScale;
        // The sprite runs along its width from the grip end to the tip; the hand holds it at `grip`.
        // The weapon bone already points the way the weapon does, so the grip slides along its x.
        const Vec2 offset = w.kind == Grip::Round ? Vec2{b.hand * 0.3f, -b.hand * 0.2f} : Vec2{len * (0.5f - w.grip), 0};
        // The attachment itself is not turned: the weapon bone carries the angle, so clips can turn it.
        rig.Attach(skin, slot, slot, base + slot + suffix, len, thick, offset, 0,
                   [dp, style, kind](Canvas& c) { BipedArt::Weapon(c, *dp, style, kind); });
    };
    held("weapon", d.weapon, b.weapon);
    held("offhand", b.offhandKind, b.offhand);
}

}  // namespace

FigureRig BipedRig::Build(const FigureDesign& design) {
    const auto dp = std::make_shared<const FigureDesign>(design);
    const FigureDesign& d = *dp;
    // The word struct is needed: inside this method the plain name Build means the method itself.
    const struct Build b = Measure(d);
    RigBuilder rig("figure_" + d.id);

    rig.Bone("root", "", 0, 0);
    // The body bone sits at hip height. Legs and torso are separate children of it, so leaning the
    // torso leaves the legs alone while moving the body carries both.
    rig.Bone("body", "root", 0, b.legLen);
    rig.Bone("legB", "body", -b.hipSpread, 0);
    rig.Bone("legF", "body", b.hipSpread, 0);
    rig.Bone("torso", "body", 0, 0);
    rig.Bone("head", "torso", b.neck.x, b.neck.y);
    rig.Bone("armB", "torso", b.shoulderB.x, b.shoulderB.y, b.readyBack);
    rig.Bone("handB", "armB", 0, -b.armLen);
    rig.Bone("offhand", "handB", 0, 0,
             Paints(b.offhand) && b.offhand.kind != Grip::Round ? InHand(b.offhand.readyAngle, b.readyBack) : 0);
    rig.Bone("armF", "torso", b.shoulderF.x, b.shoulderF.y, b.weapon.readyArm);
    rig.Bone("handF", "armF", 0, -b.armLen);
    // The starting angle must use the same formula and conditions as BipedPoses::Front, which
    // subtracts it again. A sword starts at 60 - 20 = 40 relative to the arm.
    rig.Bone("weapon", "handF", 0, 0,
             Paints(b.weapon) && b.weapon.kind != Grip::Round ? InHand(b.weapon.readyAngle, b.weapon.readyArm) : 0);

    // Draw order, back to front: the far arm and leg behind the body, the weapon under the near
    // hand so the fingers close over its grip.
    rig.Slot("shadow", "root", "shadow");
    rig.Slot("armB", "armB", "armB");
    rig.Slot("handB", "handB", "handB");
    rig.Slot("legB", "legB", "legB");
    rig.Slot("legF", "legF", "legF");
    rig.Slot("torso", "torso", "torso");
    rig.Slot("trim", "torso", "trim");
    // The slot is created even for a figure with no offhand, because the clips that work from
    // SlotNames refer to it.
    rig.Slot("offhand", "offhand", Paints(b.offhand) ? "offhand" : "");
    rig.Slot("head", "head", "head");
    rig.Slot("crown", "head", "crown");
    rig.Slot("weapon", "weapon", Paints(b.weapon) ? "weapon" : "");
    rig.Slot("armF", "armF", "armF");
    rig.Slot("handF", "handF", "handF");

    // A brute's torso is already wide for its height, so its factor is smaller: at height 100 and
    // width 1 the shadow is 90 wide, against 68.4 for a plain figure.
    FigureLooks::AttachShadow(rig, b.torsoW * (b.brute ? 1.5f : 1.9f), d.height);
    AddParts(rig, dp, b, SkeletonData::kDefaultSkin, {}, 1);
    if (d.upgradeSkins) {
        // skin_1 is the level-1 look under the name the hero gallery asks for.
        AddParts(rig, dp, b, "skin_1", {}, 1);
        // The braces give the trim level and the boss flag. Each upgrade also enlarges the held
        // things, by 15% and then 30%.
        AddParts(rig, dp, b, "skin_2", {1, false}, 1.15f);
        AddParts(rig, dp, b, "skin_3", {2, false}, 1.3f);
    }
    if (d.bossSkin) AddParts(rig, dp, b, "boss", {0, true}, 1.1f);

    for (const ClipPlan& plan : d.clips) {
        AnimationClip& clip = rig.Clip(plan.name, plan.duration, plan.loop);
        Poser poser(clip);
        BipedPoses poses(poser, b, d);
        // Four style names are handled here and any other goes to Attack, so a mistyped "stay"
        // ends up as a swing with a warning. Events are added for each clip, whatever its style.
        if (plan.style == "stay") poses.Stay();
        else if (plan.style == "run") poses.Run();
        else if (plan.style == "die") poses.Die();
        else if (plan.style == "gray") FigureLooks::GrayClip(poser.writer(), poses.SlotNames());
        else poses.Attack(plan.style, plan.events);
        poser.Flush();
        poser.writer().Events(plan.events);
    }
    if (d.archetype == Archetype::Marker) rig.AddGrayForms();
    return rig.Finish();
}

}  // namespace lw::content
