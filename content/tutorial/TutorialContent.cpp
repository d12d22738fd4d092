/*
 * Builds the tutorial's hand template in code and hands out the objects that mark its steps.
 * Register stores BuildHand under kHandPath, and AddController later loads that path for the
 * controller, so Register has to run first. Point is independent of both: it hangs a tagged child
 * on the element of a step.
 */
#include "content/tutorial/TutorialContent.h"

#include <string>

#include "content/tutorial/TutHand.h"
#include "content/tutorial/TutHintSide.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/battle_ui/TutController.h"

namespace lw::content {
namespace {

constexpr const char* kSorting = "Tutorial";

// The glove's picture: 100 x 130 pixels, the fingertip near its top (sprites.json).
constexpr int kHandW = 100, kHandH = 130;
// In picture pixels from the upper left corner, so y grows downwards.
constexpr Vec2 kFingertip{38, 5};
constexpr int kBubbleW = 460, kBubbleH = 105;

SpriteRenderer* Look(GameObject& obj, const char* sprite, Vec2 size, int order) {
    auto* look = obj.AddComponent<SpriteRenderer>(sprite);
    look->size = size;
    look->sortingLayerName = kSorting;
    look->sortingOrder = order;
    return look;
}

// The root carries the TutHand, whose references are filled here with the children. Sorting orders
// stack them: glow 0, bubble 3, its text 4, ripple 5, hand 6.
void BuildHand(GameObject& root) {
    root.layer = LayerMask::NameToLayer("UI");
    auto* pointer = root.AddComponent<TutHand>();

    GameObject* ripple = GameObject::Create("Ripple", &root);
    // Starts fully transparent.
    Look(*ripple, "tut_ripple", {0.9f, 0.9f}, 5)->color.a = 0;
    pointer->ripple = ripple;

    GameObject* glow = GameObject::Create("DropGlow", &root);
    Look(*glow, "tut_drop", {1.0f, 0.9f}, 0);
    glow->SetActive(false);
    pointer->dropGlow = glow;

    GameObject* hand = GameObject::Create("Hand", &root);
    GameObject* picture = GameObject::Create("Picture", hand);
    // Tilted, so it reaches in from the lower right as a finger does.
    picture->SetLocalRotation(24);
    // The pivot is measured from the lower left as a fraction, so y is flipped: 38 / 100 = 0.38
    // and 1 - 5 / 130 = about 0.96. This puts the fingertip on the origin of the hand object, and
    // the tilt turns the picture about the tip.
    Look(*picture, "tut_hand", {0.8f, 1.04f}, 6)->pivot =
        Vec2{kFingertip.x / kHandW, 1 - kFingertip.y / kHandH};
    pointer->hand = hand;

    GameObject* hint = GameObject::Create("Hint", &root);
    Look(*hint, "tut_bubble", {kBubbleW / 100.0f, kBubbleH / 100.0f}, 3);
    GameObject* line = GameObject::Create("Text", hint);
    line->SetLocalPosition({0, 0, -0.01f});
    auto* text = line->AddComponent<TextMesh>();
    text->fontSize = 22;
    text->bold = true;
    // 420 pixels, which leaves 40 of the bubble's width free.
    text->wrapWidth = kBubbleW - 40;
    text->color = Color{0.17f, 0.14f, 0.2f, 1};
    text->sortingLayerName = kSorting;
    text->sortingOrder = 4;
    // The hand and its ripple draw over the bubble, so a hand that passes it stays in sight.
    pointer->hint = hint;
}

}  // namespace

void TutorialContent::Register() {
    Resources::Register(kHandPath, BuildHand);
}

void TutorialContent::AddController() {
    if (TutController::Instance()) return;
    auto* tut = GameObject::Create("TutController")->AddComponent<TutController>();
    tut->tutPrefab = Resources::Load(kHandPath);
}

GameObject* TutorialContent::Point(GameObject& element, int step, Vec3 local, TutHintSide::Side hint) {
    GameObject* point = GameObject::Create("tutPoint" + std::to_string(step), &element);
    point->tag = "_Tutorial";
    point->layer = element.layer;
    point->SetLocalPosition(local);
    // Auto adds nothing, so a point without the component means Auto.
    if (hint != TutHintSide::Side::Auto) point->AddComponent<TutHintSide>(hint);
    return point;
}

}  // namespace lw::content
