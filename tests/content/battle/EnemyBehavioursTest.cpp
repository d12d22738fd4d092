/*
 * Instantiates the registered battle prefabs of enemies, obstacles, enemy projectiles and effects
 * and checks which components, clips and values they come out with. No frame is ticked, so the
 * tests cover the wiring and not the motion. Content is registered once for the suite, while the
 * engine is reset before and after each test so that objects do not carry over. Prefabs are found
 * by path strings, so a renamed key shows up here as a null object.
 */
#include "content/battle/EnemyBehaviours.h"

#include <gtest/gtest.h>

#include <string>

#include "content/battle/GameScene.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/enemies/Bullet_2004.h"
#include "game/enemies/EnemyBullet.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyKinds.h"
#include "game/enemies/Obtacles.h"
#include "game/enemies/e2003.h"

namespace lw::test {
namespace {

class EnemyBehavioursTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { content::RegisterBattleContent(); }
    void SetUp() override { Engine::Reset(); }
    void TearDown() override { Engine::Reset(); }

    // A path without a prefab becomes a null object, which lets the caller's ASSERT_NE stop the
    // test with the key in the trace instead of crashing here.
    static GameObject* Make(const std::string& path) {
        const Prefab* prefab = Resources::Load(path);
        return prefab ? prefab->Instantiate({}) : nullptr;
    }
};

// An attack animation that is missing, or never says when it lands, would leave the enemy
// attacking for ever or hitting nothing.
TEST_F(EnemyBehavioursTest, EveryEnemyKindHasTheAttackClipsItsTableUsesEachLandingOnAnEvent) {
    // Both ends are included, so fifty kinds are checked.
    for (int id = 2000; id <= 2049; ++id) {
        const std::string key = std::to_string(id);
        SCOPED_TRACE(key);
        GameObject* obj = Make("Units/" + key);
        ASSERT_NE(obj, nullptr);
        auto* enemy = obj->GetComponent<EnemyController>();
        ASSERT_NE(enemy, nullptr);
        // The table's count decides which clips are needed: a count of 2 asks for atk0 and atk1.
        // The component's own total must agree with it.
        const int count = EnemyKinds::Find(key).AttackCount();
        EXPECT_EQ(enemy->totalAnimationAttack, count);
        EXPECT_GE(count, 1);
        // These two are asserted because the animator is dereferenced just below.
        ASSERT_TRUE(enemy->animator);
        ASSERT_TRUE(enemy->rigid2D);
        EXPECT_TRUE(enemy->RaycastOrigin && enemy->AttackPosition && enemy->BloodBar);
        const SkeletonData& data = enemy->animator->skeletonData();
        for (const char* clip : {"run", "die"}) EXPECT_NE(data.FindClip(clip), nullptr) << clip;
        for (int i = 0; i < count; ++i) {
            const AnimationClip* clip = data.FindClip("atk" + std::to_string(i));
            ASSERT_NE(clip, nullptr) << i;
            bool lands = false;
            // One event named "attack" anywhere in the clip is enough; events with other names do
            // not count as landing.
            for (const auto& e : clip->events()) lands |= e.name == "attack";
            EXPECT_TRUE(lands) << i;
        }
    }
}

TEST_F(EnemyBehavioursTest, TheSpecialEnemyAndTheObstaclesGetTheirOwnBehaviour) {
    GameObject* special = Make("Units/e2003");
    ASSERT_NE(special, nullptr);
    auto* e = special->GetComponent<e2003>();
    ASSERT_NE(e, nullptr);
    EXPECT_NE(e->Effect_Freeze, nullptr);
    // Her attack clip is plain "atk" without a number, and she needs a "stay" clip, so the
    // numbered check used for the other kinds does not fit her.
    for (const char* clip : {"run", "atk", "stay", "die"})
        EXPECT_NE(e->animator->skeletonData().FindClip(clip), nullptr) << clip;
    for (int id = 5001; id <= 5005; ++id) {
        GameObject* obj = Make("Units/" + std::to_string(id));
        ASSERT_NE(obj, nullptr);
        EXPECT_NE(obj->GetComponent<Obtacles>(), nullptr) << id;
        // The tag is compared as text, so its spelling has to stay exactly as it is here.
        EXPECT_EQ(obj->tag, "Obtacle");
    }
}

TEST_F(EnemyBehavioursTest, EveryProjectileFliesLeftAndEveryStrikeAndEffectExists) {
    // The expected values for one projectile, written out by hand so that a changed registration
    // is noticed.
    struct Shot {
        const char* key;
        bool passes;
        float lifetime;
    };
    for (const Shot s : {Shot{"Bullet_2001", false, 1}, Shot{"Bullet_2006", true, 1}, Shot{"Bullet_2008", false, 1},
                         Shot{"Bullet_2009_2", true, 3}, Shot{"Bullet_2010", false, 1}, Shot{"Bullet_2014", false, 1},
                         Shot{"Bullet_2017_1", true, 1}, Shot{"Bullet_2020", false, 1}, Shot{"Bullet_2021", false, 1},
                         Shot{"Bullet_2026_1", true, 1}, Shot{"Bullet_2030", false, 1}, Shot{"Bullet_2034", false, 1},
                         Shot{"Bullet_2044", false, 1}}) {
        SCOPED_TRACE(s.key);
        GameObject* obj = Make(std::string("Bullets/") + s.key);
        ASSERT_NE(obj, nullptr);
        auto* b = obj->GetComponent<EnemyBullet>();
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->passes, s.passes);
        EXPECT_FLOAT_EQ(b->lifetime, s.lifetime);
        // The sign alone is checked, since negative x is leftwards; the speed may be tuned freely.
        EXPECT_LT(b->velocity_x, 0);
        EXPECT_NE(obj->GetComponent<Rigidbody2D>(), nullptr);
    }
    // This one is checked for its own component and stays out of the table, whose loop asks for an
    // EnemyBullet.
    GameObject* lob = Make("Bullets/Bullet_2004");
    ASSERT_NE(lob, nullptr);
    EXPECT_NE(lob->GetComponent<Bullet_2004>(), nullptr);
    // For these it is enough that the prefab can be loaded; nothing is instantiated.
    for (const char* path : {"Bullets/Bullet_2017", "Bullets/Bullet_2019_1", "Bullets/Bullet_2023", "Bullets/Bullet_2027_1",
                             "Bullets/Bullet_2036_1", "Effects/vuno0", "Effects/vuno1", "Effects/vuno2", "Effects/vuno3",
                             "Effects/vuno27", "Effects/vuno2006", "Effects/vuno2007", "Effects/Freeze"})
        EXPECT_NE(Resources::Load(path), nullptr) << path;
}

}  // namespace
}  // namespace lw::test
