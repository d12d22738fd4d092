#pragma once
// How the autoplayer spends between stages and whom it takes into the next one. The order is a
// simple player's: the next hero of the gallery whenever the gold pays for it (the gallery's
// heroes grow stronger and dearer with their index); then talents of the heroes it takes, the
// cheapest next talent first; then map-skill charges, each kind kept at three, from the gold
// the next hero does not need.

#include <vector>

#include "game/autoplay/Spending.h"

namespace lw {

class Shopper {
public:
    static constexpr int kPicks = 6;
    static constexpr int kChargesKept = 3;

    /// Spends the gold and talent of GameStatic through `store`.
    static void Spend(Spending& store);
    /// The owned heroes it takes into a battle, at most six, the dearest first.
    static std::vector<int> PickHeroes();
};

}  // namespace lw
