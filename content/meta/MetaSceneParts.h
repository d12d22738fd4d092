#pragma once
// What the menu, home, map and loading scenes share, so the four screens look of one piece: the
// scene's start (sound service, saved progress, camera), labels in the current language, and the
// back button, the currency bar and the dialog buttons of the home and map screens. Buttons,
// pictures and texts are the HUD's own (UiButton).
//
// Everything here draws under sorting layers "BG" and "Default", so the dialogs opened over a
// screen ("UI_0" and up) dim and shield all of it.

#include <string>

#include "content/ui/ScreenAnchor.h"
#include "content/ui/UiButton.h"
#include "engine/core/Math.h"
#include "engine/render/TextMesh.h"

namespace lw {
class GameObject;
}  // namespace lw

namespace lw::content {

/// The screen in world units (the camera shows 12.8 x 7.2 around the origin).
constexpr Vec2 kMetaScreen{12.8f, 7.2f};
/// The sorting layer of a screen's own pieces (pictures of the scenery go on "BG").
constexpr const char* kMetaSorting = "Default";

/// Where a point given in 0..1 of the screen from its top left lies in the world.
Vec3 ScreenSpot(Vec2 fromTopLeft, float z = 0);

/// What every meta scene starts with: the persistent sound service and save controller (the first
/// made lives on and loads the progress) and the camera the player touches through. Returns the
/// camera object, tagged "MainCamera".
GameObject* StartMetaScene();

/// The screen's scenery picture "Background", covering the screen whatever its shape, evenly
/// scaled or stretched (BackgroundCover).
SpriteRenderer* MetaBackground(GameObject& camera, const std::string& sprite, bool stretch = false);

/// An empty object on the UI layer at a local position.
GameObject* MetaObject(const std::string& name, GameObject* parent, Vec3 local);
/// A text that shows the localisation `term` in the current language.
TextMesh* MetaLabel(GameObject& parent, const std::string& name, Vec3 local, int fontSize, const std::string& term,
                    TextAnchor anchor = TextAnchor::MiddleCenter);

/// The gold and talent counters with their plus buttons ("btnAddCoin", "btnAddTalent"), top right;
/// the counters' texts come back for the controller.
struct CurrencyBar {
    TextMesh* gold = nullptr;
    TextMesh* talent = nullptr;
};
CurrencyBar BuildCurrencyBar(GameObject& parent, GameObject& controller);

/// The back button "btnBack", top left.
void BuildBackButton(GameObject& parent, GameObject& controller);

/// The skill, hero and shop buttons ("btnSkills", "btnHeroes", "btnShop") in a row centred at
/// `at`, `scale` times their full size, each with its name across its lower edge; they hang from
/// the screen's `side` (ScreenAnchor).
void BuildDialogButtons(GameObject& parent, GameObject& controller, Vec3 at, float scale, Vec2 side);

}  // namespace lw::content
