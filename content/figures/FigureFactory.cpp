/*
 * Turns a resource id into a shared rig and a posed object. Rig reduces the id, looks in the
 * cache, and on a miss finds the design and builds it through BuildRig. RegisterPartSprites runs
 * Rig over the whole catalogue, and BuildUnitFigure adds the animation and renderer components on
 * top of the cached skeleton.
 */
#include "content/figures/FigureFactory.h"

#include <cmath>
#include <map>

#include "content/art/StyleSheet.h"
#include "content/figures/BipedRig.h"
#include "content/figures/BlobRig.h"
#include "content/figures/EffectRig.h"
#include "content/figures/FigureCatalog.h"
#include "content/figures/FlyerRig.h"
#include "content/figures/GoddessRig.h"
#include "content/figures/PropRig.h"
#include "content/figures/QuadrupedRig.h"
#include "content/figures/TowerRig.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRegistry.h"

namespace lw::content {
namespace {
// A std::map does not move its elements on insertion, so the pointers Rig hands out hold until
// Clear.
std::map<std::string, FigureRig>& Built() {
    static std::map<std::string, FigureRig> rigs;
    return rigs;
}

SpriteDef DefOf(const FigurePart& part, float ppu) {
    SpriteDef def;
    def.pixelsPerUnit = ppu;
    // Rounds to the nearest pixel but keeps at least 2: at 100 pixels per unit a part 0.004 wide
    // rounds to 0 and gets 2.
    def.width = std::max(2, static_cast<int>(std::lround(part.width * ppu)));
    def.height = std::max(2, static_cast<int>(std::lround(part.height * ppu)));
    return def;
}
}  // namespace

FigureRig FigureFactory::BuildRig(const FigureDesign& design) {
    switch (design.archetype) {
        case Archetype::Humanoid:
        case Archetype::Brute:
        case Archetype::Marker:
            return BipedRig::Build(design);
        case Archetype::Quadruped:
            return QuadrupedRig::Build(design);
        case Archetype::Blob:
            return BlobRig::Build(design);
        case Archetype::Flyer:
            return FlyerRig::Build(design);
        case Archetype::Tower:
            return TowerRig::Build(design);
        case Archetype::Goddess:
            return GoddessRig::Build(design);
        case Archetype::Prop:
            return PropRig::Build(design);
        case Archetype::Effect:
            return EffectRig::Build(design);
    }
    // Reached only when the value matches no enumerator, since each of them returns above.
    return BipedRig::Build(design);
}

const FigureRig* FigureFactory::Rig(const std::string& resourceId) {
    // The reduced id is the cache key, so "1031" and "1034" share one rig.
    const std::string id = FigureCatalog::CanonicalId(resourceId);
    auto& rigs = Built();
    if (auto it = rigs.find(id); it != rigs.end()) return &it->second;
    const FigureDesign* design = FigureCatalog::Get().Find(id);
    if (!design) {
        Log::WarnOnce("figures", "unknown:" + resourceId, "no figure design for resource id '" + resourceId + "'");
        return nullptr;
    }
    return &rigs.emplace(id, BuildRig(*design)).first->second;
}

void FigureFactory::RegisterPartSprites() {
    const float ppu = StyleSheet::Get().pixelsPerUnit;
    auto& registry = SpriteRegistry::Instance();
    // Goes through Rig, so this also builds and caches whatever has not been built yet.
    for (const FigureDesign& design : FigureCatalog::Get().designs()) {
        const FigureRig* rig = Rig(design.id);
        if (!rig) continue;
        for (const FigurePart& part : rig->parts) registry.RegisterPainter(part.sprite, DefOf(part, ppu), part.paint);
    }
}

// Destroys the rigs, so pointers from Rig must not be used afterwards. Without this call after
// FigureCatalog::Set, cached ids would keep the skeleton of the old design.
void FigureFactory::Clear() { Built().clear(); }

bool BuildUnitFigure(GameObject& root, const std::string& resourceId) {
    const FigureRig* rig = FigureFactory::Rig(resourceId);
    if (!rig) return false;
    const FigureDesign& design = *FigureCatalog::Get().Find(resourceId);
    auto* animation = root.AddComponent<SkeletonAnimation>();
    animation->SetSkeletonData(rig->data);
    if (design.archetype == Archetype::Effect) {
        // An effect plays its first clip as soon as it exists, once unless the clip loops.
        if (!design.clips.empty()) animation->SetAnimation(0, design.clips.front().name, design.clips.front().loop);
    } else {
        // Enemies walk in; everything else waits at its place.
        const bool walks = design.facesLeft && rig->data->FindClip("run");
        // Left-facing figures with a "run" clip start on it; others start on "stay", and a figure
        // without "stay" falls back to "run".
        animation->SetAnimation(0, walks || !rig->data->FindClip("stay") ? "run" : "stay", true);
    }
    auto* renderer = root.AddComponent<SkeletonRenderer>();
    renderer->flipX = design.facesLeft;
    return true;
}

}  // namespace lw::content
