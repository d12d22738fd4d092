/*
 * Reads a battle's journal from text into a Journal, and formats the header and input lines of
 * one. ParseJournal cuts the bytes into whole lines, checks each and hands its words to a Reader,
 * which fills the Journal through a reference: Header takes the lines up to "begin", which sets
 * inBody, and Body those after it. The first line that fails ends the parse, with the reason left
 * in the caller's error string. Both directions share the table of input names, so a name written
 * is a name that reads back.
 */
#include "app/Journal.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace lw {
namespace {

// Numbers are written in the shortest form that reads back to the same value, so a replay starts
// from bit-identical positions and clocks.
template <typename T>
void Put(std::string& out, T value) {
    // Room enough for a 64-bit integer or the shortest form of a double, so the result's error
    // code is not looked at.
    char buffer[40];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

// The words are views into the line and live only as long as the journal's bytes, so Reader copies
// the text it keeps. A run of spaces separates like a single one, and a line of nothing but spaces
// gives no words.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && line[at] == ' ') ++at;
        const std::size_t start = at;
        while (at < line.size() && line[at] != ' ') ++at;
        if (at > start) words.push_back(line.substr(start, at - start));
    }
    return words;
}

// The writer never writes "nan" or "inf": a clock or a pointer position that is not a number is
// damage, not a battle to play.
template <typename T>
bool Read(std::string_view word, T& value, int base = 10) {
    const char* end = word.data() + word.size();
    std::from_chars_result r;
    if constexpr (std::is_floating_point_v<T>) r = std::from_chars(word.data(), end, value);
    else r = std::from_chars(word.data(), end, value, base);
    // The number must fill the whole word: "12x" stops at the x and is refused. So is a value too
    // large for its type, such as the nine hex digits 123456789 for a 32-bit generator word.
    if (r.ec != std::errc() || r.ptr != end) return false;
    if constexpr (std::is_floating_point_v<T>) return std::isfinite(value);
    return true;
}

// The writer writes printable text only; a control character (a stray carriage return among them,
// which a rewrite would drop) is damage.
bool Printable(std::string_view line) {
    // The cast lets bytes from 0x80 up pass, as in UTF-8 text; where char is signed they would
    // otherwise be negative and count as control characters.
    for (const char c : line)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    return true;
}

struct InputName {
    std::string_view name;
    InputEvent::Kind kind;
};
constexpr InputName kInputNames[] = {{"down", InputEvent::Kind::PointerDown},
                                     {"move", InputEvent::Kind::PointerMove},
                                     {"up", InputEvent::Kind::PointerUp},
                                     {"key", InputEvent::Kind::Key},
                                     {"wheel", InputEvent::Kind::Wheel}};

// Empty for a kind that is not in the table, which is how Journaled tells the events to leave out.
std::string_view NameOf(InputEvent::Kind kind) {
    for (const InputName& n : kInputNames)
        if (n.kind == kind) return n.name;
    return {};
}

class Reader {
public:
    Reader(Journal& journal, std::string& error) : j(journal), error(error) {}

    // Reads one header line, told by its first word, which is there because ParseJournal refuses
    // blank lines. An unknown word or a wrong number of arguments leaves `ok` false and fails the
    // line. Values go straight into the header, even from a line that then fails; that does no
    // harm as the whole journal is dropped with it.
    bool Header(const std::vector<std::string_view>& w, int lineNo) {
        JournalHeader& h = j.header;
        const std::string_view what = w[0];
        bool ok = false;
        if (what == "game" && w.size() == 2) {
            h.game = std::string(w[1]);
            ok = true;
        } else if (what == "database" && w.size() == 2) {
            h.database = std::string(w[1]);
            ok = true;
        } else if (what == "seed" && w.size() == 2) {
            unsigned long long seed = 0;
            ok = w[1] == "none" || Read(w[1], seed);
            if (ok && w[1] != "none") h.seed = seed;
        } else if (what == "battle" && w.size() == 3) {
            ok = Read(w[1], h.land) && Read(w[2], h.stage) && h.land >= 1 && h.land <= 5 && h.stage >= 1 &&
                 h.stage <= 10;
        } else if (what == "rng" && w.size() == 5) {
            ok = true;
            for (std::size_t i = 0; i < 4; ++i) ok = ok && Read(w[i + 1], h.rng[i], 16);
        } else if (what == "clock" && w.size() == 6) {
            Engine::ClockState& c = h.clock;
            ok = Read(w[1], c.time) && Read(w[2], c.unscaledTime) && Read(w[3], c.frame) && Read(w[4], c.timeScale) &&
                 Read(w[5], c.fixedAccumulator);
        } else if (what == "progress" && w.size() >= 2) {
            // A name without numbers is valid and stands for an empty field. A repeated name
            // starts over instead of adding to the earlier values.
            std::vector<int>& values = h.progress[std::string(w[1])];
            values.clear();
            ok = true;
            for (std::size_t i = 2; i < w.size() && ok; ++i) ok = Read(w[i], values.emplace_back());
        } else if (what == "begin" && w.size() == 1) {
            inBody = true;
            // The land starts at 0 and a battle line that reads sets at least 1, so a land above 0
            // means that line was there.
            ok = !h.game.empty() && !h.database.empty() && h.land > 0;
            if (!ok) return Fail(lineNo, "the header lacks its game, database or battle line");
        }
        return ok || Fail(lineNo, "'" + std::string(what) + "' does not read");
    }

    // Reads one line after "begin": a frame number, what happened and its arguments. Frames may
    // repeat but not fall: after 42, another 42 or a 43 reads and a 41 is refused.
    bool Body(const std::vector<std::string_view>& w, int lineNo) {
        std::int64_t frame = 0;
        if (w.size() < 2 || !Read(w[0], frame) || frame < 0) return Fail(lineNo, "no frame number");
        if (frame < j.lastFrame) return Fail(lineNo, "frame " + std::string(w[0]) + " comes after a later one");
        const std::string_view what = w[1];
        bool ok = false;
        if (what == "frame" || what == "stop") {
            ok = w.size() == 2;
            if (what == "stop") j.stopped = true;
        } else if (what == "round") {
            // The round's number has to read but is not kept; the line counts for its frame.
            int index = 0;
            ok = w.size() == 3 && Read(w[2], index);
        } else if (what == "end") {
            ok = w.size() == 3 && (w[2] == "win" || w[2] == "lose");
            // The first result stands; a later "end" line must still read but changes nothing.
            if (ok && !j.result) j.result = std::string(w[2]);
        } else {
            ok = Input(w, frame);
        }
        if (!ok) return Fail(lineNo, "'" + std::string(what) + "' does not read");
        j.lastFrame = frame;
        return true;
    }

    bool inBody = false;

private:
    // Builds the event on the side and appends it only once all its arguments have read, so the
    // inputs stay in the order of their lines.
    bool Input(const std::vector<std::string_view>& w, std::int64_t frame) {
        JournalInput input;
        input.frame = frame;
        InputEvent& e = input.event;
        bool known = false;
        for (const InputName& n : kInputNames)
            if (n.name == w[1]) {
                e.kind = n.kind;
                known = true;
            }
        if (!known) return false;
        switch (e.kind) {
            case InputEvent::Kind::Key: {
                int key = 0;
                // Scancode 0 is SDL's "unknown" and SDL_NUM_SCANCODES is one past the last, so
                // neither is a key that can be replayed.
                if (w.size() != 3 || !Read(w[2], key) || key <= 0 || key >= SDL_NUM_SCANCODES) return false;
                e.key = static_cast<SDL_Scancode>(key);
                break;
            }
            case InputEvent::Kind::Wheel:
                if (w.size() != 3 || !Read(w[2], e.wheel)) return false;
                break;
            // The pointer kinds: the lookup above has let through only kinds from the table, and
            // key and wheel have their own cases.
            default:
                // A finger names itself after the position ("f" and its id); the mouse does not.
                if (w.size() != 4 && w.size() != 5) return false;
                if (!Read(w[2], e.screen.x) || !Read(w[3], e.screen.y)) return false;
                if (w.size() == 5) {
                    // Needs the "f" and at least one more character: "f3" is finger 3, a lone "f"
                    // is refused.
                    if (w[4].size() < 2 || w[4][0] != 'f' || !Read(w[4].substr(1), e.finger)) return false;
                    e.mouse = false;
                }
                break;
        }
        j.inputs.push_back(input);
        return true;
    }

    // Returns false so that a caller can record the reason and give up in one statement.
    bool Fail(int lineNo, const std::string& why) {
        error = "line " + std::to_string(lineNo) + ": " + why;
        return false;
    }

    Journal& j;
    std::string& error;
};

}  // namespace

bool Journaled(const InputEvent& event) { return !NameOf(event.kind).empty(); }

std::optional<Journal> ParseJournal(std::string_view bytes, std::string& error) {
    Journal journal;
    Reader reader(journal, error);
    int lineNo = 0;
    std::size_t at = 0;
    for (;;) {
        const std::size_t newline = bytes.find('\n', at);
        // With "43 up 6" and no newline at the end, the loop stops before that piece, and
        // wholeBytes stays just past the newline before it.
        if (newline == std::string_view::npos) break;  // nothing left, or a torn last line
        std::string_view line = bytes.substr(at, newline - at);
        // Takes off a single carriage return, so lines ending in CR LF read as well; one anywhere
        // else is left for Printable to refuse. wholeBytes still counts it, being measured on the
        // bytes as they came.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        ++lineNo;
        const std::vector<std::string_view> words = Words(line);
        if (lineNo == 1) {
            if (line != kJournalMagic) {
                error = "not a Lanewatch journal";
                return std::nullopt;
            }
        } else if (words.empty()) {
            error = "line " + std::to_string(lineNo) + ": empty";
            return std::nullopt;
        } else if (!Printable(line)) {
            error = "line " + std::to_string(lineNo) + ": a control character";
            return std::nullopt;
        } else if (!(reader.inBody ? reader.Body(words, lineNo) : reader.Header(words, lineNo))) {
            return std::nullopt;
        }
        at = newline + 1;
        journal.wholeBytes = at;
    }
    // No whole line at all: the bytes are empty or hold no newline.
    if (lineNo == 0) {
        error = "not a Lanewatch journal";
        return std::nullopt;
    }
    // Lines that read are not enough: a run killed while its header was being written leaves no
    // battle to start from.
    if (!reader.inBody) {
        error = "the header ends before its \"begin\" line";
        return std::nullopt;
    }
    return journal;
}

// Each line has to read back through Reader::Header, which splits on spaces. So the game, the
// database and the names of the progress fields must not be empty or contain a space.
std::string FormatJournalHeader(const JournalHeader& h) {
    std::string out(kJournalMagic);
    out += "\ngame " + h.game + "\ndatabase " + h.database + "\nseed ";
    if (h.seed) Put(out, *h.seed);
    else out += "none";
    out += "\nbattle ";
    Put(out, h.land);
    out += ' ';
    Put(out, h.stage);
    out += "\nrng";
    for (const std::uint32_t s : h.rng) {
        // Hex without prefix or leading zeros, so 255 becomes "ff"; 32 bits take at most 8 digits.
        // Header reads these words in base 16 to match.
        char buffer[16];
        const auto r = std::to_chars(buffer, buffer + sizeof buffer, s, 16);
        out += ' ';
        out.append(buffer, r.ptr);
    }
    out += "\nclock ";
    Put(out, h.clock.time);
    out += ' ';
    Put(out, h.clock.unscaledTime);
    out += ' ';
    Put(out, h.clock.frame);
    out += ' ';
    Put(out, h.clock.timeScale);
    out += ' ';
    Put(out, h.clock.fixedAccumulator);
    out += '\n';
    for (const auto& [name, values] : h.progress) {
        out += "progress " + name;
        for (const int v : values) {
            out += ' ';
            Put(out, v);
        }
        out += '\n';
    }
    out += "begin\n";
    return out;
}

// The event must be one that Journaled accepts: another kind has no name to write, and
// ParseJournal would refuse the line.
std::string FormatJournalInput(std::int64_t frame, const InputEvent& e) {
    std::string out;
    Put(out, frame);
    out += ' ';
    out += NameOf(e.kind);
    out += ' ';
    switch (e.kind) {
        case InputEvent::Kind::Key: Put(out, static_cast<int>(e.key)); break;
        case InputEvent::Kind::Wheel: Put(out, e.wheel); break;
        default:
            Put(out, e.screen.x);
            out += ' ';
            Put(out, e.screen.y);
            if (!e.mouse) {
                out += " f";
                Put(out, e.finger);
            }
            break;
    }
    out += '\n';
    return out;
}

}  // namespace lw
