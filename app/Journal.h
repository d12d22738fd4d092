#pragma once
// A battle's journal: what it takes to play a battle again exactly - the game and database it was
// fought with, the progress and hero pick it started from, the random generator and the clock at
// its first frame - and every input event that reached the game, by frame. Text, one record a
// line, appended while the battle runs:
//
//   lanewatch-journal 1
//   game 1.0.0
//   database 5f0e3c2a9d81b7e4          (hash of the database file the battle read)
//   seed 7                             (the run's --seed, or "none"; for the reader)
//   battle 2 5                         (land, stage)
//   rng 1a2b3c4d 5e6f7081 92a3b4c5 d6e7f809
//   clock 12.5 12.5 751 1 0.0033       (time, unscaled time, frame count, time scale, the fixed
//                                       step's remainder: the moment the battle's first frame ended)
//   progress mHeroesPicked 0 3 5       (one line per saved field, ints)
//   begin
//   42 down 640.5 300                  (frame, event, arguments)
//   42 move 641 302
//   43 up 641 302
//   44 down 100 200 f3                 (a finger, with its id)
//   90 key 41
//   100 wheel -1
//   60 frame                           (the battle got this far; written at every flush)
//   300 round 2
//   900 end win                        (the battle was decided; a journal with it is never resumed)
//   960 stop                           (the run stopped recording)
//
// Frames count from the battle's first frame (0). A last line without its newline was cut short by
// a killed process and is ignored; any other line that does not read is damage, and refused.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/InputEvent.h"

namespace lw {

struct JournalHeader {
    std::string game;
    std::string database;
    std::optional<unsigned long long> seed;
    int land = 0;
    int stage = 0;
    std::array<std::uint32_t, 4> rng{};
    Engine::ClockState clock;
    /// Saved fields by name, each as its ints (a jagged field's rows as name0, name1, ...).
    std::map<std::string, std::vector<int>> progress;
};

struct JournalInput {
    std::int64_t frame = 0;
    InputEvent event;
};

struct Journal {
    JournalHeader header;
    /// In the order recorded (frames never go down).
    std::vector<JournalInput> inputs;
    /// The last frame the journal reached: its last frame mark, input, round, end or stop.
    std::int64_t lastFrame = 0;
    /// "win" or "lose" once the battle was decided.
    std::optional<std::string> result;
    /// The run that wrote it stopped recording on purpose (it was not killed).
    bool stopped = false;
    /// Bytes of the whole lines read: what is left once a torn last line is cut off.
    std::size_t wholeBytes = 0;
};

/// The format's first line, and the game version a journal must match to be played.
inline constexpr std::string_view kJournalMagic = "lanewatch-journal 1";
inline constexpr std::string_view kGameVersion = "1.0.0";

/// Reads a journal from its bytes. Nullopt and `error` ("line N: what is wrong") when the bytes are
/// not a journal or are damaged before their last line.
std::optional<Journal> ParseJournal(std::string_view bytes, std::string& error);

/// The lines of a header, up to and with "begin".
std::string FormatJournalHeader(const JournalHeader& header);
/// One input line. Only pointer, key and wheel events are journaled: the others never change a
/// battle (quitting, going to the background).
std::string FormatJournalInput(std::int64_t frame, const InputEvent& event);
/// Whether an event is one a journal records.
bool Journaled(const InputEvent& event);

}  // namespace lw
