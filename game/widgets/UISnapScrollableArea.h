#pragma once
// A touch-scrolled list that comes to rest on one of its items (pages): the hero selection's
// pages of hero boxes, the skill dialog's talent pages. The finger drags the content along one
// axis; lifted, the list glides to the closest item (or the next or previous one) and announces
// it with OnSnapUILayoutItem. Code can send it to an item with GoToUILayoutItemIndex. With
// snapping off it is a plain swipe list that coasts on and springs back from its ends.
//
// Content offset: the content container's local position with x negated, so that offset 0 shows
// the start of the content and ContentLength() - VisibleAreaLength() its end on either axis. The
// content container's zero position is the window's left (or top) edge.
//
// Snap items are the children the layout container lays out, in order. Each is a cell of the
// grid centred on the child; its target offset brings the cell's left or top edge, centre, or
// right or bottom edge to the same place of the window (snapAnchor).
//
// Items beside the window are not hidden by the list itself: a ClipRegion over the window keeps
// them out of sight and out of reach.
//
// Motion runs in Update on real time (unscaled delta), so lists move while the game is paused by
// the tutorial. Touches arrive through the background item's events during the input step.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace lw {

class TouchItem;
class UIGrid;

class UISnapScrollableArea : public Component {
public:
    enum class SnapMethod { ClosestItem = 0, NextPreviousItem = 1 };
    enum class SnapAnchor { LeftOrTop = 0, Middle = 1, RightOrBottom = 2 };
    enum class Axes { XAxis = 0, YAxis = 1 };

    /// Finger travel, in this area's local units, before a press becomes a swipe.
    static constexpr float SWIPE_SCROLLING_FIRST_SCROLL_THRESHOLD = 0.02f;
    /// Share of the scroll range one wheel notch moves a list that does not snap.
    static constexpr float WITHOUT_SCROLLBAR_FIXED_SCROLL_WHEEL_PERCENT = 0.1f;

    bool allowSnap = true;
    SnapMethod snapMethod = SnapMethod::ClosestItem;
    SnapAnchor snapAnchor = SnapAnchor::Middle;
    /// The item the list is on or is gliding to.
    int snappedUILayoutItemIndex = 0;
    /// A glide to snapContentDestLocalPos is running.
    bool isSnapInProgress = false;
    /// The content offset of the target item.
    float snapContentDestLocalPos = 0;
    /// The item of the last completed snap.
    int snappedOldUILayoutItemIndex = 0;
    /// Raised with this area when a snap completes.
    Event<UISnapScrollableArea&> OnSnapUILayoutItem;
    /// Lengths along the scroll axis, in local units; write them through SetContentLength and
    /// SetVisibleAreaLength, which keep the content where it is.
    float contentLength = 1;
    float visibleAreaLength = 1;
    /// The object that moves.
    Ref<GameObject> contentContainer;
    /// The touch item covering the window; its press, release and hover drive swiping and the
    /// wheel. It is made to hear presses on its children, so a swipe can start on a list button.
    Ref<TouchItem> backgroundUIItem;
    Axes scrollAxes = Axes::YAxis;
    /// Off, the list ignores the finger (the tutorial freezes the hero and skill lists).
    bool allowSwipeScrolling = true;
    bool allowScrollWheel = true;
    /// The layout whose laid-out children are the snap items; contentLength follows its size.
    Ref<UIGrid> contentLayoutContainer;
    bool isBackgroundButtonDown = false;
    bool isBackgroundButtonOver = false;
    Vec3 swipeScrollingPressDownStartLocalPos;
    Vec3 swipeScrollingContentStartLocalPos;
    Vec3 swipeScrollingContentDestLocalPos;
    Vec3 swipePrevScrollingContentPressLocalPos;
    bool isSwipeScrollingInProgress = false;
    /// Momentum, as content distance per frame.
    float swipeCurrVelocity = 0;
    /// State of the smoothing of glides and spring-backs.
    float snapBackVelocity = 0;
    /// Raised with this area whenever the scroll position changes.
    Event<UISnapScrollableArea&> OnScroll;
    /// When set, also sent (receiver required) to the background item's message target, with
    /// this area (UISnapScrollableArea*), whenever the scroll position changes.
    std::string OnScrollMessageName;
    /// Scroll position, 0 at the start and 1 at the end (outside while the list overshoots).
    float percent = 0;

    /// Glides to an item; an index out of range goes to the nearest end item.
    void GoToUILayoutItemIndex(int index);
    /// The content offset that brings item `index` to the window by snapAnchor.
    float GetUILayoutItemDestPosition(int index) const;
    /// Snap items now laid out.
    int LayoutItemCount() const;

    /// percent, within 0..1.
    float Value() const;
    /// Moves the list to a position 0..1 (clamped): OnScroll and the scroll message when it
    /// changes, and any press or swipe in progress is dropped.
    void SetValue(float value);
    /// Moves the list to a position 0..1 (clamped) without any event.
    void SetScrollPercentWithoutEvent(float value);
    float ContentLength() const { return contentLength; }
    void SetContentLength(float length);
    float VisibleAreaLength() const { return visibleAreaLength; }
    void SetVisibleAreaLength(float length);
    /// The extent along the scroll axis of every renderer under the content container, in its
    /// local space and including its origin; 0.9 of the window when there is nothing to measure.
    float MeasureContentLength() const;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    struct ItemBox {
        Vec3 p;     // the cell's top left corner, in the content container's frame
        Vec2 bMin;  // the cell relative to p
        Vec2 bMax;
    };
    ItemBox ItemAt(int index) const;
    float ScrollRange() const { return contentLength - visibleAreaLength; }
    float Along(Vec3 v) const { return scrollAxes == Axes::XAxis ? v.x : v.y; }
    void SetAlong(Vec3& v, float value) const { (scrollAxes == Axes::XAxis ? v.x : v.y) = value; }
    Vec3 ContentOffset() const;
    void MoveContentTo(Vec3 offset);
    void PlaceContent();
    /// The finger in this area's local space, projected at the background item's depth.
    Vec3 TouchLocal() const;
    void SetLengths(float content, float visible);
    /// OnScroll, then the scroll message.
    void RaiseScrolled();
    void SendScrollMessage();
    void StopSwiping();

    void OnBackgroundPress();
    void OnBackgroundRelease();
    void OnLayoutRepositioned();
    void ScrollWheel(float delta);
    void SwipeUpdate(float dt);
    /// Follows the finger; false while the press has not yet become a swipe.
    bool FollowFinger();
    int ClosestItem(float offset) const;
    int NextPreviousItem(float offset) const;

    bool mUpdateRegistered = false;
    Ref<TouchItem> mBoundItem;
    Ref<UIGrid> mBoundLayout;
    EventHandle mPress = 0, mRelease = 0, mHoverOver = 0, mHoverOut = 0, mReposition = 0;
};

}  // namespace lw
