#include "content/meta/HomeScene.h"

#include <string>

#include "content/art/StyleSheet.h"
#include "content/meta/DialogTemplates.h"
#include "content/meta/DialogSettingsTemplate.h"
#include "content/meta/LandButtonLook.h"
#include "content/meta/DialogSkillsTemplate.h"
#include "content/meta/MetaSceneParts.h"
#include "content/tutorial/TutorialContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/TouchItem.h"
#include "game/meta/HomeController.h"
#include "game/meta/Index.h"

namespace lw::content {
namespace {

constexpr Vec2 kLandButton{2.0f, 2.2f};

// A land button: its medal, the highlight shown while it is held (its first child, inactive), and
// the land's name on a plate below. The press and the release go to the home controller.
void LandButton(GameObject& parent, GameObject& controller, int land, Vec3 at) {
    const std::string number = std::to_string(land);
    GameObject* button =
        UiButton::Picture(parent, "btnLand" + number, {"home_land" + number, kLandButton, at, kMetaSorting, 10})->gameObject();
    button->AddComponent<LandButtonLook>(land);
    StretchedWith(button, kMetaScreen);  // on its island
    // The medal, not the name plate under it.
    button->AddComponent<BoxCollider2D>(Vec2{kLandButton.x * 0.85f, kLandButton.y * 0.85f});
    button->AddComponent<Index>()->m_Index = land;
    auto* item = button->AddComponent<TouchItem>();
    item->messageTarget = &controller;
    item->pressMessage = "OnDownLand";
    item->releaseMessage = "OnUpLand";

    UiButton::Picture(*button, "highlight", {"homepage_on" + number, kLandButton, {0, 0, -0.01f}, kMetaSorting, 11})
        ->gameObject()
        ->SetActive(false);
    // In the empty foot of the medal's picture, close under its number.
    if (land == 1) TutorialContent::Point(*button, 0);
    MetaLabel(*button, "Name", {0, -kLandButton.y * 0.5f + 0.24f, -0.02f}, 24, "home_land_" + number,
              TextAnchor::UpperCenter);
}

void BuildHome(SceneBuild&) {
    GameObject* camera = StartMetaScene();
    GameObject* controllerObject = GameObject::Create("HomeController");
    auto* home = controllerObject->AddComponent<HomeController>();

    // The islands are painted on the sea: stretched over a screen of another shape, they take
    // their land buttons along.
    MetaBackground(*camera, "home_bg", true);
    const auto& spots = StyleSheet::Get().homeLands;
    for (int land = 1; land <= 5 && land <= static_cast<int>(spots.size()); ++land)
        LandButton(*camera, *controllerObject, land, ScreenSpot(spots[static_cast<std::size_t>(land - 1)]));

    BuildBackButton(*camera, *controllerObject);
    const CurrencyBar bar = BuildCurrencyBar(*camera, *controllerObject);
    home->textTotalGolds = bar.gold;
    home->textTotalTalents = bar.talent;
    BuildDialogButtons(*camera, *controllerObject, {0, -2.82f, 0}, 0.8f, ScreenAnchor::kLowerCenter);
    const MetaDialogs dialogs = AddMetaDialogs(*camera);
    home->Dialog_Hero = dialogs.hero;
    home->Dialog_Shop = dialogs.shop;
    home->Dialog_Skill = AddDialogSkills(*camera);

    const float cornerX = kMetaScreen.x / 2 - 0.6f, cornerY = -kMetaScreen.y / 2 + 0.6f;
    Anchored(UiButton::Add(*camera, "btnRate", {"btn_rate", {0.8f, 0.8f}, {-cornerX, cornerY, 0}, kMetaSorting, 10},
                           controllerObject, "OnclickRate"),
             ScreenAnchor::kLowerLeft);
    Anchored(UiButton::Add(*camera, "btnSocial", {"btn_social", {0.8f, 0.8f}, {cornerX, cornerY, 0}, kMetaSorting, 10},
                           controllerObject, "OnclickSocialPage"),
             ScreenAnchor::kLowerRight);
    Anchored(SettingsButton(*camera, {-cornerX + 1.0f, cornerY, 0}, *camera, kMetaSorting, 10), ScreenAnchor::kLowerLeft);
}

}  // namespace

void RegisterHomeScene() { SceneManager::Register("home", BuildHome); }

}  // namespace lw::content
