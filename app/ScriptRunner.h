#pragma once
// Plays an input script through the real pointer path: every command becomes the events a mouse
// makes (Input::Inject*), delivered at the next frame's input step like the mouse's own.
//
// Commands run in time order (a line with an earlier time than the one before it runs earlier).
// There is one pointer, so a pointer command whose time has come waits until the one before it
// has let go: two "place" lines at the same second are two drags, one after the other. Keys,
// screenshots, resizes and "quit" do not wait for the pointer.

#include <deque>
#include <functional>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "app/Script.h"
#include "app/ScreenTargets.h"

namespace lw {

class ScriptRunner {
public:
    /// Told once for each command that finds nothing to act on at its time (the run goes on).
    using MissHandler = std::function<void(const ScriptCommand&, const std::string& why)>;

    ScriptRunner(Script script, MissHandler onMiss);

    /// What the run loop does for the frame about to run, besides the injected input.
    struct FrameRequests {
        std::vector<std::string> screenshots;  // write this frame as PNG to each
        std::optional<std::pair<int, int>> resize;  // the window's new size, before this frame
        bool quit = false;
    };
    /// Before each frame: runs the commands due at `clock` (unscaled seconds since the first
    /// scene started) and injects this frame's pointer events.
    FrameRequests BeforeFrame(double clock);
    /// Every command has run and the pointer is free.
    bool Done() const;
    /// Runs `command` as if its time had come now (a player deciding as it goes: the autoplayer).
    void Push(ScriptCommand command, FrameRequests& requests);

private:
    // One press of the pointer: down at `from`, then straight to `to` over `seconds` (one event
    // a frame) and up there; a tap when there is no `to`. Targets are found when the stroke
    // begins, so they are where the game shows them then.
    struct Stroke {
        std::function<Aim()> from;
        std::function<Aim()> to;
        double seconds = 0;
        /// How long to keep looking for a target that is not there yet (a panel opening).
        double patience = 0;
    };
    struct PointerAction {
        const ScriptCommand* command = nullptr;
        std::deque<Stroke> strokes;
        // Raw single events (press, move, release) leave the pointer as they found it.
        enum class Raw { None, Press, Move, Release } raw = Raw::None;
    };
    enum class Phase { Idle, Seeking, Tapping, Dragging };

    void Dispatch(const ScriptCommand& command, FrameRequests& requests);
    void AdvancePointer(double clock);
    void BeginStroke(double clock);
    void Miss(const std::string& why);

    Script mScript;
    std::deque<ScriptCommand> mPushed;  // a deque: the pending actions point into it
    std::vector<const ScriptCommand*> mOrder;  // by time, then by line
    std::size_t mNext = 0;
    MissHandler mOnMiss;

    std::deque<PointerAction> mPending;
    PointerAction mCurrent;
    Phase mPhase = Phase::Idle;
    double mPhaseStart = 0;
    Vec2 mFrom, mTo;
};

}  // namespace lw
