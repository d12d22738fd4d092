/*
 * Plays the hero's atk3 clip and inspects the single object it leaves in the scene. The clip's
 * "attack" event spawns the prefab in Bullet_3 at the target and hands it a damage payload. The
 * test then finds that object by its tag and reads its position and payload.
 */
#include "game/heroes/Gangplank.h"

#include "game/heroes/Gangplank_Vuno.h"
#include "tests/game/heroes/HeroFixture.h"
#include "tests/game/heroes/HeroTargets.h"

namespace lw::test {
namespace {

// Sight 90 / 9 = 10 units; skill s3 is the bomb field.
const char* const kRows =
    "INSERT INTO unit (id, unitKind, level, _as, atk, hp, def, warningAreaX, costPower, skill) VALUES "
    "('1041','100','1','1000','12','100','20','90','50','s3,1');"
    "INSERT INTO skill (id, cd, animationDetailId, areaX) VALUES ('s3','99000','a3','90');"
    "INSERT INTO resAnimationsDetail (id, displayName) VALUES ('a3','atk_3');";

class GangplankTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        Resources::Register("Test/BombField", [](GameObject& root) {
            root.tag = "Field";
            root.AddComponent<Gangplank_Vuno>();
        });
        StartWith(kRows);
    }
};

TEST_F(GangplankTest, HisAtk3DropsTheBombFieldOnTheTargetCarryingHisRolledAttack) {
    GameObject* obj = GameObject::Create("Gangplank");
    obj->tag = "Hero";
    obj->layer = 8;
    SkeletonAnimation* anim = AddFigure(*obj, {{"stay", 1}, {"atk3", 0.3f, {0.1f}}});
    auto* gangplank = obj->AddComponent<Gangplank>();
    gangplank->Bullet_3 = Resources::Load("Test/BombField");
    Tick();
    // The target is off both axes, so a field dropped at the origin or at the hero's height would
    // be noticed.
    Target* enemy = MakeTarget({3.5f, 0.4f, 0});
    gangplank->EnemyTarget = enemy->gameObject();
    anim->SetAnimation(0, "atk3", false);
    // Ends just after the event at 0.1 s, while the field is still new.
    RunFor(0.12f);

    const auto fields = Engine::FindGameObjectsWithTag("Field");
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_FLOAT_EQ(fields[0]->position().x, 3.5f);
    EXPECT_FLOAT_EQ(fields[0]->position().y, 0.4f);
    const DamagePayload& payload = fields[0]->GetComponent<Gangplank_Vuno>()->objectValue;
    EXPECT_TRUE(payload.dmgAtk == 0 || payload.dmgAtk >= 12) << payload.dmgAtk;  // a miss, or his attack rolled
    EXPECT_TRUE(enemy->hits.empty());  // the field hurts through its bombs, not at once
}

}  // namespace
}  // namespace lw::test
