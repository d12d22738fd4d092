/*
 * Loads the home and map screens' dialogs into a scene and draws the parts that dialogs share:
 * title, localised label, gold price and backdrop. RegisterMetaDialogs has to run before the Add
 * functions, which look templates up by path and return null or add nothing when one is absent.
 * Copies hang under the camera at a local position, so they keep their place on the screen.
 */
#include "content/meta/DialogTemplates.h"

#include "content/meta/DialogGiftTemplate.h"
#include "content/meta/DialogHeroTemplate.h"
#include "content/meta/DialogShopTemplate.h"
#include "content/meta/LocalizedText.h"
#include "content/ui/BackgroundCover.h"
#include "content/ui/ScreenAnchor.h"
#include "content/ui/UiButton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/platform/Localization.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"

namespace lw::content {
void RegisterMetaDialogs() {
    RegisterDialogHero();
    RegisterDialogShop();
    RegisterDialogGift();
}

// The copy is switched off before it is handed back, so the caller holds the pointer it needs to
// open the dialog later. Callers must allow for null.
GameObject* AddInactiveDialog(const std::string& path, GameObject& camera, float z) {
    const Prefab* dialog = Resources::Load(path);
    if (!dialog) return nullptr;
    GameObject* obj = dialog->InstantiateLocal(&camera, {0, 0, z});
    obj->SetActive(false);
    return obj;
}

MetaDialogs AddMetaDialogs(GameObject& camera) {
    // The order follows the fields of MetaDialogs, hero first and then shop; swapping either side
    // would open the wrong dialog.
    return {AddInactiveDialog(kDialogHeroPath, camera), AddInactiveDialog(kDialogShopPath, camera)};
}

void AddGiftBox(GameObject& camera, Vec3 at) {
    const Prefab* gift = Resources::Load(kDialogGiftPath);
    if (!gift) return;
    // The gift stands at the screen's centre, where its panel opens; only the box moves.
    GameObject* obj = gift->InstantiateLocal(&camera, {0, 0, 0});
    if (GameObject* box = obj->FindChild("btnGift")) {
        box->SetLocalPosition(at);
        Anchored(box, ScreenAnchor::kUpperLeft);
    }
}

TextMesh* DialogLabel(GameObject& parent, const std::string& name, Vec3 local, int fontSize, const std::string& term,
                      int sortingOrder, TextAnchor anchor) {
    TextMesh* label = UiButton::Label(parent, name, Localization::Get(term), local, fontSize, sortingOrder, anchor, "UI_1");
    // The component keeps the term itself, since the label above received only the text looked up
    // for the current language.
    label->gameObject()->AddComponent<LocalizedText>(term);
    return label;
}

void DialogTitle(GameObject& root, const std::string& term, float y) {
    UiButton::Picture(root, "Ribbon", {"ribbon_title", {4.0f, 0.8f}, {0, y, 0.1f}, "UI_1", 0});
    DialogLabel(root, "Title", {0, y + 0.04f, 0}, 32, term, 1);
}

TextMesh* GoldPrice(GameObject& parent, const std::string& amount, Vec3 coinAt, float coinSize, Vec3 amountAt, int fontSize,
                    int sortingOrder) {
    UiButton::Picture(parent, "Coin", {"icon_gold", {coinSize, coinSize}, coinAt, "UI_1", sortingOrder});
    TextMesh* price = UiButton::Label(parent, "Price", amount, amountAt, fontSize, sortingOrder, TextAnchor::MiddleCenter, "UI_1");
    price->SetColor({1, 1, 0, 1});
    return price;
}

void DialogBackdrop(GameObject& root, const std::string& panel, Vec2 size) {
    // Painted at the screen's size, so a frame copies it; a screen of another shape scales it.
    GameObject* dim = UiButton::Picture(root, "Dim", {"dim_screen", {12.8f, 7.2f}, {0, 0, 0.3f}, "UI_0", 0})->gameObject();
    // The box is much larger than the 12.8 by 7.2 picture, so touches are still caught beyond its
    // edges on a screen of another shape.
    dim->AddComponent<BoxCollider2D>(Vec2{30, 18});
    dim->AddComponent<BackgroundCover>(Vec2{12.8f, 7.2f});
    // Nearer than the shade (z 0.2 against 0.3) and one sorting order higher, so the frame is
    // drawn over it.
    UiButton::Picture(root, "Panel", {panel, size, {0, -0.05f, 0.2f}, "UI_0", 1});
}

}  // namespace lw::content
