#pragma once
// 64-bit FNV-1a: a small hash that gives the same value for the same bytes on every platform
// (battle checksums, the database's version in a journal).

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace lw {

class Fnv1a {
public:
    void Bytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) mHash = (mHash ^ p[i]) * 0x100000001B3ULL;
    }
    /// Large data eight bytes a step (the rest byte by byte): the same spread, a fraction of the
    /// time, but another value than Bytes gives for the same data.
    void Words(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        std::size_t i = 0;
        for (; i + 8 <= size; i += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, p + i, 8);
            mHash = (mHash ^ word) * 0x100000001B3ULL;
            mHash ^= mHash >> 29;
        }
        Bytes(p + i, size - i);
    }
    /// The value's bytes as they lie in memory (plain numbers only).
    template <typename T>
    void Value(T v) {
        Bytes(&v, sizeof v);
    }
    /// A text and its end, so "ab","c" and "a","bc" differ.
    void Text(std::string_view s) {
        Bytes(s.data(), s.size());
        Value<std::uint8_t>(0);
    }
    std::uint64_t hash() const { return mHash; }
    /// The hash as 16 lower-case hex digits.
    std::string hex() const {
        static constexpr char kDigits[] = "0123456789abcdef";
        std::string text(16, '0');
        for (int i = 0; i < 16; ++i) text[static_cast<std::size_t>(i)] = kDigits[(mHash >> (60 - 4 * i)) & 0xF];
        return text;
    }

private:
    std::uint64_t mHash = 0xCBF29CE484222325ULL;
};

}  // namespace lw
