#pragma once
// Pictures painted ahead of their first draw. Painting a dialog's frame or a screen's art by code
// takes tens of milliseconds; done at the first showing, it is a hitch the player feels. A window
// gives the warm-up the time its frames leave over, and it paints the queued names band by band
// in that time, so each frame stays short and the screen finds its pictures ready.

#include <chrono>
#include <deque>
#include <string>
#include <vector>

namespace lw {

class SpriteWarmup {
public:
    using Clock = std::chrono::steady_clock;

    static SpriteWarmup& Instance();

    /// Appends names to paint, in the order given; names already queued or drawn cost nothing.
    void Queue(const std::vector<std::string>& names);
    /// Paints bands of the queued pictures while `deadline` is ahead; false when nothing is left.
    bool Step(Clock::time_point deadline);
    bool Done() const { return mQueue.empty(); }
    /// Forgets the queue (tests).
    void Clear() { mQueue.clear(); }

private:
    std::deque<std::string> mQueue;
};

}  // namespace lw
