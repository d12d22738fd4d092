/*
 * Registers the builder of the title screen. It starts the shared meta scene, makes the controller
 * that receives the play button's click, then hangs the scenery, logo and button on the camera.
 */
#include "content/meta/MenuScene.h"

#include "content/meta/MetaSceneParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/SpriteRenderer.h"
#include "game/meta/MenuController.h"

namespace lw::content {
namespace {

void BuildMenu(SceneBuild&) {
    GameObject* camera = StartMetaScene();
    GameObject* controller = GameObject::Create("MenuController");
    controller->AddComponent<MenuController>();

    MetaBackground(*camera, "menu_bg");
    UiButton::Picture(*camera, "Logo", {"logo", {7.0f, 2.3f}, {0, 1.85f, 0}, kMetaSorting, 5});
    GameObject* play =
        UiButton::Add(*camera, "btnPlay", {"btn_play", {2.4f, 1.2f}, {0, -2.0f, 0}, kMetaSorting, 10}, controller, "OnClickPlay");
    // The button is 1.2 high, so its lower edge lies 0.6 under its centre and the text starts 0.1
    // below that.
    MetaLabel(*play, "Label", {0, -0.7f, -0.01f}, 34, "menu_play", TextAnchor::UpperCenter);
}

}  // namespace

void RegisterMenuScene() { SceneManager::Register("menu", BuildMenu); }

}  // namespace lw::content
