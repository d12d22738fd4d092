/*
 * Checks a placed obstacle unit in a running battle: it halts an approaching enemy, gives its tile
 * back when destroyed, and answers a pick with its figures. Place spawns it from a registered
 * template and links it with a grid tile, and the tests then drive it by messages.
 */
#include "game/enemies/Obtacles.h"

#include "tests/game/enemies/EnemyFixture.h"

namespace lw::test {
namespace {

class ObtaclesTest : public EnemyTest {
protected:
    Obtacles* Place(int row, int column) {
        Resources::Register("Units/test_5001", [](GameObject& root) {
            root.tag = "Obtacle";
            root.layer = 14;
            root.AddComponent<BoxCollider2D>(Vec2{0.6f, 0.8f}, true)->SetOffset({0, 0.4f});
            root.AddComponent<Obtacles>();
        });
        tile = grid->TileAt(row, column);
        GameObject* obj = PoolManager::Pools("Spawn").Spawn(Resources::Load("Units/test_5001"), tile->position());
        obj->SendMessage("SetId", std::string("5001"));
        obj->SendMessage("SetLevel", 1);
        obj->SendMessage("SetOnTile", tile);
        // The tile's side of the link is set by hand, so the later checks that both fields are
        // clear pass only if the unit's end resets them.
        tile->GetComponent<Tile>()->isTaken = true;
        tile->GetComponent<Tile>()->Hero = obj;
        return obj->GetComponent<Obtacles>();
    }
    GameObject* tile = nullptr;
};

TEST_F(ObtaclesTest, StopsAnEnemyInFrontOfItAndFreesItsTileTheMomentItIsDestroyed) {
    Obtacles* o = Place(2, 3);
    EXPECT_FLOAT_EQ(o->mCurrentHp, 1000);
    EXPECT_FLOAT_EQ(o->gameObject()->position().z, tile->position().y);
    const Vec3 at = tile->position();
    EnemyController* e = Spawn("2000", at.x + 2, at.y);
    RunFor(2);
    EXPECT_EQ(e->HeroTarget.get(), o->gameObject());
    EXPECT_GT(e->gameObject()->position().x, at.x);
    // Far more than the 1000 hp, so one hit ends it. No frame runs before the checks, so the tile
    // must be free by the time the message returns.
    o->gameObject()->SendMessage("HitDamage", DamagePayload{100000, 0});
    const Tile* t = tile->GetComponent<Tile>();
    EXPECT_FALSE(t->isTaken);
    EXPECT_FALSE(t->Hero);
    EXPECT_FALSE(o->gameObject()->activeSelf());
}

TEST_F(ObtaclesTest, TellsTheLevelPanelItsPriceLevelAndHp) {
    struct Panel : Component {
        Panel() { OnMessage("UpdateUI", &Panel::UpdateUI); }
        std::tuple<int, int, float, float> got{};
        void UpdateUI(const std::tuple<int, int, float, float>& v) { got = v; }
    };
    Obtacles* o = Place(0, 5);
    auto* panel = GameObject::Create("Panel")->AddComponent<Panel>();
    o->gameObject()->SendMessage("HeroPickedHandler", panel->gameObject());
    // Nothing has hit the unit, so both hp figures are 1000.
    EXPECT_EQ(panel->got, (std::tuple<int, int, float, float>{30, 1, 1000.0f, 1000.0f}));
}

}  // namespace
}  // namespace lw::test
