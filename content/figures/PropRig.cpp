/*
 * Builds a prop as a root bone on the ground and one body bone that carries the whole painting,
 * then writes one clip per plan. The "die" style gets the collapse; any other style falls through
 * to the slow tint, so a prop needs no further clip styles.
 */
#include "content/figures/PropRig.h"

#include "content/figures/FigureLooks.h"
#include "content/figures/PropArt.h"
#include "content/figures/Poser.h"
#include "content/figures/RigBuilder.h"

namespace lw::content {

FigureRig PropRig::Build(const FigureDesign& design) {
    // The painter below keeps this shared copy alive, since it is stored in the rig and outlives
    // the caller's reference.
    const auto d = std::make_shared<const FigureDesign>(design);
    const float h = d->height;
    const float w = h * PropArt::Aspect(d->head);
    RigBuilder rig("figure_" + d->id);
    rig.Bone("root", "", 0, 0);
    rig.Bone("body", "root", 0, 0);
    rig.Slot("shadow", "root", "shadow");
    rig.Slot("body", "body", "body");
    FigureLooks::AttachShadow(rig, w * 1.05f, h);
    // An offset of half the height puts the sprite's lower edge on the bone, so squashing the body
    // flattens it towards the ground, not its middle.
    rig.Attach(SkeletonData::kDefaultSkin, "body", "body", "obstacle_" + d->id, w, h, {0, h * 0.5f}, 0,
               [d](Canvas& c) { PropArt::Body(c, *d); });
    for (const ClipPlan& plan : d->clips) {
        Poser p(rig.Clip(plan.name, plan.duration, plan.loop));
        const float t = p.duration();
        if (plan.style == "die") {
            // A shake, then it crumbles into the ground.
            for (int i = 0; i < 4; ++i) p.Shift("body", t * 0.06f * static_cast<float>(i), {(i % 2 ? -0.03f : 0.03f) * h, 0}, Curve::Linear());
            p.Shift("body", t * 0.3f, {0, 0});
            p.Stretch("body", 0, {1, 1});
            // Repeating full size here holds the shape through the shake; without it the squash
            // would start at 0. A body 100 high and 80 wide ends 15 high and 100 wide.
            p.Stretch("body", t * 0.3f, {1, 1});
            p.Stretch("body", t * 0.9f, {1.25f, 0.15f}, ClipWriter::Build());
            p.writer().FadeOut({"body", "shadow"}, t * 0.5f, t);
        } else {
            // Settled: the faintest breath of light over the surface.
            p.writer().Tint("body", {{0, {1, 1, 1, 1}}, {t * 0.5f, {0.94f, 0.94f, 0.97f, 1}}, {t, {1, 1, 1, 1}}}, ClipWriter::Soft());
        }
        p.Flush();
        p.writer().Events(plan.events);
    }
    return rig.Finish();
}

}  // namespace lw::content
