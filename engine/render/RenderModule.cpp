/*
 * Runs the render step of a frame: collects the cameras, and for each one filters and sorts the
 * renderers, then lets them draw through a RenderContext built for that camera. The camera and
 * item lists are members so their storage is reused between frames. Without a window the step ends
 * early, leaving both counters at zero.
 */
#include "engine/render/RenderModule.h"

#include <algorithm>

#include "engine/core/FrameProfile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/ClipRegion.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/TintGroup.h"

namespace lw {
namespace {
Color tintOf(const Renderer2D& r) {
    Color c = r.DrawTint();
    // With no tint group in existence the walk up the parents, with a cast per component, is
    // skipped. Otherwise the groups multiply together: two nested groups of alpha 0.5 leave 0.25.
    if (TintGroup::Count() == 0) return c;
    for (const GameObject* o = r.gameObject(); o; o = o->parent()) {
        for (const auto& comp : o->components()) {
            const auto* g = dynamic_cast<const TintGroup*>(comp.get());
            if (!g || !g->isActiveAndEnabled()) continue;
            c = {c.r * g->color.r, c.g * g->color.g, c.b * g->color.b, c.a * g->color.a};
        }
    }
    return c;
}
}  // namespace

RenderModule::RenderModule(const WindowOptions& options) : mWindow(Window::Open(options)) {
    if (!mWindow) Log::Error("render", "no display could be opened; nothing will be drawn");
}

RenderModule::~RenderModule() = default;

void RenderModule::BeginFrame() {
    if (mWindow) mWindow->FollowWindowSize();
}

void RenderModule::Draw() {
    mRenderersDrawn = 0;
    mDrawCalls = 0;
    if (!mWindow) return;
    Camera::AllCameras(mCameras);
    RenderBackend& backend = mWindow->backend();
    backend.SetScissor(nullptr);
    // If the first camera does not clear, or there is none, the frame is blacked here so the
    // previous picture does not show through.
    if (mCameras.empty() || !mCameras.front()->clearBackground) backend.Clear({0, 0, 0, 1});
    for (const Camera* cam : mCameras) {
        // A later camera that clears also wipes what the earlier ones drew; one meant as an
        // overlay must leave clearBackground off.
        if (cam->clearBackground) backend.Clear(cam->backgroundColor);
        DrawCamera(*cam);
    }
    backend.SetScissor(nullptr);
    const FrameProfile::Scope timing("present");
    mWindow->Present();
}

void RenderModule::DrawCamera(const Camera& camera) {
    const Scene* active = SceneManager::ActiveScene();
    const Scene* persistent = SceneManager::PersistentScene();
    const unsigned mask = static_cast<unsigned>(camera.cullingMask);
    mItems.clear();
    for (Renderer2D* r : Renderer2D::All()) {
        const GameObject* o = r->gameObject();
        if (!o || !r->isActiveAndEnabled()) continue;
        if (o->scene() != active && o->scene() != persistent) continue;
        // The range test must precede the shift, since shifting a 32-bit value by a negative count
        // or by 32 or more is undefined. Mask 5 (binary 101) admits layers 0 and 2.
        if (o->layer < 0 || o->layer > 31 || !((mask >> o->layer) & 1u)) continue;
        mItems.push_back({SortingLayers::Index(r->sortingLayerName), r->sortingOrder, o->position().z, r->creationIndex(), r});
    }
    // Creation indexes are unique, so an unstable sort gives a stable, allocation-free order.
    std::sort(mItems.begin(), mItems.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z;
        return a.created < b.created;
    });
    RenderContext context(mWindow->backend(), camera, mCircles);
    for (const Item& item : mItems) {
        // BeginRenderer lifts the scissor of the previous renderer, so it must come before this
        // renderer's own clip is set.
        context.BeginRenderer(tintOf(*item.renderer), item.renderer->flash);
        if (ClipRegion::Count() > 0)
            if (const auto clip = ClipRegion::ClipOf(*item.renderer->gameObject())) context.SetScissor(&*clip);
        item.renderer->Draw(context);
    }
    // The next camera gets a new context that does not know of a scissor set here, so it would not
    // lift one left by the last renderer.
    context.SetScissor(nullptr);
    mRenderersDrawn += static_cast<int>(mItems.size());
    mDrawCalls += context.drawCalls();
}

bool RenderModule::SaveScreenshot(const std::string& path) {
    if (!mWindow) {
        Log::Error("render", "cannot write the screenshot " + path + ": no display is open");
        return false;
    }
    return mWindow->SaveScreenshot(path);
}

}  // namespace lw
