/*
 * Keeps one process-wide record of the current frame, to which nested Scope objects add their own
 * time and from which Take hands out the result. Open scopes form a stack linked through mOuter,
 * so they must close in the reverse order of opening.
 */
#include "engine/core/FrameProfile.h"

#include <cstring>

namespace lw {
namespace {
constexpr std::size_t kNotesRoom = 240;

struct State {
    bool enabled = false;
    FrameProfile::Frame frame;
    FrameProfile::Scope* open = nullptr;
};
State& state() {
    static State s;
    return s;
}

void AddMs(const char* part, double ms) {
    for (FrameProfile::Part& p : state().frame.parts)
        if (std::strcmp(p.name, part) == 0) {
            p.ms += ms;
            return;
        }
    state().frame.parts.push_back({part, ms});
}
}  // namespace

void FrameProfile::SetEnabled(bool on) { state().enabled = on; }
bool FrameProfile::Enabled() { return state().enabled; }

void FrameProfile::Note(std::string_view note) {
    std::string& notes = state().frame.notes;
    // The extra 1 reserves room for the separating space, and a note that does not fit is dropped
    // whole.
    if (!state().enabled || notes.size() + note.size() + 1 > kNotesRoom) return;
    if (!notes.empty()) notes += ' ';
    notes += note;
}

FrameProfile::Frame FrameProfile::Take() {
    Frame frame = std::move(state().frame);
    state().frame = {};
    return frame;
}

FrameProfile::Scope::Scope(const char* part) : mPart(state().enabled ? part : nullptr) {
    if (!mPart) return;
    mOuter = state().open;
    state().open = this;
    mBegun = Clock::now();
}

FrameProfile::Scope::~Scope() {
    if (!mPart) return;
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - mBegun).count();
    AddMs(mPart, ms - mInnerMs);
    // The outer scope gets the full time, nested parts included: 10 ms outside around 4 ms inside
    // records 6 and 4.
    if (mOuter) mOuter->mInnerMs += ms;
    state().open = mOuter;
}

}  // namespace lw
