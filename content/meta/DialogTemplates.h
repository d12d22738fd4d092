#pragma once
// The dialogs the home and map screens open over themselves: the hero gallery "UI/Dialog_Hero",
// the shop "UI/Dialog_Shop" and the gift panel "UI/Dialog_Gift" with its box.

#include <string>

#include "engine/core/Math.h"
#include "engine/render/TextMesh.h"

namespace lw {
class GameObject;
}  // namespace lw

namespace lw::content {

void RegisterMetaDialogs();

/// In front of everything on the screen; the dialogs draw on their own sorting layers.
constexpr float kDialogZ = -1;
/// A copy of the dialog template `path` under `camera`, at `z`, inactive until the screen opens
/// it; nullptr without the template.
GameObject* AddInactiveDialog(const std::string& path, GameObject& camera, float z = kDialogZ);

/// Puts the gallery and the shop into a home or map scene under `camera`, inactive, and hands
/// them to the screen's controller fields.
struct MetaDialogs {
    GameObject* hero = nullptr;
    GameObject* shop = nullptr;
};
MetaDialogs AddMetaDialogs(GameObject& camera);
/// The gift box, at `at` under `camera`, hung from the screen's upper left corner.
void AddGiftBox(GameObject& camera, Vec3 at);

/// A text of a dialog in the current language, on the dialogs' sorting layer.
TextMesh* DialogLabel(GameObject& parent, const std::string& name, Vec3 local, int fontSize, const std::string& term,
                      int sortingOrder, TextAnchor anchor = TextAnchor::MiddleCenter);
/// The dialog's title, the localisation `term`, on the title ribbon across `y`.
void DialogTitle(GameObject& root, const std::string& term, float y);
/// A price in gold on the dialogs' sorting layer: the coin, `coinSize` across at `coinAt`, and the
/// amount in yellow at `amountAt`, both at `sortingOrder`. Returns the amount's text.
TextMesh* GoldPrice(GameObject& parent, const std::string& amount, Vec3 coinAt, float coinSize, Vec3 amountAt, int fontSize,
                    int sortingOrder);
/// The shade over the screen behind a dialog, which no touch passes, and the dialog's frame: the
/// sprite `panel`, painted at the size it is drawn.
void DialogBackdrop(GameObject& root, const std::string& panel, Vec2 size);

}  // namespace lw::content
