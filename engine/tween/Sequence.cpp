/*
 * Plays tweens from a list sorted by start time. Tweens and callbacks enter through Accept, which
 * refuses what cannot be taken, and Place, which marks them nested, works out their start and
 * extends mDuration. Once started, Render turns eased progress into a timeline position, compares
 * it with mPosition and walks the entries forwards or backwards, moving them with Goto. Both walks
 * index mEntries while callbacks run, so the list must not change after the start.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/tween/TweenModule.h"

namespace lw {
namespace {
// The same allowance as Tween's for float frame deltas summed in double.
constexpr double kEpsilon = 1e-5;

// A callback on the timeline is a tween of no length whose completion is the callback, so it is
// placed, passed and rewound like any other.
class CallbackTween final : public Tween {
public:
    // With a duration of 0, Goto takes its finishing branch at once, so a single call completes
    // the tween and fires the callback.
    CallbackTween() : Tween(0) {}

private:
    void Render(double, int) override {}
};
}  // namespace

// Linear keeps the timeline position equal to the time elapsed in the loop, so entries run at
// their own pace.
Sequence::Sequence() : Tween(0) { mEase = Ease::Linear; }

std::shared_ptr<Sequence> Sequence::Create() {
    std::shared_ptr<Sequence> sequence(new Sequence());
    TweenModule::Register(sequence);
    return sequence;
}

TweenPtr Sequence::Accept(Tween& tween, const char* operation) const {
    auto refuse = [&](const char* why) {
        Log::Error("tween", std::string("Sequence::") + operation + ": " + why + "; ignored");
        return TweenPtr();
    };
    if (mStarted || mKilled) return refuse("the sequence has already started or was killed");
    if (&tween == this) return refuse("a sequence cannot hold itself");
    if (tween.mNested) return refuse("the tween is already in a sequence");
    if (tween.mStarted || tween.mKilled) return refuse("the tween has already started or was killed");
    // An entry shares ownership of its tween, which only works if a shared_ptr already holds it.
    TweenPtr owned = tween.weak_from_this().lock();
    if (!owned) return refuse("the tween was not made by a builder");
    return owned;
}

// Appended at 2 with a delay of 0.5 and a duration of 1, a tween starts at 2.5 and moves the end
// of the timeline to 3.5.
void Sequence::Place(double at, TweenPtr tween) {
    Tween& t = *tween;
    t.mNested = true;
    if (t.mLoops < 0) {
        Log::Warn("tween", "Sequence: a tween looping for ever plays once inside a sequence");
        t.mLoops = 1;
    }
    // Inside a timeline a delay is just a later place on it.
    const double start = at + t.mDelay;
    t.mDelay = t.mDelayLeft = 0;
    mDuration = std::max(mDuration, start + t.FullDuration());
    // Kept without the delay, so a joined tween lines up with 2 in that case, not 2.5.
    mLastPlaced = at;
    // upper_bound puts a tween after those with the same start, which keeps them in placing order.
    const auto it = std::upper_bound(mEntries.begin(), mEntries.end(), start,
                                     [](double s, const Entry& e) { return s < e.start; });
    mEntries.insert(it, Entry{start, std::move(tween)});
}

Sequence& Sequence::Append(Tween& tween) {
    if (TweenPtr t = Accept(tween, "Append")) Place(mDuration, std::move(t));
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, Tween& tween) {
    TweenPtr t = Accept(tween, "Insert");
    if (!t) return *this;
    if (atSeconds < 0) {
        Log::Error("tween", "Sequence::Insert: negative time " + std::to_string(atSeconds) + "; placed at 0");
        atSeconds = 0;
    }
    Place(atSeconds, std::move(t));
    return *this;
}

Sequence& Sequence::Join(Tween& tween) {
    if (TweenPtr t = Accept(tween, "Join")) Place(mLastPlaced, std::move(t));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (mStarted || mKilled) {
        Log::Error("tween", "Sequence::AppendInterval: the sequence has already started or was killed; ignored");
    } else if (seconds < 0) {
        Log::Error("tween", "Sequence::AppendInterval: negative interval " + std::to_string(seconds) + "; ignored");
    } else {
        mDuration += seconds;
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    return InsertCallback(static_cast<float>(mDuration), std::move(callback));
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    auto step = std::make_shared<CallbackTween>();
    step->OnComplete(std::move(callback));
    return Insert(atSeconds, *step);
}

void Sequence::Render(double eased, int) {
    const double to = eased >= 1.0 ? mDuration : eased * mDuration;
    if (to >= mPosition) {
        PlayForwardTo(to);
    } else {
        PlayBackTo(to);
    }
    mPosition = to;
}

void Sequence::PlayForwardTo(double position) {
    // By index: a callback may kill this sequence, but nothing is added once it has started.
    for (std::size_t i = 0; i < mEntries.size(); ++i) {
        const Entry& e = mEntries[i];
        if (e.start > position + kEpsilon) break;
        Tween& t = *e.tween;
        // A finished tween is not rendered again, so it cannot overwrite a value that a later
        // entry is now changing.
        if (t.mKilled || t.mCompleted) continue;
        if (t.TargetLost()) {
            t.Die();
            continue;
        }
        t.Goto(std::clamp(position - e.start, 0.0, t.FullDuration()));
        if (mKilled) return;
    }
}

void Sequence::PlayBackTo(double position) {
    // Latest first, so where two tweens set the same value the earlier one's state wins.
    for (std::size_t i = mEntries.size(); i-- > 0;) {
        const Entry& e = mEntries[i];
        Tween& t = *e.tween;
        if (t.mKilled || !t.mStarted) continue;
        if (t.TargetLost()) {
            t.Die();
            continue;
        }
        const double full = t.FullDuration();
        // Goto would complete a tween of no length and fire its callback, so playing back only
        // re-arms it.
        if (full <= 0) {
            if (e.start >= position) t.mCompleted = false;  // fires again on the next pass forwards
            continue;
        }
        // An entry that ends before the new position is still at its end: one running from 1 to 2
        // is untouched by going back to 3.
        if (e.start + full < position) continue;
        t.Goto(std::clamp(position - e.start, 0.0, full));
        if (mKilled) return;
    }
}

// Rewinding fully re-arms every callback passed. Without it, a loop whose first frame lands at
// 0.05 would only play back to there, and a callback at 0.01 would stay completed and not fire in
// that loop.
void Sequence::OnLoopStart() {
    if (mLoopType == LoopType::Yoyo) return;  // the next loop plays the timeline backwards
    PlayBackTo(0);
    mPosition = 0;
}

void Sequence::OnDie() {
    for (const Entry& e : mEntries) e.tween->Die();
}

// Dead entries stay in the list and are skipped by the walks, so the timeline keeps its length. A
// nested sequence bound to the target counts as one, though its own entries die with it.
int Sequence::KillNestedOf(const Object* target) {
    int killed = 0;
    for (const Entry& e : mEntries) {
        Tween& t = *e.tween;
        if (t.mKilled) continue;
        if (t.target() == target) {
            t.Die();
            ++killed;
        } else {
            killed += t.KillNestedOf(target);
        }
    }
    return killed;
}

}  // namespace lw
