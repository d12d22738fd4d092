/*
 * Builds a skeleton whose motion comes almost wholly from squashing and shifting one bone, "body";
 * the top piece and the crown hang from it and follow. Build copies the design, lays out bones and
 * slots, attaches the parts per skin, then hands each clip plan to Pose, which picks keys by style
 * and times attacks around the first event. The poser is flushed before the events are written.
 */
#include "content/figures/BlobRig.h"

#include "content/figures/BeastArt.h"
#include "content/figures/BipedArt.h"
#include "content/figures/FigureLooks.h"
#include "content/figures/Poser.h"
#include "content/figures/RigBuilder.h"
#include "engine/core/Log.h"

namespace lw::content {
namespace {

// The slots a dying blob fades, shadow included; a slot added in Build needs its name here too.
const std::vector<std::string>& Slots() {
    static const std::vector<std::string> slots = {"shadow", "body", "top", "crown"};
    return slots;
}

// Runs once per skin under the same attachment names, so clips need not know which skin is worn;
// the suffix keeps the sprite names apart. The painters capture the shared pointer by value, which
// keeps the design alive as long as they exist.
void AddParts(RigBuilder& rig, const std::shared_ptr<const FigureDesign>& dp, float w, float h, const std::string& skin, PartStyle style) {
    const FigureDesign& d = *dp;
    const std::string base = "fig_" + d.id + "_";
    const std::string suffix = FigureLooks::Suffix(style);
    // The offset of half the height puts the lower edge at the bone's origin, so scaling the bone
    // squashes the body toward the ground.
    rig.Attach(skin, "body", "body", base + "body" + suffix, w, h, {0, h * 0.5f}, 0,
               [dp, style](Canvas& c) { BeastArt::BlobBody(c, *dp, style); });
    rig.Attach(skin, "top", "top", base + "top" + suffix, h * 0.35f, h * 0.4f, {0, h * 0.14f}, 0,
               [dp, style](Canvas& c) { BeastArt::BlobTop(c, *dp, style); });
    if (style.boss)
        rig.Attach(skin, "crown", "crown", base + "crown", h * 0.5f, h * 0.34f, {h * 0.05f, h * 0.1f}, 0,
                   [](Canvas& c) { BipedArt::Crown(c); });
}

void Pose(Poser& p, const ClipPlan& plan, const FigureDesign& d) {
    const float t = p.duration();
    const float h = d.height;
    ClipWriter& w = p.writer();
    if (plan.style == "stay") {
        w.Scale("body", {{0, {1, 1}}, {t * 0.5f, {1.06f, 0.95f}}, {t, {1, 1}}});
        return;
    }
    if (plan.style == "run") {
        // One hop a cycle: squash, spring up stretched, land squashed.
        p.Stretch("body", 0, {1.12f, 0.88f});
        p.Stretch("body", t * 0.25f, {0.92f, 1.1f});
        p.Stretch("body", t * 0.6f, {0.96f, 1.05f});
        p.Stretch("body", t * 0.85f, {1.15f, 0.86f});
        p.Stretch("body", t, {1.12f, 0.88f});
        p.Shift("body", 0, {0, 0});
        // Holding zero until a fifth of the clip keeps the blob grounded while it springs; with h
        // = 2 it peaks 0.32 up at 0.45 t and is down at 0.8 t, before the landing squash.
        p.Shift("body", t * 0.2f, {0, 0}, ClipWriter::Snap());
        p.Shift("body", t * 0.45f, {0, 0.16f * h}, ClipWriter::Build());
        p.Shift("body", t * 0.8f, {0, 0});
        p.Shift("body", t, {0, 0});
        return;
    }
    if (plan.style == "die") {
        p.Stretch("body", 0, {1, 1});
        p.Stretch("body", t * 0.15f, {0.9f, 1.15f});
        p.Stretch("body", t * 0.6f, {1.45f, 0.25f}, ClipWriter::Build());
        w.FadeOut(Slots(), t * 0.5f, t);
        return;
    }
    // Attack keys are fractions of the first event, so the strike pose falls on the hit: with e =
    // 0.4 the bite crouches at 0.26 and lunges at 0.4. Without events the middle of the clip is
    // used.
    const float e = plan.events.empty() ? t * 0.5f : plan.events.front();
    p.Stretch("body", 0, {1, 1});
    p.Shift("body", 0, {0, 0});
    if (plan.style == "bite") {
        p.Stretch("body", e * 0.65f, {1.15f, 0.85f});
        p.Shift("body", e * 0.65f, {-0.05f * h, 0});
        p.Stretch("body", e, {1.25f, 0.88f}, ClipWriter::Snap());
        p.Shift("body", e, {0.14f * h, 0.03f * h}, ClipWriter::Snap());
    } else if (plan.style == "spit" || plan.style == "summon") {
        p.Stretch("body", e * 0.7f, {1.15f, 1.15f});
        p.Stretch("body", e, {0.9f, 1.05f}, ClipWriter::Snap());
        p.Shift("body", e, {0.06f * h, 0}, ClipWriter::Snap());
        if (plan.style == "summon") {
            p.Shift("body", e * 0.7f, {0, 0.08f * h});
            p.Shift("body", e, {0, 0}, ClipWriter::Snap());
        }
    } else if (plan.style == "burst") {
        // Swells until it blows at the event (the unit leaves the field at that moment).
        p.Stretch("body", e, {1.55f, 1.45f}, ClipWriter::Build());
        p.Stretch("body", e + 0.02f, {0.1f, 0.1f}, Curve::Stepped());
        w.Tint("body", {{0, {1, 1, 1, 1}}, {e * 0.5f, {1, 1, 1, 1}}, {e * 0.75f, {1, 0.6f, 0.55f, 1}}, {e, {1, 0.4f, 0.35f, 1}},
                        {e + 0.02f, {1, 1, 1, 0}}});
        w.FadeOut({"top", "shadow"}, e, e + 0.02f);
        p.Flush();
        return;
    } else {
        Log::WarnOnce("figures", d.id + ":" + plan.style, "figure '" + d.id + "' has no attack manner '" + plan.style + "'; it bites");
        // The copy changes the style alone, so timing and events are kept; "bite" has its own
        // branch, so this recurses once.
        ClipPlan bite = plan;
        bite.style = "bite";
        Pose(p, bite, d);
        return;
    }
    p.Rest(t);
}

}  // namespace

FigureRig BlobRig::Build(const FigureDesign& design) {
    const auto dp = std::make_shared<const FigureDesign>(design);
    const FigureDesign& d = *dp;
    const float h = d.height;
    const float w = h * (d.Has("big") ? 1.3f : 1.15f);
    RigBuilder rig("figure_" + d.id);
    rig.Bone("root", "", 0, 0);
    rig.Bone("body", "root", 0, 0);
    rig.Bone("top", "body", w * 0.05f, h * 0.86f);
    rig.Slot("shadow", "root", "shadow");
    rig.Slot("body", "body", "body");
    // Only designs with "fuse" or "big" name the top piece as the slot's starting attachment,
    // though the part is added to the skin either way.
    rig.Slot("top", "top", d.Has("fuse") || d.Has("big") ? "top" : "");
    rig.Slot("crown", "top", "crown");
    FigureLooks::AttachShadow(rig, w * 1.0f, h);
    AddParts(rig, dp, w, h, SkeletonData::kDefaultSkin, {});
    if (d.bossSkin) AddParts(rig, dp, w, h, "boss", {0, true});
    for (const ClipPlan& plan : d.clips) {
        Poser poser(rig.Clip(plan.name, plan.duration, plan.loop));
        Pose(poser, plan, d);
        poser.Flush();
        poser.writer().Events(plan.events);
    }
    return rig.Finish();
}

}  // namespace lw::content
