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
namespace {

// In front of everything on the screen; the dialogs draw on their own sorting layers.
constexpr float kDialogZ = -1;

GameObject* AddInactive(const char* path, GameObject& camera) {
    const Prefab* dialog = Resources::Load(path);
    if (!dialog) return nullptr;
    GameObject* obj = dialog->InstantiateLocal(&camera, {0, 0, kDialogZ});
    obj->SetActive(false);
    return obj;
}

}  // namespace

void RegisterMetaDialogs() {
    RegisterDialogHero();
    RegisterDialogShop();
    RegisterDialogGift();
}

MetaDialogs AddMetaDialogs(GameObject& camera) {
    return {AddInactive(kDialogHeroPath, camera), AddInactive(kDialogShopPath, camera)};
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
    label->gameObject()->AddComponent<LocalizedText>(term);
    return label;
}

void DialogBackdrop(GameObject& root, const std::string& panel, Vec2 size) {
    // Painted at the screen's size, so a frame copies it; a screen of another shape scales it.
    GameObject* dim = UiButton::Picture(root, "Dim", {"dim_screen", {12.8f, 7.2f}, {0, 0, 0.3f}, "UI_0", 0})->gameObject();
    dim->AddComponent<BoxCollider2D>(Vec2{30, 18});
    dim->AddComponent<BackgroundCover>(Vec2{12.8f, 7.2f});
    UiButton::Picture(root, "Panel", {panel, size, {0, -0.05f, 0.2f}, "UI_0", 1});
}

}  // namespace lw::content
