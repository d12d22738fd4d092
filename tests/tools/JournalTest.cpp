// The journal's format: what is written reads back to the same values, bit for bit; a last line
// cut short by a kill is dropped; anything else that does not read is refused with its line.
#include "app/Journal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using lw::InputEvent;
using lw::Journal;
using lw::JournalHeader;

// The values are picked to be hard to carry through text: the largest unsigned 64-bit seed, which
// neither a signed integer nor a double can hold, clock times that need all their digits, a
// negative total and a list with no values.
JournalHeader SampleHeader() {
    JournalHeader h;
    h.game = std::string(lw::kGameVersion);
    h.database = "0123456789abcdef";
    h.seed = 18446744073709551615ULL;
    h.land = 4;
    h.stage = 10;
    h.rng = {0xdeadbeef, 1, 0, 0xffffffff};
    h.clock = {12.016666675359011, 12.016666675359011, 722, 1.5f, 0.0033333334885537624};
    h.progress = {{"mHeroesPicked", {0, 3, 11}}, {"mSkillOnMap", {3, 0, 17}}, {"TotalGold", {-5}}, {"empty", {}}};
    return h;
}

// Leaves the other fields at their defaults; the round trip test relies on mouse being true by
// default.
InputEvent Pointer(InputEvent::Kind kind, float x, float y) {
    InputEvent e;
    e.kind = kind;
    e.screen = {x, y};
    return e;
}

// Holds four inputs, at frames 3, 3, 60 and 61, and then two lines that are not inputs. Tests that
// append to it must use frame 130 or later, because a frame number may repeat but not go back.
std::string SampleJournal() {
    std::string text = lw::FormatJournalHeader(SampleHeader());
    text += lw::FormatJournalInput(3, Pointer(InputEvent::Kind::PointerDown, 640.333313f, 0.1f));
    InputEvent finger = Pointer(InputEvent::Kind::PointerMove, 1e-7f, 719.99994f);
    // A finger instead of the mouse: both the flag and the finger's number have to survive the
    // trip.
    finger.mouse = false;
    finger.finger = 42;
    text += lw::FormatJournalInput(3, finger);
    InputEvent key;
    key.kind = InputEvent::Kind::Key;
    key.key = SDL_SCANCODE_ESCAPE;
    text += lw::FormatJournalInput(60, key);
    InputEvent wheel;
    wheel.kind = InputEvent::Kind::Wheel;
    wheel.wheel = -0.25f;
    text += lw::FormatJournalInput(61, wheel);
    text += "120 frame\n130 round 2\n";
    return text;
}

// Floats are compared with EXPECT_EQ on purpose. A tolerance would hide a lost last digit, and a
// replay needs the very same values.
TEST(JournalTest, WhatIsWrittenReadsBackBitForBit) {
    std::string error;
    const std::optional<Journal> j = lw::ParseJournal(SampleJournal(), error);
    ASSERT_TRUE(j) << error;
    const JournalHeader want = SampleHeader();
    EXPECT_EQ(j->header.game, want.game);
    EXPECT_EQ(j->header.database, want.database);
    EXPECT_EQ(j->header.seed, want.seed);
    EXPECT_EQ(j->header.land, 4);
    EXPECT_EQ(j->header.stage, 10);
    EXPECT_EQ(j->header.rng, want.rng);
    EXPECT_EQ(j->header.clock.time, want.clock.time);
    EXPECT_EQ(j->header.clock.unscaledTime, want.clock.unscaledTime);
    EXPECT_EQ(j->header.clock.frame, 722);
    EXPECT_EQ(j->header.clock.timeScale, 1.5f);
    EXPECT_EQ(j->header.clock.fixedAccumulator, want.clock.fixedAccumulator);
    EXPECT_EQ(j->header.progress, want.progress);

    // Down, move, key and wheel count as inputs; the frame and round lines do not.
    ASSERT_EQ(j->inputs.size(), 4u);
    EXPECT_EQ(j->inputs[0].frame, 3);
    EXPECT_EQ(j->inputs[0].event.kind, InputEvent::Kind::PointerDown);
    EXPECT_EQ(j->inputs[0].event.screen.x, 640.333313f);
    EXPECT_EQ(j->inputs[0].event.screen.y, 0.1f);
    EXPECT_TRUE(j->inputs[0].event.mouse);
    EXPECT_FALSE(j->inputs[1].event.mouse);
    EXPECT_EQ(j->inputs[1].event.finger, 42);
    EXPECT_EQ(j->inputs[1].event.screen.x, 1e-7f);
    EXPECT_EQ(j->inputs[1].event.screen.y, 719.99994f);
    EXPECT_EQ(j->inputs[2].event.key, SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(j->inputs[3].event.wheel, -0.25f);
    // Taken from the "130 round 2" line, so lines without input move the last frame on too; the
    // last input is at frame 61.
    EXPECT_EQ(j->lastFrame, 130);
    EXPECT_FALSE(j->result);
    EXPECT_FALSE(j->stopped);
    // With no torn line the whole text counts, down to its last newline.
    EXPECT_EQ(j->wholeBytes, SampleJournal().size());
}

TEST(JournalTest, TheEndAndTheStopAreRead) {
    std::string error;
    // Both end lines carry frame 200, which is allowed, and the stop line still moves the last
    // frame to 230.
    const auto j = lw::ParseJournal(SampleJournal() + "200 end lose\n200 end win\n230 stop\n", error);
    ASSERT_TRUE(j) << error;
    EXPECT_EQ(j->result, "lose");  // the first decision is the battle's
    EXPECT_TRUE(j->stopped);
    EXPECT_EQ(j->lastFrame, 230);
}

// The missing newline is what marks a line as torn, not whether it can be read. "140 move 12.5 3"
// looks complete, but its last number may have been cut short, so it must not become a fifth
// input.
TEST(JournalTest, ATornLastLineIsDropped) {
    const std::string whole = SampleJournal();
    for (const std::string torn : {"140 mo", "140 move 12.5 3", "1"}) {
        std::string error;
        const auto j = lw::ParseJournal(whole + torn, error);
        ASSERT_TRUE(j) << torn << ": " << error;
        EXPECT_EQ(j->inputs.size(), 4u) << torn;
        EXPECT_EQ(j->lastFrame, 130) << torn;
        // The torn bytes are left out of the count, so it gives the place where the last whole
        // line ends.
        EXPECT_EQ(j->wholeBytes, whole.size()) << torn;
    }
}

TEST(JournalTest, WindowsLineEndsStillRead) {
    std::string crlf;
    // Turns each "\n" into "\r\n" and keeps every other character.
    for (const char c : SampleJournal()) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    std::string error;
    const auto j = lw::ParseJournal(crlf, error);
    ASSERT_TRUE(j) << error;
    // A "\r" left on the line would show up here, at the end of the version text.
    EXPECT_EQ(j->header.game, std::string(lw::kGameVersion));
    EXPECT_EQ(j->inputs.size(), 4u);
    EXPECT_EQ(j->lastFrame, 130);
}

TEST(JournalTest, DamageAndStrangersAreRefusedWithTheirLine) {
    const std::string header = lw::FormatJournalHeader(SampleHeader());
    // The number of the first line after the header, counted from 1: a header of 12 lines would
    // give 13. Counting it keeps the expected messages right when SampleHeader gains or loses a
    // line.
    const int bodyLine = 1 + static_cast<int>(std::count(header.begin(), header.end(), '\n'));
    struct Case {
        std::string text;
        std::string error;
    };
    // The damaged lines end in a newline, so they cannot pass as torn. In the "\r\r\n" case one
    // "\r" belongs to the line end and the other is the control character; in the tab case that
    // check comes before the key is read.
    const Case cases[] = {
        {"", "not a Lanewatch journal"},
        {"PK\x03\x04 zip\n", "not a Lanewatch journal"},
        {"lanewatch-journal 2\nbegin\n", "not a Lanewatch journal"},
        {"lanewatch-journal 1\ngame 1\n", "the header ends before its \"begin\" line"},
        {"lanewatch-journal 1\ngame 1\nbegin\n", "line 3: the header lacks its game, database or battle line"},
        {"lanewatch-journal 1\nbattle 6 1\n", "line 2: 'battle' does not read"},
        {"lanewatch-journal 1\nclock 1 2 3\n", "line 2: 'clock' does not read"},
        {header + "5 down 1\n6 frame\n", "line " + std::to_string(bodyLine) + ": 'down' does not read"},
        {header + "5 key 0\n6 frame\n", "line " + std::to_string(bodyLine) + ": 'key' does not read"},
        {header + "5 jump 1 2\n6 frame\n", "line " + std::to_string(bodyLine) + ": 'jump' does not read"},
        {header + "x frame\n6 frame\n", "line " + std::to_string(bodyLine) + ": no frame number"},
        {header + "9 frame\n8 frame\n",
         "line " + std::to_string(bodyLine + 1) + ": frame 8 comes after a later one"},
        {header + "\n9 frame\n", "line " + std::to_string(bodyLine) + ": empty"},
        // Never written, so damage: numbers that are not numbers, and bytes that are not text.
        {"lanewatch-journal 1\nclock inf 2 3 1 0\n", "line 2: 'clock' does not read"},
        {header + "5 down nan 300\n6 frame\n", "line " + std::to_string(bodyLine) + ": 'down' does not read"},
        {header + "5 wheel -inf\n6 frame\n", "line " + std::to_string(bodyLine) + ": 'wheel' does not read"},
        {"lanewatch-journal 1\ngame 1.0.0\r\r\n", "line 2: a control character"},
        {header + "5 key 41\t\n6 frame\n", "line " + std::to_string(bodyLine) + ": a control character"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(lw::ParseJournal(c.text, error)) << c.text;
        // The whole message is compared, not a part of it, so a changed wording or line number in
        // the parser has to be changed here as well.
        EXPECT_EQ(error, c.error) << c.text;
    }
}

}  // namespace
