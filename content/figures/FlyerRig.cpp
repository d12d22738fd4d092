/*
 * Turns a flying creature's design into bones, slots, painted parts and clips, with lengths taken
 * as fractions of its height. Build copies the design into shared ownership, measures it, lays out
 * the skeleton, attaches the parts for the default skin and again for a boss skin if the design
 * has one, then fills one clip per plan. Wraiths put arms on the wing bones and slots, so the same
 * poses drive both kinds.
 */
#include "content/figures/FlyerRig.h"

#include "content/figures/BeastArt.h"
#include "content/figures/BipedArt.h"
#include "content/figures/FigureLooks.h"
#include "content/figures/Poser.h"
#include "content/figures/RigBuilder.h"
#include "engine/core/Log.h"

namespace lw::content {
namespace {

// Sizes and mounting points in world units. The points are offsets from the body's centre, because
// the body sprite sits centred on its bone. Measure replaces every default here.
struct Build {
    float h = 1, hover = 0.3f, bodyW = 0.55f, bodyH = 0.5f, head = 0.45f, headW = 0.45f, wingW = 0.75f, wingH = 0.65f, tail = 0.45f;
    Vec2 headAt, wingAt, tailAt, armAt;
    bool wraith = false;
};

Build Measure(const FigureDesign& d) {
    Build b;
    const float H = d.height;
    b.h = H;
    b.wraith = d.Has("wraith");
    b.hover = H * (b.wraith ? 0.18f : 0.28f);
    b.bodyW = H * (d.Has("big") ? 0.6f : 0.52f);
    b.bodyH = H * 0.48f;
    b.head = H * 0.44f;
    // A necked head gets a wider sprite and a mount further forward and higher. At height 1
    // without "big", the width goes from 0.44 to 0.75 and the mount's x from 0.114 to 0.234.
    b.headW = d.Has("neck") ? H * 0.75f : b.head;
    b.headAt = d.Has("neck") ? Vec2{b.bodyW * 0.45f, b.bodyH * 0.55f} : Vec2{b.bodyW * 0.22f, b.bodyH * 0.42f};
    b.wingW = H * (d.Has("big") ? 0.85f : 0.6f);
    b.wingH = H * (d.Has("big") ? 0.62f : 0.5f);
    b.wingAt = {-b.bodyW * 0.12f, b.bodyH * 0.18f};
    b.tail = H * 0.45f;
    b.tailAt = {-b.bodyW * 0.32f, -b.bodyH * 0.22f};
    b.armAt = {b.bodyW * 0.12f, b.bodyH * 0.22f};
    return b;
}

// Build creates the slots in this order and Die fades the same list. A name added here also needs
// a bone of that name, unless Build maps it to another.
const std::vector<std::string>& Slots() {
    static const std::vector<std::string> slots = {"shadow", "wingB", "tail", "body", "head", "crown", "wingF"};
    return slots;
}

// Attaches the sprites of one skin. The painters hold the shared design by value, so it stays
// alive for them after Build has returned.
void AddParts(RigBuilder& rig, const std::shared_ptr<const FigureDesign>& dp, const Build& b, const std::string& skin, PartStyle style) {
    const FigureDesign& d = *dp;
    const std::string base = "fig_" + d.id + "_";
    const std::string suffix = FigureLooks::Suffix(style);
    rig.Attach(skin, "body", "body", base + "body" + suffix, b.bodyW, b.bodyH, {0, 0}, 0,
               [dp, style](Canvas& c) { BeastArt::FlyerBody(c, *dp, style); });
    rig.Attach(skin, "head", "head", base + "head" + suffix, b.headW, b.head,
               {b.headW * 0.08f, b.head * 0.02f}, 0, [dp, style](Canvas& c) { BeastArt::FlyerHead(c, *dp, style); });
    rig.Attach(skin, "tail", "tail", base + "tail" + suffix, b.tail, b.tail, {-b.tail * 0.38f, b.tail * 0.1f}, 0,
               [dp, style](Canvas& c) { BeastArt::Tail(c, *dp, style); });
    // The arms hang below their bone, while the wings reach up and behind it.
    if (b.wraith) {
        const float aw = b.bodyW * 0.4f, ah = b.bodyH * 0.75f;
        rig.Attach(skin, "wingB", "wingB", base + "armfar" + suffix, aw, ah, {0, -ah * 0.4f}, 0,
                   [dp, style](Canvas& c) { BeastArt::WraithArm(c, *dp, style, false); });
        rig.Attach(skin, "wingF", "wingF", base + "arm" + suffix, aw, ah, {0, -ah * 0.4f}, 0,
                   [dp, style](Canvas& c) { BeastArt::WraithArm(c, *dp, style, true); });
    } else {
        rig.Attach(skin, "wingB", "wingB", base + "wingfar" + suffix, b.wingW, b.wingH, {-b.wingW * 0.4f, b.wingH * 0.4f}, 0,
                   [dp, style](Canvas& c) { BeastArt::Wing(c, *dp, style, false); });
        rig.Attach(skin, "wingF", "wingF", base + "wing" + suffix, b.wingW, b.wingH, {-b.wingW * 0.4f, b.wingH * 0.4f}, 0,
                   [dp, style](Canvas& c) { BeastArt::Wing(c, *dp, style, true); });
    }
    // The crown's painter takes neither design nor style, so its sprite name carries no suffix.
    if (style.boss)
        rig.Attach(skin, "crown", "crown", base + "crown", b.head * 0.62f, b.head * 0.42f, {0, b.head * 0.5f}, 0,
                   [](Canvas& c) { BipedArt::Crown(c); });
}

class FlyerPoses {
public:
    FlyerPoses(Poser& p, const Build& b, const FigureDesign& d) : mP(p), mB(b), mD(d) {}

    void Stay() {
        ClipWriter& w = mP.writer();
        w.SwayMove("hover", {0, 0.05f * mB.h});
        w.Swing("wingF", mB.wraith ? 8 : 22);
        w.Swing("wingB", mB.wraith ? 6 : 18);
        w.Swing("tail", 10, true);
        w.SwayRotate("head", -4);
    }

    void Run() {
        ClipWriter& w = mP.writer();
        w.SwayMove("hover", {0, 0.06f * mB.h}, false, 2);
        w.Rotate("body", {{0, -10}, {mP.duration(), -10}});
        w.Swing("wingF", mB.wraith ? 14 : 30);
        w.Swing("wingB", mB.wraith ? 12 : 26);
        w.Swing("tail", 16, true);
    }

    // Drops the body while it tips over. At height 1 a winged flyer's centre starts at 0.28 + 0.24
    // = 0.52, and the shift of -0.38 brings it to 0.14. The fade then starts and takes the shadow
    // along; no Rest follows, so the body stays down.
    void Die() {
        const float d = mP.duration();
        mP.Shift("hover", 0, {0, 0});
        mP.Shift("hover", d * 0.2f, {0, 0.05f * mB.h});
        mP.Shift("hover", d * 0.6f, {-0.05f * mB.h, -mB.hover - 0.1f * mB.h}, ClipWriter::Build());
        mP.Turn("body", 0, 0);
        mP.Turn("body", d * 0.6f, 70, ClipWriter::Build());
        mP.Turn("wingF", d * 0.6f, -40);
        mP.Turn("wingB", d * 0.6f, -30);
        mP.writer().FadeOut(Slots(), d * 0.6f, d);
    }

    // Timed from the first hit, or from the middle of the clip when there is none; later hits
    // don't change the pose. With a first hit at 0.4 s, a swing draws back until 0.26 s, strikes
    // at 0.4 s and is at rest when the clip ends.
    void Attack(const std::string& style, const std::vector<float>& hits) {
        const float d = mP.duration();
        const float e = hits.empty() ? d * 0.5f : hits.front();
        const float H = mB.h;
        for (const char* bone : {"body", "head", "wingF", "wingB"}) mP.Turn(bone, 0, 0);
        mP.Shift("hover", 0, {0, 0});
        mP.Shift("head", 0, {0, 0});
        if (style == "spit" || style == "cast" || style == "summon") {
            mP.Turn("head", e * 0.7f, 22);
            mP.Turn("body", e * 0.7f, 8);
            mP.Shift("hover", e * 0.7f, {-0.04f * H, 0.05f * H});
            mP.Turn("wingF", e * 0.7f, 35);
            mP.Turn("wingB", e * 0.7f, 30);
            mP.Turn("head", e, -12, ClipWriter::Snap());
            mP.Turn("body", e, -6, ClipWriter::Snap());
            mP.Shift("hover", e, {0.05f * H, 0}, ClipWriter::Snap());
            mP.Turn("wingF", e, -20, ClipWriter::Snap());
            mP.Turn("wingB", e, -15, ClipWriter::Snap());
        } else if (style == "swing" || style == "bite") {
            mP.Shift("hover", e * 0.65f, {-0.08f * H, 0.08f * H});
            mP.Turn("body", e * 0.65f, 12);
            mP.Turn("wingF", e * 0.65f, 40);
            mP.Turn("wingB", e * 0.65f, 35);
            mP.Shift("hover", e, {0.16f * H, -0.04f * H}, ClipWriter::Snap());
            mP.Turn("body", e, -18, ClipWriter::Snap());
            mP.Turn("wingF", e, -30, ClipWriter::Snap());
            mP.Turn("wingB", e, -25, ClipWriter::Snap());
            if (style == "bite") {
                mP.Turn("head", e * 0.65f, 18);
                mP.Turn("head", e, -20, ClipWriter::Snap());
                mP.Shift("head", e, {0.08f * H, 0}, ClipWriter::Snap());
            }
        } else {
            // "swing" has a branch above, so the recursion ends after one step. That call has
            // already added the rest keys, hence the return.
            Log::WarnOnce("figures", mD.id + ":" + style, "figure '" + mD.id + "' has no attack manner '" + style + "'; it swoops");
            Attack("swing", hits);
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

FigureRig FlyerRig::Build(const FigureDesign& design) {
    const auto dp = std::make_shared<const FigureDesign>(design);
    const FigureDesign& d = *dp;
    // The word "struct" is needed: inside this method the plain name Build means the method
    // itself.
    const struct Build b = Measure(d);
    RigBuilder rig("figure_" + d.id);
    rig.Bone("root", "", 0, 0);
    rig.Bone("hover", "root", 0, b.hover + b.bodyH * 0.5f);
    rig.Bone("body", "hover", 0, 0);
    rig.Bone("head", "body", b.headAt.x, b.headAt.y);
    rig.Bone("tail", "body", b.tailAt.x, b.tailAt.y);
    const Vec2 limbs = b.wraith ? b.armAt : b.wingAt;
    rig.Bone("wingB", "body", limbs.x - b.bodyW * 0.08f, limbs.y + b.bodyH * 0.05f, b.wraith ? 10 : -8);
    rig.Bone("wingF", "body", limbs.x, limbs.y, b.wraith ? 25 : 0);
    for (const std::string& slot : Slots()) {
        // The shadow hangs on the root, so it stays on the ground while the body bobs, and the
        // crown rides the head.
        const std::string bone = slot == "shadow" ? "root" : (slot == "crown" ? "head" : slot);
        rig.Slot(slot, bone, slot);
    }
    FigureLooks::AttachShadow(rig, b.bodyW * 1.2f, d.height * 0.8f);
    AddParts(rig, dp, b, SkeletonData::kDefaultSkin, {});
    if (d.bossSkin) AddParts(rig, dp, b, "boss", {0, true});
    for (const ClipPlan& plan : d.clips) {
        Poser poser(rig.Clip(plan.name, plan.duration, plan.loop));
        FlyerPoses poses(poser, b, d);
        if (plan.style == "stay") poses.Stay();
        else if (plan.style == "run") poses.Run();
        else if (plan.style == "die") poses.Die();
        else poses.Attack(plan.style, plan.events);
        // Keys set through Turn and Shift reach the clip only here; Stay and Run write theirs
        // directly, so for them this adds nothing.
        poser.Flush();
        poser.writer().Events(plan.events);
    }
    return rig.Finish();
}

}  // namespace lw::content
