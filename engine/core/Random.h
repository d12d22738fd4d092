#pragma once
// The one seeded generator of the game. Same seed and same calls give the same numbers on
// every platform (no std distributions, whose results differ between libraries).

#include <array>
#include <cstdint>

namespace lw {

class Random {
public:
    /// Restarts the sequence from a seed.
    static void InitState(std::uint64_t seed);
    /// A float in [min, max], both ends included.
    static float Range(float min, float max);
    /// An int in [min, max): the upper bound is excluded; returns min when max <= min.
    static int Range(int min, int max);
    /// A float in [0, 1], both ends included.
    static float Value();
    /// The raw next 32 bits.
    static std::uint32_t Next();

    /// The generator's whole state, so a recorded battle can start again exactly where it did.
    static std::array<std::uint32_t, 4> GetState();
    /// Continues from a state GetState gave (an all-zero state is taken as the seed 0's).
    static void SetState(const std::array<std::uint32_t, 4>& s);
};

}  // namespace lw
