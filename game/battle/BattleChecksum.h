#pragma once
// One number for the state a battle is in: every unit on the field (its object's name, position
// and HP), the power, the round and spawns carried out, the stage timer, the Goddess's HP and
// ultimate, the game state, the clock and the random generator. Two runs that end with the same
// checksum ended in the same battle; a journal's replay is held to it.

#include <cstdint>
#include <string>

namespace lw {

class BattleChecksum {
public:
    /// The checksum of the battle now (of the clock and power alone outside a battle).
    static std::uint64_t Compute();
    /// Compute() as 16 hex digits, as the event log writes it.
    static std::string Hex();
};

}  // namespace lw
