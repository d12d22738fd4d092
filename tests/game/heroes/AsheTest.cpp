/*
 * Checks an archer hero and her arrows: which arrow an attack clip looses, with what damage and
 * from where, and what the arrow does to what it meets. SetUp registers templates for four arrows,
 * a spark and a freezing patch, and Place builds her on a grid tile and hands her the arrows. Some
 * tests play a clip on her and find the arrow by its tag, while others instantiate an arrow or a
 * patch without her.
 */
#include "game/heroes/Ashe.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/battle_ui/TutController.h"
#include "game/heroes/AsheBullet.h"
#include "game/heroes/ClipLifetime.h"
#include "game/heroes/Freeze_Vuno.h"
#include "tests/game/heroes/HeroFixture.h"
#include "tests/game/heroes/HeroTargets.h"

namespace lw::test {
namespace {

// The second unit row is her level 2; its costPower of 60 is what the upgrade test has to pay.
const char* const kRows =
    "INSERT INTO unit (id, unitKind, level, _as, atk, hp, def, warningAreaX, costPower, skill) VALUES "
    "('1031','100','1','1000','10','100','0','90','50','s1,1'), ('1032','100','2','1000','20','200','0','90','60','s1,1');"
    "INSERT INTO skill (id, cd, animationDetailId, areaX) VALUES ('s1','2000','a1','81');"
    "INSERT INTO resAnimationsDetail (id, displayName) VALUES ('a1','atk_0');";

class AsheTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        Resources::Register("Test/FreezePatch", [](GameObject& root) {
            root.tag = "Patch";
            // The patch lasts as long as this 0.5 s clip, and the contact test waits 0.6 s to see
            // it gone.
            AddFigure(root, {{"play", 0.5f}})->SetAnimation(0, "play", false);
            root.AddComponent<BoxCollider2D>(Vec2{0.8f, 0.5f}, true);
            root.AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
            root.AddComponent<Freeze_Vuno>();
            root.AddComponent<ClipLifetime>();
        });
        Resources::Register("Test/Spark", [](GameObject& root) { root.tag = "Spark"; });
        // The number goes into both the resource path and the object's name, so a test can tell by
        // name which template an arrow came from. It is captured by value because the builder
        // outlives the loop turn.
        for (int i = 0; i < 4; ++i)
            Resources::Register("Test/Arrow" + std::to_string(i), [i](GameObject& root) {
                root.tag = "Arrow";
                root.name = "Arrow" + std::to_string(i);
                root.layer = 12;
                root.AddComponent<BoxCollider2D>(Vec2{0.3f, 0.2f}, true);
                root.AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
                auto* b = root.AddComponent<AsheBullet>();
                b->velocity = {5, 0};
                b->Effect_Hit = Resources::Load("Test/Spark");
                b->Freeze_Vuno = Resources::Load("Test/FreezePatch");
            });
        StartWith(kRows);
    }

    Ashe* Place() {
        GameObject* obj = GameObject::Create("Ashe");
        obj->tag = "Hero";
        obj->layer = 8;
        anim = AddFigure(*obj, {{"stay", 1}, {"atk0", 0.3f, {0.1f}}, {"atk1", 0.3f, {0.1f}}, {"atk2", 0.3f, {0.1f}},
                                {"atk3", 0.3f, {0.1f}}, {"die", 0.3f}});
        obj->AddComponent<BoxCollider2D>(Vec2{0.6f, 0.8f}, true);
        GameObject::Create("AttackPosition", obj)->SetLocalPosition({0.35f, 0.5f, 0});
        auto* ashe = obj->AddComponent<Ashe>();
        ashe->Bullet_0 = Resources::Load("Test/Arrow0");
        ashe->Bullet_1 = Resources::Load("Test/Arrow1");
        ashe->Bullet_2 = Resources::Load("Test/Arrow2");
        ashe->Bullet_3 = Resources::Load("Test/Arrow3");
        obj->SendMessage("SetOnTile", grid->TileAt(2, 1));
        Tick();
        return ashe;
    }

    static Target* Enemy(Vec3 at, const char* tag = "Enemy") { return MakeTarget(at, tag); }

    static std::vector<GameObject*> Tagged(const char* tag) { return Engine::FindGameObjectsWithTag(tag); }

    SkeletonAnimation* anim = nullptr;
};

TEST_F(AsheTest, EachAttackClipLoosesItsOwnArrowWithItsFactorsAndBranch) {
    struct Case {
        int branch;
        float normal, critical;
    };
    Ashe* ashe = Place();
    ashe->cdSkill = {99};  // she shoots only when the test plays a clip
    const Vec3 body = ashe->gameObject()->position();
    GameObject* enemy = Enemy({body.x + 3, body.y, 0})->gameObject();
    const Vec3 hand = ashe->gameObject()->FindChild("AttackPosition")->position();
    for (const Case c : {Case{0, 1, 2}, Case{1, 1, 2}, Case{2, 0.2f, 0.4f}, Case{3, 1, 2}}) {
        SCOPED_TRACE(c.branch);
        // The damage type, and for branch 2 the starting height, may differ from shot to shot, so
        // one shot per clip would check too little.
        for (int shot = 0; shot < 20; ++shot) {
            ashe->EnemyTarget = enemy;
            anim->SetAnimation(0, "atk" + std::to_string(c.branch), false);
            RunFor(0.12f);
            const auto arrows = Tagged("Arrow");
            ASSERT_EQ(arrows.size(), 1u);
            GameObject* arrow = arrows.front();
            EXPECT_EQ(arrow->name, "Arrow" + std::to_string(c.branch));
            const auto* b = arrow->GetComponent<AsheBullet>();
            EXPECT_EQ(b->typeAtk, c.branch);
            // Two fields share this name: the arrow's own typeAtk is the branch of the clip, while
            // the one in objectValue is the kind of hit. With an attack of 10, branch 2 gives 10 *
            // 0.2 = 2 for kind 0 and 10 * 0.4 = 4 for kind 1; other kinds keep the full 10.
            const int t = b->objectValue.typeAtk;
            EXPECT_FLOAT_EQ(b->objectValue.dmgAtk, 10 * (t == 0 ? c.normal : t == 1 ? c.critical : 1)) << t;
            const Vec3 at = arrow->position();
            EXPECT_GE(at.x, hand.x);
            if (c.branch == 2) {
                // Branch 2 may start up to 0.1 below the hand; the 1e-5 absorbs float rounding.
                EXPECT_GE(at.y, hand.y - 0.1f - 1e-5f);
                EXPECT_LE(at.y, hand.y + 1e-5f);
            } else {
                EXPECT_FLOAT_EQ(at.y, hand.y);
            }
            // An arrow left flying would make the next shot's count of one fail.
            Engine::Destroy(arrow);
            Tick();
        }
    }
}

// An enemy over her (she was dropped onto its tile, or it walked into her) stands behind her
// hand: the arrow must still find it, and not fly off to the next one.
TEST_F(AsheTest, AnEnemyStandingOverHerIsHitByHerArrow) {
    Ashe* ashe = Place();
    ashe->cdSkill = {99};
    const Vec3 body = ashe->gameObject()->position();
    // Her hand is 0.35 to the right of her position, so the first three offsets put the enemy
    // behind it, and 1.0 is the ordinary case in front.
    for (const float offset : {-0.25f, -0.1f, 0.1f, 1.0f}) {
        SCOPED_TRACE(offset);
        Target* over = Enemy({body.x + offset, body.y, 0});
        Target* behind = Enemy({body.x + 2, body.y, 0});
        ashe->EnemyTarget = over->gameObject();
        anim->SetAnimation(0, "atk0", false);
        // The arrow leaves at 0.1 s and has 0.5 s at speed 5, a flight of 2.5 from 0.35, which
        // takes it beyond the second enemy at 2. An arrow that missed the first would therefore
        // show up as a hit on the second.
        RunFor(0.6f);
        EXPECT_EQ(over->hits.size(), 1u);
        EXPECT_TRUE(behind->hits.empty());
        Engine::Destroy(over->gameObject());
        Engine::Destroy(behind->gameObject());
        Tick();
    }
}

TEST_F(AsheTest, NoTargetNoArrow) {
    Ashe* ashe = Place();
    ashe->EnemyTarget = nullptr;
    anim->SetAnimation(0, "atk0", false);
    RunFor(0.2f);
    EXPECT_TRUE(Tagged("Arrow").empty());
}

TEST_F(AsheTest, AnArrowStopsAtTheFirstEnemyOrObstacleHitsItOnceAndLeavesASparkOrAPatch) {
    struct Case {
        int typeAtk;
        const char* tag;
        const char* leaves;
    };
    for (const Case c : {Case{0, "Enemy", "Spark"}, Case{2, "Obtacle", "Spark"}, Case{3, "Enemy", "Patch"}}) {
        SCOPED_TRACE(c.typeAtk);
        Target* first = Enemy({2, 0, 0}, c.tag);
        Target* second = Enemy({2.5f, 0, 0});
        GameObject* arrow = Resources::Load("Test/Arrow" + std::to_string(c.typeAtk))->Instantiate({0, 0, 0});
        // An amount and kind that must reach the target unchanged, whichever arrow carries them.
        arrow->GetComponent<AsheBullet>()->objectValue = {12, 1};
        arrow->GetComponent<AsheBullet>()->typeAtk = c.typeAtk;
        // At speed 5 this is time for 3.5, well past the second enemy at 2.5, so an arrow that did
        // not stop at the first would have hit it too.
        RunFor(0.7f);
        ASSERT_EQ(first->hits.size(), 1u);
        EXPECT_FLOAT_EQ(first->hits[0].dmgAtk, 12);
        EXPECT_EQ(first->hits[0].typeAtk, 1);
        EXPECT_TRUE(second->hits.empty());
        EXPECT_TRUE(Tagged("Arrow").empty());
        const auto left = Tagged(c.leaves);
        ASSERT_EQ(left.size(), 1u);
        if (std::string(c.leaves) == "Patch") {
            // The patch is laid at the struck enemy's own x. The arrow meets the enemy's near
            // edge, so its own x would be less than 2.
            EXPECT_FLOAT_EQ(left[0]->position().x, 2);
        }
        RunFor(0.6f);
        EXPECT_TRUE(Tagged(c.leaves).empty());
        Engine::Destroy(first->gameObject());
        Engine::Destroy(second->gameObject());
        Tick();
    }
}

TEST_F(AsheTest, AnArrowPassesOverHeroesAndTheGoddessAndIsGoneAfterOneSecond) {
    Target* hero = Enemy({1, 0, 0}, "Hero");
    Target* goddess = Enemy({2, 0, 0}, "Goddess");
    Resources::Load("Test/Arrow0")->Instantiate({0, 0, 0});
    // By now it has flown 4.75, past both the hero at 1 and the goddess at 2, and it is still
    // there; the next 0.1 s takes it over its one second.
    RunFor(0.95f);
    EXPECT_EQ(Tagged("Arrow").size(), 1u);
    RunFor(0.1f);
    EXPECT_TRUE(Tagged("Arrow").empty());
    EXPECT_TRUE(hero->hits.empty());
    EXPECT_TRUE(goddess->hits.empty());
}

TEST_F(AsheTest, TheFreezingPatchFreezesEnemiesThatEnterItOnly) {
    Target* enemy = Enemy({0, 0, 0});
    Target* obstacle = Enemy({0.1f, 0, 0}, "Obtacle");
    Resources::Load("Test/FreezePatch")->Instantiate({0, 0, 0});
    // Both targets stand within the patch, which is 0.8 wide, so the difference comes from their
    // tags and not from their places.
    RunFor(0.1f);
    EXPECT_EQ(enemy->freezes, 1);
    EXPECT_EQ(obstacle->freezes, 0);
}

TEST_F(AsheTest, HerUpgradeEndsTheTutorialsLevellingStepOnly) {
    auto* tut = GameObject::Create("Tutorial")->AddComponent<TutController>();
    int ends = 0;
    tut->OnTutorialEnd.Subscribe([&ends] { ++ends; });
    for (const auto& [step, told] : {std::pair{7, 1}, {8, 0}}) {
        SCOPED_TRACE(step);
        ends = 0;
        GameStatic::tutIndex = step;
        Ashe* ashe = Place();
        // Exactly the price of level 2, so the upgrade goes through in both turns and the tutorial
        // step alone decides whether the end is told.
        GameStatic::SetGamePower(60);
        ashe->UpgradeLevel();
        EXPECT_EQ(ashe->mCurrentLevel, 2);
        EXPECT_EQ(ends, told);
        Engine::Destroy(ashe->gameObject());
        Tick();
    }
}

}  // namespace
}  // namespace lw::test
