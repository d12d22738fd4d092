// The dropped map skill effect: harmless until its "attack" event, each skill's hits, and its end
// with its clip.
#include "game/battle/SkillOnMap.h"

#include <map>
#include <string>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/battle/GameSpawner.h"
#include "tests/game/enemies/EnemyFixture.h"

namespace lw::test {
namespace {

/// Writes down every skill message it gets, with the game time.
class Struck : public Component {
public:
    struct Entry {
        std::string what;
        double time;
        DamagePayload payload;
    };
    Struck() {
        OnMessage("HitDamage", &Struck::HitDamage);
        OnMessage("DesCreaseHp", &Struck::DesCreaseHp);
        OnMessage("Freeze", &Struck::Freeze);
    }
    void HitDamage(const DamagePayload& p) { log.push_back({"hit", Time::time(), p}); }
    void DesCreaseHp(const DamagePayload& p) { log.push_back({"burn", Time::time(), p}); }
    void Freeze() { log.push_back({"freeze", Time::time(), {}}); }
    std::vector<std::string> Kinds() const {
        std::vector<std::string> out;
        for (const Entry& e : log) out.push_back(e.what);
        return out;
    }
    std::vector<Entry> log;
};

class SkillOnMapTest : public EnemyTest {
protected:
    // The enemy fixture's battle, with a Goddess for the stage whose attack the skills use.
    void SetUp() override {
        HeroTest::SetUp();
        Resources::Register("Units/test2000", [](GameObject& root) { BuildEnemy(root); });
        StartWith(std::string(kRows) +
                  "INSERT INTO unit (id, unitKind, level, resourceId, atk, hp) VALUES ('3001','300','1','3001','40','500');");
    }

    /// A skill effect as its template builds one: a clip with the "attack" event, a harmful box
    /// over the lane turned off, a moving body and the skill, dropped at `at`.
    GameObject* Drop(int skill, Vec3 at, float clip = 2.8f, float attack = 0.5f) {
        Resources::Register("Skill/Test", [=](GameObject& root) {
            root.layer = LayerMask::NameToLayer("Bullet");
            SkeletonAnimation* anim = AddFigure(root, {{"play", clip, {attack}}});
            anim->SetAnimation(0, "play", false);
            auto* box = root.AddComponent<BoxCollider2D>(Vec2{1.0f, 0.4f}, true);
            box->SetOffset({0, 0.1f});
            box->SetEnabled(false);
            root.AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
            auto* effect = root.AddComponent<SkillOnMap>();
            effect->idSkill = skill;
            effect->animator = anim;
            effect->boxCollider2D = box;
        });
        dropTime = Time::time();
        return GameSpawner::Instance().Spawner(Resources::Load("Skill/Test"), at);
    }

    /// A standing body that records what the skills send it.
    static Struck* Target(Vec3 feet, const char* tag = "Enemy") {
        GameObject* obj = GameObject::Create(tag);
        obj->tag = tag;
        obj->layer = LayerMask::NameToLayer(tag == std::string("Enemy") ? "Enemy" : "Hero");
        obj->SetPosition(feet);
        obj->AddComponent<BoxCollider2D>(Vec2{0.6f, 0.8f}, true)->SetOffset({0, 0.4f});
        return obj->AddComponent<Struck>();
    }

    static void RunSteps(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 50 + 0.5f); ++i) Step();
    }

    double dropTime = 0;
};

TEST_F(SkillOnMapTest, EachSkillStrikesWithTheGoddessAttackFromTheAttackEventOn) {
    struct Case {
        int skill;
        std::vector<std::string> kinds;
        double spacing;  // between the hits
    };
    for (const Case& c : {Case{1, {"hit", "hit", "hit", "hit", "hit"}, 0.05}, Case{2, {"hit", "burn"}, 0},
                          Case{3, {"freeze", "hit", "hit", "hit"}, 1.0}}) {
        SCOPED_TRACE("skill " + std::to_string(c.skill));
        const Vec3 at{static_cast<float>(2 * c.skill), 0, 0};
        // Its feet sunk a quarter below the tile's centre, as a common enemy stands.
        Struck* enemy = Target(at + Vec3{0, -0.25f, 0});
        const Ref<GameObject> effect = Drop(c.skill, at);
        RunSteps(3);
        ASSERT_EQ(enemy->Kinds(), c.kinds);
        EXPECT_GE(enemy->log.front().time, dropTime + 0.5 - 1e-6);
        std::vector<double> hits;
        for (const Struck::Entry& e : enemy->log) {
            if (e.what == "hit") {
                hits.push_back(e.time);
                EXPECT_FLOAT_EQ(e.payload.dmgAtk, 40);
                EXPECT_EQ(e.payload.typeAtk, 0);
            } else if (e.what == "burn") {
                EXPECT_FLOAT_EQ(e.payload.dmgAtk, 8);  // a fifth of the attack
                EXPECT_EQ(e.payload.typeAtk, 0);
            }
        }
        // The first hit at once; the rest at the skill's pace (as close as the 50 fps steps get).
        EXPECT_EQ(hits.front(), enemy->log.front().time);
        for (std::size_t i = 1; i < hits.size(); ++i) {
            EXPECT_GE(hits[i] - hits[i - 1], c.spacing - 1e-4);
            EXPECT_LE(hits[i] - hits[i - 1], c.spacing + 0.02 + 1e-4);
        }
        EXPECT_FALSE(effect);  // its 2.8 s clip is over
        Engine::Destroy(enemy->gameObject());
        Step();
    }
}

TEST_F(SkillOnMapTest, OnlyEnemiesThatTouchItAfterTheAttackEventAreStruck) {
    Struck* early = Target({0.2f, -0.25f, 0});  // inside, but gone before the event
    Struck* late = Target({4, -0.25f, 0});       // comes in after it
    Struck* hero = Target({-0.2f, -0.25f, 0}, "Hero");
    Struck* nextLane = Target({0, -1.15f, 0});   // the lane below
    Drop(1, {0, 0, 0});
    RunSteps(0.3f);
    early->gameObject()->SetPosition({-4, -0.25f, 0});
    RunSteps(0.7f);
    late->gameObject()->SetPosition({0.3f, -0.25f, 0});
    RunSteps(1.5f);
    EXPECT_TRUE(early->log.empty());
    EXPECT_TRUE(hero->log.empty());
    EXPECT_TRUE(nextLane->log.empty());
    EXPECT_EQ(late->Kinds().size(), 5u);
}

TEST_F(SkillOnMapTest, TheEffectEndsWithItsClipAndTakesTheHitsStillDueWithIt) {
    Struck* enemy = Target({0, -0.25f, 0});
    Ref<GameObject> effect = Drop(3, {0, 0, 0}, 1.2f, 0.4f);
    RunSteps(1.1f);
    EXPECT_TRUE(effect);
    RunSteps(0.2f);
    EXPECT_FALSE(effect);
    RunSteps(3);
    EXPECT_EQ(enemy->Kinds(), (std::vector<std::string>{"freeze", "hit"}));
}

TEST_F(SkillOnMapTest, RealEnemiesAreFrozenBurntAndHurt) {
    std::map<GameObject*, int> damage;
    const EventHandle taken = BattleEvents::DamageTaken.Subscribe([&](GameObject* obj, float amount, int, float) {
        if (amount > 0) ++damage[obj];
    });
    EnemyController* frozen = Spawn("2000", 2.8f, 0);  // sinks to -0.25, walks into the area
    EnemyController* burnt = Spawn("2000", 6.8f, 0);
    Drop(3, {2.5f, 0, 0});
    Drop(2, {6.5f, 0, 0});
    RunSteps(0.6f);
    EXPECT_TRUE(frozen->isFreeze);
    EXPECT_FALSE(burnt->isFreeze);
    RunSteps(2.6f);
    BattleEvents::DamageTaken.Unsubscribe(taken);
    EXPECT_EQ(damage[frozen->gameObject()], 3);
    EXPECT_EQ(damage[burnt->gameObject()], 6);  // the blow, then the burn's five
    EXPECT_LT(frozen->mCurrentHp, frozen->hp);
    EXPECT_LT(burnt->mCurrentHp, burnt->hp);
}

}  // namespace
}  // namespace lw::test
