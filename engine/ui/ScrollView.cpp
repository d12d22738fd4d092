/*
 * Moves a content object along one axis by dragging and coasting. A press of the background item
 * starts tracking, and Update does the rest: it waits for the drag threshold, then keeps the
 * content under the finger and measures its speed, and after the release lets that speed decay.
 * Moves go through PlaceAt, which clamps the offset and raises OnScroll. The offset is not stored
 * but read back from the content's local position.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/TouchItem.h"
#include "engine/ui/TouchManager.h"
#include "engine/ui/TouchPicker.h"

namespace lw {
namespace {
// Below this speed (offset units per second) coasting ends.
constexpr float kStopSpeed = 0.01f;
// How fast the measured drag speed follows the finger (per second): smooths out uneven frames.
constexpr float kVelocityFollow = 10;
}  // namespace

ScrollView::ScrollView() {
    OnMessage("DisableScroll", &ScrollView::DisableScroll);
    OnMessage("EnableScroll", &ScrollView::EnableScroll);
}

void ScrollView::SetBackgroundItem(TouchItem* item) {
    Unbind();
    mBackground = item;
    if (!item) return;
    item->receivePressFromChildren = true;
    // Both handlers capture this object, so they must not outlive it: OnDestroy unbinds them, and
    // so does binding another item.
    mPressHandle = item->OnPress.Subscribe([this](TouchItem&) { OnBackgroundPress(); });
    mReleaseHandle = item->OnRelease.Subscribe([this](TouchItem&) { OnBackgroundRelease(); });
}

void ScrollView::Unbind() {
    if (TouchItem* item = mBackground.get()) {
        item->OnPress.Unsubscribe(mPressHandle);
        item->OnRelease.Unsubscribe(mReleaseHandle);
    }
    mBackground.reset();
    mPressHandle = mReleaseHandle = 0;
}

void ScrollView::SetContentLength(float length) {
    mContentLength = length;
    // Shrinking may pull the content back: at offset 300, a length cut from 500 to 400 with 200
    // visible gives a new end of 200.
    PlaceAt(Offset());
}

void ScrollView::SetVisibleAreaLength(float length) {
    mVisibleAreaLength = length;
    PlaceAt(Offset());
}

float ScrollView::MaxOffset() const { return std::max(mContentLength - mVisibleAreaLength, 0.0f); }

float ScrollView::Offset() const {
    const GameObject* content = contentContainer.get();
    return content ? Along(content->localPosition()) : 0;
}

float ScrollView::Value() const {
    const float max = MaxOffset();
    return max > 0 ? std::clamp(Offset() / max, 0.0f, 1.0f) : 0;
}

void ScrollView::SetValue(float value) {
    Stop();
    PlaceAt(std::clamp(value, 0.0f, 1.0f) * MaxOffset());
}

void ScrollView::PlaceAt(float offset) {
    GameObject* content = contentContainer.get();
    if (!content) return;
    offset = std::clamp(offset, 0.0f, MaxOffset());
    Vec3 p = content->localPosition();
    // An unchanged offset raises nothing, so pushing against an end is silent.
    if (Along(p) == offset) return;
    if (scrollAxis == Axis::X) {
        p.x = -offset;
    } else {
        p.y = offset;
    }
    content->SetLocalPosition(p);
    OnScroll.Raise(*this);
}

Vec3 ScrollView::PointerLocal() const {
    const Camera* camera = TouchPicker::CameraFor(*gameObject());
    if (!camera) {
        Log::WarnOnce("ui", "scroll-view-without-camera",
                      "ui: no camera shows the scroll view '" + gameObject()->name + "', it cannot follow the finger");
        // The press point makes the drag distance zero, so the list stays put.
        return mPressLocal;
    }
    const Vec3 world = camera->ScreenToWorldPoint(TouchManager::PointerPosition(), gameObject()->position().z);
    return gameObject()->InverseTransformPoint(world);
}

void ScrollView::Stop() {
    mTracking = mSwiping = false;
    mVelocity = 0;
}

void ScrollView::DisableScroll() {
    allowSwipeScrolling = false;
    Stop();
}

void ScrollView::OnBackgroundPress() {
    if (!isActiveAndEnabled() || !allowSwipeScrolling || mContentLength <= mVisibleAreaLength) return;
    mTracking = true;
    mSwiping = false;
    mVelocity = 0;  // a finger on a coasting list stops it
    mPressLocal = PointerLocal();
    mStartOffset = Offset();
}

void ScrollView::OnBackgroundRelease() {
    if (!mTracking) return;
    mTracking = false;
    // A tap leaves the list where it is; a swipe coasts on with the speed it had.
    if (!mSwiping) mVelocity = 0;
    mSwiping = false;
}

void ScrollView::Update() {
    if (!allowSwipeScrolling) return;
    const float dt = Time::unscaledDeltaTime();
    // The window stopped hearing the finger (disabled meanwhile) and missed its release.
    if (mTracking && !TouchManager::PointerHeld()) OnBackgroundRelease();
    if (mTracking) {
        if (!mSwiping) {
            if ((TouchManager::PointerPosition() - TouchManager::PressPosition()).Length() <= TouchManager::kDragThreshold)
                return;
            mSwiping = true;
            // Only items below the background lose their press; the background keeps its own and
            // still hears the release.
            if (TouchItem* background = mBackground.get()) TouchManager::CancelPressesUnder(*background->gameObject());
        }
        const float before = Offset();
        // Taken from the press, not added up per frame: start offset 50 and a finger 30 further
        // along give 80. A finger that overshoots an end must come back as far before the content
        // moves again.
        PlaceAt(mStartOffset + Along(PointerLocal() - mPressLocal));
        if (dt > 0) {
            const float instant = (Offset() - before) / dt;
            // At dt 0.02 a fifth of the difference is taken: from rest, 500 measured gives 100,
            // then 180. The cap at 1 keeps a frame longer than 0.1 s from overshooting.
            mVelocity += (instant - mVelocity) * std::min(1.0f, dt * kVelocityFollow);
        }
        return;
    }
    if (mVelocity == 0 || dt <= 0) return;
    // The power makes the slowdown independent of frame rate: at 0.135, a speed of 100 is 13.5
    // after a second, however many frames it took.
    mVelocity *= std::pow(decelerationRate, dt);
    // PlaceAt clamps, so reading back another offset than the target means an end was reached.
    const float target = Offset() + mVelocity * dt;
    PlaceAt(target);
    // At an end, or slow enough: the list comes to rest.
    if (Offset() != target || std::fabs(mVelocity) < kStopSpeed) mVelocity = 0;
}

}  // namespace lw
