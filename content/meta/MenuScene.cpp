#include "content/meta/MenuScene.h"

#include "content/meta/MetaSceneParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/TouchItem.h"
#include "game/meta/MenuController.h"

namespace lw::content {
namespace {

void BuildMenu(SceneBuild&) {
    GameObject* camera = StartMetaScene();
    GameObject* controller = GameObject::Create("MenuController");
    controller->AddComponent<MenuController>();

    MetaPicture(*MetaObject("Background", camera, {0, 0, 1}), "menu_bg", kMetaScreen, "BG", 0);
    MetaPicture(*MetaObject("Logo", camera, {0, 1.85f, 0}), "logo", {7.0f, 2.3f}, "Default", 5);
    GameObject* play = MetaButton(camera, *controller, "btnPlay", "btn_play", {0, -2.0f, 0}, {2.4f, 1.2f}, "OnClickPlay")
                           ->gameObject();
    MetaLabel(play, "Label", {0, -0.7f, -0.01f}, 34, "menu_play", TextAnchor::UpperCenter);
}

}  // namespace

void RegisterMenuScene() { SceneManager::Register("menu", BuildMenu); }

}  // namespace lw::content
