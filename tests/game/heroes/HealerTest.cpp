// The heals and the attack buff of Nami and Sona.
#include "game/heroes/Nami.h"

#include "engine/physics/BoxCollider2D.h"
#include "game/heroes/Missfortune.h"
#include "game/heroes/Sona.h"
#include "tests/game/heroes/HeroFixture.h"
#include "tests/game/heroes/HeroTargets.h"

namespace lw::test {
namespace {

// The three units have equal stats, 10 atk and 100 hp, so one set of expected numbers fits every
// hero here.
const char* const kRows =
    "INSERT INTO unit (id, unitKind, level, _as, atk, hp, def, warningAreaX, costPower, skill) VALUES "
    "('1061','100','1','1000','10','100','0','90','50','s1,1'), ('1051','100','1','1000','10','100','0','90','50','s1,1'),"
    "('1121','100','1','1000','10','100','0','90','50','s1,1');"
    "INSERT INTO skill (id, cd, animationDetailId, areaX) VALUES ('s1','99000','a1','81');"
    "INSERT INTO resAnimationsDetail (id, displayName) VALUES ('a1','atk_0');";

// Nami and Sona cast on every hero within 1.5 of their chest, themselves included.
class HealerTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        Resources::Register("Test/Glow", [](GameObject& root) { root.tag = "Glow"; });
        StartWith(kRows);
    }

    // Adds a hero of type H. Only the caster is given more than the idle clip, and that is how
    // `anim` comes to point at the caster's figure and is not overwritten by the bystanders added
    // after it.
    template <typename H>
    H* Add(Vec3 at, std::vector<ClipSpec> clips = {{"stay", 1}}) {
        GameObject* obj = GameObject::Create("Hero");
        obj->tag = "Hero";
        obj->layer = 8;
        obj->SetPosition(at);
        SkeletonAnimation* a = AddFigure(*obj, clips);
        // The box runs from the feet up to 0.8, so it is centred on the body and not on the
        // position.
        obj->AddComponent<BoxCollider2D>(Vec2{0.6f, 0.8f}, true)->SetOffset({0, 0.4f});
        if (clips.size() > 1) anim = a;
        return obj->AddComponent<H>();
    }

    // Needs `target` to be set first. It stops just after the clip's event at 0.1 s, when the heal
    // or buff has been applied.
    void Cast(Hero& caster, const char* clip) {
        caster.EnemyTarget = target;
        anim->SetAnimation(0, clip, false);
        RunFor(0.12f);
    }

    SkeletonAnimation* anim = nullptr;
    GameObject* target = nullptr;
};

TEST_F(HealerTest, NamisHealAndBuffReachHerAndEveryHeroInTheCircleButNotMissfortune) {
    Nami* nami = Add<Nami>({0, 0, 0}, {{"stay", 1}, {"atk1", 0.3f, {0.1f}}, {"atk2", 0.3f, {0.1f}}});
    // All five effect slots get the same tagged prefab, so one search finds any glow that is left
    // over.
    for (const Prefab** fx : {&nami->Buff_1, &nami->Buff_11, &nami->Buff_20, &nami->Buff_2, &nami->Buff_22})
        *fx = Resources::Load("Test/Glow");
    Nami* near = Add<Nami>({1, 0, 0});
    // She stands 0.9 units away, well inside the circle, so only her type can keep her out of the
    // heal.
    Missfortune* mf = Add<Missfortune>({0, 0.9f, 0});
    Nami* far = Add<Nami>({3, 0, 0});
    Tick();
    target = MakeTarget({5, 0, 0})->gameObject();
    // Low enough for the heal of 50 to show in full, 20 to 70, without meeting the maximum of 100.
    for (Hero* h : std::vector<Hero*>{nami, near, mf, far}) h->mCurrentHp = 20;
    Cast(*nami, "atk1");
    EXPECT_FLOAT_EQ(nami->mCurrentHp, 70);
    EXPECT_FLOAT_EQ(near->mCurrentHp, 70);
    EXPECT_FLOAT_EQ(mf->mCurrentHp, 20);
    EXPECT_FLOAT_EQ(far->mCurrentHp, 20);
    Cast(*nami, "atk2");
    // The buff adds half of the atk of 10 to each hero reached.
    EXPECT_FLOAT_EQ(nami->atk, 15);
    EXPECT_FLOAT_EQ(near->atk, 15);
    EXPECT_FLOAT_EQ(mf->atk, 10);
    EXPECT_FLOAT_EQ(far->atk, 10);
    // Past the buff's five seconds: atk must return to exactly 10 and the glows must be gone.
    RunFor(5.1f);
    EXPECT_FLOAT_EQ(nami->atk, 10);
    EXPECT_FLOAT_EQ(near->atk, 10);
    EXPECT_TRUE(Engine::FindGameObjectsWithTag("Glow").empty());
}

TEST_F(HealerTest, SonasHealReachesHerAndEveryHeroInTheCircle) {
    Sona* sona = Add<Sona>({0, 0, 0}, {{"stay", 1}, {"atk2", 0.3f, {0.1f}}});
    sona->Sona_Buff2 = sona->Sona_Buff21 = Resources::Load("Test/Glow");
    // About 1.1 units away, inside the circle of 1.5; the next hero, at 2.5, is outside it.
    Sona* near = Add<Sona>({-1, 0.5f, 0});
    Sona* far = Add<Sona>({0, -2.5f, 0});
    Tick();
    target = MakeTarget({5, 0, 0})->gameObject();
    // Only 10 hp are missing, so this also checks that the heal stops at the maximum of 100.
    for (Hero* h : std::vector<Hero*>{sona, near, far}) h->mCurrentHp = 90;
    Cast(*sona, "atk2");
    EXPECT_FLOAT_EQ(sona->mCurrentHp, 100);
    EXPECT_FLOAT_EQ(near->mCurrentHp, 100);
    EXPECT_FLOAT_EQ(far->mCurrentHp, 90);
    EXPECT_EQ(Engine::FindGameObjectsWithTag("Glow").size(), 3u);
}

}  // namespace
}  // namespace lw::test
