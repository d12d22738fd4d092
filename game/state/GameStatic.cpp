/*
 * Defines the storage behind GameStatic's public names and the writes that announce themselves.
 * The currency setters store first and raise afterwards, so handlers read the new value. The Add
 * functions go through those setters.
 */
#include "game/state/GameStatic.h"

#include <algorithm>
#include <limits>

#include "game/state/GameEventManager.h"

namespace lw {

GameStatic::Fields GameStatic::sFields;

// Built once at start-up: land 2, stage 3 gives 1000 + 20 + 2, "1022".
const std::array<std::array<std::string, 10>, 5> GameStatic::mMapsId = [] {
    std::array<std::array<std::string, 10>, 5> ids;
    for (int land = 1; land <= 5; ++land)
        for (int stage = 1; stage <= 10; ++stage)
            ids[land - 1][stage - 1] = std::to_string(1000 + 10 * land + stage - 1);
    return ids;
}();

const std::array<std::string, 12> GameStatic::mHeroesId{"1031", "1021", "1041", "1051", "1061", "1071",
                                                        "1081", "1091", "1121", "1131", "1141", "1161"};

void GameStatic::SetGamePower(int value) {
    mGamePower = value;
    GameEventManager::FireOnPowerChanged();
}

void GameStatic::SetTotalGold(int value) {
    mTotalGold = value;
    GameEventManager::FireOnGoldChanged();
}

void GameStatic::SetTotalTalent(int value) {
    mTotalTalent = value;
    GameEventManager::FireOnTalentChanged();
}

namespace {
int Saturated(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}
}  // namespace

// The sum is made in 64 bits, since in int it could overflow before being clamped: 2147483647 +
// 500 becomes 2147483647.
void GameStatic::AddTotalGold(std::int64_t amount) { SetTotalGold(Saturated(std::int64_t{mTotalGold} + amount)); }

void GameStatic::AddTotalTalent(std::int64_t amount) {
    SetTotalTalent(Saturated(std::int64_t{mTotalTalent} + amount));
}

// Assigns into the same object, so the public references stay bound to it.
void GameStatic::ResetToInitial() { sFields = Fields{}; }

}  // namespace lw
