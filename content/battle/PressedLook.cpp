/*
 * Polls the TouchItem on its own object and, only when the pressed state changes, shifts and
 * darkens the button or restores it.
 */
#include "content/battle/PressedLook.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/TouchItem.h"

namespace lw::content {
namespace {
// 2 px at 720p: the cameras show 100 px a unit.
constexpr float kDrop = 0.02f;
constexpr float kShade = 0.78f;
}  // namespace

void PressedLook::Awake() {
    // Taken once, so a position or tint set later is overwritten at the next change.
    mRest = gameObject()->localPosition();
    if (auto* look = gameObject()->GetComponent<SpriteRenderer>()) mTint = look->color;
}

void PressedLook::Update() {
    const auto* item = gameObject()->GetComponent<TouchItem>();
    const bool pressed = item && item->isPressed();
    if (pressed != mPressed) Apply(pressed);
}

// Update stops while disabled, so a button hidden in mid-press is restored here.
void PressedLook::OnDisable() {
    if (mPressed) Apply(false);
}

void PressedLook::Apply(bool pressed) {
    mPressed = pressed;
    GameObject* self = gameObject();
    self->SetLocalPosition({mRest.x, mRest.y - (pressed ? kDrop : 0), mRest.z});
    if (auto* look = self->GetComponent<SpriteRenderer>())
        look->color = pressed ? Color{mTint.r * kShade, mTint.g * kShade, mTint.b * kShade, mTint.a} : mTint;
}

}  // namespace lw::content
