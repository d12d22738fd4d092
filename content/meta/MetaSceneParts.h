#pragma once
// The pieces the menu, home, map and loading scenes are built from, so the four screens look of
// one piece: the scene's start (sound service, saved progress, camera), pictures, labels, buttons
// that tell a controller, and the currency bar of the home and map screens.
//
// Everything here sits on the UI layer under sorting layers "BG" and "Default", so the dialogs
// opened over a screen ("UI_0" and up) dim and shield all of it.

#include <string>

#include "engine/core/Math.h"
#include "engine/render/TextMesh.h"

namespace lw {
class GameObject;
class SpriteRenderer;
class TouchItem;
}  // namespace lw

namespace lw::content {

constexpr int kMetaLayerUI = 5;
/// The screen in world units (the camera shows 12.8 x 7.2 around the origin).
constexpr Vec2 kMetaScreen{12.8f, 7.2f};

/// Where a point given in 0..1 of the screen from its top left lies in the world.
Vec3 ScreenSpot(Vec2 fromTopLeft, float z = 0);

/// What every meta scene starts with: the persistent sound service and save controller (the first
/// made lives on and loads the progress) and the camera the player touches through. Returns the
/// camera object, tagged "MainCamera".
GameObject* StartMetaScene();

/// An object on the UI layer at a local position.
GameObject* MetaObject(const std::string& name, GameObject* parent, Vec3 local);
/// A sprite of `size` world units.
SpriteRenderer* MetaPicture(GameObject& obj, const std::string& sprite, Vec2 size, const char* sortingLayer, int order);
/// A bold outlined text.
TextMesh* MetaText(GameObject* parent, const std::string& name, Vec3 local, int fontSize, const std::string& text,
                   TextAnchor anchor = TextAnchor::MiddleCenter);
/// A text that shows the localisation `term` in the current language.
TextMesh* MetaLabel(GameObject* parent, const std::string& name, Vec3 local, int fontSize, const std::string& term,
                    TextAnchor anchor = TextAnchor::MiddleCenter);
/// A button named `name` whose click sends `message` to `target`, with the pressed look.
TouchItem* MetaButton(GameObject* parent, GameObject& target, const std::string& name, const std::string& sprite,
                      Vec3 local, Vec2 size, const std::string& message);

/// The gold and talent counters with their plus buttons ("btnAddCoin", "btnAddTalent"), top right;
/// the counters' texts come back for the controller.
struct CurrencyBar {
    TextMesh* gold = nullptr;
    TextMesh* talent = nullptr;
};
CurrencyBar BuildCurrencyBar(GameObject* parent, GameObject& controller);

/// The back button "btnBack", top left.
void BuildBackButton(GameObject* parent, GameObject& controller);

/// The skill, hero and shop buttons ("btnSkills", "btnHeroes", "btnShop") in a row centred at
/// `at`, `scale` times their full size, each with its name across its lower edge.
void BuildDialogButtons(GameObject* parent, GameObject& controller, Vec3 at, float scale);

}  // namespace lw::content
