/*
 * Checks how a resolved hit changes a unit's HP, its floating number and its HP bar, using a bare
 * receiver in place of a real enemy. Each test begins on a reset engine with a fixed random seed,
 * number templates loaded under their UI keys, and one unit at (2, 1) whose bar is hidden. A hit
 * acts on the HP at once, while hiding the bar and moving the number need engine ticks, so those
 * tests advance time themselves. The second payload value picks the outcome: 0 a plain hit, 1 a
 * critical, 2 a miss.
 */
#include "game/enemies/DamageResolution.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/render/ClippedSprite.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenModule.h"
#include "game/battle/GameResources.h"
#include "game/enemies/HitHp.h"

namespace lw::test {
namespace {

/// A receiver the way every hurt unit is one: its HP values, its bar and the bar's hiding.
class Receiver : public Component {
public:
    // The delayed hide reaches the receiver as a message of this name; no test calls the handler
    // directly.
    Receiver() { OnMessage("UnActiveBloodBar", &Receiver::UnActiveBloodBar); }
    float hp = 100, mCurrentHp = 100, def = 0;
    GameObject* BloodBar = nullptr;
    bool Hit(DamagePayload p, DamageRounding r = DamageRounding::Up) {
        return DamageResolution::HitDamage(*this, {hp, mCurrentHp, def, BloodBar}, p, r);
    }
    void UnActiveBloodBar() { BloodBar->SetActive(false); }
};

class DamageTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        if (!Engine::FindModule<TweenModule>()) Engine::AddModule(std::make_shared<TweenModule>());
        Random::InitState(3);
        auto& res = GameResources::Instance();
        res.UnloadResources();
        for (const char* key : {"HitHp_Orange", "HitHp_Pink", "HitHp_Miss"}) {
            const std::string path = std::string("UI/") + key;
            Resources::Register(path, [](GameObject& root) {
                root.AddComponent<HitHp>()->txtHp = root.AddComponent<TextMesh>();
            });
            res.UI[key] = Resources::Load(path);
        }
        GameObject* obj = GameObject::Create("unit");
        obj->SetPosition({2, 1, 0});
        receiver = obj->AddComponent<Receiver>();
        receiver->BloodBar = GameObject::Create("BloodBar", obj);
        receiver->BloodBar->AddComponent<ClippedSprite>();
        receiver->BloodBar->SetActive(false);
    }
    void TearDown() override {
        GameResources::Instance().UnloadResources();
        Engine::Reset();
    }
    std::string Shown(const char* name) const {
        GameObject* n = Engine::Find(name);
        return n ? n->GetComponent<TextMesh>()->text() : "";
    }
    void RunFor(float s) {
        // Runs whole frames of 1/60 s. The small tolerance keeps rounding in the summed time from
        // adding a frame.
        const double until = Time::time() + s;
        while (Time::time() < until - 1e-6) Engine::Tick(1.0f / 60);
    }
    Receiver* receiver = nullptr;
};

TEST_F(DamageTest, DefenceBoundsAndRoundingOfAHitThatLands) {
    struct Case { float def; float atk; DamageRounding rounding; float low, high; };
    // With no defence, attack 100 takes 80 to 100; defence 100 halves that to 40 to 50. Attack 1
    // against defence 100 leaves 0.4 to 0.5, which rounds up to 1 or down to 0.
    for (const Case c : {Case{0, 100, DamageRounding::Up, 80, 100}, Case{100, 100, DamageRounding::Up, 40, 50},
                         Case{100, 1, DamageRounding::Up, 1, 1}, Case{100, 1, DamageRounding::Down, 0, 0}}) {
        // Damage varies from hit to hit, so each case is repeated, with HP put back to 1000 so
        // that no hit kills and the loss is measured afresh.
        for (int i = 0; i < 200; ++i) {
            receiver->def = c.def;
            receiver->mCurrentHp = 1000;
            receiver->Hit({c.atk, 0}, c.rounding);
            const float taken = 1000 - receiver->mCurrentHp;
            ASSERT_GE(taken, c.low) << "def " << c.def << " atk " << c.atk;
            ASSERT_LE(taken, c.high) << "def " << c.def << " atk " << c.atk;
        }
    }
}

TEST_F(DamageTest, AMissShowsZeroTakesNothingAndStillShowsTheBar) {
    EXPECT_FALSE(receiver->Hit({50, 2}));
    EXPECT_EQ(receiver->mCurrentHp, 100);
    EXPECT_EQ(Shown("HitHp_Miss"), "0");
    EXPECT_TRUE(receiver->BloodBar->activeSelf());
    const Vec3 number = Engine::Find("HitHp_Miss")->position();
    EXPECT_FLOAT_EQ(number.x, 2);
    EXPECT_FLOAT_EQ(number.y, 1.5f);
}

TEST_F(DamageTest, ACriticalShowsThePinkNumberAndAnUnknownTypeOnlyTheBar) {
    receiver->Hit({40, 1});
    EXPECT_EQ(Shown("HitHp_Pink"), std::to_string(static_cast<int>(100 - receiver->mCurrentHp)));
    const float hpAfter = receiver->mCurrentHp;
    // A type outside 0 to 2 takes no HP but still redraws the bar. Its clip offset is the HP share
    // minus one: with 60 of 100 left it is -0.4.
    receiver->Hit({40, 3});
    EXPECT_EQ(receiver->mCurrentHp, hpAfter);
    EXPECT_FLOAT_EQ(receiver->BloodBar->GetComponent<ClippedSprite>()->clipRect.x, hpAfter / 100 - 1);
}

TEST_F(DamageTest, TheBarShowsForOneSecondFromTheFirstHitAndAgainAfterIt) {
    receiver->Hit({10, 0});
    RunFor(0.5f);
    receiver->Hit({10, 0});  // does not extend the time
    // The checks fall 0.95 s and 1.05 s after the first hit. Had the second hit restarted the
    // second, the bar would still be up at the later check.
    RunFor(0.45f);
    EXPECT_TRUE(receiver->BloodBar->activeSelf());
    RunFor(0.1f);
    EXPECT_FALSE(receiver->BloodBar->activeSelf());
    receiver->Hit({10, 0});
    EXPECT_TRUE(receiver->BloodBar->activeSelf());
}

TEST_F(DamageTest, AHitThatEmptiesTheHpReportsTheDeathAndLeavesTheBarAlone) {
    receiver->mCurrentHp = 1;
    EXPECT_TRUE(receiver->Hit({50, 0}));
    EXPECT_FALSE(receiver->BloodBar->activeSelf());
}

TEST_F(DamageTest, TheNumberRisesAndReturnsToThePoolAtItsTemplateScale) {
    receiver->Hit({10, 0});
    GameObject* number = Engine::Find("HitHp_Orange");
    ASSERT_NE(number, nullptr);
    // Set before the first tick, so 0.6 is the scale the number must have again once it is
    // inactive.
    number->SetLocalScale({0.6f, 0.6f, 1});
    RunFor(0.3f);
    EXPECT_GT(number->position().y, 1.5f);
    RunFor(0.3f);
    EXPECT_FALSE(number->activeSelf());
    EXPECT_FLOAT_EQ(number->localScale().x, 0.6f);
}

}  // namespace
}  // namespace lw::test
