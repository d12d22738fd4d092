// How the autoplayer spends between stages: heroes first, then the cheapest next talent of the
// heroes it takes, then charges from the gold the next hero does not need; and whom it takes.
#include <gtest/gtest.h>

#include "game/autoplay/Shopper.h"
#include "game/state/GameStatic.h"

namespace lw {
namespace {

// Heroes cost 100 gold a step of index (hero 0 free); every talent slot costs 1 + slot / 5 and
// adds 2 % to attack.
StoreRules Store() {
    std::vector<heroDetail> heroes(12);
    for (std::size_t i = 0; i < heroes.size(); ++i) heroes[i].cost = std::to_string(100 * i);
    std::vector<talentDetail> talents(60);
    for (std::size_t i = 0; i < talents.size(); ++i) {
        talents[i].type = "101";
        talents[i].values = "2";
        talents[i].cost = std::to_string(1 + i / 5);
    }
    return StoreRules(heroes, talents);
}

class ShopperTest : public ::testing::Test {
protected:
    void SetUp() override { GameStatic::ResetToInitial(); }
    void TearDown() override { GameStatic::ResetToInitial(); }
};

TEST_F(ShopperTest, BuysHeroesInOrderWhileTheGoldLasts) {
    GameStatic::SetTotalGold(550);  // hero 1 (100) and 2 (200); hero 3 (300) is 50 short
    GameStatic::mSkillOnMap = {0, 0, 0};
    StoreRules store = Store();
    Shopper::Spend(store);
    EXPECT_EQ(GameStatic::mHeroesUnlock[1], 1);
    EXPECT_EQ(GameStatic::mHeroesUnlock[2], 1);
    EXPECT_EQ(GameStatic::mHeroesUnlock[3], 0);
    // The 250 left are kept for hero 3: no charge is bought from them.
    EXPECT_EQ(GameStatic::TotalGold(), 250);
    EXPECT_EQ(GameStatic::mSkillOnMap, (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(Shopper::PickHeroes(), (std::vector<int>{2, 1, 0}));
}

TEST_F(ShopperTest, ChargesComeFromTheGoldTheNextHeroDoesNotNeed) {
    GameStatic::mHeroesUnlock.fill(1);
    GameStatic::mHeroesUnlock[11] = 0;  // 1100 gold
    GameStatic::SetTotalGold(1350);
    GameStatic::mSkillOnMap = {3, 1, 0};
    StoreRules store = Store();
    Shopper::Spend(store);
    // Hero 11 bought first (1100), then two charges from the 250 left; none is kept past three.
    EXPECT_EQ(GameStatic::mHeroesUnlock[11], 1);
    EXPECT_EQ(GameStatic::mSkillOnMap, (std::array<int, 3>{3, 2, 1}));
    EXPECT_EQ(GameStatic::TotalGold(), 50);
    EXPECT_EQ(Shopper::PickHeroes(), (std::vector<int>{11, 10, 9, 8, 7, 6}));
}

TEST_F(ShopperTest, TalentsGoInOrderToTheHeroesTakenTheCheapestFirst) {
    GameStatic::mHeroesUnlock[1] = 1;
    for (std::size_t slot = 0; slot < 5; ++slot) GameStatic::mSkillUnlock[1][slot] = 1;  // next costs 2
    GameStatic::SetTotalTalent(8);
    StoreRules store = Store();
    Shopper::Spend(store);
    // Hero 0's five 1-point slots, then hero 1's 2-point slot 5; 1 point left, too few for the next.
    EXPECT_EQ(GameStatic::TotalTalent(), 1);
    for (std::size_t slot = 0; slot < 5; ++slot) EXPECT_EQ(GameStatic::mSkillUnlock[0][slot], 1);
    EXPECT_EQ(GameStatic::mSkillUnlock[0][5], 0);
    EXPECT_EQ(GameStatic::mSkillUnlock[1][5], 1);
    EXPECT_EQ(GameStatic::mSkillDetail[0][0], 10);
    EXPECT_EQ(GameStatic::mSkillDetail[1][0], 2);
}

TEST_F(ShopperTest, AFullTreeAndAnOwnedHeroAreNotBoughtAgain) {
    GameStatic::mSkillUnlock[0].fill(1);
    GameStatic::SetTotalTalent(100);
    GameStatic::SetTotalGold(0);
    StoreRules store = Store();
    EXPECT_FALSE(store.NextTalentCost(0));
    EXPECT_FALSE(store.BuyNextTalent(0));
    EXPECT_FALSE(store.BuyHero(0));
    EXPECT_EQ(GameStatic::TotalTalent(), 100);
}

}  // namespace
}  // namespace lw
