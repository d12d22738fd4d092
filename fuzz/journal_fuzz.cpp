// Battle journals as a killed process, a full disk or another version may leave them: any bytes
// either read into a journal whose values are in range and that the writer gives back the same,
// or are refused with one line.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/Journal.h"

namespace {

void Check(bool ok) {
    if (!ok) __builtin_trap();
}

bool SameEvent(const lw::InputEvent& a, const lw::InputEvent& b) {
    return a.kind == b.kind && a.mouse == b.mouse && a.finger == b.finger && a.screen.x == b.screen.x &&
           a.screen.y == b.screen.y && a.key == b.key && a.wheel == b.wheel;
}

// What a replay relies on: the battle exists, frames only go forward, events are journaled kinds.
void CheckInRange(const lw::Journal& j) {
    const lw::JournalHeader& h = j.header;
    Check(h.land >= 1 && h.land <= 5 && h.stage >= 1 && h.stage <= 10);
    Check(!h.game.empty() && !h.database.empty());
    std::int64_t last = 0;
    for (const lw::JournalInput& in : j.inputs) {
        Check(in.frame >= last && in.frame <= j.lastFrame);
        last = in.frame;
        Check(lw::Journaled(in.event));
        if (in.event.kind == lw::InputEvent::Kind::Key)
            Check(in.event.key > SDL_SCANCODE_UNKNOWN && in.event.key < SDL_NUM_SCANCODES);
    }
}

// Writing what was read and reading it again gives the same header and inputs, bit for bit: a
// resumed battle journals on from what it read.
void CheckRewrites(const lw::Journal& j) {
    std::string text = lw::FormatJournalHeader(j.header);
    for (const lw::JournalInput& in : j.inputs) text += lw::FormatJournalInput(in.frame, in.event);
    std::string error;
    const auto again = lw::ParseJournal(text, error);
    Check(again.has_value());
    const lw::JournalHeader& a = j.header;
    const lw::JournalHeader& b = again->header;
    Check(a.game == b.game && a.database == b.database && a.seed == b.seed && a.land == b.land &&
          a.stage == b.stage && a.rng == b.rng && a.progress == b.progress);
    Check(a.clock.time == b.clock.time && a.clock.unscaledTime == b.clock.unscaledTime &&
          a.clock.frame == b.clock.frame && a.clock.timeScale == b.clock.timeScale &&
          a.clock.fixedAccumulator == b.clock.fixedAccumulator);
    Check(again->inputs.size() == j.inputs.size());
    for (std::size_t i = 0; i < j.inputs.size(); ++i)
        Check(again->inputs[i].frame == j.inputs[i].frame && SameEvent(again->inputs[i].event, j.inputs[i].event));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto journal = lw::ParseJournal(bytes, error);
    if (!journal) {
        Check(!error.empty() && error.find('\n') == std::string::npos);
        Check(error.rfind("line ", 0) == 0 || error == "not a Lanewatch journal" ||
              error == "the header ends before its \"begin\" line");
        return 0;
    }
    Check(journal->wholeBytes > 0 && journal->wholeBytes <= size && bytes[journal->wholeBytes - 1] == '\n');
    CheckInRange(*journal);
    CheckRewrites(*journal);
    // Cutting off the torn last line, as a resume does before it appends, changes nothing.
    const auto whole = lw::ParseJournal(bytes.substr(0, journal->wholeBytes), error);
    Check(whole && whole->wholeBytes == journal->wholeBytes && whole->inputs.size() == journal->inputs.size() &&
          whole->lastFrame == journal->lastFrame);
    return 0;
}
