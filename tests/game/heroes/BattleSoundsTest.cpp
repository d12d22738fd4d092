// Which sound each hero attack, skill, shot and bomb field plays, when, and how often; and the
// silence of the whole battle with the music switch off.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/heroes/Amumu.h"
#include "game/heroes/Ashe.h"
#include "game/heroes/AsheBullet.h"
#include "game/heroes/BrandBullet.h"
#include "game/heroes/CaitlinBullet.h"
#include "game/heroes/EzealBullet.h"
#include "game/heroes/FiddlestickBullet.h"
#include "game/heroes/GangplankBullet.h"
#include "game/heroes/Gangplank_Vuno.h"
#include "game/heroes/Garen.h"
#include "game/heroes/LucianBullet.h"
#include "game/heroes/Missfortune.h"
#include "game/heroes/MissfortuneBullet.h"
#include "game/heroes/Nami.h"
#include "game/heroes/NamiBullet.h"
#include "game/heroes/Sona.h"
#include "game/heroes/SonaBullet.h"
#include "tests/game/heroes/HeroFixture.h"
#include "tests/game/heroes/HeroTargets.h"
#include "tests/game/services/SoundRecorder.h"

namespace lw::test {
namespace {

using Sounds = std::vector<std::string>;

// Levels 1 to 3 of each hero used here, reaching level L costing 40 + 20 L; the skill cools down
// for 99 s, so a hero attacks only when the test plays a clip.
std::string HeroRows() {
    // Each row's id is the prefix followed by the level, so "102" at level 2 becomes 1022 with a
    // price of 80. The separator is empty for the first row and a comma afterwards, which keeps
    // the VALUES list free of a leading comma.
    std::string units, sep;
    for (const char* prefix : {"102", "103", "105", "106", "107", "112"})
        for (int level = 1; level <= 3; ++level) {
            const std::string l = std::to_string(level);
            units += sep + "('" + prefix + l + "','100','" + l + "','1000','10','100','0','90','" +
                     std::to_string(40 + 20 * level) + "','s1,1')";
            sep = ",";
        }
    return "INSERT INTO unit (id, unitKind, level, _as, atk, hp, def, warningAreaX, costPower, skill) VALUES " +
           units +
           ";INSERT INTO skill (id, cd, animationDetailId, areaX) VALUES ('s1','99000','a1','81');"
           "INSERT INTO resAnimationsDetail (id, displayName) VALUES ('a1','atk_0');";
}

class BattleSoundsTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        StartWith(HeroRows());
        sound = StartSoundRecorder();
        // A fatal failure in SetUp keeps googletest from running the test body, so no test goes on
        // with a null recorder.
        ASSERT_NE(sound, nullptr);
    }
    void TearDown() override {
        // The switch is static and outlives the test. It is turned back on here and not at the end
        // of the test that clears it, because TearDown also runs after a failed assertion.
        GameStatic::mMusicOnOff = true;
        HeroTest::TearDown();
    }

    template <typename H>
    H* Place() {
        // All hero types get the same figure with the same clips, so one table of clip names can
        // serve them all. No bullet templates are set here. The anim field follows the latest hero
        // placed, so Play must be given that one.
        GameObject* obj = GameObject::Create("Hero");
        obj->tag = "Hero";
        obj->layer = 8;
        anim = AddFigure(*obj, {{"stay", 1}, {"atk0", 0.3f, {0.1f}}, {"atk1", 0.3f, {0.1f}}, {"atk2", 0.3f, {0.1f}},
                                {"atk3", 0.3f, {0.1f}}, {"die", 0.3f}});
        obj->AddComponent<BoxCollider2D>(Vec2{0.6f, 0.8f}, true);
        H* hero = obj->AddComponent<H>();
        Tick();
        return hero;
    }

    /// An enemy (or whatever `tag` says) that writes the hits it takes into Heard().
    static GameObject* Heeding(Vec3 at, const char* tag = "Enemy") {
        GameObject* obj = MakeTarget(at, tag)->gameObject();
        obj->AddComponent<HeardHits>();
        return obj;
    }

    /// Plays `clip` on `hero` with `target` attacked, up to just after its one "attack" event.
    Sounds Play(Hero* hero, GameObject* target, const char* clip) {
        // The log is shared by sounds and hits and keeps growing, so it is emptied first and the
        // result holds just what this clip caused.
        Heard().clear();
        hero->EnemyTarget = target;
        anim->SetAnimation(0, clip, false);
        // The event is at 0.1 s of a 0.3 s clip, so this stops just after it and well before the
        // clip could come round again.
        RunFor(0.12f);
        return Heard();
    }

    template <typename B>
    static B* Shoot(int typeAtk, Vec3 from = {}) {
        GameObject* obj = GameObject::Create("Shot");
        obj->layer = 12;
        obj->SetPosition(from);
        obj->AddComponent<BoxCollider2D>(Vec2{0.3f, 0.2f}, true);
        obj->AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
        auto* b = obj->AddComponent<B>();
        b->velocity = {6, 0};
        // The targets still log the contact as "hit", which lets a test check the order of hit and
        // sound without any damage being needed.
        b->objectValue = {9, 2};  // a miss: the shot sounds all the same
        b->typeAtk = typeAtk;
        return b;
    }

    static void Clear() {
        for (const char* tag : {"Hero", "Enemy", "Obtacle", "Goddess"})
            for (GameObject* obj : Engine::FindGameObjectsWithTag(tag)) Engine::Destroy(obj);
        // A shot has no tag of its own, so it is looked up by name. This removes one shot, which
        // is enough for the tests that fire one per case. Callers run a Tick before they place the
        // next set.
        if (GameObject* shot = Engine::Find("Shot")) Engine::Destroy(shot);
    }

    SoundController* sound = nullptr;
    SkeletonAnimation* anim = nullptr;
};

TEST_F(BattleSoundsTest, EachAttackClipOfEachHeroPlaysItsSoundOnceAfterItsHitWhereItHasOne) {
    struct Case {
        const char* hero;
        const char* clip;
        Sounds heard;
    };
    // Targets write "hit" into the same log as the sounds, so the order within a list is checked
    // too: here the blow must land before its sound plays.
    const Sounds hit4{"hit", "audioHit4"};
    const Sounds iceHit{"hit", "audioHitIce"};
    // An empty list is an expectation as well: the clip must reach its event without a sound or a
    // logged hit. Amumu's "atk2" is such a case, since his cry drains the enemies and does not hit
    // them.
    const std::vector<Case> cases{
        {"Garen", "atk0", iceHit},
        {"Garen", "atk1", iceHit},
        {"Garen", "atk2", {"audioGaren"}},
        {"Garen", "atk3", iceHit},
        {"Amumu", "atk0", hit4},
        {"Amumu", "atk1", hit4},
        {"Amumu", "atk2", {}},
        {"Amumu", "atk3", {"hit", "audioHit4", "hit", "audioHit4"}},  // each enemy in the circle
        {"Ashe", "atk0", {}},
        {"Ashe", "atk1", {}},
        {"Ashe", "atk2", {"audioAshe"}},
        {"Ashe", "atk3", {"audioAshe"}},
        {"Missfortune", "atk0", {}},
        {"Missfortune", "atk2", {"audioGaren"}},
        {"Missfortune", "atk3", {}},
        {"Nami", "atk0", {}},
        {"Nami", "atk1", {"audioNami"}},
        {"Nami", "atk2", {"audioGaren"}},
        {"Sona", "atk1", {}},
        {"Sona", "atk2", {"audioNami"}},
        {"Sona", "atk3", {}},
    };
    // The type to place is a template argument, fixed when compiling, while the table names heroes
    // at run time; this map leads from the name to the right Place call.
    const std::map<std::string, std::function<Hero*()>> place{
        {"Garen", [this] { return Place<Garen>(); }}, {"Amumu", [this] { return Place<Amumu>(); }},
        {"Ashe", [this] { return Place<Ashe>(); }},   {"Missfortune", [this] { return Place<Missfortune>(); }},
        {"Nami", [this] { return Place<Nami>(); }},   {"Sona", [this] { return Place<Sona>(); }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hero) + " " + c.clip);
        Hero* hero = place.at(c.hero)();
        GameObject* target = Heeding({0.8f, 0, 0});
        // This enemy is not the one attacked. It shows that a plain blow logs a single "hit",
        // while Amumu's "atk3" reaches both enemies and logs two.
        Heeding({1.4f, 0, 0});
        EXPECT_EQ(Play(hero, target, c.clip), c.heard);
        // The rest of the clip and the idle after it are silent.
        Heard().clear();
        RunFor(0.4f);
        EXPECT_EQ(Heard(), Sounds{});
        Clear();
        Tick();
    }
}

TEST_F(BattleSoundsTest, AGuardedSkillStillSoundsOnARepeatButAmumusRunningUltimateDoesNot) {
    Garen* garen = Place<Garen>();
    GameObject* enemy = Heeding({0.8f, 0, 0});
    // The first cast only sets the skill running. The second Play empties the log before it
    // starts, so the comparison sees the repeat alone.
    Play(garen, enemy, "atk2");
    EXPECT_EQ(Play(garen, enemy, "atk2"), Sounds{"audioGaren"});  // Demacia still running
    Clear();
    Tick();
    Amumu* amumu = Place<Amumu>();
    // Clear destroyed the former enemy, so the pointer has to be renewed before it is used again.
    enemy = Heeding({0.8f, 0, 0});
    Play(amumu, enemy, "atk3");
    EXPECT_EQ(Play(amumu, enemy, "atk3"), Sounds{});  // no second ultimate, so no hits to sound
}

TEST_F(BattleSoundsTest, APaidLevelUpChimesOnceARefusedOneIsSilent) {
    Garen* garen = Place<Garen>();
    // Exactly the price of level 2, so the first upgrade leaves nothing for the second. The log is
    // not emptied between the attempts: one chime in it at the end means that both refusals were
    // silent.
    GameStatic::SetGamePower(80);
    Heard().clear();
    garen->gameObject()->SendMessage("UpgradeLevel");
    EXPECT_EQ(garen->mCurrentLevel, 2);
    EXPECT_EQ(Heard(), Sounds{"audioSuccess"});
    garen->gameObject()->SendMessage("UpgradeLevel");  // 0 power left of the 100 it costs
    EXPECT_EQ(garen->mCurrentLevel, 2);
    EXPECT_EQ(Heard(), Sounds{"audioSuccess"});
    // Above the three levels that HeroRows provides. With 1000 power to spend, a lack of power
    // cannot be what refuses this upgrade.
    garen->mCurrentLevel = 4;
    GameStatic::SetGamePower(1000);
    garen->gameObject()->SendMessage("UpgradeLevel");
    EXPECT_EQ(Heard(), Sounds{"audioSuccess"});
}

// Every shot carries a miss here: a shot sounds on contact whatever its payload.
TEST_F(BattleSoundsTest, EachShotSoundsBeforeOrAfterItsHitByKindOncePerContact) {
    struct Case {
        const char* kind;
        int typeAtk;
        Sounds heard;  // two enemies in its way
    };
    const Sounds fishFirst{"audioHitFish", "hit"};
    const Sounds fishAfter{"hit", "audioHitFish"};
    const Sounds iceAfter{"hit", "audioHitIce"};
    // The length of a list also tells whether the shot goes on after a contact. "Nami" 0 logs one
    // pair and ends at the first enemy, while "Nami" 3 logs two pairs, one for each enemy in its
    // way.
    const std::vector<Case> cases{
        {"Ashe", 0, fishFirst},
        {"Ashe", 3, fishFirst},
        {"Nami", 0, iceAfter},
        {"Nami", 3, {"hit", "audioHitIce", "hit", "audioHitIce"}},
        {"Sona", 0, fishFirst},
        {"Sona", 3, {"audioHitFish", "hit", "audioHitFish", "hit"}},
        {"Lucian", 0, fishAfter},
        {"Missfortune", 3, fishAfter},
        {"Brand", 0, fishFirst},
        {"Brand", 3, fishFirst},
        {"Caitlin", 0, fishFirst},
        {"Caitlin", 2, {"audioHitFish", "hit", "audioHitFish", "hit"}},
        {"Ezeal", 0, fishFirst},
        {"Ezeal", 3, {"audioHitFish", "hit", "audioHitFish", "hit"}},
        {"Fiddlestick", 0, {"hit"}},
        {"Fiddlestick", 2, {"hit", "hit"}},  // its splash hits the struck enemy again, silently
        {"Gangplank", 0, {"audioHitFish", "hit"}},
        {"Gangplank", 1, {"audioHitIce", "hit"}},
        {"Gangplank", 2, {"audioHitFish", "hit"}},
    };
    const std::map<std::string, std::function<void(int)>> shoot{
        {"Ashe", [](int t) { Shoot<AsheBullet>(t); }},
        {"Nami", [](int t) { Shoot<NamiBullet>(t); }},
        {"Sona", [](int t) { Shoot<SonaBullet>(t); }},
        {"Lucian", [](int t) { Shoot<LucianBullet>(t); }},
        {"Missfortune", [](int t) { Shoot<MissfortuneBullet>(t); }},
        {"Brand", [](int t) { Shoot<BrandBullet>(t); }},
        {"Caitlin", [](int t) { Shoot<CaitlinBullet>(t); }},
        {"Ezeal", [](int t) { Shoot<EzealBullet>(t); }},
        {"Fiddlestick", [](int t) { Shoot<FiddlestickBullet>(t); }},
        {"Gangplank", [](int t) { Shoot<GangplankBullet>(t); }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.typeAtk));
        Heeding({1, 0, 0});
        Heeding({3, 0, 0});
        Heard().clear();
        shoot.at(c.kind)(c.typeAtk);
        // At speed 6 the second enemy, at 3, is reached after about half a second, so there is
        // ample time for both contacts.
        RunFor(1.1f);
        EXPECT_EQ(Heard(), c.heard);
        Clear();
        Tick();
    }
}

TEST_F(BattleSoundsTest, AShotOverAHeroOrTheGoddessIsSilentAndOneIntoAnObstacleSounds) {
    Heeding({0.8f, 0, 0}, "Hero");
    Heeding({1.6f, 0, 0}, "Goddess");
    Heeding({2.4f, 0, 0}, "Obtacle");
    Shoot<LucianBullet>(0);
    // The shot is now at about 1.8, having met the hero at 0.8 and the goddess at 1.6 but not yet
    // the obstacle at 2.4. Another 0.3 s takes it to the obstacle, so the two checks tell the
    // silent contacts from the one that sounds.
    RunFor(0.3f);
    EXPECT_EQ(Heard(), Sounds{});
    RunFor(0.3f);
    EXPECT_EQ(Heard(), (Sounds{"hit", "audioHitFish"}));
}

TEST_F(BattleSoundsTest, TheBombFieldSoundsForEachEnemyWalkingInAfterSlowingIt) {
    Heeding({0, 0, 0});
    // It lies in the field from the start like the enemy, yet must add nothing to the log: neither
    // a slow nor a sound.
    Heeding({0, 0, 0}, "Obtacle");
    GameObject* obj = GameObject::Create("Field");
    obj->AddComponent<BoxCollider2D>(Vec2{2, 2}, true);
    obj->AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
    obj->AddComponent<Gangplank_Vuno>();  // no bomb templates: nothing falls
    Heard().clear();
    RunFor(0.1f);
    EXPECT_EQ(Heard(), (Sounds{"slow", "audioHitIce"}));
    // A second enemy walks in: one more.
    GameObject* walker = Heeding({3, 0, 0});
    walker->AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic)->SetVelocity({-6, 0});
    // The field reaches to x = 1. From 3 at speed 6 the walker covers 2.4 and ends at 0.6, inside
    // it. The log was not emptied, so a count of two means one for each enemy, and that the first,
    // still standing there, did not sound again.
    RunFor(0.4f);
    EXPECT_EQ(TimesHeard("audioHitIce"), 2);
    EXPECT_EQ(TimesHeard("slow"), 2);
}

TEST_F(BattleSoundsTest, WithTheMusicSwitchOffNothingInTheBattleSounds) {
    GameStatic::mMusicOnOff = false;
    Garen* garen = Place<Garen>();
    GameObject* enemy = Heeding({0.8f, 0, 0});
    // The "hit" is written by the target and is no sound, so it stays in the log and proves that
    // the blow was struck while its audioHitIce was held back.
    EXPECT_EQ(Play(garen, enemy, "atk0"), Sounds{"hit"});
    EXPECT_EQ(Play(garen, enemy, "atk2"), Sounds{});
    GameStatic::SetGamePower(80);
    garen->gameObject()->SendMessage("UpgradeLevel");
    EXPECT_EQ(garen->mCurrentLevel, 2);
    Clear();
    Tick();
    Ashe* ashe = Place<Ashe>();
    EXPECT_EQ(Play(ashe, nullptr, "atk3"), Sounds{});
    Heeding({1, 0, 0});
    Shoot<AsheBullet>(0);
    Shoot<GangplankBullet>(1);
    RunFor(0.5f);
    // One entry for each of the two shots; with the music on, both kinds would also have logged a
    // sound before the hit.
    EXPECT_EQ(Heard(), (Sounds{"hit", "hit"}));
}

}  // namespace
}  // namespace lw::test
