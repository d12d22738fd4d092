#pragma once
// The thrift talent (bonus column 9 of a hero's talents): placing and levelling the hero cost
// `percent` % less power, the saving rounded up to a whole number. Worked out in whole numbers, so
// 15 % of 100 saves exactly 15 (single-precision arithmetic makes it 16).

#include <cstdint>

namespace lw {

class TalentDiscount {
public:
    /// ceil(percent / 100 * cost), exactly.
    static int Reduction(int percent, int cost) {
        const std::int64_t share = static_cast<std::int64_t>(percent) * cost;
        return static_cast<int>(share >= 0 ? (share + 99) / 100 : -(-share / 100));
    }
};

}  // namespace lw
