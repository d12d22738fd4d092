/*
 * Keeps the press and hover flags and raises the matching events. Flags change first, so handlers
 * see the new state; the message follows the handlers.
 */
#include "engine/ui/TouchItem.h"

#include <any>

namespace lw {

void TouchItem::Raise(Event<TouchItem&>& event, const std::string& message) {
    event.Raise(*this);
    if (message.empty()) return;
    // Read after the handlers, since one of them may have destroyed the target.
    if (GameObject* target = messageTarget.get())
        target->SendMessage(message, std::any(this), SendMessageOptions::RequireReceiver);
}

void TouchItem::Press() {
    mHeld = true;
    mOver = true;
    Raise(OnPress, pressMessage);
}

void TouchItem::Release(bool cancelled, bool click) {
    mHeld = false;
    mOver = false;
    // True only while OnRelease and its message run.
    mReleaseCancelled = cancelled;
    Raise(OnRelease, releaseMessage);
    mReleaseCancelled = false;
    // A release handler may have disabled or destroyed the item.
    if (click && IsReceiving()) Raise(OnClick, clickMessage);
}

void TouchItem::HoverOver() {
    mHovered = true;
    Raise(OnHoverOver, hoverOverMessage);
}

void TouchItem::HoverOut() {
    mHovered = false;
    Raise(OnHoverOut, hoverOutMessage);
}

}  // namespace lw
