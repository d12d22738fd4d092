// What each kind of hero projectile does on contact: stop at the first, or pierce.
#include "game/heroes/HeroBullet.h"

#include "engine/physics/Rigidbody2D.h"
#include "game/heroes/BrandBullet.h"
#include "game/heroes/CaitlinBullet.h"
#include "game/heroes/EzealBullet.h"
#include "game/heroes/GangplankBullet.h"
#include "game/heroes/LucianBullet.h"
#include "game/heroes/MissfortuneBullet.h"
#include "game/heroes/NamiBullet.h"
#include "game/heroes/SonaBullet.h"
#include "tests/game/heroes/HeroFixture.h"
#include "tests/game/heroes/HeroTargets.h"

namespace lw::test {
namespace {

// Fires the different projectile classes along the x axis at recording targets. Contact effects
// share the tag "Burst", so they can be counted without regard to the class that made them.
class HeroBulletTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        Resources::Register("Test/Burst", [](GameObject& root) { root.tag = "Burst"; });
        StartWith("");
    }

    // Builds a shot of class B at the origin, flying right at 6 units a second. The kinematic body
    // and trigger box let it report contacts without being pushed. The branch is set before the
    // first tick, so the shot flies its whole way with it. The pointer is returned so that a
    // caller can still set the effect prefab for that class.
    template <typename B>
    B* Shoot(int typeAtk) {
        GameObject* obj = GameObject::Create("Shot");
        obj->tag = "Shot";
        obj->layer = 12;
        obj->AddComponent<BoxCollider2D>(Vec2{0.3f, 0.2f}, true);
        obj->AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
        auto* b = obj->AddComponent<B>();
        b->velocity = {6, 0};
        b->objectValue = {9, 0};
        b->typeAtk = typeAtk;
        return b;
    }
};

TEST_F(HeroBulletTest, ShotsStopAtTheFirstEnemyOrObstacleOrPierceByKindAndBranch) {
    struct Case {
        const char* kind;
        int typeAtk;
        bool pierces;
    };
    // The same class may stop or pierce depending on typeAtk: Caitlin's shot pierces with 2 but
    // not with 3, while those of Ezeal, Nami and Sona pierce with 3.
    for (const Case c : {Case{"Lucian", 0, false}, Case{"Lucian", 3, false}, Case{"Brand", 0, false},
                         Case{"Brand", 3, false}, Case{"Caitlin", 0, false}, Case{"Caitlin", 3, false},
                         Case{"Caitlin", 2, true}, Case{"Ezeal", 0, false}, Case{"Ezeal", 3, true},
                         Case{"Missfortune", 3, false}, Case{"Nami", 0, false}, Case{"Nami", 3, true},
                         Case{"Sona", 1, false}, Case{"Sona", 3, true}, Case{"Gangplank", 1, false}}) {
        SCOPED_TRACE(std::string(c.kind) + std::to_string(c.typeAtk));
        // The three stand in a line on the shot's path. A stopping shot is used up on the obstacle
        // at x = 1 and never reaches the enemy at 2; a piercing one hits both. The hero between
        // them must be ignored either way.
        Target* obstacle = MakeTarget({1, 0, 0}, "Obtacle");
        Target* hero = MakeTarget({1.5f, 0, 0}, "Hero");
        Target* enemy = MakeTarget({2, 0, 0});
        const std::string kind = c.kind;
        if (kind == "Lucian") Shoot<LucianBullet>(c.typeAtk);
        if (kind == "Brand") Shoot<BrandBullet>(c.typeAtk)->Brand_Hit0 = Resources::Load("Test/Burst");
        if (kind == "Caitlin") Shoot<CaitlinBullet>(c.typeAtk);
        if (kind == "Ezeal") Shoot<EzealBullet>(c.typeAtk)->Ezeal_Vuno0 = Resources::Load("Test/Burst");
        if (kind == "Missfortune") Shoot<MissfortuneBullet>(c.typeAtk);
        if (kind == "Gangplank") Shoot<GangplankBullet>(c.typeAtk)->Effect_Hit1 = Resources::Load("Test/Burst");
        if (kind == "Nami") Shoot<NamiBullet>(c.typeAtk)->Effect_Hit0 = Resources::Load("Test/Burst");
        if (kind == "Sona") Shoot<SonaBullet>(c.typeAtk)->Sona_Hit3 = Resources::Load("Test/Burst");
        // Covers 3.6 units, past the last target, but ends before the one-second life of a
        // piercing shot, which must therefore still be in the scene.
        RunFor(0.6f);
        EXPECT_EQ(obstacle->hits.size(), 1u);
        EXPECT_TRUE(hero->hits.empty());
        EXPECT_EQ(enemy->hits.size(), c.pierces ? 1u : 0u);
        EXPECT_EQ(Engine::FindGameObjectsWithTag("Shot").size(), c.pierces ? 1u : 0u);
        // Brand's fireballs of the basic clips and Ezeal's bolts that stop leave a burst.
        // Nami's splash and Sona's marks sit on what they hit, one for each.
        const bool burst = (kind == "Brand" && c.typeAtk < 2) || (kind == "Ezeal" && c.typeAtk != 3) ||
                           (kind == "Nami" && c.typeAtk == 0) || kind == "Gangplank";
        // Sona's piercing shot marks both the obstacle and the enemy, which makes two; any other
        // burst comes from the single first contact.
        const std::size_t bursts = kind == "Sona" && c.typeAtk == 3 ? 2u : burst ? 1u : 0u;
        EXPECT_EQ(Engine::FindGameObjectsWithTag("Burst").size(), bursts);
        // With the 0.6 s already run, this takes a piercing shot past its life of 1 s. Sona's
        // marks are given longer to disappear.
        RunFor(kind == "Sona" ? 3.0f : 0.6f);
        EXPECT_TRUE(Engine::FindGameObjectsWithTag("Shot").empty());
        EXPECT_TRUE(Engine::FindGameObjectsWithTag("Burst").empty());
        for (Target* t : {obstacle, hero, enemy}) Engine::Destroy(t->gameObject());
        Tick();
    }
}

// Counts knock-back messages, which are sent apart from the damage that Target records.
class KnockBack : public Component {
public:
    KnockBack() { OnMessage("GarenDemacia", &KnockBack::GarenDemacia); }
    int count = 0;
    void GarenDemacia() { ++count; }
};

// Nami's tidal shot knocks back and hurts every enemy it passes; her plain shot knocks back none.
TEST_F(HeroBulletTest, NamisTidalShotKnocksBackEachEnemyOnItsWay) {
    // Type 3 passes through both enemies, so each is hit and knocked back once. Type 0 stops at
    // the first, which is hit without a knock-back, and the second is left alone.
    for (const int typeAtk : {3, 0}) {
        SCOPED_TRACE(typeAtk);
        Target* first = MakeTarget({1, 0, 0});
        Target* second = MakeTarget({2, 0, 0});
        KnockBack* knocks[] = {first->gameObject()->AddComponent<KnockBack>(),
                               second->gameObject()->AddComponent<KnockBack>()};
        Shoot<NamiBullet>(typeAtk)->Effect_Hit0 = Resources::Load("Test/Burst");
        RunFor(0.6f);
        EXPECT_EQ(knocks[0]->count, typeAtk == 3 ? 1 : 0);
        EXPECT_EQ(knocks[1]->count, typeAtk == 3 ? 1 : 0);
        EXPECT_EQ(first->hits.size(), 1u);
        EXPECT_EQ(second->hits.size(), typeAtk == 3 ? 1u : 0u);
        // Brings the total to 1.6 s, beyond the life of the piercing shot, so it cannot fly into
        // the next pair of enemies.
        RunFor(1.0f);
        for (Target* t : {first, second}) Engine::Destroy(t->gameObject());
        // Removes whatever contact effects remain, so the second pass starts with an empty scene.
        for (GameObject* burst : Engine::FindGameObjectsWithTag("Burst")) Engine::Destroy(burst);
        Tick();
    }
}

TEST_F(HeroBulletTest, AShotThatMeetsNothingIsGoneAfterOneSecondMissfortunesAfterOneAndAHalf) {
    for (const bool missfortune : {false, true}) {
        SCOPED_TRACE(missfortune);
        if (missfortune) {
            Shoot<MissfortuneBullet>(0);
        } else {
            Shoot<LucianBullet>(0);
        }
        // The two checks close in on the end of this life: for 1 s, the shot is there at 0.95 s
        // and gone at 1.05 s; for 1.5 s, there at 1.45 s and gone at 1.55 s.
        const float life = missfortune ? 1.5f : 1.0f;
        RunFor(life - 0.05f);
        EXPECT_EQ(Engine::FindGameObjectsWithTag("Shot").size(), 1u);
        RunFor(0.1f);
        EXPECT_TRUE(Engine::FindGameObjectsWithTag("Shot").empty());
    }
}

}  // namespace
}  // namespace lw::test
