#pragma once
// Pictures painted ahead of their first draw. Painting a dialog's frame or a screen's art by code
// takes tens of milliseconds; done at the first showing, it is a hitch the player feels. A window
// gives the warm-up the time its frames leave over, and it paints the queued names band by band
// in that time, then uploads each finished picture, so each frame stays short and the screen finds
// its pictures ready. Bands are sized by what each picture's painter has been seen to cost, so
// that a slow painter (a cloud of many shapes) does not run a frame over its deadline.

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
    /// Puts names before everything queued, in the order given: what the screen just opened will
    /// show next.
    void QueueFirst(const std::vector<std::string>& names);
    /// Paints bands of the queued pictures while `deadline` is ahead (real time), and uploads the
    /// finished ones to the open window; false when nothing is left.
    bool Step(Clock::time_point deadline);
    bool Done() const { return mQueue.empty(); }
    /// Forgets the queue (tests).
    void Clear();

private:
    std::deque<std::string> mQueue;
    // What the front picture's painter costs, in nanoseconds a pixel (0 before its first band).
    double mPaintNs = 0;
    int mBand = 0;  // the pixels of the front picture's last band
    // What an upload costs, in nanoseconds a pixel, as last seen.
    double mUploadNs = 4;
};

}  // namespace lw
