/*
 * Spends saved gold and talent points through a Spending store and picks the heroes for the next
 * battle. Ownership is read back from GameStatic after each hero sale, so a store must record the
 * sale there or the first loop would never end.
 */
#include "game/autoplay/Shopper.h"

#include <optional>

#include "game/state/GameStatic.h"

namespace lw {
namespace {

constexpr int kHeroes = static_cast<int>(GameStatic::mHeroesUnlock.size());

std::optional<int> NextHero() {
    for (int hero = 0; hero < kHeroes; ++hero)
        if (!GameStatic::mHeroesUnlock[static_cast<std::size_t>(hero)]) return hero;
    return std::nullopt;
}

}  // namespace

void Shopper::Spend(Spending& store) {
    while (const std::optional<int> hero = NextHero())
        if (!store.BuyHero(*hero)) break;

    const std::vector<int> picked = PickHeroes();
    for (;;) {
        int cheapest = -1;
        int cheapestCost = 0;
        for (const int hero : picked) {
            const std::optional<int> cost = store.NextTalentCost(hero);
            if (cost && (cheapest < 0 || *cost < cheapestCost)) cheapest = hero, cheapestCost = *cost;
        }
        // Once the cheapest talent cannot be paid for, no dearer one can, so the first refusal
        // ends the loop.
        if (cheapest < 0 || !store.BuyNextTalent(cheapest)) break;
    }

    const std::optional<int> saving = NextHero();
    const int keep = saving ? store.HeroPrice(*saving) : 0;
    for (bool bought = true; bought;) {
        bought = false;
        for (int kind = 1; kind <= 3; ++kind) {
            if (GameStatic::mSkillOnMap[static_cast<std::size_t>(kind - 1)] >= kChargesKept) continue;
            // With keep at 500 and 750 gold, kinds 1 and 2 bring it to 550; a third charge would
            // leave 450, so spending stops.
            if (GameStatic::TotalGold() - StoreRules::kMapSkillPrice < keep) return;
            bought = store.BuyMapSkill(kind) || bought;
        }
    }
}

std::vector<int> Shopper::PickHeroes() {
    std::vector<int> picked;
    // Highest index first: with heroes 0 to 7 owned it picks 7 down to 2.
    for (int hero = kHeroes - 1; hero >= 0 && static_cast<int>(picked.size()) < kPicks; --hero)
        if (GameStatic::mHeroesUnlock[static_cast<std::size_t>(hero)]) picked.push_back(hero);
    return picked;
}

}  // namespace lw
