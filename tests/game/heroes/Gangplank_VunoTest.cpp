/*
 * Follows a bomb field through its whole life, from the first bomb to the hit that lands as the
 * field goes. Field() builds the field with countable bomb and blast prefabs, and oversized
 * targets catch each bomb wherever it lands. Hits are recorded by the targets, while the slowing
 * effect arrives as a message counted by a separate component.
 */
#include "game/heroes/Gangplank_Vuno.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/game/heroes/HeroFixture.h"
#include "tests/game/heroes/HeroTargets.h"

namespace lw::test {
namespace {

// Counts the slow messages an enemy receives, since Target records only damage.
class Slow : public Component {
public:
    Slow() { OnMessage("Gangplank_Slow", &Slow::Gangplank_Slow); }
    int count = 0;
    void Gangplank_Slow() { ++count; }
};

class Gangplank_VunoTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        Resources::Register("Test/Bomb", [](GameObject& root) { root.tag = "Bomb"; });
        Resources::Register("Test/Blast", [](GameObject& root) { root.tag = "Blast"; });
        StartWith("");
    }

    Gangplank_Vuno* Field(Vec3 at) {
        GameObject* obj = GameObject::Create("Field");
        obj->SetPosition(at);
        obj->AddComponent<BoxCollider2D>(Vec2{2, 2}, true);
        obj->AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
        auto* field = obj->AddComponent<Gangplank_Vuno>();
        field->Boom_Bullet = Resources::Load("Test/Bomb");
        field->Boom_Vuno = Resources::Load("Test/Blast");
        field->objectValue = {30, 0};
        return field;
    }
};

TEST_F(Gangplank_VunoTest, TenBombsOverFourAndAHalfSecondsHitEnemiesWhereTheyLandAndTheFieldSlowsOnly) {
    // One enemy covers the whole field, one stands far off, an obstacle covers the field too.
    Target* under = MakeTarget({0, 0, 0});
    // The field's box reaches 1 unit from its centre and this one 1.3, so no landing spot inside
    // the field can miss it.
    under->gameObject()->GetComponent<BoxCollider2D>()->SetSize({2.6f, 2.6f});
    Slow* slow = under->gameObject()->AddComponent<Slow>();
    Target* far = MakeTarget({6, 0, 0});
    Target* obstacle = MakeTarget({0, 0, 0}, "Obtacle");
    obstacle->gameObject()->GetComponent<BoxCollider2D>()->SetSize({2.6f, 2.6f});
    Field({0, 0, 0});
    int bombs = 0;
    // Ticks frame by frame instead of using RunFor, so that the largest number of bombs alive
    // together can be sampled.
    for (int frame = 0; frame < 6 * 60; ++frame) {
        Tick();
        bombs = std::max(bombs, static_cast<int>(Engine::FindGameObjectsWithTag("Bomb").size()));
    }
    EXPECT_LE(bombs, 2);
    EXPECT_EQ(under->hits.size(), 10u);
    EXPECT_FLOAT_EQ(under->hits[0].dmgAtk, 30);
    EXPECT_TRUE(far->hits.empty());
    EXPECT_TRUE(obstacle->hits.empty());
    // The enemy stands in the field all the time, yet is told to slow down only once.
    EXPECT_EQ(slow->count, 1);
    EXPECT_EQ(Engine::Find("Field"), nullptr);
    EXPECT_TRUE(Engine::FindGameObjectsWithTag("Bomb").empty());
}

TEST_F(Gangplank_VunoTest, TheLastBombStillGoesOffAfterTheFieldIsGone) {
    Target* under = MakeTarget({0, 0, 0});
    under->gameObject()->GetComponent<BoxCollider2D>()->SetSize({2.6f, 2.6f});
    Field({0, 0, 0});
    // The field's removal and the tenth hit both fall between 4.95 s and 5.05 s, hence the two
    // narrow checks.
    RunFor(4.95f);
    EXPECT_EQ(under->hits.size(), 9u);
    RunFor(0.1f);
    EXPECT_EQ(Engine::Find("Field"), nullptr);
    EXPECT_EQ(under->hits.size(), 10u);
}

}  // namespace
}  // namespace lw::test
