/*
 * Poses one sprite on a single moving bone by stretching, shifting, turning and tinting it. Build
 * decides once whether the sprite stands on the root or is centred there, then gives each clip
 * plan to Pose, which picks keys by style and flushes them, and adds the plan's events afterwards.
 * An unknown style is logged and played as "pop".
 */
#include "content/figures/EffectRig.h"

#include "content/figures/Poser.h"
#include "content/figures/RigBuilder.h"
#include "engine/core/Log.h"

namespace lw::content {
namespace {

// Things that come down on their spot or grow out of it stand on it; the rest are centred.
bool Grounded(const FigureDesign& d) {
    // One such clip is enough, because the sprite's offset is fixed for the whole rig and so
    // applies to its other clips too.
    for (const ClipPlan& c : d.clips)
        if (c.style == "strike" || c.style == "erupt") return true;
    return false;
}

void Pose(Poser& p, const ClipPlan& plan, const FigureDesign& d) {
    ClipWriter& w = p.writer();
    const float t = p.duration();
    // The moment of impact, used by "strike" and "erupt"; without events it falls at 40 percent of
    // the clip.
    const float e = plan.events.empty() ? t * 0.4f : plan.events.front();
    const Color on{1, 1, 1, 1}, off{1, 1, 1, 0};
    const std::string& s = plan.style;
    if (s == "pop") {
        p.Stretch("fx", 0, {0.35f, 0.35f}, ClipWriter::Snap());
        p.Stretch("fx", t * 0.35f, {1.1f, 1.1f});
        p.Stretch("fx", t * 0.6f, {1, 1});
        w.Tint("fx", {{0, on}, {t * 0.55f, on}, {t, off}});
    } else if (s == "rise") {
        p.Shift("fx", 0, {0, 0});
        p.Shift("fx", t, {0, d.height * 0.7f});
        p.Stretch("fx", 0, {0.6f, 0.6f}, ClipWriter::Snap());
        p.Stretch("fx", t * 0.5f, {1, 1});
        w.Tint("fx", {{0, on}, {t * 0.5f, on}, {t, off}});
    } else if (s == "pulse") {
        p.Stretch("fx", 0, {1, 1});
        p.Stretch("fx", t * 0.5f, {1.06f, 1.06f});
        p.Stretch("fx", t, {1, 1});
        w.Tint("fx", {{0, {1, 1, 1, 0.85f}}, {t * 0.5f, on}, {t, {1, 1, 1, 0.85f}}}, ClipWriter::Soft());
    } else if (s == "spin") {
        p.Turn("fx", 0, 0, Curve::Linear());
        p.Turn("fx", t, -180, Curve::Linear());
        // A looping spin must stay visible, so the burst and the fade are kept for a spin that
        // plays once.
        if (!plan.loop) {
            p.Stretch("fx", 0, {0.3f, 0.3f}, ClipWriter::Snap());
            p.Stretch("fx", t * 0.5f, {1.15f, 1.15f});
            w.Tint("fx", {{0, on}, {t * 0.6f, on}, {t, off}});
        }
    } else if (s == "strike") {
        // Falls onto its spot and lands as the event fires, then shakes and fades.
        p.Shift("fx", 0, {0, d.height * 0.6f}, ClipWriter::Build());
        p.Shift("fx", e, {0, 0});
        p.Stretch("fx", 0, {0.9f, 1.1f});
        p.Stretch("fx", e, {1.15f, 0.9f}, ClipWriter::Snap());
        p.Stretch("fx", e + (t - e) * 0.3f, {1, 1});
        // With t = 1 and e = 0.4 the sprite is opaque on landing, settles to its normal shape at
        // 0.58 and starts to fade at 0.7.
        w.Tint("fx", {{0, {1, 1, 1, 0.3f}}, {e, on}, {e + (t - e) * 0.5f, on}, {t, off}});
    } else if (s == "erupt") {
        // Standing on the bone, the sprite grows upward from a tenth of its height to full size at
        // the event.
        p.Stretch("fx", 0, {0.6f, 0.1f}, ClipWriter::Snap());
        p.Stretch("fx", e, {1, 1});
        p.Stretch("fx", t * 0.8f, {1.05f, 1.02f});
        w.Tint("fx", {{0, on}, {t * 0.7f, on}, {t, off}});
    } else if (s == "charge") {
        p.Stretch("fx", 0, {0.4f, 0.4f});
        p.Stretch("fx", t * 0.7f, {1.1f, 1.1f}, ClipWriter::Build());
        p.Stretch("fx", t, {1, 1});
        // There is no fade at the end: the charge stays opaque at its normal size.
        w.Tint("fx", {{0, {1, 1, 1, 0.5f}}, {t * 0.7f, on}});
    } else if (s == "sweep") {
        p.Turn("fx", 0, -4);
        p.Turn("fx", t * 0.5f, 4);
        p.Turn("fx", t, -4);
        p.Stretch("fx", 0, {1, 1});
        p.Stretch("fx", t * 0.5f, {1.05f, 0.95f});
        p.Stretch("fx", t, {1, 1});
    } else if (s == "spread") {
        p.Stretch("fx", 0, {0.2f, 0.2f}, ClipWriter::Snap());
        p.Stretch("fx", t, {1.3f, 1.3f});
        w.Tint("fx", {{0, on}, {t * 0.5f, on}, {t, off}});
    } else {
        Log::WarnOnce("figures", d.id + ":" + s, "effect '" + d.id + "' has no manner '" + s + "'; it pops");
        ClipPlan pop = plan;
        pop.style = "pop";
        Pose(p, pop, d);
        return;
    }
    p.Flush();
}

}  // namespace

FigureRig EffectRig::Build(const FigureDesign& d) {
    RigBuilder rig("effect_" + d.id);
    rig.Bone("root", "", 0, 0);
    rig.Bone("fx", "root", 0, 0);
    rig.Slot("fx", "fx", "fx");
    // The sprite belongs to the catalogue; the rig only places it.
    rig.AttachListed(SkeletonData::kDefaultSkin, "fx", "fx", d.sprite, d.width, d.height, {0, Grounded(d) ? d.height * 0.45f : 0}, 0);
    for (const ClipPlan& plan : d.clips) {
        Poser p(rig.Clip(plan.name, plan.duration, plan.loop));
        Pose(p, plan, d);
        p.writer().Events(plan.events);
    }
    return rig.Finish();
}

}  // namespace lw::content
