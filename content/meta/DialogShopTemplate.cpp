/*
 * Builds the shop: a tip bubble on top and a row of skill cards below it. BuildDialog puts the
 * DialogShop component on the root, then BuildTip and BuildSkillCard store in it the labels and
 * the icon that change later. Cards are told apart by their kind, counted from 1, which the touch
 * items carry to the root along with a shared message.
 */
#include "content/meta/DialogShopTemplate.h"

#include <string>

#include "content/meta/DialogTemplates.h"
#include "content/ui/UiButton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/platform/Localization.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/TouchItem.h"
#include "game/meta/DialogShop.h"

namespace lw::content {
namespace {

constexpr Vec2 kPanel{10.6f, 6.6f};
constexpr float kCardPitch = 3.2f, kCardY = -1.0f;

void BuildTip(GameObject& root, DialogShop& shop) {
    GameObject* tip = UiButton::Picture(root, "Tip", {"tip_shop", {9.2f, 1.7f}, {0, 1.75f, 0}, "UI_1", 0})->gameObject();
    // The bubble starts with skill 1's picture and text, so the two match from the moment the shop
    // is built.
    shop.uiIconTips = UiButton::Picture(*tip, "Icon", {"shop_skillicon1", {1.25f, 1.25f}, {-3.85f, 0, -0.02f}, "UI_1", 2});
    TextMesh* text = UiButton::Label(*tip, "Text", Localization::Get("shop_skill_1dt"), {-3.0f, 0, -0.02f}, 24, 2, TextAnchor::MiddleLeft, "UI_1");
    text->wrapWidth = 690;
    // Dark on the light bubble.
    text->SetColor({0.16f, 0.13f, 0.2f, 1});
    text->outlineWidth = 0;
    shop.textTips = text;
}

void BuildSkillCard(GameObject& root, DialogShop& shop, int kind) {
    const std::string number = std::to_string(kind);
    // Kind 2 stands in the middle: kinds 1, 2 and 3 get x -3.2, 0 and 3.2. Cards 2.8 wide then
    // have 0.4 between them. A fourth kind would put the row off centre.
    const float x = kCardPitch * static_cast<float>(kind - 2);
    GameObject* card =
        UiButton::Picture(root, "Card" + number, {"card_shop", {2.8f, 3.3f}, {x, kCardY, 0}, "UI_1", 0})->gameObject();
    GameObject* picture = UiButton::Add(*card, "btnSkillTip" + number,
                                        {"shop_skillicon" + number, {1.35f, 1.35f}, {0, 0.7f, -0.02f}, "UI_1", 2}, &root,
                                        "OnClickSkill");
    picture->GetComponent<TouchItem>()->index = kind;
    // The word ends at -0.15 and the count begins at 0.05, so both can grow without meeting.
    DialogLabel(*card, "Held", {-0.15f, -0.28f, -0.02f}, 22, "shop_held", 2, TextAnchor::MiddleRight);
    // Kinds count from 1 but the arrays from 0, hence kind - 1 here and for the price below.
    shop.textSkillOnMap[static_cast<std::size_t>(kind - 1)] =
        UiButton::Label(*card, "Count", "0", {0.05f, -0.28f, -0.02f}, 28, 2, TextAnchor::MiddleLeft, "UI_1");
    GameObject* buy = UiButton::Add(*card, "btnBuySkill" + number, {"btn_buy_skill", {2.1f, 0.95f}, {0, -1.05f, -0.02f}, "UI_1", 2},
                                    &root, "OnClickBuySkill");
    buy->GetComponent<TouchItem>()->index = kind;
    // The price shown comes from DialogShop::kPrice, the same for each kind, so a change there
    // reaches the cards by itself.
    shop.textCostSkill[static_cast<std::size_t>(kind - 1)] =
        GoldPrice(*buy, std::to_string(DialogShop::kPrice), {-0.45f, 0.03f, -0.02f}, 0.5f, {0.25f, 0.03f, -0.02f}, 32, 3);
}

void BuildDialog(GameObject& root) {
    root.layer = UiButton::kLayerUI;
    auto* shop = root.AddComponent<DialogShop>();
    DialogBackdrop(root, "panel_shop", kPanel);
    DialogTitle(root, "shop_title", 3.05f);
    UiButton::Add(root, "btnShopBack", {"btn_back", {0.8f, 0.8f}, {-4.85f, 2.95f, -0.1f}, "UI_1", 2}, &root, "OnClickBack");
    BuildTip(root, *shop);
    // The component's label arrays need room for kKinds entries, and each kind needs a
    // "shop_skillicon" picture with its number.
    for (int kind = 1; kind <= DialogShop::kKinds; ++kind) BuildSkillCard(root, *shop, kind);
}

}  // namespace

void RegisterDialogShop() { Resources::Register(kDialogShopPath, BuildDialog); }

}  // namespace lw::content
