/*
 * Drives the scroll list's motion as a small state machine. Touch events and GoToUILayoutItemIndex
 * only record start points, targets and flags; Update then lets SwipeUpdate work out the next
 * offset from whichever applies: the finger, a glide to an item, a spring-back from an end, or
 * coasting. Offsets come from the content's real position, and each step writes back both the
 * position and percent before listeners hear of it. SetValue and the length setters take a
 * separate path that drops a running swipe and places the content at once. OnEnable must have
 * subscribed to the touch item and the grid before a finger or a layout change can reach the list.
 */
#include "game/widgets/UISnapScrollableArea.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/time/Time.h"
#include "engine/ui/TouchItem.h"
#include "engine/ui/TouchManager.h"
#include "engine/ui/TouchPicker.h"
#include "engine/ui/UIGrid.h"

namespace lw {
namespace {

constexpr const char* kModule = "UISnapScrollableArea";
// Glides and spring-backs settle in about this many seconds, without overshooting.
constexpr float kSmoothTime = 0.05f;
// Coasting: momentum (distance per frame) is applied at this many frames per second of real
// time, and this share of it is lost per second.
constexpr float kMomentumRate = 20;
constexpr float kMomentumDecay = 2.5f;
// Below this share of the window a motion counts as stopped, a glide as arrived.
constexpr float kRestShare = 0.001f;

// Critically damped approach of `target` over `dt`, with no speed limit; `velocity` carries the
// state between frames. It never passes the target: arriving there it stops dead.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // Keeps the division below away from zero when a caller passes no smoothing time.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Both sides are true when a rising step lands above the target, and both are false when a
    // falling step lands on or below it, so one comparison catches overshoot in either direction.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = 0;
    }
    return output;
}

// The children a grid lays out, in its order (see UIGrid::Reposition).
std::vector<GameObject*> LaidOut(const UIGrid& grid) {
    // The list is rebuilt on each call, so children added, hidden or removed count at once. The
    // pointers are borrowed from the grid's object, so use them straight away and do not keep
    // them.
    std::vector<GameObject*> items;
    for (const auto& child : grid.gameObject()->children())
        if (child->IsLive() && (!grid.hideInactive || child->activeSelf())) items.push_back(child.get());
    return items;
}

// Grows [lo, hi] to take in `v`.
void Include(float v, float& lo, float& hi) {
    lo = std::min(lo, v);
    hi = std::max(hi, v);
}

// The corners of what a renderer draws, in its object's frame; a renderer of unknown extent
// counts as the point it stands on.
std::vector<Vec3> DrawnCorners(Renderer2D& r) {
    Vec2 lo, hi;
    if (auto* sprite = dynamic_cast<SpriteRenderer*>(&r)) {
        // A size of zero on both axes means none was set on the renderer, and the sprite's own
        // size is used instead.
        const Vec2 size = sprite->size.x != 0 || sprite->size.y != 0 ? sprite->size : sprite->sprite().worldSize();
        const Vec2 pivot = sprite->pivot.value_or(sprite->sprite().def().pivot);
        // The pivot is a share of the size measured from the lower left: size (2, 1) with pivot
        // (0.5, 0.5) spans (-1, -0.5) to (1, 0.5).
        lo = {-pivot.x * size.x, -pivot.y * size.y};
        hi = {(1 - pivot.x) * size.x, (1 - pivot.y) * size.y};
    } else if (auto* text = dynamic_cast<TextMesh*>(&r)) {
        const Vec2 size = text->pixelSize() * (1 / TextMesh::kPixelsPerUnit);
        // Relies on the anchor values running left to right, three to a row, top row first. Value
        // 5 gives column 2 and row 1, so the text ends at the origin and is centred on it
        // vertically.
        const int column = static_cast<int>(text->anchor) % 3, row = static_cast<int>(text->anchor) / 3;
        lo.x = column == 0 ? 0 : column == 1 ? -size.x / 2 : -size.x;
        lo.y = row == 0 ? -size.y : row == 1 ? -size.y / 2 : 0;
        hi = lo + size;
    }
    // All four corners are needed because the caller transforms them into another frame, where a
    // rotation can make any of them the extreme one.
    return {{lo.x, lo.y, 0}, {hi.x, lo.y, 0}, {lo.x, hi.y, 0}, {hi.x, hi.y, 0}};
}

}  // namespace

// --- Items ------------------------------------------------------------------------------------

int UISnapScrollableArea::LayoutItemCount() const {
    const UIGrid* grid = contentLayoutContainer.get();
    return grid ? static_cast<int>(LaidOut(*grid).size()) : 0;
}

// Returns a box of zeros when there is no grid or the index is out of range. For a cell of 1 by 1
// centred on (1.5, -2), with no scaling or shift between the frames, p is (1, -1.5), bMin is (0,
// -1) and bMax is (1, 0).
UISnapScrollableArea::ItemBox UISnapScrollableArea::ItemAt(int index) const {
    const UIGrid* grid = contentLayoutContainer.get();
    if (!grid) return {};
    const std::vector<GameObject*> items = LaidOut(*grid);
    if (index < 0 || index >= static_cast<int>(items.size())) return {};
    const GameObject& frame = *grid->gameObject();
    const Vec3 c = items[static_cast<std::size_t>(index)]->localPosition();
    const Vec2 half = grid->cellSize * 0.5f;
    Vec3 topLeft = frame.TransformPoint({c.x - half.x, c.y + half.y, c.z});
    Vec3 bottomRight = frame.TransformPoint({c.x + half.x, c.y - half.y, c.z});
    // Going through world space lets the grid have its own shift and scale below the content.
    // Without a content container the box stays in world space.
    if (const GameObject* content = contentContainer.get()) {
        topLeft = content->InverseTransformPoint(topLeft);
        bottomRight = content->InverseTransformPoint(bottomRight);
    }
    return {topLeft, {0, bottomRight.y - topLeft.y}, {bottomRight.x - topLeft.x, 0}};
}

float UISnapScrollableArea::GetUILayoutItemDestPosition(int index) const {
    const ItemBox item = ItemAt(index);
    const Vec3 p = item.p;
    const float v = visibleAreaLength;
    const bool x = scrollAxes == Axes::XAxis;
    switch (snapAnchor) {
        case SnapAnchor::LeftOrTop: return x ? p.x : -p.y;
        case SnapAnchor::Middle: return x ? (p.x + (p.x + item.bMax.x)) * 0.5f - v * 0.5f : (-p.y + (-p.y - item.bMin.y)) * 0.5f - v * 0.5f;
        case SnapAnchor::RightOrBottom: return x ? p.x + item.bMax.x - v : -p.y - item.bMin.y - v;
    }
    return 0;
}

// With item offsets 0, 1, 2 and 3, an offset of 1.4 gives distances 1.4, 0.4 and 0.6, so the
// search stops at the third item and returns 1. A tie keeps the earlier item and goes on
// searching, because cells in the same row of a grid share an offset.
int UISnapScrollableArea::ClosestItem(float offset) const {
    const int count = LayoutItemCount();
    int best = 0;
    float bestDistance = std::fabs(GetUILayoutItemDestPosition(0) - offset);
    // Items lie in order along the axis: once they get farther, the rest are farther still.
    for (int i = 1; i < count; ++i) {
        const float distance = std::fabs(GetUILayoutItemDestPosition(i) - offset);
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        } else if (distance > bestDistance) {
            break;
        }
    }
    return best;
}

// Moves one item at most, however long the swipe, judged by how far the content is from where it
// stood at the press. In a window of length 2 a move of up to 0.002 either way stays on the
// current item.
int UISnapScrollableArea::NextPreviousItem(float offset) const {
    const float moved = offset - Along(swipeScrollingContentStartLocalPos);
    const float least = kRestShare * visibleAreaLength;
    int target = snappedUILayoutItemIndex;
    if (moved < -least) --target;
    if (moved > least) ++target;
    // The inner max keeps the upper bound from falling below the lower one when there are no
    // items, which std::clamp does not allow.
    return std::clamp(target, 0, std::max(LayoutItemCount() - 1, 0));
}

// --- Position ---------------------------------------------------------------------------------

Vec3 UISnapScrollableArea::ContentOffset() const {
    // MoveContentTo is the exact inverse; change the sign convention in both or the content jumps
    // on each step.
    const GameObject* content = contentContainer.get();
    if (!content) return {};
    const Vec3 p = content->localPosition();
    return {-p.x, p.y, p.z};
}

void UISnapScrollableArea::MoveContentTo(Vec3 offset) {
    if (GameObject* content = contentContainer.get()) content->SetLocalPosition({-offset.x, offset.y, offset.z});
}

// The lower bound of 0 holds content shorter than its window at the start: lengths 3 and 5 give a
// range of -2, and half of that would otherwise place it at -1. The other axes keep their values.
void UISnapScrollableArea::PlaceContent() {
    Vec3 offset = ContentOffset();
    SetAlong(offset, std::max(Value() * ScrollRange(), 0.0f));
    MoveContentTo(offset);
}

// percent itself can lie outside 0..1 while the list overshoots or rests on an item beyond the
// range, so callers wanting a share read it through here.
float UISnapScrollableArea::Value() const { return std::clamp(percent, 0.0f, 1.0f); }

void UISnapScrollableArea::SetValue(float value) {
    value = std::clamp(value, 0.0f, 1.0f);
    // Compares with the raw percent, so asking for 0 during an overshoot counts as a change.
    // Listeners run before the content is placed: they see the new percent but the old position.
    if (value != percent) {
        percent = value;
        OnScroll.Raise(*this);
        StopSwiping();
        SendScrollMessage();
    }
    // Runs even when the value is unchanged, because SetLengths may have altered the range that
    // turns the share into an offset.
    PlaceContent();
}

void UISnapScrollableArea::SetScrollPercentWithoutEvent(float value) {
    percent = std::clamp(value, 0.0f, 1.0f);
    PlaceContent();
}

void UISnapScrollableArea::SetContentLength(float length) { SetLengths(length, visibleAreaLength); }
void UISnapScrollableArea::SetVisibleAreaLength(float length) { SetLengths(contentLength, length); }

void UISnapScrollableArea::SetLengths(float content, float visible) {
    // The same share of the old range, measured in content, stays scrolled out of sight.
    const float range = content - visible;
    // Must be computed before the new lengths are stored, as ScrollRange still reads the old ones.
    // With content 10, window 2 and value 0.5, 4 units are scrolled away; growing the content to
    // 18 makes the range 16 and the share 0.25, which is 4 units again.
    const float kept = range == 0 ? 0 : ScrollRange() * Value() / range;
    contentLength = content;
    visibleAreaLength = visible;
    // Because this goes through SetValue, a change of length that alters the share raises the
    // scroll events and ends a swipe in progress.
    SetValue(kept);
}

// Only measures; the caller has to hand the result to SetContentLength for it to take effect.
float UISnapScrollableArea::MeasureContentLength() const {
    GameObject* content = contentContainer.get();
    float lo = 0, hi = 0;  // the origin always counts
    bool measured = false;
    if (content) {
        for (Renderer2D* r : content->GetComponentsInChildren<Renderer2D>()) {
            const GameObject& obj = *r->gameObject();
            for (Vec3 corner : DrawnCorners(*r)) Include(Along(content->InverseTransformPoint(obj.TransformPoint(corner))), lo, hi);
            measured = true;
        }
    }
    if (!measured) {
        Log::Error(kModule, "Unable to measure content length");
        // Shorter than the window, so a list given this length ignores presses.
        return visibleAreaLength * 0.9f;
    }
    return hi - lo;
}

void UISnapScrollableArea::RaiseScrolled() {
    OnScroll.Raise(*this);
    SendScrollMessage();
}

void UISnapScrollableArea::SendScrollMessage() {
    // The receiver has to any_cast to exactly UISnapScrollableArea*, since std::any does no
    // pointer conversions.
    if (OnScrollMessageName.empty()) return;
    if (TouchItem* item = backgroundUIItem.get())
        if (GameObject* target = item->messageTarget.get())
            target->SendMessage(OnScrollMessageName, std::any(this), SendMessageOptions::RequireReceiver);
}

// --- Touch ------------------------------------------------------------------------------------

Vec3 UISnapScrollableArea::TouchLocal() const {
    const TouchItem* item = backgroundUIItem.get();
    const GameObject& pressed = item ? *item->gameObject() : *gameObject();
    const Camera* camera = TouchPicker::CameraFor(pressed);
    if (!camera) {
        Log::WarnOnce(kModule, "no-camera", std::string(kModule) + ": no camera shows '" + pressed.name + "', the list cannot follow the finger");
        // Repeating the last known point makes the finger seem to stand still, so the list neither
        // jumps nor gains momentum.
        return swipePrevScrollingContentPressLocalPos;
    }
    const Vec3 world = camera->ScreenToWorldPoint(TouchManager::PointerPosition(), pressed.position().z);
    // Measured in this area's frame and not the content's, which moves with the finger and would
    // feed its own motion back into the travel.
    return gameObject()->InverseTransformPoint(world);
}

// With mUpdateRegistered off, Update no longer calls SwipeUpdate, so the content stays where it
// is, even in the middle of a glide.
void UISnapScrollableArea::StopSwiping() {
    mUpdateRegistered = false;
    isBackgroundButtonDown = false;
    isSwipeScrollingInProgress = false;
}

void UISnapScrollableArea::OnBackgroundPress() {
    // Content that fits the window has nothing to scroll, and equal lengths count as fitting.
    if (!allowSwipeScrolling || !(contentLength > visibleAreaLength)) return;
    if (!isBackgroundButtonDown && !isSwipeScrollingInProgress) mUpdateRegistered = true;
    const Vec3 local = TouchLocal();
    swipeScrollingPressDownStartLocalPos = local;
    swipePrevScrollingContentPressLocalPos = local;
    // This and the press point form a pair: FollowFinger adds the finger's travel since the press
    // to this offset, so both have to be taken at the same moment.
    swipeScrollingContentStartLocalPos = ContentOffset();
    swipeScrollingContentDestLocalPos = swipeScrollingContentStartLocalPos;
    swipeCurrVelocity = 0;
    snapBackVelocity = 0;
    // The finger holds the list: the glide it interrupts is over, and the release chooses anew.
    isSnapInProgress = false;
    // isSwipeScrollingInProgress is left as it was. If the press catches a moving list it is still
    // true, so the finger takes hold without the threshold, and a release without movement still
    // lets SwipeUpdate settle the list.
    isBackgroundButtonDown = true;
}

void UISnapScrollableArea::OnBackgroundRelease() {
    if (!allowSwipeScrolling) return;
    // A tap leaves the list where it is; a swipe goes on gliding in the update.
    if (isBackgroundButtonDown && !isSwipeScrollingInProgress) mUpdateRegistered = false;
    isBackgroundButtonDown = false;
}

// Only the sign of delta counts. With snapping, steps start from the item being glided to, so two
// notches forward from item 2 head for item 4 even if the first glide has not ended.
void UISnapScrollableArea::ScrollWheel(float delta) {
    if (delta == 0) return;
    const bool back = delta > 0;
    if (allowSnap) {
        GoToUILayoutItemIndex(snappedUILayoutItemIndex + (back ? -1 : 1));
    } else {
        SetValue(Value() + (back ? -WITHOUT_SCROLLBAR_FIXED_SCROLL_WHEEL_PERCENT : WITHOUT_SCROLLBAR_FIXED_SCROLL_WHEEL_PERCENT));
    }
}

void UISnapScrollableArea::GoToUILayoutItemIndex(int index) {
    const int count = LayoutItemCount();
    if (count == 0) return;
    index = std::clamp(index, 0, count - 1);
    snappedUILayoutItemIndex = index;
    // The target is fixed here once; SwipeUpdate does not recompute it while the glide runs.
    snapContentDestLocalPos = GetUILayoutItemDestPosition(index);
    // Has to be tested before the flags below are set, as they would make the condition false.
    if (!isBackgroundButtonDown && !isSwipeScrollingInProgress) mUpdateRegistered = true;
    // The glide starts from where the content is, whatever moved it last.
    swipeScrollingContentDestLocalPos = ContentOffset();
    // snapBackVelocity is kept, so a new target chosen during a glide carries on from the present
    // speed without a jerk.
    swipeCurrVelocity = 0;
    isBackgroundButtonDown = false;
    // Set although no finger is involved: it marks the list as moving for OnBackgroundPress and
    // OnBackgroundRelease.
    isSwipeScrollingInProgress = true;
    isSnapInProgress = true;
}

// --- Motion -----------------------------------------------------------------------------------

bool UISnapScrollableArea::FollowFinger() {
    const Vec3 current = TouchLocal();
    const Vec3 delta = current - swipeScrollingPressDownStartLocalPos;
    float travel;
    if (scrollAxes == Axes::XAxis) {
        // Negated because moving the finger left raises the offset: from x 1.0 to 0.7 the travel
        // is 0.3 forwards.
        swipeCurrVelocity = -(current.x - swipePrevScrollingContentPressLocalPos.x);
        travel = -delta.x;
    } else {
        swipeCurrVelocity = current.y - swipePrevScrollingContentPressLocalPos.y;
        travel = delta.y;
    }
    if (!isSwipeScrollingInProgress) {
        // Until the threshold is passed the content stays put and the previous point remains the
        // press point. Once passed, the whole travel applies, including these first 0.02 units.
        if (std::fabs(travel) <= SWIPE_SCROLLING_FIRST_SCROLL_THRESHOLD) return false;
        isSwipeScrollingInProgress = true;
        // A swipe never clicks a button of the list.
        if (TouchItem* item = backgroundUIItem.get()) TouchManager::CancelPressesUnder(*item->gameObject());
    }
    swipeScrollingContentDestLocalPos = ContentOffset();
    // Start plus total travel, not last position plus a step; otherwise the softening that
    // SwipeUpdate applies at the edges would pile up from frame to frame.
    SetAlong(swipeScrollingContentDestLocalPos, Along(swipeScrollingContentStartLocalPos) + travel);
    swipePrevScrollingContentPressLocalPos = current;
    return true;
}

void UISnapScrollableArea::SwipeUpdate(float dt) {
    // The window stopped hearing the finger (disabled meanwhile) and missed its release.
    if (isBackgroundButtonDown && !TouchManager::PointerHeld()) OnBackgroundRelease();
    // FollowFinger has to run first, since it writes the destination that is read below.
    if (isBackgroundButtonDown && !FollowFinger()) return;
    if (!isSwipeScrollingInProgress && !isSnapInProgress) return;

    float a = Along(swipeScrollingContentDestLocalPos);
    const float v = visibleAreaLength;
    const float end = ScrollRange();
    const float rest = kRestShare * v;
    bool arrived = false;

    if (isBackgroundButtonDown) {
        // Soft edges: past either end the list follows the finger less and less.
        if (a < 0) a = std::min(a - 0.5f * a / v, 0.0f);
        // Takes off 0.5 / v of the overshoot: in a window of length 2, pulling 1 past the end
        // shows 0.75. The max matters for windows shorter than 0.5, where the correction would
        // exceed the overshoot and throw the list back inside the range.
        if (a > end) a = std::max(a - 0.5f * (a - end) / v, end);
    } else if ((allowSnap || isSnapInProgress) && LayoutItemCount() > 0) {
        // The item is chosen once, on the first frame after the release. GoToUILayoutItemIndex
        // sets the flag beforehand, so its target is kept, and its glide runs even with allowSnap
        // off.
        if (!isSnapInProgress) {
            snappedUILayoutItemIndex = snapMethod == SnapMethod::NextPreviousItem ? NextPreviousItem(a) : ClosestItem(a);
            snapContentDestLocalPos = GetUILayoutItemDestPosition(snappedUILayoutItemIndex);
            isSnapInProgress = true;
        }
        const float target = snapContentDestLocalPos;
        if (a != target) {
            // In a frame of zero length the velocity of a fresh glide is still 0, which the test
            // below would take for arrival and jump to the target.
            if (dt > 0) {
                a = SmoothDamp(a, target, snapBackVelocity, kSmoothTime, dt);
                if (std::fabs(snapBackVelocity) < rest) {
                    a = target;
                    snapBackVelocity = 0;
                }
            }
            swipeCurrVelocity = 0;
        }
        // Exact comparison is sound here because arrival assigns the target itself. Clearing the
        // flags stops the updates until the next press or glide.
        if (a == target) {
            isSnapInProgress = false;
            isSwipeScrollingInProgress = false;
            mUpdateRegistered = false;
            snappedOldUILayoutItemIndex = snappedUILayoutItemIndex;
            arrived = true;
        }
    } else if (a < 0 || a > end) {
        // Reached when the list does not snap or has no items. Once it stands on the edge, the
        // next update finds no velocity and ends the motion.
        const float edge = a < 0 ? 0 : end;
        if (dt > 0) {
            a = SmoothDamp(a, edge, snapBackVelocity, kSmoothTime, dt);
            if (std::fabs(snapBackVelocity) < rest) {
                a = edge;
                snapBackVelocity = 0;
            }
        }
        swipeCurrVelocity = 0;
    } else if (swipeCurrVelocity != 0) {
        // A velocity of 0.05 per frame moves the list 0.05 * 20 / 60, about 0.017, in a frame of
        // 1/60 s, so the speed does not depend on the frame rate.
        a += swipeCurrVelocity * dt * kMomentumRate;
        if (std::fabs(swipeCurrVelocity) > rest) {
            // Loses about 4% per frame at 60 frames per second. The cap at 1 keeps a frame longer
            // than 0.4 s from reversing the direction.
            swipeCurrVelocity += (0 - swipeCurrVelocity) * std::min(dt * kMomentumDecay, 1.0f);
        } else {
            swipeCurrVelocity = 0;
        }
    } else {
        isSwipeScrollingInProgress = false;
        mUpdateRegistered = false;
    }

    SetAlong(swipeScrollingContentDestLocalPos, a);
    const float ratio = end > 0 ? a / end : 0;
    // The position is compared too, because without a positive range the ratio stays 0 however far
    // the content moves.
    if (ratio != percent || Along(ContentOffset()) != a) {
        percent = ratio;
        MoveContentTo(swipeScrollingContentDestLocalPos);
        RaiseScrolled();
    }
    // Announced once the content stands on the item, so handlers see where it came to rest.
    if (arrived) OnSnapUILayoutItem.Raise(*this);
}

// --- Lifecycle --------------------------------------------------------------------------------

void UISnapScrollableArea::OnLayoutRepositioned() {
    const UIGrid* grid = mBoundLayout.get();
    if (!grid) return;
    const GameObject& frame = *grid->gameObject();
    const Vec2 size = grid->ContentSize();
    // The grid grows right and down from its origin, so its far corner has a negative y. Both
    // corners are converted, so any scale between grid and content is counted.
    Vec3 from = frame.TransformPoint({0, 0, 0}), to = frame.TransformPoint({size.x, -size.y, 0});
    if (const GameObject* content = contentContainer.get()) {
        from = content->InverseTransformPoint(from);
        to = content->InverseTransformPoint(to);
    }
    // On the y axis the difference is negative: a grid 6 high, unscaled, gives -6 and a length of
    // 6.
    SetContentLength(std::fabs(Along(to - from)));
}

void UISnapScrollableArea::OnEnable() {
    if (TouchItem* item = backgroundUIItem.get()) {
        item->receivePressFromChildren = true;
        // Remembers the object actually subscribed to, so OnDisable unsubscribes from that one
        // even if backgroundUIItem has been changed since.
        mBoundItem = item;
        mPress = item->OnPress.Subscribe([this](TouchItem&) { OnBackgroundPress(); });
        mRelease = item->OnRelease.Subscribe([this](TouchItem&) { OnBackgroundRelease(); });
        mHoverOver = item->OnHoverOver.Subscribe([this](TouchItem&) { isBackgroundButtonOver = true; });
        mHoverOut = item->OnHoverOut.Subscribe([this](TouchItem&) { isBackgroundButtonOver = false; });
    }
    if (UIGrid* grid = contentLayoutContainer.get()) {
        mBoundLayout = grid;
        mReposition = grid->OnReposition.Subscribe([this](UIGrid&) { OnLayoutRepositioned(); });
        // A grid that already holds items may have been laid out before this subscription, so its
        // length is taken now and not at the next reposition.
        if (grid->ItemCount() > 0) OnLayoutRepositioned();
    } else if (allowSnap) {
        // Nothing in this class turns snapping back on, so assigning a grid later also means
        // setting allowSnap again.
        allowSnap = false;
        Log::Error(kModule, "Allow snap disabled : Content LayoutContainer is null.");
    }
}

void UISnapScrollableArea::OnDisable() {
    if (TouchItem* item = mBoundItem.get()) {
        item->OnPress.Unsubscribe(mPress);
        item->OnRelease.Unsubscribe(mRelease);
        item->OnHoverOver.Unsubscribe(mHoverOver);
        item->OnHoverOut.Unsubscribe(mHoverOut);
    }
    if (UIGrid* grid = mBoundLayout.get()) grid->OnReposition.Unsubscribe(mReposition);
    mBoundItem.reset();
    mBoundLayout.reset();
    mPress = mRelease = mHoverOver = mHoverOut = mReposition = 0;
    // Ends any motion where the content stands; the snapped item index is kept for when the list
    // is enabled again.
    StopSwiping();
    isBackgroundButtonOver = false;
    swipeCurrVelocity = 0;
}

void UISnapScrollableArea::Update() {
    // Handled before the swipe step, so a glide started by the wheel makes its first move in the
    // same frame.
    if (isBackgroundButtonOver && allowScrollWheel) ScrollWheel(Input::ScrollWheelDelta());
    if (mUpdateRegistered) SwipeUpdate(Time::unscaledDeltaTime());
}

}  // namespace lw
