/*
 * Checks the game's global state: what a reset restores, the constant tables, the events that
 * currency writes fire, sums that stop at the limits of an int, and the state changes of
 * GameManager. The fields are static and would carry over from test to test, so the fixture resets
 * them before and after each one. The events are shared too, and their handlers capture locals, so
 * each subscription is ended inside its test, by the guard class or by hand.
 */
#include "game/state/GameStatic.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/state/GameEventManager.h"
#include "game/state/GameManager.h"

namespace lw {
namespace {

/// Unsubscribes when the test ends, so no handler outlives the locals it captured.
class Subscription {
public:
    // Keeps only a reference, so the event must outlive the guard.
    Subscription(Event<>& event, std::function<void()> handler)
        : mEvent(event), mHandle(event.Subscribe(std::move(handler))) {}
    ~Subscription() { mEvent.Unsubscribe(mHandle); }
    // A copy would hold the same handle, and the first of the two to be destroyed would end the
    // subscription for both.
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    EventHandle handle() const { return mHandle; }

private:
    Event<>& mEvent;
    EventHandle mHandle;
};

class GameStaticTest : public ::testing::Test {
protected:
    void SetUp() override { GameStatic::ResetToInitial(); }
    void TearDown() override { GameStatic::ResetToInitial(); }
};

TEST_F(GameStaticTest, AFreshStartHasTheInitialValues) {
    // Played first, so the reset has something to undo.
    GameStatic::tutIndex = 100;
    GameStatic::m_isRate = 1;
    GameStatic::mMusicOnOff = false;
    GameStatic::mCostPower[3] = 70;
    GameStatic::mGamePower = 5;
    GameStatic::mTotalGold = 5;
    GameStatic::mTotalTalent = 5;
    GameStatic::mLands = 4;
    GameStatic::mLandSelected = 2;
    GameStatic::mStageLock[1] = 9;
    GameStatic::mStageUnlock[1] = 9;
    GameStatic::mStageSelected = 3;
    GameStatic::mHeroesUnlock[5] = 1;
    GameStatic::mHeroesPicked = {0, 5};
    GameStatic::mSkillOnMap[2] = 0;
    // The last element of the 12 by 60 table, so a reset that stops short of the end would show.
    GameStatic::mSkillUnlock[11][59] = 1;
    GameStatic::mSkillDetail[4][9] = 15;
    GameStatic::mStageStar[4][9] = 3;
    GameStatic::ResetToInitial();

    EXPECT_EQ(GameStatic::tutIndex, 0);
    EXPECT_EQ(GameStatic::m_isRate, 0);
    EXPECT_TRUE(GameStatic::mMusicOnOff);
    EXPECT_EQ(GameStatic::mCostPower, (std::array<int, 7>{}));
    EXPECT_EQ(GameStatic::GamePower(), 0);
    EXPECT_EQ(GameStatic::TotalGold(), 0);
    EXPECT_EQ(GameStatic::TotalTalent(), 0);
    EXPECT_EQ(GameStatic::mLands, 1);
    EXPECT_EQ(GameStatic::mLandSelected, 0);
    EXPECT_EQ(GameStatic::mStageLock, (std::array<int, 5>{1, 1, 1, 1, 1}));
    EXPECT_EQ(GameStatic::mStageUnlock, (std::array<int, 5>{1, 0, 0, 0, 0}));
    EXPECT_EQ(GameStatic::mStageSelected, 0);
    EXPECT_EQ(GameStatic::mHeroesUnlock, (std::array<int, 12>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(GameStatic::mHeroesPicked.empty());
    EXPECT_EQ(GameStatic::mSkillOnMap, (std::array<int, 3>{3, 3, 3}));
    EXPECT_EQ(GameStatic::mSkillUnlock, (std::array<std::array<int, 60>, 12>{}));
    EXPECT_EQ(GameStatic::mSkillDetail, (std::array<std::array<int, 10>, 12>{}));
    EXPECT_EQ(GameStatic::mStageStar, (std::array<std::array<int, 10>, 5>{}));
}

TEST_F(GameStaticTest, ConstantTablesHoldTheStageAndHeroIds) {
    EXPECT_EQ(GameStatic::mMapsId[0][0], "1010");
    EXPECT_EQ(GameStatic::mMapsId[1][0], "1020");
    // The third digit is the land index plus one and the last digit is the stage index, so [2][7]
    // gives 1037 and [4][9] gives 1059.
    EXPECT_EQ(GameStatic::mMapsId[2][7], "1037");
    EXPECT_EQ(GameStatic::mMapsId[4][9], "1059");
    EXPECT_EQ(GameStatic::mHeroesId, (std::array<std::string, 12>{"1031", "1021", "1041", "1051", "1061", "1071",
                                                                  "1081", "1091", "1121", "1131", "1141", "1161"}));
    EXPECT_EQ(GameStatic::probsAnim, (std::array<std::array<int, 2>, 4>{{{10, 3}, {10, 14}, {10, 5}, {10, 6}}}));
    // In each row the second and third numbers add up to 20, from 5 and 15 down to 20 and 0.
    EXPECT_EQ(GameStatic::probsAtk,
              (std::array<std::array<int, 3>, 4>{{{100, 5, 15}, {100, 10, 10}, {100, 15, 5}, {100, 20, 0}}}));
}

TEST_F(GameStaticTest, EveryWriteFiresItsOwnEventAlsoWithTheSameValue) {
    // Each row ties a setter and getter to the event they belong to, so a setter that fires a
    // neighbour's event is caught by the count of others.
    struct Property {
        const char* name;
        void (*set)(int);
        int (*get)();
        Event<>* event;
    };
    const Property properties[] = {
        {"GamePower", &GameStatic::SetGamePower, &GameStatic::GamePower, &GameEventManager::PowerChangedHandler},
        {"TotalGold", &GameStatic::SetTotalGold, &GameStatic::TotalGold, &GameEventManager::GoldChangedHandler},
        {"TotalTalent", &GameStatic::SetTotalTalent, &GameStatic::TotalTalent, &GameEventManager::TalentChangedHandler},
    };
    for (const Property& p : properties) {
        SCOPED_TRACE(p.name);
        std::vector<int> seen;  // the value each handler run saw: the store comes before the event
        int others = 0;
        Subscription own(*p.event, [&] { seen.push_back(p.get()); });
        // Subscription can be neither copied nor moved, so the vector holds pointers to it.
        std::vector<std::unique_ptr<Subscription>> rest;
        for (const Property& q : properties)
            if (q.event != p.event) rest.push_back(std::make_unique<Subscription>(*q.event, [&] { ++others; }));

        p.set(40);
        // A setter that skipped unchanged values would leave the second 40 out of the list.
        p.set(40);
        p.set(0);
        EXPECT_EQ(seen, (std::vector<int>{40, 40, 0}));
        EXPECT_EQ(others, 0);
    }
}

TEST_F(GameStaticTest, HandlersRunInSubscriptionOrderAndMayUnsubscribeThemselves) {
    std::string calls;
    Subscription a(GameEventManager::PowerChangedHandler, [&] { calls += 'a'; });
    // Declared before subscribing because the handler captures it by reference; the real handle is
    // in place by the time the handler runs.
    EventHandle bHandle = 0;
    bHandle = GameEventManager::PowerChangedHandler.Subscribe([&] {
        calls += 'b';
        GameEventManager::PowerChangedHandler.Unsubscribe(bHandle);
    });
    Subscription c(GameEventManager::PowerChangedHandler, [&] { calls += 'c'; });

    GameStatic::SetGamePower(10);
    GameEventManager::FireOnPowerChanged();
    // The first round gives "abc": b removes itself while the event is running, and c must still
    // get its turn. The second round gives "ac".
    EXPECT_EQ(calls, "abcac");
}

// A purse at the top stays there after a win instead of wrapping to a debt; each sum still tells
// the observers.
TEST_F(GameStaticTest, CurrencySumsStopAtTheEndsOfAnInt) {
    int told = 0;
    const EventHandle h = GameEventManager::GoldChangedHandler.Subscribe([&] { ++told; });
    GameStatic::SetTotalGold(2147483647);
    GameStatic::AddTotalGold(64);
    EXPECT_EQ(GameStatic::TotalGold(), 2147483647);
    GameStatic::AddTotalGold(-2147483647);
    EXPECT_EQ(GameStatic::TotalGold(), 0);
    // The amount itself is larger than an int. Its low 32 bits are all zero, so narrowing it
    // before the sum would leave the total at 0 instead of the maximum.
    GameStatic::AddTotalGold(std::int64_t{1} << 40);
    EXPECT_EQ(GameStatic::TotalGold(), 2147483647);
    GameEventManager::GoldChangedHandler.Unsubscribe(h);
    // One set and three adds. The first add left the total unchanged at the maximum and still
    // counts.
    EXPECT_EQ(told, 4);

    GameStatic::SetTotalTalent(2147483600);
    // The plain sum would be 2147483700, which is 53 above the largest int.
    GameStatic::AddTotalTalent(100);
    EXPECT_EQ(GameStatic::TotalTalent(), 2147483647);
    GameStatic::SetTotalTalent(-2147483647);
    GameStatic::AddTotalTalent(-10);
    // Written as a subtraction because 2147483648 does not fit an int, so the smallest int cannot
    // be spelled as a negated int literal.
    EXPECT_EQ(GameStatic::TotalTalent(), -2147483647 - 1);
}

TEST(GameManagerTest, SetGameStateStoresThenTellsEveryObserver) {
    GameManager& manager = GameManager::Instance();
    EXPECT_EQ(&manager, &GameManager::Instance());
    manager.SetGameState(GameState::NullState);  // with nobody listening: nothing happens

    std::vector<GameState> seen;
    Subscription first(manager.OnStateChange, [&] { seen.push_back(GameManager::Instance().gameState); });
    Subscription second(manager.OnStateChange, [&] { seen.push_back(GameManager::Instance().gameState); });
    manager.SetGameState(GameState::GameWiner);
    manager.SetGameState(GameState::GameWiner);
    // Two observers times two calls make four entries. Setting the same state again is announced
    // too, and each handler already reads the new state.
    EXPECT_EQ(seen, (std::vector<GameState>(4, GameState::GameWiner)));
    EXPECT_EQ(static_cast<int>(GameState::GameWiner), 4);
    EXPECT_EQ(static_cast<int>(GameState::GameOver), 3);
    // The manager is a singleton and this test has no fixture to reset it, so the state is put
    // back by hand. Both observers are still subscribed and run once more, after the checks on the
    // list are done.
    manager.SetGameState(GameState::NullState);
}

}  // namespace
}  // namespace lw
