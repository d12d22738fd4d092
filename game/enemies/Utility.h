#pragma once
// Small rules several battle classes share: the weighted pick of hit types and attack animations,
// and the minutes:seconds form of the stage timer.

#include <span>
#include <string>

namespace lw {

class Utility {
public:
    /// A random index over integer weights, drawn from the game's one generator: index i with
    /// chance weights[i] / sum. A zero weight is never drawn unless it is the last one and the
    /// draw lands exactly on the sum. Empty weights give -1.
    static int Choose(std::span<const int> weights);
    /// "mm:ss" of the minutes and seconds of a span of `seconds` (hours are not shown).
    static std::string FormatTimeMinutes(double seconds);
};

}  // namespace lw
