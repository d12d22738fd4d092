/*
 * Builds the tower from a fixed plinth and a crystal bone that carries the glow and both shards,
 * so they follow the crystal as it bobs or falls. AddParts runs once per skin with the same
 * attachment names, which lets one set of clips serve the upgrades. Pose then writes each clip as
 * an idle, a collapse or, for any other style, an attack.
 */
#include "content/figures/TowerRig.h"

#include "content/figures/FigureLooks.h"
#include "content/figures/Poser.h"
#include "content/figures/RigBuilder.h"
#include "content/figures/TowerArt.h"

namespace lw::content {
namespace {

// Draw order from back to front. The crystal must stay between the two shard slots, or the orbit
// loses its depth.
const std::vector<std::string>& Slots() {
    static const std::vector<std::string> slots = {"shadow", "glow", "base", "shardB", "crystal", "shardF"};
    return slots;
}

// `grow` enlarges the crystal and its glow but not the plinth or the shards.
void AddParts(RigBuilder& rig, const std::shared_ptr<const FigureDesign>& dp, const std::string& skin, PartStyle style, float grow) {
    const FigureDesign& d = *dp;
    const float H = d.height;
    const std::string base = "fig_" + d.id + "_";
    const std::string suffix = FigureLooks::Suffix(style);
    rig.Attach(skin, "base", "base", base + "base" + suffix, H * 0.72f, H * 0.42f, {0, H * 0.21f}, 0,
               [dp, style](Canvas& c) { TowerArt::Plinth(c, *dp, style); });
    // The upgrade skins grow the crystal, the tower's "weapon", so a level reads at a glance.
    rig.Attach(skin, "crystal", "crystal", base + "crystal" + suffix, H * 0.36f * grow, H * 0.56f * grow, {0, 0}, 0,
               [dp, style](Canvas& c) { TowerArt::Crystal(c, *dp, style); });
    // The glow and shard names carry no suffix, so all skins share one painted sprite each. The
    // attachment size still follows `grow`, so the glow picture is scaled up in the higher skins.
    rig.Attach(skin, "glow", "glow", base + "glow", H * 0.95f * grow, H * 0.95f * grow, {0, 0}, 0,
               [dp](Canvas& c) { TowerArt::Glow(c, *dp); });
    for (const char* shard : {"shardB", "shardF"})
        rig.Attach(skin, shard, shard, base + "shard", H * 0.12f, H * 0.2f, {0, 0}, 0, [dp](Canvas& c) { TowerArt::Shard(c, *dp); });
}

void Pose(Poser& p, const ClipPlan& plan, float H) {
    ClipWriter& w = p.writer();
    const float t = p.duration();
    // The shards circle the crystal: in front of it on one half of the orbit, behind on the other
    // (the two slots sit on either side of the crystal in the draw order).
    auto orbit = [&](const std::string& shard, float phase, int turns) {
        // Eight steps per turn, plus a closing key that matches the first so the loop has no seam.
        // Two turns in 1.6 seconds give 17 keys, 0.1 seconds and 45 degrees apart. The path is a
        // flat ellipse, 0.26 of the height to the side and 0.06 up and down.
        std::vector<std::pair<float, Vec2>> keys;
        for (int i = 0; i <= 8 * turns; ++i) {
            const float a = (static_cast<float>(i) / 8.0f + phase) * 6.2831853f;
            keys.push_back({t * static_cast<float>(i) / static_cast<float>(8 * turns), {std::cos(a) * H * 0.26f, std::sin(a) * H * 0.06f}});
        }
        w.Move(shard, keys, Curve::Linear());
    };
    if (plan.style == "stay") {
        w.SwayMove("crystal", {0, 0.035f * H});
        w.SwayRotate("crystal", 5);
        orbit("shardF", 0, 1);
        // Half a turn of phase keeps the two shards on opposite sides of the crystal.
        orbit("shardB", 0.5f, 1);
        w.Tint("glow", {{0, {1, 1, 1, 0.55f}}, {t * 0.5f, {1, 1, 1, 0.9f}}, {t, {1, 1, 1, 0.55f}}}, ClipWriter::Soft());
        // This branch uses the clip writer alone. The branches that call Shift, Turn or Stretch on
        // the poser end with Flush.
        return;
    }
    if (plan.style == "die") {
        p.Shift("crystal", 0, {0, 0});
        p.Shift("crystal", t * 0.2f, {0, 0.05f * H});
        p.Shift("crystal", t * 0.55f, {0.05f * H, -0.3f * H}, ClipWriter::Build());
        p.Turn("crystal", 0, 0);
        p.Turn("crystal", t * 0.55f, -50, ClipWriter::Build());
        // The glow goes out by 30% of the clip, before the crystal lands at 55%, so the fade below
        // leaves it out.
        w.Tint("glow", {{0, {1, 1, 1, 0.8f}}, {t * 0.3f, {1, 1, 1, 0}}});
        w.FadeOut({"base", "crystal", "shardF", "shardB", "shadow"}, t * 0.55f, t);
        p.Flush();
        return;
    }
    // "atk": the crystal draws in light, swells, and flashes as the seed leaves at the event.
    const float e = plan.events.empty() ? t * 0.6f : plan.events.front();
    // Keys hang on the event time, so changing it moves the whole flash. With a clip of 1 second
    // and an event at 0.6, the crystal peaks at 0.6 and dips below full size at 0.72, and the glow
    // is back to normal at 0.84.
    p.Stretch("crystal", 0, {1, 1});
    p.Stretch("crystal", e, {1.2f, 1.2f}, ClipWriter::Build());
    p.Stretch("crystal", e + (t - e) * 0.3f, {0.95f, 0.95f}, ClipWriter::Snap());
    p.Shift("crystal", 0, {0, 0});
    p.Shift("crystal", e, {0, 0.06f * H}, ClipWriter::Build());
    orbit("shardF", 0, 2);
    orbit("shardB", 0.5f, 2);
    // Slot colours only darken, so the flash is the glow blooming while the crystal dims and
    // comes back.
    w.Tint("glow", {{0, {1, 1, 1, 0.6f}}, {e, {1, 1, 1, 1}}, {t, {1, 1, 1, 0.6f}}});
    p.Stretch("glow", 0, {1, 1});
    p.Stretch("glow", e, {1.6f, 1.6f}, ClipWriter::Build());
    p.Stretch("glow", e + (t - e) * 0.6f, {1, 1});
    w.Tint("crystal", {{0, {1, 1, 1, 1}}, {e * 0.8f, {0.8f, 0.85f, 0.9f, 1}}, {e, {1, 1, 1, 1}}});
    p.Rest(t);
    p.Flush();
}

}  // namespace

FigureRig TowerRig::Build(const FigureDesign& design) {
    const auto dp = std::make_shared<const FigureDesign>(design);
    const FigureDesign& d = *dp;
    const float H = d.height;
    RigBuilder rig("figure_" + d.id);
    rig.Bone("root", "", 0, 0);
    rig.Bone("base", "root", 0, 0);
    rig.Bone("crystal", "root", 0, H * 0.66f);
    rig.Bone("glow", "crystal", 0, 0);
    rig.Bone("shardB", "crystal", 0, 0);
    rig.Bone("shardF", "crystal", 0, 0);
    for (const std::string& slot : Slots()) rig.Slot(slot, slot == "shadow" ? "root" : slot, slot);
    FigureLooks::AttachShadow(rig, H * 0.75f, H);
    AddParts(rig, dp, SkeletonData::kDefaultSkin, {}, 1);
    if (d.upgradeSkins) {
        // Looks the same as the default skin, so it reuses those sprites and adds just the
        // attachments under its own name.
        AddParts(rig, dp, "skin_1", {}, 1);
        AddParts(rig, dp, "skin_2", {1, false}, 1.15f);
        AddParts(rig, dp, "skin_3", {2, false}, 1.3f);
    }
    for (const ClipPlan& plan : d.clips) {
        // Pose flushes the poser itself where needed, so only the events are left to add here.
        Poser poser(rig.Clip(plan.name, plan.duration, plan.loop));
        Pose(poser, plan, H);
        poser.writer().Events(plan.events);
    }
    return rig.Finish();
}

}  // namespace lw::content
