/*
 * Builds the settings dialog and the gear buttons that lead to it. BuildDialog lays out the shade,
 * the panel and five rows, and keeps the value label that Row returns for each setting in the
 * DialogSettings component. Those labels start empty, while the fixed texts carry a LocalizedText
 * with their term. The dialog's buttons report to its root, but a gear button reports to itself,
 * where its SettingsOpener sits.
 */
#include "content/meta/DialogSettingsTemplate.h"

#include <string>

#include "content/meta/LocalizedText.h"
#include "content/ui/UiButton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/TouchItem.h"
#include "game/meta/DialogSettings.h"
#include "game/meta/SettingsOpener.h"

namespace lw::content {
namespace {

// Over everything a screen, the HUD or the pause dialog draws (the pause dialog ends at 54), under
// the tutorial's pointer.
constexpr const char* kLayer = "UI";
// The ribbon takes kPanel + 1, which is 62, so the gap between panel and content has to stay.
constexpr int kDim = 60, kPanel = 61, kContent = 63, kButton = 64;
constexpr Vec2 kPanelSize{7.0f, 5.6f};
// Row i stands at 1.45 - 0.82 * i, so the five rows run from 1.45 down to -1.83, inside the
// panel's lower edge at -2.8.
constexpr float kLabelX = -3.0f, kControlX = 1.6f, kRowPitch = 0.82f, kFirstRowY = 1.45f;

TextMesh* Term(GameObject& parent, const std::string& name, const std::string& term, Vec3 at, int size, TextAnchor anchor) {
    TextMesh* label = UiButton::Label(parent, name, "", at, size, kContent, anchor, kLayer);
    label->gameObject()->AddComponent<LocalizedText>(term);
    return label;
}

GameObject* Button(GameObject& root, const std::string& name, const char* sprite, Vec2 size, Vec2 at, const char* message) {
    return UiButton::Add(root, name, {sprite, size, {at.x, at.y, 0}, kLayer, kButton}, &root, message);
}

// A row: its name on the left, and a value between minus and plus buttons, or a wide button
// that shows the value and changes it.
Ref<TextMesh> Row(GameObject& root, int index, const std::string& term, const char* down, const char* up, const char* cycle) {
    // A non-null `cycle` selects the wide button, and `down` and `up` are then ignored. With a
    // null `cycle` both of them are needed.
    const float y = kFirstRowY - kRowPitch * static_cast<float>(index);
    Term(root, "Label_" + term, term, {kLabelX, y, 0}, 28, TextAnchor::MiddleLeft);
    if (cycle) {
        GameObject* button = Button(root, std::string("btn_") + term, "btn_option", {2.6f, 0.66f}, {kControlX, y}, cycle);
        // The label is a child of the button and has the same draw order, so its z of -0.01 sets
        // it in front of the button's picture.
        return UiButton::Label(*button, "Value", "", {0, 0.03f, -0.01f}, 26, kButton, TextAnchor::MiddleCenter, kLayer);
    }
    // The buttons stand at x 0.6 and 2.6, leaving 1.4 between them for the value. The right one
    // ends at 2.9, just where the wide button of the other rows ends.
    Button(root, std::string("btn_") + term + "_down", "btn_minus", {0.6f, 0.6f}, {kControlX - 1.0f, y}, down);
    Button(root, std::string("btn_") + term + "_up", "btn_plus", {0.6f, 0.6f}, {kControlX + 1.0f, y}, up);
    return UiButton::Label(root, "Value_" + term, "", {kControlX, y, 0}, 28, kContent, TextAnchor::MiddleCenter, kLayer);
}

void BuildDialog(GameObject& root) {
    root.layer = UiButton::kLayerUI;
    auto* dialog = root.AddComponent<DialogSettings>();
    // The shade takes every touch that misses the dialog, so nothing behind hears the finger.
    const Vec2 screen{20, 12};
    UiButton::Picture(root, "Dim", {"dim", screen, {0, 0, 0.02f}, kLayer, kDim})->gameObject()->AddComponent<BoxCollider2D>(screen);
    UiButton::Picture(root, "Panel", {"panel_dialog", kPanelSize, {0, 0, 0.01f}, kLayer, kPanel});
    // Half the panel's height, 2.8, is its upper edge, and the ribbon is centred on it.
    const float top = kPanelSize.y / 2;
    UiButton::Picture(root, "Ribbon", {"ribbon_title", {5.0f, 0.96f}, {0, top, 0}, kLayer, kPanel + 1});
    Term(root, "Title", "settings_title", {0, top + 0.06f, 0}, 38, TextAnchor::MiddleCenter);
    Button(root, "btnClose", "btn_close", {0.72f, 0.72f}, {kPanelSize.x / 2 - 0.3f, top - 0.3f}, "OnClickClose");

    dialog->txtMusic = Row(root, 0, "settings_music", "OnClickMusicDown", "OnClickMusicUp", nullptr);
    dialog->txtEffects = Row(root, 1, "settings_effects", "OnClickEffectsDown", "OnClickEffectsUp", nullptr);
    dialog->txtLanguage = Row(root, 2, "settings_language", nullptr, nullptr, "OnClickLanguage");
    dialog->txtColourSafe = Row(root, 3, "settings_colour_safe", nullptr, nullptr, "OnClickColourSafe");
    dialog->txtSpeed = Row(root, 4, "settings_speed", nullptr, nullptr, "OnClickSpeed");
}

}  // namespace

void RegisterDialogSettingsTemplate() { Resources::Register(DialogSettings::kTemplate, BuildDialog); }

GameObject* SettingsButton(GameObject& parent, Vec3 local, GameObject& dialogParent, const char* sortingLayer, int order) {
    GameObject* button = UiButton::Add(parent, "btnSettings", {"btn_settings", {0.8f, 0.8f}, local, sortingLayer, order},
                                       nullptr, "OnClickSettings");
    // The opener is told where the dialog goes, since the button's own parent may be another
    // object.
    button->AddComponent<SettingsOpener>()->dialogParent = &dialogParent;
    // The button can't be named as its own target while Add is still creating it, so Add gets null
    // and the target is set here. Without this line the tap would not reach the opener.
    button->GetComponent<TouchItem>()->messageTarget = button;
    return button;
}

}  // namespace lw::content
