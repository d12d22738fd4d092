#pragma once
// What a frame spent its real time on, in a few named parts (update, scene building, drawing,
// painting, text, uploads, presenting), with short notes of what happened in it (a picture
// painted on demand). Off unless a run asks for frame figures; then a slow frame can name its
// own cause. Parts are exclusive: a part timed inside another is not counted in the outer one.

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace lw {

class FrameProfile {
public:
    struct Part {
        const char* name;  ///< a string literal
        double ms;
    };
    struct Frame {
        std::vector<Part> parts;
        std::string notes;
    };

    /// Turns timing on or off for the whole process (real time; off by default).
    static void SetEnabled(bool on);
    static bool Enabled();
    /// A short note for the frame, kept when there is room (a few hundred characters a frame).
    static void Note(std::string_view note);
    /// The frame's parts and notes so far; the next frame starts empty.
    static Frame Take();

    /// Times its own life into `part` of the frame, less the scopes opened inside it.
    class Scope {
    public:
        explicit Scope(const char* part);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        using Clock = std::chrono::steady_clock;
        const char* mPart;
        Clock::time_point mBegun;
        double mInnerMs = 0;
        Scope* mOuter = nullptr;
    };
};

}  // namespace lw
