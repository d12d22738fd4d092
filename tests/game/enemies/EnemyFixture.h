#pragma once
// A battle scene with enemies built the way their templates build them: figure with "run",
// "atk0".."atk2" (each with an "attack" event) and "die", a moving body, a trigger box, the probe
// and hand points and the HP bar. Heroes are static trigger boxes that count the hits they get.

#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ClippedSprite.h"
#include "game/battle/BattleEvents.h"
#include "game/enemies/EnemyController.h"
#include "tests/game/heroes/HeroFixture.h"

namespace lw::test {

class HitCounter : public Component {
public:
    HitCounter() { OnMessage("HitDamage", &HitCounter::HitDamage); }
    std::vector<DamagePayload> hits;
    void HitDamage(const DamagePayload& p) { hits.push_back(p); }
};

class EnemyTest : public HeroTest {
protected:
    // Enemy 2000: 1 unit/s, attacks every second, probe 0.9, atk 10 (x1.7), hp 100 (x1.35).
    static constexpr const char* kRows =
        "INSERT INTO unit (id, unitKind, level, resourceId, vt, _as, warningAreaX, atk, def, hp, awardPower, skill) VALUES "
        "('2000','200','1','2000','10','1000','9','10','2','100','7',''),"
        "('2001','200','1','2001','10','1000','90','10','0','100','7',''),"
        "('2006','200','1','2006','10','1000','90','10','0','100','7',''),"
        "('2009','200','1','2009','0','1000','90','10','0','100','7',''),"
        "('2023','200','1','2023','0','1000','90','10','0','100','7',''),"
        "('2099','200','1','2099','0','1000','90','10','0','100','7',''),"
        "('2004','200','1','2004','10','1000','9','10','0','100','7','501,1;');"
        "INSERT INTO unit (id, unitKind, level, resourceId, vt, _as, warningAreaX, atk, def, hp, awardPower, costPower) "
        "VALUES ('20031','200','2','e2003','10','1000','9','1','0','100','7',''),"
        "('5001','301','1','5001','0','0','0','0','0','1000','0','30');"
        "INSERT INTO skill (id, areaX) VALUES ('501','81');";

    void SetUp() override {
        HeroTest::SetUp();
        for (const char* id : {"2000", "2001", "2006", "2009", "2023", "2099", "2004"})
            Resources::Register(std::string("Units/test") + id, [](GameObject& root) { BuildEnemy(root); });
        StartWith(kRows);
        // The stage timer pays 20 now and then; these units pay 7.
        mAwards = BattleEvents::PowerAwarded.Subscribe([this](int amount) { awards += amount == 7; });
    }
    void TearDown() override {
        BattleEvents::PowerAwarded.Unsubscribe(mAwards);
        HeroTest::TearDown();
    }

    static void BuildEnemy(GameObject& root) {
        root.tag = "Enemy";
        root.layer = 9;
        AddFigure(root, {{"run", 0.5f}, {"atk0", 0.5f, {0.2f}}, {"atk1", 0.5f, {0.2f}}, {"atk2", 0.5f, {0.2f}},
                         {"die", 0.4f}});
        root.AddComponent<BoxCollider2D>(Vec2{0.6f, 0.8f}, true)->SetOffset({0, 0.4f});
        auto* enemy = root.AddComponent<EnemyController>();
        enemy->rigid2D = root.AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
        GameObject* origin = GameObject::Create("RaycastOrigin", &root);
        origin->SetLocalPosition({0, 0.4f, 0});
        enemy->RaycastOrigin = origin;
        GameObject* hand = GameObject::Create("AttackPosition", &root);
        hand->SetLocalPosition({-0.35f, 0.5f, 0});
        enemy->AttackPosition = hand;
        GameObject* bar = GameObject::Create("BloodBar", &root);
        bar->AddComponent<ClippedSprite>("bar_fill");
        bar->SetActive(false);
        enemy->BloodBar = bar;
    }

    /// An enemy of unit `id` spawned from the pool at (x, y), as the controller spawns one.
    EnemyController* Spawn(const std::string& id, float x, float y = 0, bool turnBoss = false, int attacks = 1) {
        GameObject* obj =
            PoolManager::Pools("Spawn").Spawn(Resources::Load("Units/test" + id), {x, y, y});
        auto* enemy = obj->GetComponent<EnemyController>();
        enemy->scrGameController = game;
        enemy->isTurnBoss = turnBoss;
        enemy->totalAnimationAttack = attacks;
        obj->SendMessage("SetId", std::pair<std::string, std::string>{id, id});
        GameController::Enemies.push_back(obj);
        return enemy;
    }

    /// A hero: a static trigger box on the hero layer with its feet at (x, y).
    HitCounter* Hero(float x, float y = 0) {
        GameObject* obj = GameObject::Create("Hero");
        obj->tag = "Hero";
        obj->layer = 8;
        obj->SetPosition({x, y, y});
        obj->AddComponent<BoxCollider2D>(Vec2{0.6f, 0.8f}, true)->SetOffset({0, 0.4f});
        return obj->AddComponent<HitCounter>();
    }

    static void Step() { Engine::Tick(1.0f / 50); }

    int awards = 0;

private:
    EventHandle mAwards = 0;
};

}  // namespace lw::test
