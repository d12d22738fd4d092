#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Time.h"

namespace lw {
namespace {
// Frame deltas are floats summed in double; this absorbs their rounding, so a tween ends (and a
// loop turns) on the frame whose clock reaches the time, not one frame later.
constexpr double kEpsilon = 1e-5;
}  // namespace

Tween::Tween(float duration) : mDuration(std::max(0.0f, duration)), mBornFrame(Time::frameCount()) {}

Tween& Tween::SetEase(Ease ease) {
    mEase = ease;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    mLoops = loops < 0 ? -1 : std::max(1, loops);
    mLoopType = type;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (!mStarted) mDelay = mDelayLeft = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetUpdate(bool unscaled) {
    mUnscaled = unscaled;
    return *this;
}

Tween& Tween::SetTarget(Object* target) {
    mTarget = Ref<Object>(target);
    mBound = target != nullptr;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (!mKilled) mOnComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> callback) {
    if (!mKilled) mOnStepComplete = std::move(callback);
    return *this;
}

void Tween::Pause() { mPaused = true; }
void Tween::Play() { mPaused = false; }

void Tween::Kill(bool complete) {
    if (mKilled) return;
    const TweenPtr self = weak_from_this().lock();  // a callback may drop the caller's reference
    if (complete && !TargetLost() && !mCompleted) Goto(mElapsed, true);
    Die();
}

bool Tween::IsActive() const { return !mKilled && !TargetLost(); }
bool Tween::IsPlaying() const { return IsActive() && !mPaused; }

int Tween::KillNestedOf(const Object*) { return 0; }

void Tween::Update(float scaledDelta, float unscaledDelta) {
    if (mKilled || mNested) return;
    if (TargetLost()) {
        Die();
        return;
    }
    if (mPaused || Time::frameCount() <= mBornFrame) return;
    double dt = mUnscaled ? unscaledDelta : scaledDelta;
    if (dt <= 0) return;
    if (mDelayLeft > 0) {
        mDelayLeft -= dt;
        if (mDelayLeft > kEpsilon) return;
        dt = std::max(0.0, -mDelayLeft);
        mDelayLeft = 0;
    }
    Goto(mElapsed + dt);
    if (mCompleted) Die();
}

double Tween::Progress(double eased, int cycle) const {
    return mLoopType == LoopType::Incremental ? cycle + eased : eased;
}

double Tween::Eased(int cycle, double fraction) const {
    const bool backwards = mLoopType == LoopType::Yoyo && cycle % 2 == 1;
    return Evaluate(mEase, static_cast<float>(backwards ? 1.0 - fraction : fraction));
}

void Tween::Goto(double elapsed, bool finishNow) {
    if (!mStarted) {
        mStarted = true;
        Startup();
        if (mKilled) return;
    }
    const bool forever = mLoops < 0;
    const bool finishing = finishNow || mDuration <= 0 || (!forever && elapsed >= FullDuration() - kEpsilon);
    int cycle = 0;
    double fraction = 1;
    if (finishing) {
        cycle = forever ? mCycle : mLoops - 1;
        elapsed = (cycle + 1) * mDuration;
    } else {
        cycle = static_cast<int>(std::floor((elapsed + kEpsilon) / mDuration));
        if (!forever) cycle = std::min(cycle, mLoops - 1);
        fraction = std::clamp(elapsed / mDuration - cycle, 0.0, 1.0);
    }
    // Each loop passed lands on its end and reports it, so no OnStepComplete is skipped when a
    // long frame crosses several short loops.
    while (mCycle < cycle) {
        Render(Eased(mCycle, 1.0), mCycle);
        if (mKilled) return;
        ++mCycle;
        Fire(mOnStepComplete);
        if (mKilled) return;
        OnLoopStart();
        if (mKilled) return;
    }
    mCycle = cycle;
    mElapsed = elapsed;
    Render(Eased(cycle, fraction), cycle);
    if (mKilled) return;
    if (!finishing) {
        mCompleted = false;  // a sequence played back over it
        return;
    }
    if (mCompleted) return;
    mCompleted = true;
    Fire(mOnStepComplete);
    if (mKilled) return;
    Fire(mOnComplete);
}

void Tween::Die() {
    if (mKilled) return;
    mKilled = true;
    // Callbacks often capture their owners; letting go of them here breaks reference cycles.
    mOnComplete = nullptr;
    mOnStepComplete = nullptr;
    OnDie();
}

void Tween::Fire(const std::function<void()>& callback) {
    if (!callback) return;
    const auto copy = callback;  // the callback may kill its tween, which clears the original
    copy();
}

}  // namespace lw
