/*
 * Turns a time-sorted script into pointer and key events, a frame at a time. BeforeFrame passes
 * each due command to Dispatch, which either acts at once (keys, screenshots, resize, quit) or
 * queues a PointerAction in mPending. AdvancePointer then moves a small state machine on by one
 * step, taking actions from that queue and going from Idle through Seeking to Tapping or Dragging.
 * BeginStroke looks up the targets and presses, and reports a miss when one can't be found.
 * Actions refer to their commands by pointer, so the commands in mScript and mPushed must stay
 * where they are.
 */
#include "app/ScriptRunner.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace lw {
namespace {

using Kind = ScriptCommand::Kind;

// How long a helper drag takes when the script does not say.
constexpr double kDragSeconds = 0.3;
// How long the second tap of "upgrade" / "remove" waits for the level-up panel to show.
constexpr double kPanelPatience = 0.5;
// Script times are compared with a clock summed from float frame lengths.
constexpr double kClockSlack = 1e-6;

// A fixed point as a target that can't miss, so plain taps and drags go through the same strokes
// as the helpers.
std::function<Aim()> At(Vec2 point) {
    return [point] { return Aim{point, {}}; };
}

Vec2 PointOf(const ScriptCommand& c, std::size_t first) {
    return {static_cast<float>(c.numbers[first]), static_cast<float>(c.numbers[first + 1])};
}

// Truncates toward zero, so 2.9 gives 2. The index isn't checked: a command given to Push needs as
// many numbers as its kind reads.
int Whole(const ScriptCommand& c, std::size_t index) { return static_cast<int>(c.numbers[index]); }

}  // namespace

ScriptRunner::ScriptRunner(Script script, MissHandler onMiss) : mScript(std::move(script)), mOnMiss(std::move(onMiss)) {
    for (const ScriptCommand& c : mScript.commands()) mOrder.push_back(&c);
    // The sort has to be stable, or commands with equal times could lose their file order.
    std::stable_sort(mOrder.begin(), mOrder.end(),
                     [](const ScriptCommand* a, const ScriptCommand* b) { return a->at < b->at; });
}

// Dispatching before AdvancePointer lets a command that comes due while the pointer is idle start
// in this same frame. With the slack, a command at 2.0 runs at clock 1.9999995.
ScriptRunner::FrameRequests ScriptRunner::BeforeFrame(double clock) {
    FrameRequests requests;
    while (mNext < mOrder.size() && mOrder[mNext]->at <= clock + kClockSlack) Dispatch(*mOrder[mNext++], requests);
    AdvancePointer(clock);
    return requests;
}

// Only dispatches: a pointer command joins the back of mPending and starts in a later BeforeFrame.
void ScriptRunner::Push(ScriptCommand command, FrameRequests& requests) {
    mPushed.push_back(std::move(command));
    Dispatch(mPushed.back(), requests);
}

// A raw press leaves mPhase at Idle, so a script that ends with the button held still counts as
// done.
bool ScriptRunner::Done() const { return mNext == mOrder.size() && mPending.empty() && mPhase == Phase::Idle; }

// Cases that return have finished their work here; those that break fall through to the queue at
// the end. Targets are captured by value because they are looked up frames later, when the locals
// are gone.
void ScriptRunner::Dispatch(const ScriptCommand& c, FrameRequests& requests) {
    PointerAction action;
    action.command = &c;
    const auto tap = [&action](std::function<Aim()> target, double patience = 0) {
        action.strokes.push_back({std::move(target), nullptr, 0, patience});
    };
    const auto drag = [&action](std::function<Aim()> from, std::function<Aim()> to, double seconds) {
        action.strokes.push_back({std::move(from), std::move(to), seconds, 0});
    };
    switch (c.kind) {
        case Kind::Key: Input::InjectKey(c.word == "escape" ? SDL_SCANCODE_ESCAPE : SDL_SCANCODE_AC_BACK); return;
        case Kind::Screenshot: requests.screenshots.push_back(c.word); return;
        // A later resize in the same frame replaces an earlier one, while screenshots add up.
        case Kind::Resize: requests.resize = {{Whole(c, 0), Whole(c, 1)}}; return;
        case Kind::Quit: requests.quit = true; return;

        case Kind::Press: action.raw = PointerAction::Raw::Press; break;
        case Kind::Move: action.raw = PointerAction::Raw::Move; break;
        case Kind::Release: action.raw = PointerAction::Raw::Release; break;
        case Kind::Tap: tap(At(PointOf(c, 0))); break;
        case Kind::Drag:
            // The fifth number is optional: "drag 10 20 30 40" takes 0.3 seconds.
            drag(At(PointOf(c, 0)), At(PointOf(c, 2)), c.numbers.size() > 4 ? c.numbers[4] : kDragSeconds);
            break;

        case Kind::Place: {
            const int slot = Whole(c, 0), row = Whole(c, 1), col = Whole(c, 2);
            drag([slot] { return ScreenTargets::HeroIcon(slot); }, [row, col] { return ScreenTargets::Tile(row, col); },
                 kDragSeconds);
            break;
        }
        case Kind::TapPlace: {
            const int slot = Whole(c, 0), row = Whole(c, 1), col = Whole(c, 2);
            tap([slot] { return ScreenTargets::HeroIcon(slot); });
            tap([row, col] { return ScreenTargets::Tile(row, col); });
            break;
        }
        case Kind::Skill: {
            const std::string button = "Skill_" + std::to_string(Whole(c, 0));
            const int row = Whole(c, 1), col = Whole(c, 2);
            drag([button] { return ScreenTargets::Named(button); }, [row, col] { return ScreenTargets::Tile(row, col); },
                 kDragSeconds);
            break;
        }
        case Kind::TapUnit:
        case Kind::Upgrade:
        case Kind::Remove: {
            const int row = Whole(c, 0), col = Whole(c, 1);
            tap([row, col] { return ScreenTargets::Unit(row, col); });
            if (c.kind != Kind::TapUnit) {
                const std::string button = c.kind == Kind::Upgrade ? "UI_Up" : "UI_Destroy";
                // This tap is sought only after the first one has been released, since that tap is
                // what brings up the panel.
                tap([button] { return ScreenTargets::LevelUpButton(button); }, kPanelPatience);
            }
            break;
        }
        case Kind::TapGoddess: tap(ScreenTargets::Goddess); break;
        case Kind::TapTimer: tap(ScreenTargets::NextRoundTimer); break;
        case Kind::Ultimate: tap([] { return ScreenTargets::Named("clipBarUtilmate"); }); break;
        case Kind::Pause: tap([] { return ScreenTargets::Named("btnPause"); }); break;
        case Kind::Speed: tap([] { return ScreenTargets::Named("btnSpeed"); }); break;
        case Kind::Button: tap([name = c.word] { return ScreenTargets::Named(name); }); break;
    }
    mPending.push_back(std::move(action));
}

void ScriptRunner::AdvancePointer(double clock) {
    switch (mPhase) {
        case Phase::Idle: {
            if (mPending.empty()) return;
            mCurrent = std::move(mPending.front());
            mPending.pop_front();
            if (mCurrent.raw != PointerAction::Raw::None) {
                // A mouse is where it presses or lets go.
                const Vec2 p = PointOf(*mCurrent.command, 0);
                Input::InjectPointerMove(p);
                if (mCurrent.raw == PointerAction::Raw::Press) Input::InjectPointerDown(p);
                if (mCurrent.raw == PointerAction::Raw::Release) Input::InjectPointerUp(p);
                // mPhase was never changed, so the next action can start next frame; raw events
                // therefore go out one per frame.
                mCurrent = {};
                return;
            }
            mPhase = Phase::Seeking;
            // Must be set before BeginStroke, which measures patience from it.
            mPhaseStart = clock;
            BeginStroke(clock);
            return;
        }
        case Phase::Seeking: BeginStroke(clock); return;
        // Releases where it pressed, even if the target has moved since; down and up fall in
        // different frames.
        case Phase::Tapping: Input::InjectPointerUp(mFrom); break;
        case Phase::Dragging: {
            const double seconds = mCurrent.strokes.front().seconds;
            // Share of the path covered: 0.15 s into a 0.3 s drag gives 0.5, the midpoint. A
            // length of 0 gives 1, so the drag ends on the frame after the press.
            const double f = seconds > 0 ? (clock - mPhaseStart) / seconds : 1;
            if (f < 1) {
                Input::InjectPointerMove(mFrom + (mTo - mFrom) * static_cast<float>(f));
                return;
            }
            // Frames seldom land exactly on the end time, so the last move goes to mTo itself
            // before letting go.
            Input::InjectPointerMove(mTo);
            Input::InjectPointerUp(mTo);
            break;
        }
    }
    // The stroke is over; the next one of the action starts looking for its target next frame.
    mCurrent.strokes.pop_front();
    mPhase = mCurrent.strokes.empty() ? Phase::Idle : Phase::Seeking;
    // Restarts the patience clock, so a second tap's wait counts from the first one's release.
    mPhaseStart = clock;
}

// Finds both ends before pressing, so a drag without a destination never touches the pointer.
void ScriptRunner::BeginStroke(double clock) {
    const Stroke& stroke = mCurrent.strokes.front();
    const Aim from = stroke.from();
    const Aim to = stroke.to ? stroke.to() : Aim{};
    const std::string& why = !from.point ? from.why : stroke.to && !to.point ? to.why : std::string();
    // The text doubles as the flag, so an Aim without a point has to give a reason. With patience
    // 0 the first failure is a miss; with 0.5 the phase stays Seeking and each frame tries again
    // until half a second has passed.
    if (!why.empty()) {
        if (clock - mPhaseStart < stroke.patience) return;
        // Has to come before the reset, as Miss reads mCurrent.command. Clearing mCurrent also
        // drops the remaining strokes: if the hero icon of a "tap-place" is missing, the tile
        // isn't tapped either.
        Miss(why);
        mCurrent = {};
        mPhase = Phase::Idle;
        return;
    }
    mFrom = *from.point;
    Input::InjectPointerMove(mFrom);
    Input::InjectPointerDown(mFrom);
    if (stroke.to) {
        mTo = *to.point;
        mPhase = Phase::Dragging;
    } else {
        mPhase = Phase::Tapping;
    }
    mPhaseStart = clock;
}

void ScriptRunner::Miss(const std::string& why) {
    if (mOnMiss && mCurrent.command) mOnMiss(*mCurrent.command, why);
}

}  // namespace lw
