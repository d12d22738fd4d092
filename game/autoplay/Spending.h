#pragma once
// Where the autoplayer's gold and talent go between stages, behind one small interface: buying a
// hero in the gallery, the next talent of a hero in the skill dialog, a map-skill charge in the
// shop. StoreRules does it by the rules of those screens on the saved progress of GameStatic.

#include <optional>
#include <vector>

#include "game/data/Records.h"

namespace lw {

class Spending {
public:
    virtual ~Spending() = default;
    /// Gold price of hero `hero` (0 to 11) in the gallery.
    virtual int HeroPrice(int hero) const = 0;
    /// Buys the hero when the gold pays for it; whether it did.
    virtual bool BuyHero(int hero) = 0;
    /// Talent price of the hero's next talent; none once all sixty are bought.
    virtual std::optional<int> NextTalentCost(int hero) const = 0;
    /// Buys the hero's next talent when the talent points pay for it; whether it did.
    virtual bool BuyNextTalent(int hero) = 0;
    /// Buys one charge of map skill `kind` (1 to 3) when the gold pays for it; whether it did.
    virtual bool BuyMapSkill(int kind) = 0;
};

class StoreRules : public Spending {
public:
    /// `heroes` are the gallery's rows in hero-index order, `talents` the talent table in slot order.
    StoreRules(std::vector<heroDetail> heroes, std::vector<talentDetail> talents);

    int HeroPrice(int hero) const override;
    bool BuyHero(int hero) override;
    std::optional<int> NextTalentCost(int hero) const override;
    bool BuyNextTalent(int hero) override;
    bool BuyMapSkill(int kind) override;

    /// A map-skill charge in the shop.
    static constexpr int kMapSkillPrice = 100;

private:
    /// The slot the skill dialog sells next: one after the highest bought.
    static std::optional<int> NextSlot(int hero);

    std::vector<heroDetail> mHeroes;
    std::vector<talentDetail> mTalents;
};

}  // namespace lw
