#pragma once
// Something the player can press: a button, a tile, a list window, a stage on the map. A collider
// on the same object makes it touchable (see TouchPicker for which one a finger is on).
//
// Events, raised during the input step at the start of the frame (real time, so they come while
// the game is paused too). Handlers may create, destroy, disable or move anything.
// - OnPress: the finger went down on the item.
// - OnRelease: that finger went up, wherever it is now, or the press was cancelled (a list that
//   starts swiping cancels the presses of its buttons; releaseCancelled() tells). Every press gets
//   exactly one release while the item stays enabled.
// - OnClick: right after OnRelease, when the finger went up over the item and never travelled
//   more than TouchManager::kDragThreshold pixels from where it went down.
// - OnHoverOver / OnHoverOut: the pointer came onto / left the item (a mouse hovers freely; a
//   finger hovers while it is down).
// With `messageTarget` set, each event is also sent to it as the named message in the matching
// field (empty: none), with this item (TouchItem*) as the argument and a receiver required, after
// the event's own handlers.
//
// An item with `isEnabled` false, a disabled component or an inactive object gets nothing; its
// collider still shields what lies behind it.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

namespace lw {

class TouchItem : public Component {
public:
    Event<TouchItem&> OnPress;
    Event<TouchItem&> OnRelease;
    Event<TouchItem&> OnClick;
    Event<TouchItem&> OnHoverOver;
    Event<TouchItem&> OnHoverOut;

    Ref<GameObject> messageTarget;
    std::string pressMessage;
    std::string releaseMessage;
    std::string clickMessage;
    std::string hoverOverMessage;
    std::string hoverOutMessage;

    /// Free for the game: stage numbers, hero indexes, slot numbers.
    int index = 0;
    bool isEnabled = true;
    /// Also pressed (and hovered) when a touch item below it in the hierarchy is: a list's window
    /// hears the finger that went down on one of its buttons.
    bool receivePressFromChildren = false;

    /// The press is held and the finger is over the item now: the button art shows its pressed
    /// look (darker, 2 px lower) while this holds.
    bool isPressed() const { return mHeld && mOver; }
    /// A press of this item is in progress, wherever the finger is.
    bool isHeld() const { return mHeld; }
    bool isHovered() const { return mHovered; }
    /// Inside OnRelease: the press ended by a cancel, not by the finger going up.
    bool releaseCancelled() const { return mReleaseCancelled; }
    /// Whether touches reach this item now.
    bool IsReceiving() const { return isEnabled && IsLive() && isActiveAndEnabled(); }

    // --- Touch manager only -------------------------------------------------------------------
    /// Starts a press: OnPress and its message.
    void Press();
    /// Whether the finger of the held press is over the item now (the pressed look).
    void SetOver(bool over) { mOver = over; }
    /// Ends the press: OnRelease, then OnClick when `click` and the item still receives.
    void Release(bool cancelled, bool click);
    /// OnHoverOver / OnHoverOut and their messages.
    void HoverOver();
    void HoverOut();
    /// Drops the press and hover state without raising anything (the item stopped receiving).
    void Forget() { mHeld = mOver = mHovered = false; }

    void OnDisable() override { Forget(); }

private:
    void Raise(Event<TouchItem&>& event, const std::string& message);

    bool mHeld = false;
    bool mOver = false;
    bool mHovered = false;
    bool mReleaseCancelled = false;
};

}  // namespace lw
