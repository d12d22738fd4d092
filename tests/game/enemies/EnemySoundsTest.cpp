// The enemy's death cry: once a life, as the "die" clip begins, and where it falls against the
// sound of the shot that killed it.
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/heroes/AsheBullet.h"
#include "game/heroes/LucianBullet.h"
#include "tests/game/enemies/EnemyFixture.h"
#include "tests/game/services/SoundRecorder.h"

namespace lw::test {
namespace {

using Sounds = std::vector<std::string>;

class EnemySoundsTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        ASSERT_NE(StartSoundRecorder(), nullptr);
    }

    template <typename B>
    static void Shoot(Vec3 from) {
        GameObject* obj = GameObject::Create("Shot");
        obj->layer = 12;
        obj->SetPosition(from);
        obj->AddComponent<BoxCollider2D>(Vec2{0.3f, 0.2f}, true);
        obj->AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
        auto* b = obj->AddComponent<B>();
        b->velocity = {6, 0};
        b->objectValue = {1000, 0};
    }
};

TEST_F(EnemySoundsTest, TheDeathCryStartsWithTheDieClipOnceALifeWhateverHitsItWhileDying) {
    EnemyController* e = Spawn("2009", 5);
    Tick();
    e->gameObject()->SendMessage("HitDamage", DamagePayload{10, 0});
    EXPECT_EQ(Heard(), Sounds{});
    e->gameObject()->SendMessage("HitDamage", DamagePayload{1000, 0});
    EXPECT_EQ(Heard(), Sounds{"audioDie"});
    Tick();
    e->gameObject()->SendMessage("HitDamage", DamagePayload{1000, 0});
    RunFor(0.5f);
    EXPECT_EQ(Heard(), Sounds{"audioDie"});
    // Back from the pool, its next life ends with a cry of its own.
    ASSERT_EQ(Spawn("2009", 5), e);
    Tick();
    e->gameObject()->SendMessage("HitDamage", DamagePayload{1000, 0});
    EXPECT_EQ(TimesHeard("audioDie"), 2);
}

TEST_F(EnemySoundsTest, AKillingShotSoundsBeforeOrAfterTheCryByKind) {
    Spawn("2009", 5);
    Shoot<AsheBullet>({4, 0.4f, 0});
    RunFor(0.3f);
    EXPECT_EQ(Heard(), (Sounds{"audioHitFish", "audioDie"}));
    Heard().clear();
    Spawn("2009", 5);
    Shoot<LucianBullet>({4, 0.4f, 0});
    RunFor(0.3f);
    EXPECT_EQ(Heard(), (Sounds{"audioDie", "audioHitFish"}));
}

}  // namespace
}  // namespace lw::test
