/*
 * Polls the touch item on its own object and darkens and lowers the picture while it is pressed.
 * Show acts on changes of state, and disabling the object releases the look.
 */
#include "content/ui/PressedLook.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer2D.h"
#include "engine/ui/TouchItem.h"

namespace lw::content {
namespace {
// 2 px at 720p.
constexpr float kDrop = 0.02f;
constexpr float kShade = 0.78f;
}  // namespace

void PressedLook::Update() {
    if (!mItem) mItem = gameObject()->GetComponent<TouchItem>();
    const TouchItem* item = mItem.get();
    Show(item && item->isPressed());
}

void PressedLook::Show(bool pressed) {
    // Without this, each held frame would lower the picture by another 0.02 and shade it again.
    if (pressed == mShown) return;
    mShown = pressed;
    GameObject* self = gameObject();
    if (drop) {
        Vec3 p = self->localPosition();
        p.y += pressed ? -kDrop : kDrop;
        self->SetLocalPosition(p);
    }
    if (auto* look = self->GetComponent<Renderer2D>()) {
        if (pressed) {
            mRestColor = look->color;
            look->color = {mRestColor.r * kShade, mRestColor.g * kShade, mRestColor.b * kShade, mRestColor.a};
        } else {
            look->color = mRestColor;
        }
    }
}

}  // namespace lw::content
