// What the autoplayer reads off a live battle screen. Its look keeps the grid's tiles from one
// look to the next, and the components it found on units and enemies: what changes on the screen
// in between must show in the next look all the same.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "game/autoplay/BattleView.h"
#include "game/enemies/EnemyController.h"
#include "tests/game/battle/BattleFixture.h"

namespace lw::test {
namespace {

class BattleViewTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        WriteStage({{"0", "", "2000"}});
        StartBattle();
    }
    Tile* TileAt(int row, int col) const { return grid->TileAt(row, col)->GetComponent<Tile>(); }
    static bool Taken(int row, int col) {
        return BattleView::Look().grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)].taken;
    }
};

TEST_F(BattleViewTest, TilesTakenOrSwappedAfterALookShowInTheNext) {
    EXPECT_FALSE(Taken(2, 3));
    TileAt(2, 3)->isTaken = true;  // a hero dropped there since
    EXPECT_TRUE(Taken(2, 3));
    TileAt(2, 3)->isTaken = false;
    EXPECT_FALSE(Taken(2, 3));

    // Another object in the cell, already taken: the look follows the grid, not the first object.
    GameObject* fresh = GameObject::Create("Tile", grid->gameObject());
    fresh->AddComponent<Tile>()->isTaken = true;
    grid->gridMap[2].tileMap[3] = fresh;
    EXPECT_TRUE(Taken(2, 3));

    // The same object with its Tile replaced.
    GameObject* cell = grid->TileAt(1, 5);
    EXPECT_FALSE(Taken(1, 5));
    Engine::Destroy(cell->GetComponent<Tile>());
    Tick();
    cell->AddComponent<Tile>()->isTaken = true;
    EXPECT_TRUE(Taken(1, 5));
}

TEST_F(BattleViewTest, AnEnemyShowsTheControllerItHasAtEachLook) {
    GameObject* walker = GameObject::Create("Walker", grid->gameObject());
    GameController::Enemies.push_back(walker);
    const auto boss = [] {
        const BattleView view = BattleView::Look();
        EXPECT_EQ(view.enemies.size(), 1u);
        return !view.enemies.empty() && view.enemies[0].boss;
    };
    EXPECT_FALSE(boss());  // no controller yet
    walker->AddComponent<EnemyController>()->isBoss = true;
    EXPECT_TRUE(boss());
    Engine::Destroy(walker->GetComponent<EnemyController>());
    EXPECT_FALSE(boss());  // gone at once, before the frame ends
    Tick();
    walker->AddComponent<EnemyController>()->isBoss = true;
    EXPECT_TRUE(boss());
    walker->GetComponent<EnemyController>()->isDeath = true;
    EXPECT_TRUE(BattleView::Look().enemies.empty());
}

TEST_F(BattleViewTest, TheTimerIconShowsOnlyWhileItIsUp) {
    EXPECT_FALSE(BattleView::Look().timerShown);
    GameObject* timer = Resources::Load("UI/common_timers")->Instantiate({});
    EXPECT_TRUE(BattleView::Look().timerShown);
    timer->SetActive(false);  // back in the pool
    EXPECT_FALSE(BattleView::Look().timerShown);
    timer->SetActive(true);
    timer->GetComponent<UINextTimeRound>()->SetEnabled(false);
    EXPECT_FALSE(BattleView::Look().timerShown);
    Engine::Destroy(timer);
    Tick();
    EXPECT_FALSE(BattleView::Look().timerShown);
    Resources::Load("UI/common_timers")->Instantiate({});  // a new icon made after the looks began
    EXPECT_TRUE(BattleView::Look().timerShown);
}

}  // namespace
}  // namespace lw::test
