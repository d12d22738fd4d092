/*
 * Turns random draws into weighted indices and seconds into clock text; the two helpers share no
 * state.
 */
#include "game/enemies/Utility.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Random.h"

namespace lw {

int Utility::Choose(std::span<const int> weights) {
    float sum = 0;
    for (const int w : weights) sum += static_cast<float>(w);
    // With weights {1, 3} and a draw of 2.5, index 0 takes off 1 and the remaining 1.5 is below 3,
    // so the result is 1.
    float r = Random::Value() * sum;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (r < static_cast<float>(weights[i])) return static_cast<int>(i);
        r -= static_cast<float>(weights[i]);
    }
    return static_cast<int>(weights.size()) - 1;
}

std::string Utility::FormatTimeMinutes(double seconds) {
    // A time span keeps whole milliseconds; its minutes and seconds components are then truncated.
    const long long ms = std::llround(seconds * 1000.0);
    // 3725 seconds are 62 minutes and 5 seconds, which wrap to "02:05".
    const long long minutes = (ms / 60000) % 60;
    const long long secs = (ms / 1000) % 60;
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld", minutes, secs);
    return text;
}

}  // namespace lw
