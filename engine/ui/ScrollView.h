#pragma once
// A plain scrollable area: a window over a longer list (the hero gallery's avatars, the skill
// dialog's hero list). The finger drags the content along one axis; released, it coasts on and
// slows down; it never goes past either end.
//
// The content offset is 0 at the start of the list and ContentLength() - VisibleAreaLength() at
// its end. It is the content container's local position: x negated along X (the content moves
// left to show what follows), y as is along Y (items are laid downwards, the content moves up).
// A drag starts once the finger is TouchManager::kDragThreshold pixels from where it went down;
// from then on the point under the finger stays under it, and the buttons of the list have their
// presses cancelled, so a swipe never clicks one.
//
// Moves on real time (Update with the unscaled delta): lists scroll while the game is paused.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace lw {

class TouchItem;

class ScrollView : public Component {
public:
    enum class Axis { X, Y };

    /// The object that moves.
    Ref<GameObject> contentContainer;
    Axis scrollAxis = Axis::Y;
    /// Off, the list does not follow the finger (the tutorial freezes it with "DisableScroll").
    bool allowSwipeScrolling = true;
    /// Share of the coasting speed kept after one second.
    float decelerationRate = 0.135f;

    /// Raised whenever the content moved, with this area.
    Event<ScrollView&> OnScroll;

    ScrollView();

    /// The touch item covering the window, usually on this object; its press starts a drag. It is
    /// made to receive presses from its children, so that a drag can start on a list button.
    void SetBackgroundItem(TouchItem* item);

    float ContentLength() const { return mContentLength; }
    /// Keeps the content where it is, within the new ends.
    void SetContentLength(float length);
    float VisibleAreaLength() const { return mVisibleAreaLength; }
    void SetVisibleAreaLength(float length);
    /// Scroll position 0..1 (0 when the content fits the window).
    float Value() const;
    /// Moves the content to a position 0..1 (clamped) and stops any drag or coasting.
    void SetValue(float value);
    /// The finger is dragging the list, or it is still coasting.
    bool IsScrolling() const { return mSwiping || mVelocity != 0; }

    /// Message "DisableScroll": stops the list and stops it following the finger.
    void DisableScroll();
    /// Message "EnableScroll": the list follows the finger again.
    void EnableScroll() { allowSwipeScrolling = true; }

    void Update() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Unbind(); }

private:
    float MaxOffset() const;
    float Offset() const;
    void PlaceAt(float offset);
    /// The pointer in this object's frame, through the camera that shows it.
    Vec3 PointerLocal() const;
    float Along(Vec3 v) const { return scrollAxis == Axis::X ? -v.x : v.y; }
    void Stop();
    void Unbind();
    void OnBackgroundPress();
    void OnBackgroundRelease();

    Ref<TouchItem> mBackground;
    EventHandle mPressHandle = 0;
    EventHandle mReleaseHandle = 0;
    float mContentLength = 1;
    float mVisibleAreaLength = 1;
    bool mTracking = false;  // the finger that went down on the list is still down
    bool mSwiping = false;   // ... and has moved far enough to drag it
    Vec3 mPressLocal;
    float mStartOffset = 0;
    float mVelocity = 0;  // offset units per second
};

}  // namespace lw
