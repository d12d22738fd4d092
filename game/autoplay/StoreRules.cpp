/*
 * Sells heroes, talents and map-skill charges against the gold and talent points in GameStatic.
 * Hero and talent prices are text columns of the two tables, parsed on each request, while
 * ownership is kept in GameStatic's arrays. Each purchase makes its checks first and only then
 * deducts the price and records the sale, so a refused one changes nothing.
 */
#include "game/autoplay/Spending.h"

#include <cstddef>

#include "game/data/NumberText.h"
#include "game/state/GameStatic.h"

namespace lw {
namespace {

bool IsHero(int hero) { return hero >= 0 && hero < static_cast<int>(GameStatic::mHeroesUnlock.size()); }

}  // namespace

StoreRules::StoreRules(std::vector<heroDetail> heroes, std::vector<talentDetail> talents)
    : mHeroes(std::move(heroes)), mTalents(std::move(talents)) {}

int StoreRules::HeroPrice(int hero) const {
    if (!IsHero(hero) || hero >= static_cast<int>(mHeroes.size())) return 0;
    return NumberText::ToInt(mHeroes[static_cast<std::size_t>(hero)].cost).value_or(0);
}

bool StoreRules::BuyHero(int hero) {
    if (!IsHero(hero) || GameStatic::mHeroesUnlock[static_cast<std::size_t>(hero)]) return false;
    const int price = HeroPrice(hero);
    if (GameStatic::TotalGold() < price) return false;
    GameStatic::SetTotalGold(GameStatic::TotalGold() - price);
    GameStatic::mHeroesUnlock[static_cast<std::size_t>(hero)] = 1;
    return true;
}

// Counts from the highest bought slot, so gaps are not offered again: slots 0, 1 and 4 bought give
// 5, and none bought gives 0.
std::optional<int> StoreRules::NextSlot(int hero) {
    if (!IsHero(hero)) return std::nullopt;
    const auto& bought = GameStatic::mSkillUnlock[static_cast<std::size_t>(hero)];
    int last = -1;
    for (int slot = 0; slot < static_cast<int>(bought.size()); ++slot)
        if (bought[static_cast<std::size_t>(slot)]) last = slot;
    if (last + 1 >= static_cast<int>(bought.size())) return std::nullopt;
    return last + 1;
}

std::optional<int> StoreRules::NextTalentCost(int hero) const {
    const std::optional<int> slot = NextSlot(hero);
    if (!slot || *slot >= static_cast<int>(mTalents.size())) return std::nullopt;
    return NumberText::ToInt(mTalents[static_cast<std::size_t>(*slot)].cost);
}

bool StoreRules::BuyNextTalent(int hero) {
    const std::optional<int> slot = NextSlot(hero);
    const std::optional<int> cost = NextTalentCost(hero);
    if (!slot || !cost || GameStatic::TotalTalent() < *cost) return false;
    const talentDetail& talent = mTalents[static_cast<std::size_t>(*slot)];
    // Types 101 to 110 map to columns 0 to 9; an unreadable type becomes -101 and is refused
    // below, before any points are taken.
    const int column = NumberText::ToInt(talent.type).value_or(0) - 101;
    const std::optional<int> value = NumberText::ToInt(talent.values);
    if (column < 0 || column >= 10 || !value) return false;
    GameStatic::SetTotalTalent(GameStatic::TotalTalent() - *cost);
    GameStatic::mSkillUnlock[static_cast<std::size_t>(hero)][static_cast<std::size_t>(*slot)] = 1;
    // Added rather than assigned, so several talents of one type build on each other.
    GameStatic::mSkillDetail[static_cast<std::size_t>(hero)][static_cast<std::size_t>(column)] += *value;
    return true;
}

// Sets no upper limit on charges; Shopper stops at its own kChargesKept.
bool StoreRules::BuyMapSkill(int kind) {
    if (kind < 1 || kind > static_cast<int>(GameStatic::mSkillOnMap.size())) return false;
    if (GameStatic::TotalGold() < kMapSkillPrice) return false;
    GameStatic::SetTotalGold(GameStatic::TotalGold() - kMapSkillPrice);
    GameStatic::mSkillOnMap[static_cast<std::size_t>(kind - 1)] += 1;
    return true;
}

}  // namespace lw
