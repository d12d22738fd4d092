#include "game/autoplay/Spending.h"

#include <cstddef>

#include "game/data/NumberText.h"
#include "game/meta/DialogHero.h"
#include "game/meta/DialogShop.h"
#include "game/meta/DialogSkills.h"
#include "game/state/GameStatic.h"

namespace lw {
namespace {

bool IsHero(int hero) { return hero >= 0 && hero < static_cast<int>(GameStatic::mHeroesUnlock.size()); }

}  // namespace

StoreRules::StoreRules(std::vector<heroDetail> heroes, std::vector<talentDetail> talents)
    : mHeroes(std::move(heroes)), mTalents(std::move(talents)) {}

int StoreRules::HeroPrice(int hero) const { return DialogHero::PriceOf(hero, mHeroes); }

bool StoreRules::BuyHero(int hero) { return DialogHero::Buy(hero, mHeroes); }

std::optional<int> StoreRules::NextSlot(int hero) {
    if (!IsHero(hero)) return std::nullopt;
    // The skill dialog's buy button sells nothing once the last slot is bought.
    if (DialogSkills::LastBoughtSlot(hero) == DialogSkills::kLastSlot) return std::nullopt;
    return DialogSkills::NextSlotOf(hero);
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
    const std::optional<int> value = NumberText::ToInt(talent.values);
    if (!value) return false;
    GameStatic::SetTotalTalent(GameStatic::TotalTalent() - *cost);
    GameStatic::mSkillUnlock[static_cast<std::size_t>(hero)][static_cast<std::size_t>(*slot)] = 1;
    DialogSkills::AddTalentBonus(hero, talent.type, *value);
    return true;
}

bool StoreRules::BuyMapSkill(int kind) { return DialogShop::Buy(kind); }

}  // namespace lw
