#pragma once
// SipHash-2-4 (Aumasson and Bernstein): a keyed 64-bit hash. The preferences store keeps one beside
// every value so that a value edited by hand in the file is noticed; whoever edits must also know the
// per-install key.

#include <array>
#include <cstdint>
#include <span>

namespace lw {

class SipHash {
public:
    using Key = std::array<std::uint8_t, 16>;

    /// The SipHash-2-4 value of `data` under `key` (the reference algorithm's little-endian output).
    static std::uint64_t Hash(const Key& key, std::span<const std::uint8_t> data);
};

}  // namespace lw
