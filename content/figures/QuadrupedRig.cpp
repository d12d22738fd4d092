/*
 * Measures a design once, then derives bones, slots, painted parts and poses from those numbers.
 * Build lays out the skeleton, fills the default skin and, if the design asks for it, the boss
 * skin, and then poses one clip per plan. Both skins use the same slot and attachment names, so
 * the clips work whichever is worn. The slot list is shared between the rig and the death fade,
 * which keeps the two in step.
 */
#include "content/figures/QuadrupedRig.h"

#include "content/figures/BeastArt.h"
#include "content/figures/BipedArt.h"
#include "content/figures/FigureLooks.h"
#include "content/figures/Poser.h"
#include "content/figures/RigBuilder.h"
#include "engine/core/Log.h"

namespace lw::content {
namespace {

// Lengths share the unit of the design's height, and the joint points are relative to the body
// bone. The values given here are placeholders that Measure overwrites.
struct Build {
    float h = 1, legLen = 0.3f, legW = 0.14f, bodyLen = 1, bodyH = 0.42f;
    float headW = 0.7f, headH = 0.5f, tail = 0.5f, wingW = 0.8f, wingH = 0.7f;
    Vec2 headAt, tailAt, wingAt;
    float frontX = 0.28f, backX = -0.28f, hipY = 0;
    bool wings = false;
};

// Scales the proportions from the height, with the design's flags adding or removing a share. At
// height 100 a plain beast has a body 105 long and 50 high on legs of 24; "big" and "trunk"
// together make the body 135 long.
Build Measure(const FigureDesign& d) {
    Build b;
    const float H = d.height;
    b.h = H;
    b.legLen = H * (d.Has("lean") ? 0.3f : 0.24f);
    b.bodyH = H * 0.5f;
    b.bodyLen = H * (1.05f + (d.Has("big") ? 0.2f : 0) + (d.Has("trunk") ? 0.1f : 0) - (d.Has("lean") ? 0.05f : 0));
    b.legW = H * (d.Has("big") ? 0.22f : 0.19f);
    b.headW = H * (d.Has("pincers") ? 0.85f : 0.72f);
    b.headH = H * 0.5f;
    // A neck lifts the head well above the body's centre: at height 100 it sits 37.5 up instead of
    // 15, and a little further forward.
    b.headAt = d.Has("neck") ? Vec2{b.bodyLen * 0.48f, b.bodyH * 0.75f} : Vec2{b.bodyLen * 0.42f, b.bodyH * 0.3f};
    b.tail = H * (d.Has("stinger") ? 0.75f : 0.5f);
    b.tailAt = {-b.bodyLen * 0.42f, b.bodyH * 0.12f};
    b.wings = d.Has("wings");
    b.wingW = H * 0.68f;
    b.wingH = H * 0.56f;
    b.wingAt = {-b.bodyLen * 0.05f, b.bodyH * 0.3f};
    b.frontX = b.bodyLen * 0.28f;
    b.backX = -b.bodyLen * 0.28f;
    // Negative, so the hips hang below the body bone. AddParts and the leg bones both rely on this
    // value, and the feet leave the ground line if only one of them changes.
    b.hipY = -b.bodyH * 0.2f;
    return b;
}

// Listed from back to front, because RigBuilder draws slots in the order they are added. The names
// double as bone names, except for the shadow and the crown.
const std::vector<std::string>& Slots() {
    static const std::vector<std::string> slots = {"shadow", "legBF", "legFF", "wingB", "tail", "body",
                                                   "legBN", "legFN", "head", "crown", "wingF"};
    return slots;
}

// Fills one skin. The suffix goes into the sprite names because RigBuilder paints one picture per
// name, and a boss part must not share a name with the plain one.
void AddParts(RigBuilder& rig, const std::shared_ptr<const FigureDesign>& dp, const Build& b, const std::string& skin, PartStyle style) {
    const FigureDesign& d = *dp;
    const std::string base = "fig_" + d.id + "_";
    const std::string suffix = FigureLooks::Suffix(style);
    // The distance from hip to ground. At height 100 the body bone is at 24 + 20 = 44 and the hip
    // 10 lower, so the leg is 34 long.
    const float legL = b.legLen + b.bodyH * 0.4f + b.hipY;
    // Captures the shared pointer by value, as painting happens through stored functions after
    // this call has returned.
    auto legPaint = [dp, style](bool near) { return [dp, style, near](Canvas& c) { BeastArt::QuadLeg(c, *dp, style, near); }; };
    // Both far legs name the same sprite, so it is listed once. The sprite is 0.4 leg widths
    // longer than the leg and centred on it, which leaves 0.2 of a width above the hip to overlap
    // the body and 0.2 past the foot line.
    for (const char* slot : {"legBF", "legFF"})
        rig.Attach(skin, slot, slot, base + "legfar" + suffix, b.legW, legL + b.legW * 0.4f, {0, -legL * 0.5f}, 0, legPaint(false));
    for (const char* slot : {"legBN", "legFN"})
        rig.Attach(skin, slot, slot, base + "leg" + suffix, b.legW, legL + b.legW * 0.4f, {0, -legL * 0.5f}, 0, legPaint(true));
    rig.Attach(skin, "body", "body", base + "body" + suffix, b.bodyLen, b.bodyH * 1.1f, {0, b.bodyH * 0.02f}, 0,
               [dp, style](Canvas& c) { BeastArt::QuadBody(c, *dp, style); });
    rig.Attach(skin, "head", "head", base + "head" + suffix, b.headW, b.headH, {b.headW * 0.08f, -b.headH * 0.02f}, 0,
               [dp, style](Canvas& c) { BeastArt::QuadHead(c, *dp, style); });
    rig.Attach(skin, "tail", "tail", base + "tail" + suffix, b.tail, b.tail, {-b.tail * 0.38f, b.tail * 0.35f}, 0,
               [dp, style](Canvas& c) { BeastArt::Tail(c, *dp, style); });
    // Wing attachments exist just for winged designs. Build matches this by leaving the wing slots
    // empty for the others.
    if (b.wings) {
        rig.Attach(skin, "wingB", "wingB", base + "wingfar" + suffix, b.wingW, b.wingH, {-b.wingW * 0.4f, b.wingH * 0.4f}, 0,
                   [dp, style](Canvas& c) { BeastArt::Wing(c, *dp, style, false); });
        rig.Attach(skin, "wingF", "wingF", base + "wing" + suffix, b.wingW, b.wingH, {-b.wingW * 0.4f, b.wingH * 0.4f}, 0,
                   [dp, style](Canvas& c) { BeastArt::Wing(c, *dp, style, true); });
    }
    // The crown goes into boss skins alone, so its sprite name needs no suffix.
    if (style.boss)
        rig.Attach(skin, "crown", "crown", base + "crown", b.headH * 0.6f, b.headH * 0.42f, {0, b.headH * 0.42f}, 0,
                   [](Canvas& c) { BipedArt::Crown(c); });
}

class QuadPoses {
public:
    // Holds references, not copies, so the poser, the measurements and the design must outlive it.
    // Build creates one per clip inside the loop.
    QuadPoses(Poser& p, const Build& b, const FigureDesign& d) : mP(p), mB(b), mD(d) {}

    void Stay() {
        ClipWriter& w = mP.writer();
        const float d = mP.duration();
        w.SwayMove("body", {0, -0.012f * mB.h});
        // The first and last keys are equal, so the breath loops without a jump.
        w.Scale("body", {{0, {1, 1}}, {d * 0.5f, {1.0f, 1.035f}}, {d, {1, 1}}});
        w.SwayRotate("head", -4);
        w.Swing("tail", 9);
        if (mB.wings) {
            w.SwayRotate("wingF", 10);
            w.SwayRotate("wingB", 8);
        }
    }

    // Legs move in diagonal pairs, as in a trot: near front with far back, far front with near
    // back. Both legs of a pair must take the same arguments.
    void Run() {
        ClipWriter& w = mP.writer();
        w.Swing("legFN", 32);
        w.Swing("legBF", 32);
        w.Swing("legFF", 32, true);
        w.Swing("legBN", 32, true);
        w.SwayMove("body", {0, 0.04f * mB.h}, false, 2);
        w.SwayRotate("head", -6, false, 2);
        w.Swing("tail", 14, true);
        if (mB.wings) {
            w.Swing("wingF", 18);
            w.Swing("wingB", 15);
        }
    }

    // Rolls the body over in the first half, then fades from 60% of the clip to its end. Legs,
    // head, tail and wings hang from the body bone and are carried along by the roll.
    void Die() {
        const float d = mP.duration();
        mP.Turn("body", 0, 0);
        mP.Turn("body", d * 0.5f, 75, ClipWriter::Build());
        mP.Shift("body", 0, {0, 0});
        mP.Shift("body", d * 0.5f, {-0.1f * mB.h, -0.18f * mB.h}, ClipWriter::Build());
        for (const char* leg : {"legFN", "legFF", "legBN", "legBF"}) {
            mP.Turn(leg, 0, 0);
            mP.Turn(leg, d * 0.5f, 25);
        }
        mP.Turn("head", d * 0.5f, 20);
        // Naming the wing slots is fine for wingless beasts too, because Build adds every slot in
        // this list to every rig.
        mP.writer().FadeOut(Slots(), d * 0.6f, d);
    }

    // Times the wind-up and the strike around the first hit, or the middle of the clip if there is
    // none. With a clip of 1 second and a hit at 0.4, a bite draws back until 0.26 and snaps
    // forward at 0.4. Later hits don't shape the motion, though Build still writes them as events.
    void Attack(const std::string& style, const std::vector<float>& hits) {
        const float d = mP.duration();
        const float e = hits.empty() ? d * 0.5f : hits.front();
        const float H = mB.h;
        // Neutral keys at time 0 give the wind-up a starting point for both head and body,
        // whichever style follows.
        mP.Turn("head", 0, 0);
        mP.Shift("head", 0, {0, 0});
        mP.Shift("body", 0, {0, 0});
        mP.Turn("body", 0, 0);
        if (style == "bite") {
            // The head lifts and pulls back first, then drives down and forward at the hit, with
            // the body following over a shorter distance.
            mP.Turn("head", e * 0.65f, 16);
            mP.Shift("head", e * 0.65f, {-0.05f * H, 0.02f * H});
            mP.Turn("head", e, -18, ClipWriter::Snap());
            mP.Shift("head", e, {0.14f * H, -0.03f * H}, ClipWriter::Snap());
            mP.Shift("body", e * 0.65f, {-0.03f * H, 0});
            mP.Shift("body", e, {0.06f * H, 0}, ClipWriter::Snap());
        } else if (style == "charge") {
            mP.Shift("body", e * 0.65f, {-0.1f * H, 0.01f * H});
            mP.Turn("body", e * 0.65f, 4);
            mP.Turn("head", e * 0.65f, -12);
            mP.Shift("body", e, {0.2f * H, 0}, ClipWriter::Snap());
            mP.Turn("body", e, -6, ClipWriter::Snap());
            mP.Turn("head", e, -22, ClipWriter::Snap());
            // Front and hind legs turn in opposite directions, which stretches the beast out into
            // the lunge.
            for (const char* leg : {"legFN", "legFF"}) {
                mP.Turn(leg, 0, 0);
                mP.Turn(leg, e, 30, ClipWriter::Snap());
            }
            for (const char* leg : {"legBN", "legBF"}) {
                mP.Turn(leg, 0, 0);
                mP.Turn(leg, e, -30, ClipWriter::Snap());
            }
        } else if (style == "spit" || style == "cast" || style == "summon") {
            mP.Turn("head", e * 0.7f, 26);
            mP.Turn("body", e * 0.7f, 6);
            mP.Turn("head", e, -8, ClipWriter::Snap());
            mP.Shift("head", e, {0.06f * H, 0}, ClipWriter::Snap());
            mP.Turn("body", e, -3, ClipWriter::Snap());
            if (mB.wings) {
                for (const char* wing : {"wingF", "wingB"}) {
                    mP.Turn(wing, 0, 0);
                    mP.Turn(wing, e * 0.7f, 30);
                    mP.Turn(wing, e, -10, ClipWriter::Snap());
                }
            }
        } else if (style == "stomp") {
            mP.Turn("body", e * 0.7f, 18);
            mP.Shift("body", e * 0.7f, {-0.03f * H, 0.08f * H});
            mP.Turn("body", e, -5, ClipWriter::Snap());
            mP.Shift("body", e, {0.03f * H, -0.02f * H}, ClipWriter::Snap());
            for (const char* leg : {"legFN", "legFF"}) {
                mP.Turn(leg, 0, 0);
                mP.Turn(leg, e * 0.7f, 35);
                // The raised front legs are back at 0 degrees exactly on the hit, so the feet land
                // as the event fires.
                mP.Turn(leg, e, 0, ClipWriter::Snap());
            }
        } else {
            Log::WarnOnce("figures", mD.id + ":" + style, "figure '" + mD.id + "' has no attack manner '" + style + "'; it bites");
            // This recurses once at most, since "bite" has its own branch. The return matters, as
            // the inner call has already done the closing Rest.
            Attack("bite", hits);
            return;
        }
        mP.Rest(d);
    }

private:
    Poser& mP;
    const Build& mB;
    const FigureDesign& mD;
};

}  // namespace

FigureRig QuadrupedRig::Build(const FigureDesign& design) {
    // The painters share this copy, so the design lives as long as any of them does.
    const auto dp = std::make_shared<const FigureDesign>(design);
    const FigureDesign& d = *dp;
    // The word `struct` is needed: inside this method plain `Build` means the method itself, which
    // hides the type.
    const struct Build b = Measure(d);
    RigBuilder rig("figure_" + d.id);
    rig.Bone("root", "", 0, 0);
    rig.Bone("body", "root", 0, b.legLen + b.bodyH * 0.4f);
    // The far legs sit 5% of the body length further back than the near ones, so they show behind
    // them instead of being covered.
    rig.Bone("legBF", "body", b.backX - b.bodyLen * 0.05f, b.hipY);
    rig.Bone("legFF", "body", b.frontX - b.bodyLen * 0.05f, b.hipY);
    rig.Bone("legBN", "body", b.backX, b.hipY);
    rig.Bone("legFN", "body", b.frontX, b.hipY);
    rig.Bone("tail", "body", b.tailAt.x, b.tailAt.y);
    rig.Bone("head", "body", b.headAt.x, b.headAt.y);
    rig.Bone("wingB", "body", b.wingAt.x - b.bodyLen * 0.06f, b.wingAt.y + b.bodyH * 0.05f, 8);
    rig.Bone("wingF", "body", b.wingAt.x, b.wingAt.y);
    for (const std::string& slot : Slots()) {
        const bool wing = slot == "wingB" || slot == "wingF";
        const std::string bone = slot == "shadow" ? "root" : (slot == "crown" ? "head" : slot);
        // A wingless beast keeps its wing slots but with no attachment named. The crown slot does
        // name one, yet it shows nothing until the boss skin supplies it.
        rig.Slot(slot, bone, wing && !b.wings ? "" : slot);
    }
    FigureLooks::AttachShadow(rig, b.bodyLen * 1.05f, d.height);
    AddParts(rig, dp, b, SkeletonData::kDefaultSkin, {});
    if (d.bossSkin) AddParts(rig, dp, b, "boss", {0, true});

    for (const ClipPlan& plan : d.clips) {
        AnimationClip& clip = rig.Clip(plan.name, plan.duration, plan.loop);
        Poser poser(clip);
        QuadPoses poses(poser, b, d);
        // Any style other than these three counts as an attack, and Attack itself deals with names
        // it doesn't know.
        if (plan.style == "stay") poses.Stay();
        else if (plan.style == "run") poses.Run();
        else if (plan.style == "die") poses.Die();
        else poses.Attack(plan.style, plan.events);
        poser.Flush();
        poser.writer().Events(plan.events);
    }
    return rig.Finish();
}

}  // namespace lw::content
