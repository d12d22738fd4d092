/*
 * Builds the win, lose and pause dialogs as trees of sprites, labels and buttons under a root
 * object. Frame lays down the shade, panel and titled ribbon, then Button and the small row
 * helpers put content above them by sorting order. The dialog component sits on the root, because
 * the buttons send their messages there by name; where it shows changing values, the builder
 * stores references to those labels and pictures in its fields. Register ties each builder to its
 * resource path, and the localized texts are looked up when a builder runs, not at registration.
 */
#include "content/battle/DialogTemplates.h"

#include <string>

#include "content/battle/DialogParts.h"
#include "content/battle/ReportPage.h"
#include "content/meta/DialogSettingsTemplate.h"
#include "content/ui/UiButton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Localization.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle_ui/DialogGameLose.h"
#include "game/battle_ui/DialogGameWin.h"
#include "game/battle_ui/DialogPause.h"

namespace lw::content {

namespace DialogParts {
namespace {

// The screen-wide shade behind a dialog. Its box takes every touch that misses the dialog's
// buttons, so nothing on the field or the HUD under it hears the finger.
void Dim(GameObject& root) {
    // Beyond the widest and the tallest screen the game lays out for.
    const Vec2 screen{20, 12};
    // Picture and collider share one size, so the darkened area and the area that takes touches
    // stay the same.
    UiButton::Picture(root, "Dim", {"dim", screen, {0, 0, 0}, "UI", kDim})->gameObject()->AddComponent<BoxCollider2D>(screen);
}

}  // namespace

// The ribbon is centred on the panel's top edge: the win dialog's panel, 5.2 high at y 0.1, puts
// it at 0.1 + 2.6 = 2.7. Half of the ribbon therefore stands above the panel, and moving or
// resizing the panel carries ribbon and title along.
void Frame(GameObject& root, Vec2 panel, float panelY, const std::string& ribbon, Vec2 ribbonSize, const std::string& title) {
    root.layer = UiButton::kLayerUI;
    Dim(root);
    UiButton::Picture(root, "Panel", {"panel_dialog", panel, {0, panelY, 0}, "UI", kPanel});
    const float ribbonY = panelY + panel.y * 0.5f;
    UiButton::Picture(root, "Ribbon", {ribbon, ribbonSize, {0, ribbonY, 0}, "UI", kRibbon});
    UiButton::Label(root, "Title", title, {0, ribbonY + 0.06f, 0}, 40, kRibbon);
}

// The message is a plain string, so a misspelt handler name still compiles; it has to match what
// the dialog on the root answers to.
GameObject* Button(GameObject& root, const char* name, const char* sprite, Vec2 at, const std::string& message,
                   const std::string& caption) {
    GameObject* button = UiButton::Add(root, name, {sprite, kButtonSize, {at.x, at.y, 0}, "UI", kButton}, &root, message);
    // The button is 0.9 high, so its lower edge is at -0.45 and the caption sits 0.23 below that.
    // Leave this room under a button when placing it near the panel's edge. BuildPause finds this
    // child by the name "Label".
    UiButton::Label(*button, "Label", caption, {0, -0.68f, 0}, 26, kButton);
    return button;
}

}  // namespace DialogParts

namespace {

using namespace DialogParts;
// The back key opens a pause dialog over a win or lose dialog too; it then lies wholly on top.
constexpr int kPauseAbove = 10;
constexpr Color kBonusGreen{0.55f, 0.95f, 0.45f, 1};

using Look = UiButton::Look;

// A row of the win dialog: its card, icon and caption; the caller adds the values.
void Row(GameObject& root, const std::string& name, float x, float y, float width, const char* icon, const std::string& caption) {
    // Icon and caption are children of the card, so their x counts from its centre: with width 4.4
    // the left edge is -2.2, the icon sits at -1.84 and the caption starts at -1.5. The card is
    // one order below the content and still above the panel.
    GameObject* row = UiButton::Picture(root, name, {"panel_row", {width, 0.62f}, {x, y, 0}, "UI", kContent - 1})->gameObject();
    const float left = -width * 0.5f;
    UiButton::Picture(*row, "Icon", {icon, {0.46f, 0.46f}, {left + 0.36f, 0, 0}, "UI", kContent});
    UiButton::Label(*row, "Caption", caption, {left + 0.7f, 0, 0}, 24, kContent, TextAnchor::MiddleLeft);
}

// The grade starts with the picture "c1" and inactive, so no grade shows until the object is
// activated through the returned reference.
Ref<SpriteRenderer> HiddenGrade(GameObject& root, const char* name, Vec3 at, float size) {
    SpriteRenderer* grade = UiButton::Picture(root, name, {"c1", {size, size}, at, "UI", kContent + 1});
    grade->gameObject()->SetActive(false);
    return grade;
}

void BuildWin(GameObject& root) {
    auto* dialog = root.AddComponent<DialogGameWin>();
    Frame(root, {7.6f, 5.2f}, 0.1f, "ribbon_win", {5.6f, 1.1f}, Localization::Get("win_title"));

    // Time and health, each with its grade.
    Row(root, "RowTime", -1.3f, 1.6f, 4.4f, "icon_clock", Localization::Get("win_time"));
    // Values are children of the root, not of the row, so x is in dialog space. The number ends at
    // 0.2 and grows leftwards; the 0.62 wide grade at 0.55 begins at 0.24, and the card ends at
    // 0.9.
    dialog->txtBattleTime = UiButton::Label(root, "txtBattleTime", "00:00", {0.2f, 1.6f, 0}, 28, kContent, TextAnchor::MiddleRight);
    dialog->rankTime = HiddenGrade(root, "rankTime", {0.55f, 1.6f, 0}, 0.62f);
    Row(root, "RowHealth", -1.3f, 0.85f, 4.4f, "icon_heart", Localization::Get("win_goddess"));
    dialog->txtGodHealth = UiButton::Label(root, "txtGodHealth", "0", {0.2f, 0.85f, 0}, 28, kContent, TextAnchor::MiddleRight);
    dialog->rankHp = HiddenGrade(root, "rankHp", {0.55f, 0.85f, 0}, 0.62f);

    // The total grade over the stars it earned.
    dialog->rankSum = HiddenGrade(root, "rankSum", {2.3f, 1.45f, 0}, 1.25f);
    // The offset of 1.5 centres four stars under the total grade at x 2.3: they land at 1.52,
    // 2.04, 2.56 and 3.08. Another number of stars needs another offset.
    for (std::size_t i = 0; i < dialog->starIcons.size(); ++i) {
        const float x = 2.3f + (static_cast<float>(i) - 1.5f) * 0.52f;
        dialog->starIcons[i] = UiButton::Picture(root, "Star" + std::to_string(i), {"icon_star_gray", {0.48f, 0.48f}, {x, 0.55f, 0}, "UI", kContent});
    }

    // Gold and talent: the stage's reward and the bonus on top of it.
    const std::string reward = Localization::Get("win_reward"), bonus = Localization::Get("win_bonus");
    // The two last members point at the dialog's own fields, so the loop can fill gold and talent
    // with the same code.
    struct RewardRow {
        const char* name;
        float y;
        const char* icon;
        Ref<TextMesh>* base;
        Ref<TextMesh>* extra;
    };
    for (const RewardRow& r : {RewardRow{"RowGold", 0.05f, "icon_gold", &dialog->txtGoldReward, &dialog->txtGoldBonus},
                               RewardRow{"RowTalent", -0.7f, "icon_talent", &dialog->txtGeniusReward, &dialog->txtGeniusBonus}}) {
        Row(root, r.name, 0, r.y, 7.0f, r.icon, reward);
        *r.base = UiButton::Label(root, std::string(r.name) + "Base", "0", {-0.3f, r.y, 0}, 28, kContent, TextAnchor::MiddleRight);
        UiButton::Label(root, std::string(r.name) + "BonusCaption", bonus, {0.4f, r.y, 0}, 24, kContent, TextAnchor::MiddleLeft);
        // The plus sign ends at 2.45 and the bonus starts at 2.5, aligned left, so the sign stays
        // put however many digits follow.
        UiButton::Label(root, std::string(r.name) + "Plus", "+", {2.45f, r.y, 0}, 28, kContent, TextAnchor::MiddleRight)
            ->SetColor(kBonusGreen);
        TextMesh* extra = UiButton::Label(root, std::string(r.name) + "Bonus", "0", {2.5f, r.y, 0}, 28, kContent, TextAnchor::MiddleLeft);
        extra->SetColor(kBonusGreen);
        *r.extra = extra;
    }

    // While this button is hidden its place on the left stays empty; the other two do not move.
    GameObject* x2 = Button(root, "btnAdsX2", "btn_x2", {-2.4f, -1.55f}, "X2Reward", Localization::Get("win_x2"));
    x2->SetActive(false);  // offered once the reward is paid
    dialog->_btnAdsX2 = x2;
    Button(root, "btnReport", "btn_report", {0, -1.55f}, "OnClickReport", Localization::Get("report_button"));
    Button(root, "btnFinish", "btn_continue", {2.4f, -1.55f}, "OnClickFinish", Localization::Get("win_continue"));
}

void BuildLose(GameObject& root) {
    root.AddComponent<DialogGameLose>();
    Frame(root, {6.8f, 4.4f}, 0.1f, "ribbon_lose", {5.6f, 1.1f}, Localization::Get("lose_title"));
    UiButton::Picture(root, "Heart", {"icon_heart_gray", {0.9f, 0.9f}, {0, 1.05f, 0}, "UI", kContent});
    TextMesh* message = UiButton::Label(root, "Message", Localization::Get("lose_message"), {0, 0.2f, 0}, 28, kContent);
    // The message comes from the localization table, so its length depends on the language; the
    // wrap width breaks a long one into lines.
    message->wrapWidth = 560;
    Button(root, "btnBack", "btn_map", {-2.2f, -1.0f}, "OnClickBack", Localization::Get("tus_map"));
    Button(root, "btnReport", "btn_report", {0, -1.0f}, "OnClickReport", Localization::Get("report_button"));
    Button(root, "btnRestart", "btn_restart", {2.2f, -1.0f}, "OnClickRestart", Localization::Get("lose_retry"));
}

void BuildPause(GameObject& root) {
    auto* dialog = root.AddComponent<DialogPause>();
    Frame(root, {6.8f, 4.6f}, 0, "ribbon_title", {5.2f, 0.96f}, Localization::Get("pause_title"));
    Button(root, "btnResume", "btn_resume", {-1.4f, 0.85f}, "OnClickResume", Localization::Get("pause_resume"));
    // The caption is created without text and its TextMesh handed to the dialog, which can then
    // change the words with the music setting.
    GameObject* music = Button(root, "btnMusic", "btn_music", {1.4f, 0.85f}, "OnClickMusicOnOff", "");
    dialog->txtMusicOnOff = music->FindChild("Label")->GetComponent<TextMesh>();
    Button(root, "btnRestart", "btn_restart", {-1.4f, -0.9f}, "OnClickRestart", Localization::Get("pause_restart"));
    Button(root, "btnExit", "btn_map", {1.4f, -0.9f}, "OnClickExit", Localization::Get("pause_exit"));
    SettingsButton(root, {2.95f, 1.9f, 0}, root, "UI", kButton);
    // This has to stay the last step, since it raises just the renderers that exist by now. Orders
    // 40 to 44 become 50 to 54, above the 44 at which the other dialogs' buttons draw; a picture
    // added afterwards would lie under the pause shade.
    for (Renderer2D* r : root.GetComponentsInChildren<Renderer2D>()) r->sortingOrder += kPauseAbove;
}

}  // namespace

void DialogTemplates::Register() {
    Resources::Register("UI/Dialog_GameWin", BuildWin);
    Resources::Register("UI/Dialog_GameLose", BuildLose);
    Resources::Register("UI/Dialog_PauseGame", BuildPause);
    // The report page is registered along with the dialogs, so a caller needs just this one call.
    ReportPage::Register();
}

}  // namespace lw::content
