/*
 * Builds the loading screen: background, label, a horizontal bar and a round dial beside it. The
 * Loading component receives the bar's fill and the dial, the two parts that show progress.
 */
#include "content/meta/LoadingScene.h"

#include <string>

#include "content/meta/MetaSceneParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/ClippedSprite.h"
#include "engine/render/MeshRenderer.h"
#include "game/services/CiclularProgress.h"
#include "game/meta/Loading.h"

namespace lw::content {
namespace {

constexpr Vec2 kBar{6.4f, 0.44f};

// A dial left of the bar that fills clockwise with it, over a pale disc.
CiclularProgress* Pie(GameObject& parent, const std::string& name, Vec3 at) {
    constexpr float kSide = 0.62f;
    GameObject* dial = MetaObject(name, &parent, at);
    // The first pass makes the pale disc as a child, slightly behind and one sorting order lower;
    // the second puts the coloured mesh on the dial object itself, where the moving progress
    // component is added after the loop.
    for (const bool back : {true, false}) {
        GameObject* disc = back ? MetaObject("Disc", dial, {0, 0, 0.001f}) : dial;
        disc->AddComponent<MeshFilter>();
        auto* look = disc->AddComponent<MeshRenderer>();
        look->size = {kSide, kSide};
        look->cornerRadius = 0.5f;
        look->color = back ? Color{1, 1, 1, 0.35f} : Color{1.0f, 0.8f, 0.25f, 1};
        look->sortingLayerName = kMetaSorting;
        look->sortingOrder = back ? 5 : 6;
        if (back) disc->AddComponent<CiclularProgress>();  // full
    }
    auto* fill = dial->AddComponent<CiclularProgress>();
    fill->fill = 0;  // until the load reports progress
    return fill;
}

void BuildLoading(SceneBuild&) {
    GameObject* camera = StartMetaScene();
    MetaBackground(*camera, "loading_bg");
    MetaLabel(*camera, "Label", {0, -1.55f, 0}, 34, "loading_text");
    GameObject* back = UiButton::Picture(*camera, "Bar", {"loading_bar_back", kBar, {0, -2.2f, 0}, kMetaSorting, 5})->gameObject();
    // A child of the bar's back with the same size, a little nearer and one order higher, so the
    // fill covers the back exactly.
    auto* bar = MetaObject("Fill", back, {0, 0, -0.01f})->AddComponent<ClippedSprite>("loading_bar_fill");
    bar->size = kBar;
    bar->sortingLayerName = kMetaSorting;
    bar->sortingOrder = 6;
    auto* loading = GameObject::Create("Loading")->AddComponent<Loading>();
    loading->progress = bar;
    // The centre lies at x = -3.2 - 0.5 = -3.7 from the bar's middle; with a radius of 0.31 the
    // dial ends 0.19 short of the bar.
    loading->progressCircle = Pie(*back, "Pie", {-kBar.x / 2 - 0.5f, 0, -0.01f});
}

}  // namespace

void RegisterLoadingScene() { SceneManager::Register("loading", BuildLoading); }

}  // namespace lw::content
