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
    MetaPicture(*MetaObject("Background", camera, {0, 0, 1}), "loading_bg", kMetaScreen, "BG", 0);
    MetaLabel(camera, "Label", {0, -1.55f, 0}, 34, "loading_text");
    GameObject* back = MetaObject("Bar", camera, {0, -2.2f, 0});
    MetaPicture(*back, "loading_bar_back", kBar, "Default", 5);
    GameObject* fill = MetaObject("Fill", back, {0, 0, -0.01f});
    auto* bar = fill->AddComponent<ClippedSprite>("loading_bar_fill");
    bar->size = kBar;
    bar->sortingLayerName = "Default";
    bar->sortingOrder = 6;
    GameObject::Create("Loading")->AddComponent<Loading>()->progress = bar;
}

}  // namespace

void RegisterLoadingScene() { SceneManager::Register("loading", BuildLoading); }

}  // namespace lw::content
