/*
 * Draws random numbers from one process-wide 128-bit state. Next advances that state by one step,
 * and Value and both Range overloads draw through it, so an extra draw anywhere shifts what later
 * callers get. Seeding, GetState and SetState read or replace the same state.
 */
#include "engine/core/Random.h"

namespace lw {
namespace {
// xoshiro128** seeded through splitmix64: small, fast and the same everywhere.
struct State {
    std::uint32_t s[4];
};

std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::uint32_t rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

State fromSeed(std::uint64_t seed) {
    State st{};
    std::uint64_t x = seed;
    const std::uint64_t a = splitmix(x);
    const std::uint64_t b = splitmix(x);
    st.s[0] = static_cast<std::uint32_t>(a);
    st.s[1] = static_cast<std::uint32_t>(a >> 32);
    st.s[2] = static_cast<std::uint32_t>(b);
    st.s[3] = static_cast<std::uint32_t>(b >> 32);
    // The state is updated with xors, shifts and rotations alone, so an all-zero state would stay
    // zero and yield 0 forever.
    if ((st.s[0] | st.s[1] | st.s[2] | st.s[3]) == 0) st.s[0] = 1;
    return st;
}

State& state() {
    static State st = fromSeed(0x1A2E7A7C4ULL);
    return st;
}
}  // namespace

void Random::InitState(std::uint64_t seed) { state() = fromSeed(seed); }

std::array<std::uint32_t, 4> Random::GetState() {
    const State& st = state();
    return {st.s[0], st.s[1], st.s[2], st.s[3]};
}

void Random::SetState(const std::array<std::uint32_t, 4>& s) {
    if ((s[0] | s[1] | s[2] | s[3]) == 0) {
        state() = fromSeed(0);
        return;
    }
    state() = State{{s[0], s[1], s[2], s[3]}};
}

std::uint32_t Random::Next() {
    State& st = state();
    const std::uint32_t result = rotl(st.s[1] * 5, 7) * 9;
    const std::uint32_t t = st.s[1] << 9;
    st.s[2] ^= st.s[0];
    st.s[3] ^= st.s[1];
    st.s[1] ^= st.s[2];
    st.s[0] ^= st.s[3];
    st.s[2] ^= t;
    st.s[3] = rotl(st.s[3], 11);
    return result;
}

float Random::Value() {
    // 24 random bits over 2^24 - 1 steps, so both 0 and 1 can come out.
    return static_cast<float>(Next() >> 8) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

int Random::Range(int min, int max) {
    // No draw is taken here, so an empty range leaves the sequence where it was.
    if (max <= min) return min;
    // Widened before subtracting, as max - min can exceed an int when the bounds have opposite
    // signs.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Lemire's multiply-shift; the tiny bias over a 32-bit draw does not matter for a game.
    const std::uint64_t r = (static_cast<std::uint64_t>(Next()) * span) >> 32;
    // For min -2 and max 3 the span is 5: a draw of 0x80000000 scales to 2 and gives 0, while the
    // highest draw scales to 4 and gives 2, so max never comes out.
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(r));
}

}  // namespace lw
