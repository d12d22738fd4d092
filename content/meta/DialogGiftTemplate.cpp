/*
 * Builds the gift box and the panel it opens as one template. RegisterDialogGift hands BuildGift
 * to Resources, which keeps it under kDialogGiftPath. BuildGift puts the DialogGift component on
 * the root first, since the later steps store the pieces they make in its fields. The buttons,
 * those inside the panel included, send their messages to the root, where that component sits.
 */
#include "content/meta/DialogGiftTemplate.h"

#include <string>

#include "content/meta/DialogTemplates.h"
#include "content/meta/MetaSceneParts.h"
#include "content/ui/UiButton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/meta/DialogGift.h"

namespace lw::content {
namespace {

constexpr Vec2 kPanel{7.4f, 5.0f};

// One gift: its icon and amount, and the button that plays the video for it.
TextMesh* GiftRow(GameObject& panel, GameObject& gift, int n, const char* icon, float y, Ref<GameObject>& watch) {
    // The number ends the row's name, the button's name and its message: 2 gives "Gift2",
    // "btnWatch2" and "OnClickWatch2". A further row therefore needs a handler of its own.
    const std::string number = std::to_string(n);
    GameObject* row =
        UiButton::Picture(panel, "Gift" + number, {"row_gift", {5.8f, 1.1f}, {0, y, -0.05f}, "UI_1", 1})->gameObject();
    UiButton::Picture(*row, "Icon", {icon, {0.75f, 0.75f}, {-2.3f, 0, -0.02f}, "UI_1", 2});
    TextMesh* amount = UiButton::Label(*row, "Amount", "0", {-1.75f, 0.01f, -0.02f}, 36, 2, TextAnchor::MiddleLeft, "UI_1");
    amount->SetColor({1, 0.9f, 0.35f, 1});
    GameObject* button = UiButton::Add(*row, "btnWatch" + number, {"btn_watch_gift", {1.9f, 0.86f}, {1.75f, 0, -0.02f}, "UI_1", 3},
                                       &gift, "OnClickWatch" + number);
    UiButton::Picture(*button, "Icon", {"icon_video", {0.48f, 0.48f}, {-0.55f, 0.02f, -0.02f}, "UI_1", 4});
    DialogLabel(*button, "Label", {0.22f, 0.02f, -0.02f}, 24, "gift_watch", 4);
    // The button leaves through the reference because the return value already carries the
    // amount's label.
    watch = button;
    return amount;
}

void BuildGift(GameObject& root) {
    root.layer = UiButton::kLayerUI;
    auto* gift = root.AddComponent<DialogGift>();
    // The box on the screen, drawn with the screen's own pieces.
    GameObject* box =
        UiButton::Add(root, "btnGift", {"gif_icon_close", {1.05f, 1.05f}, {0, 0, 0}, kMetaSorting, 10}, &root, "OnClickOpen");
    gift->SpriteIcon = box->GetComponent<SpriteRenderer>();

    // The panel opens at the screen's centre, wherever the box sits.
    GameObject* panel = MetaObject("UIDialogGift", &root, {0, 0, -1});
    gift->UIDialogGift = panel;
    DialogBackdrop(*panel, "panel_gift", kPanel);
    UiButton::Picture(*panel, "Ribbon", {"ribbon_title", {4.0f, 0.8f}, {0, 2.45f, 0.1f}, "UI_1", 0});
    DialogLabel(*panel, "Title", {0, 2.49f, 0}, 32, "gift_title", 1);
    UiButton::Add(*panel, "btnGiftClose", {"btn_close", {0.72f, 0.72f}, {3.45f, 2.3f, -0.1f}, "UI_1", 2}, &root,
                  "OnClickClose");
    DialogLabel(*panel, "Hint", {0, 1.45f, -0.05f}, 24, "gift_hint", 2);
    // The rows stand 1.35 apart and are 1.1 high, which leaves a gap of 0.25.
    gift->TxtGoldReward = GiftRow(*panel, root, 1, "icon_gold", 0.3f, gift->btnWatch1);
    gift->TxtTalentReward = GiftRow(*panel, root, 2, "icon_talent", -1.05f, gift->btnWatch2);
    // The box is the panel's sibling under the root, so it stays in sight while the panel is
    // hidden.
    panel->SetActive(false);
}

}  // namespace

void RegisterDialogGift() { Resources::Register(kDialogGiftPath, BuildGift); }

}  // namespace lw::content
