/*
 * Runs a special enemy through its life in battle: taking damage, hitting a hero, leaving at the
 * goddess, being frozen and slowed, and holding the tile it appears on. SpawnSpecial takes it from
 * the "Spawn" pool, and the tests act on it through messages and simulated time. A unit that
 * leaves goes back to that pool and the next spawn returns the same object, which two tests use to
 * look for state carried over from the earlier life.
 */
#include "game/enemies/e2003.h"

#include "engine/core/Layers.h"
#include "game/battle/Tile.h"
#include "tests/game/enemies/EnemyFixture.h"

namespace lw::test {
namespace {

class e2003Test : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        Resources::Register("Effects/test_freeze", [](GameObject& root) { root.name = "FreezeEffect"; });
        Resources::Register("Units/test_e2003", [](GameObject& root) {
            root.tag = "Enemy";
            root.layer = 9;
            AddFigure(root, {{"run", 0.5f}, {"stay", 1}, {"atk", 0.5f, {0.2f}}, {"die", 0.4f}});
            root.AddComponent<BoxCollider2D>(Vec2{0.6f, 0.8f}, true)->SetOffset({0, 0.4f});
            root.AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
            root.AddComponent<e2003>()->Effect_Freeze = Resources::Load("Effects/test_freeze");
        });
    }

    // The object is put on GameController::Enemies by hand, so a test can tell that the unit has
    // left the battle by that list being empty.
    e2003* SpawnSpecial(float x) {
        GameObject* obj = PoolManager::Pools("Spawn").Spawn(Resources::Load("Units/test_e2003"), {x, 0, 0});
        GameController::Enemies.push_back(obj);
        return obj->GetComponent<e2003>();
    }
};

TEST_F(e2003Test, TakesItsRecordAsItIsAndRoundsItsDamageDownSoAWeakHitCanTakeNothing) {
    e2003* e = SpawnSpecial(5);
    EXPECT_FLOAT_EQ(e->atk, 1);
    EXPECT_FLOAT_EQ(e->hp, 100);
    EXPECT_FLOAT_EQ(e->vt, 1);
    e->gameObject()->SendMessage("HitDamage", DamagePayload{1, 0});
    EXPECT_FLOAT_EQ(e->mCurrentHp, 100);  // 0.8 to 1.0, rounded down
    e->gameObject()->SendMessage("HitDamage", DamagePayload{10, 0});
    // 10 scaled by 0.8 to 1.0 and rounded down takes 8 to 10, so these bounds hold whatever factor
    // is drawn.
    EXPECT_GE(e->mCurrentHp, 90);
    EXPECT_LE(e->mCurrentHp, 92);
}

TEST_F(e2003Test, ItsHitReachesAHeroAsANormalHitOfItsAttack) {
    HitCounter* hero = Hero(4.5f);
    e2003* e = SpawnSpecial(5);
    // The atk clip has its event at 0.2 s and lasts 0.5 s, so 0.3 s takes in one hit and ends
    // before a second is due.
    RunFor(0.3f);
    ASSERT_EQ(hero->hits.size(), 1u);
    EXPECT_FLOAT_EQ(hero->hits[0].dmgAtk, e->atk);
    EXPECT_EQ(hero->hits[0].typeAtk, 0);
}

TEST_F(e2003Test, ReachingTheGoddessItLeavesWithoutHarmOrAward) {
    GameObject* goddess = GameObject::Create("Goddess");
    goddess->tag = "Goddess";
    goddess->layer = 11;
    goddess->SetPosition({-1, 0, 0});
    goddess->AddComponent<BoxCollider2D>(Vec2{1.2f, 2.0f}, true);
    auto* hits = goddess->AddComponent<HitCounter>();
    e2003* e = SpawnSpecial(0);
    int killed = 0;
    e->EnemyKilled.Subscribe([&](GameObject*) { ++killed; });
    RunFor(1);
    // Leaving at the goddess still raises EnemyKilled once; what it skips is the award and the
    // hit.
    EXPECT_EQ(killed, 1);
    EXPECT_EQ(awards, 0);
    EXPECT_TRUE(hits->hits.empty());
    EXPECT_FALSE(e->gameObject()->activeSelf());
    EXPECT_TRUE(GameController::Enemies.empty());
}

TEST_F(e2003Test, AFreezeHalvesItsSpeedForFiveSecondsAndItsEffectDoesNotComeBackFromThePool) {
    e2003* e = SpawnSpecial(5);
    e->gameObject()->SendMessage("Freeze");
    EXPECT_FLOAT_EQ(e->vt, 0.5f);
    ASSERT_NE(e->gameObject()->FindChild("FreezeEffect"), nullptr);
    RunFor(5.1f);
    EXPECT_FLOAT_EQ(e->vt, 1);
    EXPECT_EQ(e->gameObject()->FindChild("FreezeEffect"), nullptr);
    e->gameObject()->SendMessage("Freeze");
    // The freeze is still running here, so its effect has to be removed on the way out. The same
    // object must come back below, or the last check would look at a fresh unit and prove nothing.
    e->DeathAndDestroy();
    Tick();
    e2003* again = SpawnSpecial(5);
    ASSERT_EQ(again, e);
    EXPECT_EQ(again->gameObject()->FindChild("FreezeEffect"), nullptr);
}

// A life cut short under a freeze and a slow must not leave them marked as running: the next
// life would shrug both off.
TEST_F(e2003Test, BackFromThePoolAfterLeavingFrozenAndSlowedItIsFrozenAndSlowedAgain) {
    e2003* e = SpawnSpecial(5);
    e->gameObject()->SendMessage("Freeze");
    e->gameObject()->SendMessage("Gangplank_Slow");
    e->DeathAndDestroy();
    Tick();
    e2003* again = SpawnSpecial(5);
    ASSERT_EQ(again, e);
    EXPECT_FALSE(again->isFreeze);
    EXPECT_FALSE(again->isSlow);
    again->gameObject()->SendMessage("Freeze");
    again->gameObject()->SendMessage("Gangplank_Slow");
    // From 1 the freeze leaves 0.5, and the slow a quarter of that, 0.125. If the freeze were
    // ignored this would read 0.25, and if the slow were, 0.5.
    EXPECT_FLOAT_EQ(again->vt, 0.125f);
    EXPECT_NE(again->gameObject()->FindChild("FreezeEffect"), nullptr);
}

// The battle marks the tile a special unit appears on as taken; it is free again once the unit has
// walked off it or has left the battle, and a tile someone else took meanwhile stays theirs.
class e2003TileTest : public e2003Test {
protected:
    e2003* SpawnOnTile(float x) {
        tileObj = GameObject::Create("Tile");
        tileObj->layer = LayerMask::NameToLayer("Tile");
        tileObj->SetPosition({x, 0, 0});
        tileObj->AddComponent<BoxCollider2D>(Vec2{1.0f, 0.9f});
        tile = tileObj->AddComponent<Tile>();
        e2003* e = SpawnSpecial(x);
        e->gameObject()->SendMessage("SetOnTile", tileObj);
        tile->isTaken = true;
        tile->Hero = e->gameObject();
        return e;
    }
    GameObject* tileObj = nullptr;
    Tile* tile = nullptr;
};

TEST_F(e2003TileTest, ItsTileIsFreedOnceItHasWalkedOffIt) {
    SpawnOnTile(5);
    // The tile spans x from 4.5 to 5.5: after 0.3 s the unit must still count as on it, and by 0.8
    // s as past its left edge.
    RunFor(0.3f);
    EXPECT_TRUE(tile->isTaken);  // still over its tile
    RunFor(0.5f);
    EXPECT_FALSE(tile->isTaken);
    EXPECT_FALSE(tile->Hero);
}

TEST_F(e2003TileTest, ItsTileIsFreedWhenItDiesOnIt) {
    Hero(4.5f);  // it stops on its tile to fight
    e2003* e = SpawnOnTile(5);
    RunFor(1);
    ASSERT_TRUE(tile->isTaken);
    // Even scaled by 0.8 this is 800 against 100 hp. The die clip lasts 0.4 s, so the 0.5 s below
    // outlasts it.
    e->gameObject()->SendMessage("HitDamage", DamagePayload{1000, 0});
    RunFor(0.5f);
    ASSERT_FALSE(e->gameObject()->activeSelf());
    EXPECT_FALSE(tile->isTaken);
    EXPECT_FALSE(tile->Hero);
}

TEST_F(e2003TileTest, ATileAHeroTookAfterItLeftStaysTheHeros) {
    e2003* e = SpawnOnTile(5);
    RunFor(1);
    GameObject* hero = GameObject::Create("Hero");
    // The unit has walked off by now, so the tile changes hands before it dies; its death must not
    // clear a tile whose Hero is someone else.
    tile->isTaken = true;
    tile->Hero = hero;
    e->gameObject()->SendMessage("HitDamage", DamagePayload{1000, 0});
    RunFor(0.5f);
    EXPECT_TRUE(tile->isTaken);
    EXPECT_EQ(tile->Hero.get(), hero);
}

}  // namespace
}  // namespace lw::test
