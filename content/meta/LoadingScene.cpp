#include "content/meta/LoadingScene.h"

#include "content/meta/MetaSceneParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/ClippedSprite.h"
#include "game/meta/Loading.h"

namespace lw::content {
namespace {

constexpr Vec2 kBar{6.4f, 0.44f};

void BuildLoading(SceneBuild&) {
    GameObject* camera = StartMetaScene();
    UiButton::Picture(*camera, "Background", {"loading_bg", kMetaScreen, {0, 0, 1}, "BG", 0});
    MetaLabel(*camera, "Label", {0, -1.55f, 0}, 34, "loading_text");
    GameObject* back = UiButton::Picture(*camera, "Bar", {"loading_bar_back", kBar, {0, -2.2f, 0}, kMetaSorting, 5})->gameObject();
    auto* bar = MetaObject("Fill", back, {0, 0, -0.01f})->AddComponent<ClippedSprite>("loading_bar_fill");
    bar->size = kBar;
    bar->sortingLayerName = kMetaSorting;
    bar->sortingOrder = 6;
    GameObject::Create("Loading")->AddComponent<Loading>()->progress = bar;
}

}  // namespace

void RegisterLoadingScene() { SceneManager::Register("loading", BuildLoading); }

}  // namespace lw::content
