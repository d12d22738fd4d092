/*
 * Builds the Goddess of a land as a floating figure before a shrine that stands still on the root
 * bone. Build lays out the bones, attaches her own robe, wings and halo, borrows head, arms, hands
 * and staff from the biped painters through an altered copy of the design, and then fills one clip
 * per plan. Within a clip, pose keys gather in the Poser until Flush, while sways, tints and fades
 * go straight to its writer.
 */
#include "content/figures/GoddessRig.h"

#include "content/figures/BipedArt.h"
#include "content/figures/FigureLooks.h"
#include "content/figures/GoddessArt.h"
#include "content/figures/Poser.h"
#include "content/figures/RigBuilder.h"

namespace lw::content {
namespace {

// Each name serves as slot and attachment, and as bone too except for the shadow. The death and
// birth clips also walk this list, so a new slot joins their fades.
const std::vector<std::string>& Slots() {
    static const std::vector<std::string> slots = {"shrine", "shadow", "wingB", "wingF", "armB", "handB", "body",
                                                   "halo",   "head",   "staff", "armF",  "handF"};
    return slots;
}

struct Build {
    float h, hover, robeW, robeH, head, armLen, armW, wingW, wingH;
};

Build Measure(const FigureDesign& d) {
    const float H = d.height;
    // The values follow the field order of Build; as they are all floats, a swapped pair would
    // still compile.
    return {H, H * 0.12f, H * 0.42f, H * 0.56f, H * 0.3f, H * 0.26f, H * 0.08f, H * 0.55f, H * 0.55f};
}

// The head, arms and staff are the biped painters' with a Goddess's design.
FigureDesign BipedLook(const FigureDesign& d) {
    FigureDesign look = d;
    look.head = "goddess";
    look.weapon = "staff";
    return look;
}

}  // namespace

FigureRig GoddessRig::Build(const FigureDesign& design) {
    const auto dp = std::make_shared<const FigureDesign>(design);
    const FigureDesign& d = *dp;
    // "struct" picks the type, since the plain name Build means this method here.
    const struct Build b = Measure(d);
    const float H = b.h;
    RigBuilder rig("figure_" + d.id);
    rig.Bone("root", "", 0, 0);
    rig.Bone("shrine", "root", 0, 0);
    rig.Bone("hover", "root", 0, b.hover);
    rig.Bone("body", "hover", 0, 0);
    rig.Bone("head", "body", 0, b.robeH * 0.96f);
    rig.Bone("halo", "head", -b.head * 0.1f, b.head * 0.9f);
    rig.Bone("wingB", "body", -b.robeW * 0.2f, b.robeH * 0.66f, 10);
    rig.Bone("wingF", "body", -b.robeW * 0.12f, b.robeH * 0.62f);
    rig.Bone("armB", "body", -b.robeW * 0.12f, b.robeH * 0.86f, -5);
    rig.Bone("handB", "armB", 0, -b.armLen);
    // The staff is held out in front, clear of her face.
    rig.Bone("armF", "body", b.robeW * 0.1f, b.robeH * 0.86f, 38);
    rig.Bone("handF", "armF", 0, -b.armLen);
    // Takes the front arm's 38 degree tilt back out, so the staff rests at 92 degrees relative to
    // the body.
    rig.Bone("staff", "handF", 0, 0, 92 - 38);
    for (const std::string& slot : Slots()) {
        const std::string bone = slot == "shadow" ? "root" : slot;
        rig.Slot(slot, bone, slot);
    }

    const std::string base = "fig_" + d.id + "_";
    const std::string skin = SkeletonData::kDefaultSkin;
    const auto look = std::make_shared<FigureDesign>(BipedLook(d));
    const float shrineW = H * 1.3f, shrineH = H * 1.2f;
    // The shrine is a catalogued sprite of its own (the scenes may show it without her).
    rig.AttachListed(skin, "shrine", "shrine", "shrine_" + std::to_string(d.land), shrineW, shrineH, {-H * 0.12f, shrineH * 0.5f - H * 0.05f}, 0);
    FigureLooks::AttachShadow(rig, b.robeW * 1.6f, H * 0.7f);
    rig.Attach(skin, "body", "body", base + "robe", b.robeW, b.robeH, {0, b.robeH * 0.5f}, 0, [dp](Canvas& c) { GoddessArt::Robe(c, *dp); });
    // The sprite is a square larger than the head, scaled so that the head's share of it comes out
    // at b.head. The offset makes up for a head painted off the middle: with its centre at 0.6 of
    // the canvas, the sprite would rise by 0.1 of S.
    const float S = b.head / BipedArt::kHeadShare;
    rig.Attach(skin, "head", "head", base + "head", S, S, {0, b.head * 0.42f + (BipedArt::kHeadCentreY - 0.5f) * S}, 0,
               [look](Canvas& c) { BipedArt::Head(c, *look, {}); });
    rig.Attach(skin, "halo", "halo", base + "halo", b.head * 1.3f, b.head * 1.3f, {0, 0}, 0, [dp](Canvas& c) { GoddessArt::Halo(c, *dp); });
    rig.Attach(skin, "wingB", "wingB", base + "wingfar", b.wingW, b.wingH, {-b.wingW * 0.35f, b.wingH * 0.35f}, 0,
               [dp](Canvas& c) { GoddessArt::Wing(c, *dp, false); });
    // The feathers are painted from a root at 0.85 of the width and height, 0.35 from the middle.
    // Shifting by the same share puts that root on the bone, so the wing turns about it.
    rig.Attach(skin, "wingF", "wingF", base + "wing", b.wingW, b.wingH, {-b.wingW * 0.35f, b.wingH * 0.35f}, 0,
               [dp](Canvas& c) { GoddessArt::Wing(c, *dp, true); });
    // Longer than the bone by one arm width, so half a width covers the joint at either end. The
    // arms need separate sprites because the painter draws front and back differently.
    for (const char* arm : {"armB", "armF"})
        rig.Attach(skin, arm, arm, base + arm, b.armW * 1.15f, b.armLen + b.armW, {0, -b.armLen * 0.5f}, 0,
                   [look, front = std::string(arm) == "armF"](Canvas& c) { BipedArt::Arm(c, *look, {}, front); });
    // Both hands share one sprite, as the painter isn't told which side it draws.
    for (const char* hand : {"handB", "handF"})
        rig.Attach(skin, hand, hand, base + "hand", b.armW * 1.2f, b.armW * 1.2f, {0, 0}, 0, [look](Canvas& c) { BipedArt::Hand(c, *look, {}); });
    const float staffLen = H * 0.8f;
    // The shift of 0.12 moves the hand's grip to 38% of the staff's length instead of its middle.
    rig.Attach(skin, "staff", "staff", base + "staff", staffLen, H * 0.2f, {staffLen * 0.12f, 0}, 0,
               [look](Canvas& c) { BipedArt::Weapon(c, *look, {}, "staff"); });

    for (const ClipPlan& plan : d.clips) {
        Poser p(rig.Clip(plan.name, plan.duration, plan.loop));
        ClipWriter& w = p.writer();
        const float t = p.duration();
        // The moment of the strike: the first event, or the middle of the clip when there is none.
        const float e = plan.events.empty() ? t * 0.5f : plan.events.front();
        if (plan.style == "stay") {
            w.SwayMove("hover", {0, 0.03f * H});
            w.Swing("wingF", 7);
            w.Swing("wingB", 6, true);
            w.SwayRotate("armF", 4);
            w.SwayRotate("armB", -5, true);
            w.SwayRotate("head", 2, true);
            // The first and last keys are equal, so the glow doesn't jump when the clip repeats.
            w.Tint("halo", {{0, {1, 1, 1, 0.75f}}, {t * 0.5f, {1, 1, 1, 1}}, {t, {1, 1, 1, 0.75f}}}, ClipWriter::Soft());
        } else if (plan.style == "born") {
            // She rises out of the light of her shrine.
            p.Shift("hover", 0, {0, -0.3f * H});
            // Overshoots the resting height a little before settling; the body's size does the
            // same at this moment.
            p.Shift("hover", t * 0.7f, {0, 0.04f * H}, ClipWriter::Snap());
            p.Shift("hover", t, {0, 0});
            p.Stretch("body", 0, {0.3f, 0.3f});
            p.Stretch("body", t * 0.7f, {1.05f, 1.05f}, ClipWriter::Snap());
            p.Stretch("body", t, {1, 1});
            p.Turn("wingF", 0, -40);
            p.Turn("wingF", t * 0.8f, 20);
            p.Turn("wingF", t, 0);
            p.Turn("wingB", 0, -35);
            p.Turn("wingB", t * 0.8f, 18);
            p.Turn("wingB", t, 0);
            // The shrine is left out, so it is visible from the start while she appears in front
            // of it.
            for (const std::string& s : Slots())
                if (s != "shrine") w.Tint(s, {{0, {1, 1, 1, 0}}, {t * 0.5f, {1, 1, 1, 1}}});
        } else if (plan.style == "hurt") {
            p.Turn("body", 0, 0);
            p.Turn("body", t * 0.25f, 9, ClipWriter::Snap());
            p.Shift("hover", 0, {0, 0});
            p.Shift("hover", t * 0.25f, {-0.04f * H, 0}, ClipWriter::Snap());
            p.Rest(t);
            for (const char* s : {"body", "head", "armF", "armB", "handF", "handB"})
                w.Tint(s, {{0, {1, 1, 1, 1}}, {t * 0.2f, {1, 0.45f, 0.45f, 1}}, {t, {1, 1, 1, 1}}});
        } else if (plan.style == "die") {
            p.Shift("hover", 0, {0, 0});
            p.Shift("hover", t * 0.7f, {0, -0.15f * H}, ClipWriter::Build());
            p.Turn("wingF", t * 0.6f, -45);
            p.Turn("wingB", t * 0.6f, -40);
            p.Turn("head", t * 0.6f, -20);
            p.Turn("armF", t * 0.6f, -15);
            // Unlike the birth, this takes the whole list, so the shrine fades away with her.
            w.FadeOut(Slots(), t * 0.35f, t);
        } else {
            // The ultimate: the staff rises, the wings open and the halo flares as it strikes.
            p.Turn("armF", 0, 0);
            p.Turn("armF", e * 0.75f, 150);
            p.Turn("staff", 0, 0);
            // Cancels the arm's turn of 150 degrees, as -110 does at the strike, so the staff
            // keeps its angle while the hand lifts it. The two pairs have to change together.
            p.Turn("staff", e * 0.75f, -150);
            p.Turn("armB", 0, 0);
            p.Turn("armB", e * 0.75f, 60);
            p.Turn("wingF", 0, 0);
            p.Turn("wingF", e * 0.75f, 28);
            p.Turn("wingB", 0, 0);
            p.Turn("wingB", e * 0.75f, 24);
            p.Shift("hover", 0, {0, 0});
            p.Shift("hover", e * 0.75f, {0, 0.08f * H});
            p.Turn("armF", e, 110, ClipWriter::Snap());
            p.Turn("staff", e, -110, ClipWriter::Snap());
            p.Stretch("halo", 0, {1, 1});
            p.Stretch("halo", e, {1.6f, 1.6f}, ClipWriter::Build());
            // The flare is gone halfway between strike and end: in a 2 s clip striking at 1 s, at
            // 1.5 s.
            p.Stretch("halo", e + (t - e) * 0.5f, {1, 1});
            p.Rest(t);
        }
        p.Flush();
        w.Events(plan.events);
    }
    return rig.Finish();
}

}  // namespace lw::content
