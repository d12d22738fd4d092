#pragma once
// Several tweens on one timeline: appended one after another, inserted at given times, with
// intervals and callbacks between them. The sequence drives the tweens placed in it (they no
// longer advance on their own); each reads its start value when the timeline first reaches it.
//
//   auto intro = Sequence::Create();
//   intro->AppendInterval(3);
//   intro->Append(DOMoveX(camera, -dist, 1.5f)->SetEase(Ease::Linear));
//
// Build the whole timeline in the frame the sequence is made: once it has started it takes no
// more. A sequence has no target unless given one with SetTarget (then it dies with it); a tween
// in it whose target is destroyed is skipped while the rest plays on. Callbacks fire when the
// timeline plays forwards through them. Restart and Incremental loops both replay the timeline
// from its start values; Yoyo plays it back.

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace lw {

class Sequence final : public Tween {
public:
    /// A new empty sequence, advanced by the TweenModule from the next frame on.
    static std::shared_ptr<Sequence> Create();

    /// Places `tween` at the end of the timeline (after its own delay).
    Sequence& Append(Tween& tween);
    /// Places `tween` at `atSeconds` from the start (after its own delay); the end of the
    /// timeline moves out if the tween ends later.
    Sequence& Insert(float atSeconds, Tween& tween);
    /// Places `tween` at the same time as the one last appended, inserted or joined.
    Sequence& Join(Tween& tween);
    /// Lengthens the timeline by `seconds` of nothing.
    Sequence& AppendInterval(float seconds);
    /// Runs `callback` when the timeline reaches its current end. It may create and kill
    /// tweens, this sequence included.
    Sequence& AppendCallback(std::function<void()> callback);
    /// Runs `callback` when the timeline reaches `atSeconds`. It may create and kill tweens.
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

    int KillNestedOf(const Object* target) override;

private:
    Sequence();
    struct Entry {
        double start;
        TweenPtr tween;
    };
    /// The tween to place, or nullptr (logged) when it cannot go in.
    TweenPtr Accept(Tween& tween, const char* operation) const;
    void Place(double at, TweenPtr tween);
    void Render(double eased, int cycle) override;
    void OnLoopStart() override;
    void OnDie() override;
    void PlayForwardTo(double position);
    void PlayBackTo(double position);

    std::vector<Entry> mEntries;  // by start time, then in the order they were placed
    double mPosition = 0;
    double mLastPlaced = 0;
};

}  // namespace lw
