#include "content/tutorial/TutorialContent.h"

#include <string>

#include "content/art/Colors.h"
#include "content/art/Ink.h"
#include "content/art/PainterFamilies.h"
#include "content/tutorial/TutHand.h"
#include "content/tutorial/TutHintSide.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Resources.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/battle_ui/TutController.h"

namespace lw::content {
namespace {

constexpr const char* kSorting = "Tutorial";

Ink Pen() { return Ink::Of(StyleSheet::Get()); }

// A white glove pointing up with its index finger, a gold cuff at the wrist. The fingertip is at
// the picture's pivot.
constexpr int kHandW = 100, kHandH = 130;
constexpr Vec2 kFingertip{38, 5};

void PaintHand(Canvas& c) {
    const Ink ink = Pen();
    const Color glove{0.99f, 0.98f, 0.96f, 1};
    const Shape finger = Shape::Capsule({38, 17}, {38, 64}, 12);
    const Shape palm = Shape::RoundedRect({24, 52, 60, 56}, 17);
    const Shape thumb = Shape::Capsule({28, 84}, {13, 66}, 10);
    const Shape hand = Shape::Union(Shape::Union(finger, palm), thumb);
    c.Glow(hand.Moved({3, 5}), 6, Color{0, 0, 0, 0.3f});
    c.Draw(hand, ink.Toon(glove, 0.18f, 0.35f));
    // The folded fingers, read by the lines between them.
    for (const float x : {52.0f, 64.0f, 75.0f}) c.Stroke(Shape::Capsule({x, 58}, {x, 70}, 0.5f), 2.5f, WithAlpha(ink.outline, 0.7f));
    const Shape cuff = Shape::RoundedRect({28, 103, 54, 22}, 7);
    const Color gold = StyleSheet::Get().Ui("rim");
    c.Draw(cuff, ink.Toon(gold, 0.25f, 0.4f));
}

// The ripple where the finger taps: a bright ring with a soft glow.
void PaintRipple(Canvas& c) {
    const Vec2 centre{50, 50};
    c.Glow(Shape::Ring(centre, 36, 6), 6, Color{1, 0.86f, 0.35f, 0.7f});
    c.Draw(Shape::Ring(centre, 36, 7), {Color{1, 0.97f, 0.85f, 1}, Pen().outline, 2.5f, 0, 0});
}

// The tile the drag of step 5 ends on: a warm glow inside a bright rim.
void PaintDropGlow(Canvas& c) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const Shape tile = Shape::RoundedRect({8, 8, w - 16, h - 16}, 12);
    c.Fill(tile, Color{1, 0.9f, 0.45f, 0.35f});
    c.Glow(Shape::Difference(tile, tile.Grown(-6)), 6, Color{1, 0.85f, 0.3f, 0.8f});
    c.Stroke(tile, 5, Color{1, 0.97f, 0.8f, 1});
}

// The hint's bubble: a light card with the dark outline and the gold rim of the game's panels.
constexpr int kBubbleW = 460, kBubbleH = 105;

void PaintBubble(Canvas& c) {
    const Ink ink = Pen();
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const float m = ink.width * 0.5f + 5;
    const Shape body = Shape::RoundedRect({m, m, w - 2 * m, h - 2 * m}, 20);
    c.Glow(body.Moved({0, 4}), 6, Color{0, 0, 0, 0.35f});
    c.Draw(body, {Paint::Linear({0, 0}, {0, h}, Color{1, 0.98f, 0.9f, 1}, Color{0.98f, 0.9f, 0.72f, 1}), ink.outline, ink.width, 0, 0});
    c.Stroke(body.Grown(-ink.width - 2), 3, StyleSheet::Get().Ui("rim"));
}

SpriteRenderer* Look(GameObject& obj, const char* sprite, Vec2 size, int order) {
    auto* look = obj.AddComponent<SpriteRenderer>(sprite);
    look->size = size;
    look->sortingLayerName = kSorting;
    look->sortingOrder = order;
    return look;
}

void BuildHand(GameObject& root) {
    root.layer = LayerMask::NameToLayer("UI");
    auto* pointer = root.AddComponent<TutHand>();

    GameObject* ripple = GameObject::Create("Ripple", &root);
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
    text->wrapWidth = kBubbleW - 40;
    text->color = Color{0.17f, 0.14f, 0.2f, 1};
    text->sortingLayerName = kSorting;
    text->sortingOrder = 4;
    // The hand and its ripple draw over the bubble, so a hand that passes it stays in sight.
    pointer->hint = hint;
}

}  // namespace

void TutorialContent::Register() {
    auto& sprites = SpriteRegistry::Instance();
    sprites.RegisterPainter("tut_hand", SizedDef(kHandW, kHandH), PaintHand);
    sprites.RegisterPainter("tut_ripple", SizedDef(100, 100), PaintRipple);
    sprites.RegisterPainter("tut_bubble", SizedDef(kBubbleW, kBubbleH), PaintBubble);
    sprites.RegisterPainter("tut_drop", SizedDef(100, 90), PaintDropGlow);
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
    if (hint != TutHintSide::Side::Auto) point->AddComponent<TutHintSide>(hint);
    return point;
}

}  // namespace lw::content
