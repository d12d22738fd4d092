/*
 * Adds the pause and speed buttons, makes the ultimate bar tappable and creates the hidden hint
 * line. Taps travel as message names to the object that holds the UIController, so those strings
 * must match what it handles. Each part is skipped when its anchor or bar is absent.
 */
#include "content/battle/HudButtons.h"

#include "content/ui/ColourSafeMark.h"
#include "content/ui/UiButton.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ClippedSprite.h"
#include "engine/ui/TouchItem.h"
#include "game/battle/CameraController.h"
#include "game/battle_ui/UIController.h"

namespace lw::content {
namespace {
// Over the HUD's texts (order 0), under any dialog.
constexpr int kButtons = 5;
constexpr Vec2 kRoundButton{0.8f, 0.8f};
}  // namespace

void HudButtons::Build(UIController& hud, const CameraController& intro) {
    GameObject* controller = hud.gameObject();
    if (GameObject* upperRight = intro.Anchor_UpperRight.get()) {
        UiButton::Add(*upperRight, "btnPause", {"btn_pause", kRoundButton, {-0.5f, -0.5f, 0}, "UI", kButtons}, controller,
                      "OnClickPause");
        UiButton::Add(*upperRight, "btnSpeed", {"level_jiasu", kRoundButton, {-0.5f, -1.4f, 0}, "UI", kButtons}, controller,
                      "OnClickX2Speed");
    }

    if (ClippedSprite* fill = hud.clipBarUtilmate.get()) {
        GameObject* bar = fill->gameObject();
        // One order below the fill, in the same sorting layer, so the frame stays behind it.
        UiButton::Picture(*bar, "Frame", {"bar_ultimate_frame", fill->size, {0, 0, 0}, fill->sortingLayerName.c_str(), fill->sortingOrder - 1});
        // Sized to the full bar, not the filled part, so the whole length takes taps.
        bar->AddComponent<BoxCollider2D>(fill->size);
        auto* item = bar->AddComponent<TouchItem>();
        item->messageTarget = controller;
        item->clickMessage = "OnClickUtilmate";
        // Ready: beside the bar's red flash, a mark over it.
        GameObject* mark = GameObject::Create("ColourSafeReady", bar);
        mark->layer = bar->layer;
        mark->SetLocalPosition({0, fill->size.y / 2 + 0.32f, 0});
        UiButton::Picture(*mark, "Mark", {"safe_alert", {0.5f, 0.5f}, {0, 0, 0}, fill->sortingLayerName.c_str(), fill->sortingOrder + 1});
        // The mark's condition is a clip rectangle of exactly 0, 0, 1, 1, so a nearly full bar
        // does not count. The Ref is tested before it is read.
        mark->AddComponent<ColourSafeMark>([fill = Ref<ClippedSprite>(fill)] { return fill && fill->clipRect == Rect{0, 0, 1, 1}; });
    }

    if (GameObject* upperCenter = intro.Anchor_UpperCenter.get()) {
        TextMesh* hint = UiButton::Label(*upperCenter, "textTut", "", {0, -1.45f, 0}, 24, 0);
        hint->wrapWidth = 900;
        hint->SetColor({1, 0.93f, 0.6f, 1});
        hint->gameObject()->SetActive(false);  // the HUD shows it on the stages that have a hint
        hud._textTut = hint->gameObject();
    }
}

}  // namespace lw::content
