#include "content/meta/MapScene.h"

#include <string>

#include "content/meta/DialogTemplates.h"
#include "content/meta/DialogSettingsTemplate.h"
#include "content/meta/DialogSkillsTemplate.h"
#include "content/meta/MetaSceneParts.h"
#include "content/tutorial/TutorialContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/render/SpriteRenderer.h"
#include "game/meta/MapController.h"
#include "game/state/GameStatic.h"

namespace lw::content {
namespace {

void BuildMap(SceneBuild&) {
    GameObject* camera = StartMetaScene();
    GameObject* controllerObject = GameObject::Create("MapController");
    controllerObject->tag = "_MapController";
    auto* map = controllerObject->AddComponent<MapController>();
    map->Effect_Unlock = Resources::Load("Effect/Effect_Unlock");
    map->Anchor_MiddleCenter = MetaObject("Anchor_MiddleCenter", camera, {0, 0, 0});
    // The land's board floats on the sea of the home screen.
    MetaBackground(*camera, "home_bg", true);

    const float top = kMetaScreen.y / 2 - 0.48f;
    GameObject* ribbon = Anchored(
        UiButton::Picture(*camera, "Title", {"ribbon_title", {3.7f, 0.7f}, {-2.75f, top, -0.1f}, kMetaSorting, 5})->gameObject(),
        ScreenAnchor::kUpperLeft);
    const int land = GameStatic::mLandSelected >= 1 && GameStatic::mLandSelected <= 5 ? GameStatic::mLandSelected : 1;
    MetaLabel(*ribbon, "Name", {0, 0.04f, -0.01f}, 28, "home_land_" + std::to_string(land));

    BuildBackButton(*camera, *controllerObject);
    const CurrencyBar bar = BuildCurrencyBar(*camera, *controllerObject);
    map->textTotalGolds = bar.gold;
    map->textTotalTalents = bar.talent;
    // Bottom right, clear of the path of stages.
    BuildDialogButtons(*camera, *controllerObject, {3.55f, -kMetaScreen.y / 2 + 0.62f, -0.1f}, 0.72f,
                       ScreenAnchor::kLowerRight);
    // The gift's amounts grow with the land, so it waits on the map, where a land has been chosen.
    AddGiftBox(*camera, {-kMetaScreen.x / 2 + 0.62f, kMetaScreen.y / 2 - 1.5f, -0.1f});
    const MetaDialogs dialogs = AddMetaDialogs(*camera);
    map->Dialog_Hero = dialogs.hero;
    map->Dialog_Shop = dialogs.shop;
    Anchored(SettingsButton(*camera, {-kMetaScreen.x / 2 + 0.6f, -kMetaScreen.y / 2 + 0.6f, 0}, *camera, kMetaSorting, 10),
             ScreenAnchor::kLowerLeft);
    // Back from the first battle, the tutorial opens the gallery here, then the skills.
    if (GameObject* heroes = camera->FindInTree("btnHeroes")) TutorialContent::Point(*heroes, 9);
    if (GameObject* skills = camera->FindInTree("btnSkills")) TutorialContent::Point(*skills, 13);
    map->Dialog_Skill = AddDialogSkills(*camera);
}

}  // namespace

void RegisterMapScene() { SceneManager::Register("map", BuildMap); }

}  // namespace lw::content
