/*
 * Checks that the hero, tower and Goddess prefabs carry their behaviour classes and that the
 * prefabs those behaviours hold lead to the right projectile and effect classes. The chain is
 * followed by instantiating a body, reading its prefab fields and instantiating those in turn. No
 * frame is ticked; the one behaviour exercised is the tap on the Goddess, raised directly on her
 * touch component. Game state is put back to its initial values before each test, because that
 * test changes the power and the tutorial step.
 */
#include "content/battle/HeroBehaviours.h"

#include <gtest/gtest.h>

#include "content/battle/GameScene.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/TouchItem.h"
#include "game/heroes/Amumu.h"
#include "game/heroes/Ashe.h"
#include "game/heroes/AsheBullet.h"
#include "game/heroes/Brand.h"
#include "game/heroes/BrandBullet.h"
#include "game/heroes/Bullet_Atk_Goddess.h"
#include "game/heroes/Caitlin.h"
#include "game/heroes/CaitlinBullet.h"
#include "game/heroes/ClipLifetime.h"
#include "game/heroes/Ezeal.h"
#include "game/heroes/Fiddlestick.h"
#include "game/heroes/FiddlestickBullet.h"
#include "game/heroes/Gangplank.h"
#include "game/heroes/GangplankBullet.h"
#include "game/heroes/Gangplank_Vuno.h"
#include "game/heroes/Garen.h"
#include "game/heroes/EzealBullet.h"
#include "game/heroes/Lucian.h"
#include "game/heroes/Missfortune.h"
#include "game/heroes/Nami.h"
#include "game/heroes/NamiBullet.h"
#include "game/heroes/Sona.h"
#include "game/heroes/SonaBullet.h"
#include "game/heroes/MissfortuneBullet.h"
#include "game/heroes/LucianBullet.h"
#include "game/heroes/m1011.h"
#include "game/battle_ui/UIController.h"
#include "game/heroes/Goddess.h"
#include "game/state/GameStatic.h"

namespace lw::test {
namespace {

class HeroBehavioursTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { content::RegisterBattleContent(); }
    void SetUp() override {
        Engine::Reset();
        // GameStatic holds static values that outlive a test, so they are reset apart from the
        // engine.
        GameStatic::ResetToInitial();
    }
    void TearDown() override { Engine::Reset(); }
};

TEST_F(HeroBehavioursTest, EveryLandsGoddessCarriesHerBehaviourHerHiddenBarAndTheTapOnHer) {
    for (int land = 1; land <= 5; ++land) {
        SCOPED_TRACE(land);
        const Prefab* prefab = Resources::Load("Goddess/Goddess_" + std::to_string(land));
        ASSERT_NE(prefab, nullptr);
        GameObject* obj = prefab->Instantiate({});
        auto* goddess = obj->GetComponent<Goddess>();
        ASSERT_NE(goddess, nullptr);
        ASSERT_NE(goddess->BloodBar.get(), nullptr);
        // The bar has to exist and yet start inactive, so both are checked: a missing bar must not
        // pass for a hidden one.
        EXPECT_FALSE(goddess->BloodBar->activeSelf());
        auto* touch = obj->GetComponent<TouchItem>();
        ASSERT_NE(touch, nullptr);
        // The tap reaches her: she charges its price through the HUD.
        GameStatic::tutIndex = 100;
        // The price is 20: with 30 to start from, one tap leaves 10. A tap that reached her twice,
        // or not at all, would give another number.
        GameStatic::SetGamePower(30);
        // The prefab stands alone here, without the battle scene, so the HUD she charges through
        // is made and handed to her by the test.
        goddess->scrUIController = GameObject::Create("HUD")->AddComponent<UIController>();
        // Raising the event skips the pointer and the hit test, so what is tested is the link from
        // the touch component to her.
        touch->OnClick.Raise(*touch);
        EXPECT_EQ(GameStatic::GamePower(), 10);
    }
}

TEST_F(HeroBehavioursTest, TheShotAtTheGoddessFliesByItself) {
    // Called on top of the suite's registration and again by the next test, so registering the
    // templates must bear being repeated in one process.
    content::HeroBehaviours::RegisterTemplates();
    GameObject* shot = Resources::Load("Bullets/Bullet_Atk_Goddess")->Instantiate({});
    EXPECT_NE(shot->GetComponent<Bullet_Atk_Goddess>(), nullptr);
    EXPECT_EQ(shot->layer, 12);
}

TEST_F(HeroBehavioursTest, HeroAndTowerBodiesGetTheirClassesAndAsheHerArrows) {
    content::HeroBehaviours::RegisterTemplates();
    // Three different paths must give the same class with the same four arrows and the same
    // attachment points.
    for (const char* path : {"Heroes/1031", "Heroes/10311", "Units/1031"}) {
        SCOPED_TRACE(path);
        GameObject* obj = Resources::Load(path)->Instantiate({});
        auto* ashe = obj->GetComponent<Ashe>();
        ASSERT_NE(ashe, nullptr);
        // The fields hold prefabs, not objects, so an arrow's components can be looked at only
        // after it is instantiated.
        for (const Prefab* arrow : {ashe->Bullet_0, ashe->Bullet_1, ashe->Bullet_2, ashe->Bullet_3}) {
            ASSERT_NE(arrow, nullptr);
            GameObject* shot = arrow->Instantiate({});
            auto* bullet = shot->GetComponent<AsheBullet>();
            ASSERT_NE(bullet, nullptr);
            EXPECT_NE(bullet->Freeze_Vuno, nullptr);
            // Hero shots fly right, towards positive x, against the enemies' leftward ones.
            EXPECT_GT(bullet->velocity.x, 0);
        }
        EXPECT_NE(ashe->SelectArrow.get(), nullptr);
        EXPECT_NE(ashe->RaycastOrigin.get(), nullptr);
        EXPECT_NE(ashe->AttackPosition.get(), nullptr);
    }
    EXPECT_NE(Resources::Load("Heroes/1011")->Instantiate({})->GetComponent<m1011>(), nullptr);
    auto* garen = Resources::Load("Heroes/1021")->Instantiate({})->GetComponent<Garen>();
    ASSERT_NE(garen, nullptr);
    // The flag is read from the instantiated behaviour's own parameters, so it proves that the
    // body was built with the melee settings and not just with the right class.
    EXPECT_TRUE(garen->params().melee);
    ASSERT_NE(garen->Effect_Garen_Buff_3, nullptr);
    // The buff effect needs a ClipLifetime on it, and the prefab has to be instantiated to show
    // that.
    EXPECT_NE(garen->Effect_Garen_Buff_3->Instantiate({})->GetComponent<ClipLifetime>(), nullptr);
    auto* nami = Resources::Load("Heroes/1061")->Instantiate({})->GetComponent<Nami>();
    ASSERT_NE(nami, nullptr);
    // The basic shot and the one in slot 3 are separate prefabs that share one bullet class; a
    // slot left on another hero's shot fails here.
    for (const Prefab* shot : {nami->Bullet_0, nami->Bullet_3})
        EXPECT_NE(shot->Instantiate({})->GetComponent<NamiBullet>(), nullptr);
    auto* sona = Resources::Load("Heroes/1121")->Instantiate({})->GetComponent<Sona>();
    ASSERT_NE(sona, nullptr);
    for (const Prefab* shot : {sona->Sona_Bullet0, sona->Sona_Bullet3})
        EXPECT_NE(shot->Instantiate({})->GetComponent<SonaBullet>(), nullptr);
    auto* amumu = Resources::Load("Heroes/1071")->Instantiate({})->GetComponent<Amumu>();
    ASSERT_NE(amumu, nullptr);
    // This parameter is switched off for him, so his death must not lower the cost; a default of
    // true slipping back in would be caught.
    EXPECT_FALSE(amumu->params().lowersCostOnDeath);
    auto* fs = Resources::Load("Heroes/1091")->Instantiate({})->GetComponent<Fiddlestick>();
    ASSERT_NE(fs, nullptr);
    for (const Prefab* shot : {fs->Fiddlestick_Bullet0, fs->Fiddlestick_Bullet2})
        EXPECT_NE(shot->Instantiate({})->GetComponent<FiddlestickBullet>(), nullptr);
    auto* gp = Resources::Load("Heroes/1041")->Instantiate({})->GetComponent<Gangplank>();
    ASSERT_NE(gp, nullptr);
    EXPECT_NE(gp->Bullet_0->Instantiate({})->GetComponent<GangplankBullet>(), nullptr);
    // Bullet_3 gives a field and not a GangplankBullet, and that field holds a further prefab for
    // its explosions. Both links are checked, since the field would have nothing to spawn without
    // the second.
    auto* field = gp->Bullet_3->Instantiate({})->GetComponent<Gangplank_Vuno>();
    ASSERT_NE(field, nullptr);
    EXPECT_NE(field->Boom_Bullet, nullptr);
    auto* mf = Resources::Load("Heroes/1051")->Instantiate({})->GetComponent<Missfortune>();
    ASSERT_NE(mf, nullptr);
    for (const Prefab* shot : {mf->Bullet_0, mf->Bullet_1, mf->Bullet_3})
        EXPECT_NE(shot->Instantiate({})->GetComponent<MissfortuneBullet>(), nullptr);
    auto* ezeal = Resources::Load("Heroes/1081")->Instantiate({})->GetComponent<Ezeal>();
    ASSERT_NE(ezeal, nullptr);
    // Three slots, one class: the loop names no slot on failure, so look at the fields in this
    // order when it fails.
    for (const Prefab* shot : {ezeal->Ezeal_Bullet0, ezeal->Ezeal_Bullet2, ezeal->Ezeal_Bullet3})
        EXPECT_NE(shot->Instantiate({})->GetComponent<EzealBullet>(), nullptr);
    auto* brand = Resources::Load("Heroes/1131")->Instantiate({})->GetComponent<Brand>();
    ASSERT_NE(brand, nullptr);
    EXPECT_NE(brand->Brand_Bullet0->Instantiate({})->GetComponent<BrandBullet>(), nullptr);
    auto* lucian = Resources::Load("Heroes/1141")->Instantiate({})->GetComponent<Lucian>();
    ASSERT_NE(lucian, nullptr);
    // The field is called Brand_Bullet0 here as well, but on this hero it must lead to a
    // LucianBullet; do not wire it by its name.
    EXPECT_NE(lucian->Brand_Bullet0->Instantiate({})->GetComponent<LucianBullet>(), nullptr);
    auto* caitlin = Resources::Load("Heroes/1161")->Instantiate({})->GetComponent<Caitlin>();
    ASSERT_NE(caitlin, nullptr);
    for (const Prefab* shot : {caitlin->Caitlin_Bullet0, caitlin->Caitlin_Bullet2, caitlin->Caitlin_Bullet3})
        EXPECT_NE(shot->Instantiate({})->GetComponent<CaitlinBullet>(), nullptr);
}

}  // namespace
}  // namespace lw::test
