// The autoplayer's choices on small hand-made screens: it defends the lane an enemy walks in, it
// never pays more power than the counter shows, and it never drags onto a taken tile or an enemy.
#include <gtest/gtest.h>

#include "game/autoplay/AutoPlayer.h"

namespace lw {
namespace {

// A battle in progress with the tower and an archer and a knight on the bar, nothing placed.
BattleView Screen(int power) {
    BattleView view;
    view.state = GameState::NullState;
    view.barShown = true;
    view.power = power;
    view.slots[0] = {true, 50, true, false};
    view.slots[1] = {true, 50, false, false};
    view.slots[2] = {true, 60, false, true};
    return view;
}

BattleView::Enemy EnemyAt(int row, float col) { return {row, col, 1.0f, false}; }

TEST(AutoPlayerTest, DefendsTheLaneAnEnemyWalksIn) {
    for (const int lane : {0, 2, 4}) {
        AutoPlayer player;
        BattleView view = Screen(200);
        view.enemies = {EnemyAt(lane, 11.5f)};
        const auto move = player.Decide(view);
        ASSERT_TRUE(move) << "lane " << lane;
        EXPECT_EQ(move->kind, AutoMove::Kind::Place);
        EXPECT_EQ(move->row, lane);
        EXPECT_EQ(move->slot, 1) << "an archer first";
        EXPECT_GE(move->col, AutoPlayer::kFirstArcherCol);
    }
}

TEST(AutoPlayerTest, TheLaneWithTheNearestEnemyComesFirst) {
    AutoPlayer player;
    BattleView view = Screen(200);
    view.enemies = {EnemyAt(1, 11.0f), EnemyAt(3, 4.0f)};
    const auto move = player.Decide(view);
    ASSERT_TRUE(move);
    EXPECT_EQ(move->row, 3);
}

TEST(AutoPlayerTest, NeverSpendsPowerItDoesNotHave) {
    struct Case {
        const char* what;
        int power;
        bool moves;
    };
    for (const Case c : {Case{"below every price", 49, false}, Case{"exactly the archer", 50, true}}) {
        AutoPlayer player;
        BattleView view = Screen(c.power);
        view.enemies = {EnemyAt(2, 8.0f)};
        const auto move = player.Decide(view);
        EXPECT_EQ(move.has_value(), c.moves) << c.what;
        if (move) EXPECT_LE(view.slots[static_cast<std::size_t>(move->slot)].cost, c.power) << c.what;
    }
    // An upgrade it cannot pay is not tapped, even with nothing else to do.
    AutoPlayer player;
    BattleView view = Screen(70);
    view.slots[1].cost = view.slots[2].cost = 500;
    view.slots[0].shown = false;
    view.grid[2][1] = {true, true, false, false, 1, 75, 1.0f};
    view.enemies = {EnemyAt(2, 11.0f)};
    EXPECT_FALSE(player.Decide(view));
    view.power = 75;
    const auto upgrade = player.Decide(view);
    ASSERT_TRUE(upgrade);
    EXPECT_EQ(upgrade->kind, AutoMove::Kind::Upgrade);
    EXPECT_EQ(upgrade->row, 2);
    EXPECT_EQ(upgrade->col, 1);
}

TEST(AutoPlayerTest, NeverDragsOntoATakenTile) {
    AutoPlayer player;
    BattleView view = Screen(1000);
    // Every archer tile of lane 2 taken, by heroes and an obstacle; the knight tiles free.
    for (int col = AutoPlayer::kFirstArcherCol; col <= AutoPlayer::kLastArcherCol; ++col)
        view.grid[2][static_cast<std::size_t>(col)] = {true, col != 3, false, false, 4, 0, 1.0f};
    view.grid[2][static_cast<std::size_t>(AutoPlayer::kFirstKnightCol)] = {true, false, false, false, 0, 0, 1.0f};
    view.enemies = {EnemyAt(2, 5.0f), EnemyAt(2, 7.0f)};
    for (int i = 0; i < 20; ++i) {
        const auto move = player.Decide(view);
        if (!move) break;
        if (move->kind != AutoMove::Kind::Place) continue;
        const BattleView::Cell& cell = view.grid[static_cast<std::size_t>(move->row)][static_cast<std::size_t>(move->col)];
        ASSERT_FALSE(cell.taken) << "row " << move->row << " col " << move->col;
        // The screen after the drag: the tile is taken now.
        view.grid[static_cast<std::size_t>(move->row)][static_cast<std::size_t>(move->col)] = {true, true, move->slot == 0,
                                                                                                 move->slot == 2, 1, 0, 1.0f};
    }
}

// A hero dropped onto an enemy stands inside it: the first free tile the enemy is not on is taken.
TEST(AutoPlayerTest, NeverDropsAHeroOntoAnEnemy) {
    AutoPlayer player;
    BattleView view = Screen(200);
    view.enemies = {EnemyAt(3, 1.5f)};
    const auto move = player.Decide(view);
    ASSERT_TRUE(move);
    EXPECT_EQ(move->kind, AutoMove::Kind::Place);
    EXPECT_EQ(move->row, 3);
    EXPECT_EQ(move->col, 3) << "the enemy at 1.5 stands over columns 1 and 2";
}

// Once a hero stands, the power goes into a tower before the lane's next hero; past two heroes
// a lane's weakest hero is levelled up instead of a third being placed.
TEST(AutoPlayerTest, BuildsATowerThenLevelsUpALanesWeakestHero) {
    AutoPlayer player;
    BattleView view = Screen(200);
    view.grid[2][1] = {true, true, false, false, 1, 50, 1.0f};
    view.enemies = {EnemyAt(2, 9.0f), EnemyAt(2, 10.0f), EnemyAt(2, 11.0f), EnemyAt(2, 11.5f)};
    const auto tower = player.Decide(view);
    ASSERT_TRUE(tower);
    EXPECT_EQ(*tower, (AutoMove{AutoMove::Kind::Place, 0, 2, AutoPlayer::kTowerCol}));

    // Two heroes want two towers; both stand.
    view.grid[2][0] = view.grid[1][0] = {true, true, true, false, 1, 60, 1.0f};
    view.grid[2][2] = {true, true, false, false, 2, 75, 1.0f};
    view.enemies.insert(view.enemies.end(), 8, EnemyAt(2, 12.0f));
    const auto upgrade = player.Decide(view);
    ASSERT_TRUE(upgrade);
    EXPECT_EQ(*upgrade, (AutoMove{AutoMove::Kind::Upgrade, 0, 2, 1})) << "the level-1 archer, not the level-2 one";
}

// The look after a drag can come before the battle has taken the drop: the player waits for its
// move to show instead of making it again, and makes it again only once it plainly did not land.
TEST(AutoPlayerTest, MakesAMoveOnceAndWaitsForTheScreenToShowIt) {
    AutoPlayer player;
    BattleView view = Screen(500);
    view.enemies = {EnemyAt(2, 11.0f)};
    const auto first = player.Decide(view);
    ASSERT_TRUE(first);
    ASSERT_EQ(first->kind, AutoMove::Kind::Place);
    for (int look = 1; look < AutoPlayer::kPatienceLooks; ++look)
        EXPECT_FALSE(player.Decide(view)) << "look " << look << ": the same screen, the drop not shown yet";
    EXPECT_EQ(player.Decide(view), first) << "a drop that never showed is made again";

    AutoPlayer watcher;
    const auto placed = watcher.Decide(view);
    ASSERT_TRUE(placed);
    view.grid[static_cast<std::size_t>(placed->row)][static_cast<std::size_t>(placed->col)] = {true, true, false, false, 1, 60, 1.0f};
    view.power -= 50;
    const auto next = watcher.Decide(view);
    ASSERT_TRUE(next) << "the hero shows: the next move comes at once";
    EXPECT_NE(*next, *placed);

    // A level-up shows as the hero's new level, a map skill as its charge gone.
    view.enemies = {};
    view.slots[0].shown = false;
    view.slots[1].cost = view.slots[2].cost = 10000;
    AutoPlayer upgrader;
    const auto upgrade = upgrader.Decide(view);
    ASSERT_TRUE(upgrade);
    ASSERT_EQ(upgrade->kind, AutoMove::Kind::Upgrade);
    EXPECT_FALSE(upgrader.Decide(view));
    view.grid[static_cast<std::size_t>(upgrade->row)][static_cast<std::size_t>(upgrade->col)].level = 2;
    view.skills[0] = {3, true};
    view.enemies = {EnemyAt(0, 1.5f)};
    const auto skill = upgrader.Decide(view);
    ASSERT_TRUE(skill);
    ASSERT_EQ(skill->kind, AutoMove::Kind::Skill);
    EXPECT_FALSE(upgrader.Decide(view));
    view.skills[0] = {2, false};
    view.skills[1] = {3, true};
    EXPECT_TRUE(upgrader.Decide(view)) << "the charge is gone: the next move";
}

TEST(AutoPlayerTest, WaitsOutTheIntroTheTutorialAndTheEnd) {
    for (const GameState state : {GameState::Tutorial, GameState::GameOver, GameState::GameWiner}) {
        AutoPlayer player;
        BattleView view = Screen(500);
        view.state = state;
        view.enemies = {EnemyAt(2, 3.0f)};
        EXPECT_FALSE(player.Decide(view)) << static_cast<int>(state);
    }
    AutoPlayer player;
    BattleView intro = Screen(500);
    intro.barShown = false;
    intro.enemies = {EnemyAt(2, 3.0f)};
    EXPECT_FALSE(player.Decide(intro));
}

TEST(AutoPlayerTest, StrikesAnEnemyNearTheGoddessWithAReadyMapSkill) {
    AutoPlayer player;
    BattleView view = Screen(0);
    view.skills[0] = {0, true};   // none left
    view.skills[1] = {2, false};  // cooling down
    view.skills[2] = {1, true};
    view.enemies = {EnemyAt(4, 1.8f), EnemyAt(1, 9.0f)};
    const auto move = player.Decide(view);
    ASSERT_TRUE(move);
    EXPECT_EQ(*move, (AutoMove{AutoMove::Kind::Skill, 3, 4, 2}));
}

}  // namespace
}  // namespace lw
