#pragma once
// What a hero or the tower tells the level-up panel about itself ("UpdateUI").

namespace lw {

struct HeroStatus {
    int nextCostPower = 0;
    int mCurrentLevel = 1;
    float mCurrentHp = 0;
    float hp = 0;
};

}  // namespace lw
