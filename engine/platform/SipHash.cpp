/*
 * Computes a keyed 64-bit hash: two key halves seed four words of state, the data is absorbed in
 * eight-byte blocks, and the state is folded into one word after the closing rounds.
 */
#include "engine/platform/SipHash.h"

#include <bit>

namespace lw {
namespace {

std::uint64_t ReadLittle64(const std::uint8_t* p) {
    std::uint64_t v = 0;
    // Reading from p[7] down leaves p[0] in the low byte, whatever the host's byte order or the
    // alignment of p.
    for (int i = 7; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

struct State {
    std::uint64_t v0, v1, v2, v3;

    void Round() {
        v0 += v1;
        v1 = std::rotl(v1, 13);
        v1 ^= v0;
        v0 = std::rotl(v0, 32);
        v2 += v3;
        v3 = std::rotl(v3, 16);
        v3 ^= v2;
        v0 += v3;
        v3 = std::rotl(v3, 21);
        v3 ^= v0;
        v2 += v1;
        v1 = std::rotl(v1, 17);
        v1 ^= v2;
        v2 = std::rotl(v2, 32);
    }

    void Absorb(std::uint64_t m) {
        v3 ^= m;
        Round();
        Round();
        v0 ^= m;
    }
};

}  // namespace

std::uint64_t SipHash::Hash(const Key& key, std::span<const std::uint8_t> data) {
    const std::uint64_t k0 = ReadLittle64(key.data());
    const std::uint64_t k1 = ReadLittle64(key.data() + 8);
    State s{k0 ^ 0x736f6d6570736575ULL, k1 ^ 0x646f72616e646f6dULL, k0 ^ 0x6c7967656e657261ULL,
            k1 ^ 0x7465646279746573ULL};

    const std::size_t whole = data.size() - data.size() % 8;
    for (std::size_t i = 0; i < whole; i += 8) s.Absorb(ReadLittle64(data.data() + i));

    // The last block carries the remaining bytes and the length's low byte in its top byte.
    std::uint64_t last = static_cast<std::uint64_t>(data.size() & 0xff) << 56;
    // With 11 bytes, whole is 8 and bytes 8 to 10 land at shifts 0, 8 and 16. At most seven bytes
    // remain, so they cannot reach the length byte.
    for (std::size_t i = whole; i < data.size(); ++i) last |= static_cast<std::uint64_t>(data[i]) << (8 * (i - whole));
    s.Absorb(last);

    s.v2 ^= 0xff;
    for (int i = 0; i < 4; ++i) s.Round();
    return s.v0 ^ s.v1 ^ s.v2 ^ s.v3;
}

}  // namespace lw
