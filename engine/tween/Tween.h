#pragma once
// A tween changes a value of a target over time (a move, a jump, a fade...), or, as a Sequence,
// drives other tweens on one timeline. The DO* builders of DOTween.h make them; TweenModule
// advances them once a frame, after Update and routines.
//
// Clock: scaled game time unless SetUpdate(true). A tween first advances in the frame after the
// one it was created in (the clock it waits on starts at its creation, as for routines); its delay
// runs first, and its start value is read on the frame the delay ends, so it starts from wherever
// the target is by then. It ends on the first frame whose clock reaches its end and lands exactly
// on its end value. A tween whose target is destroyed dies silently (no OnComplete); a tween on a
// deactivated target keeps running.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace lw {

enum class LoopType {
    Restart,     ///< every loop plays from the start value to the end value
    Yoyo,        ///< odd loops play forwards, even loops backwards
    Incremental  ///< every loop continues from where the last ended, by the same change
};

class Tween;
using TweenPtr = std::shared_ptr<Tween>;

class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // --- Settings: give them before the tween starts ---------------------------------------
    /// The curve of every loop (OutQuad unless set; Linear for sequences).
    Tween& SetEase(Ease ease);
    /// Plays `loops` times (-1 or less: for ever; 0 counts as 1).
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    /// Waits `seconds` on the tween's own clock before it starts.
    Tween& SetDelay(float seconds);
    /// true: real time, running at time scale 0 too; false (the default): scaled game time.
    Tween& SetUpdate(bool unscaled);
    /// Binds the tween to `target`: it dies silently when the target is destroyed, and
    /// DOTween::Kill(target) finds it. The builders bind their object already.
    Tween& SetTarget(Object* target);
    /// Runs once, when the last loop ends (never when the tween is killed or its target dies).
    /// The callback may create and kill tweens, this one included.
    Tween& OnComplete(std::function<void()> callback);
    /// Runs at the end of every loop, the last one included, just before OnComplete. The
    /// callback may create and kill tweens, this one included.
    Tween& OnStepComplete(std::function<void()> callback);

    // --- Control ---------------------------------------------------------------------------
    /// Stops advancing until Play (the clock of a paused tween does not run).
    void Pause();
    void Play();
    /// Ends the tween for good. With `complete` it first jumps to its end (for a tween looping
    /// for ever: the end of the current loop) and runs OnStepComplete and OnComplete.
    void Kill(bool complete = false);

    /// Not killed, not finished and its target not destroyed.
    bool IsActive() const;
    /// Active and not paused (a tween waiting out its delay is playing).
    bool IsPlaying() const;
    /// The bound target, or nullptr (none, or destroyed).
    Object* target() const { return mTarget.get(); }

    // --- Engine internals ------------------------------------------------------------------
    /// Advances a top-level tween by this frame's delta (TweenModule's pass).
    void Update(float scaledDelta, float unscaledDelta);
    /// Kills nested tweens of `target` (Sequence); returns how many.
    virtual int KillNestedOf(const Object* target);
    /// True once a sequence has taken the tween over.
    bool nested() const { return mNested; }

protected:
    explicit Tween(float duration);

    /// Reads the start values (first frame after the delay).
    virtual void Startup() {}
    /// Shows the state at eased progress `eased` of loop `cycle` (0 and 1 exactly at its ends,
    /// the yoyo direction already applied).
    virtual void Render(double eased, int cycle) = 0;
    /// A new loop begins (after the previous one's OnStepComplete).
    virtual void OnLoopStart() {}
    virtual void OnDie() {}

    /// How far the value is along start -> end: `eased`, plus the finished loops when loops
    /// are incremental.
    double Progress(double eased, int cycle) const;
    /// a -> b at progress p. Worked in double, where a + (b - a) of two floats is exactly b, so a
    /// finished tween lands exactly on its end value.
    static float Mix(float a, float b, double p) { return static_cast<float>(a + (static_cast<double>(b) - a) * p); }

    bool TargetLost() const { return mBound && !mTarget; }
    double FullDuration() const { return mLoops < 0 ? mDuration : mDuration * mLoops; }

    double mDuration;
    Ease mEase = Ease::OutQuad;
    LoopType mLoopType = LoopType::Restart;
    int mLoops = 1;

private:
    friend class Sequence;
    friend class TweenModule;
    /// Moves the tween to `elapsed` seconds after its delay, firing the callbacks it passes.
    void Goto(double elapsed, bool finishNow = false);
    /// Kills without callbacks; releases what the callbacks hold.
    void Die();
    /// Eased progress at `fraction` of loop `cycle`, backwards on the way back of a yoyo.
    double Eased(int cycle, double fraction) const;
    static void Fire(const std::function<void()>& callback);

    Ref<Object> mTarget;
    bool mBound = false;
    bool mUnscaled = false;
    bool mPaused = false;
    bool mStarted = false;
    bool mCompleted = false;
    bool mKilled = false;
    bool mNested = false;
    std::int64_t mBornFrame = 0;
    double mDelay = 0;
    double mDelayLeft = 0;
    double mElapsed = 0;
    int mCycle = 0;
    std::function<void()> mOnComplete;
    std::function<void()> mOnStepComplete;
};

}  // namespace lw
