/*
 * Runs the battle controller frame by frame against simple enemies and placed units that record
 * what they are told and die on request. A test writes its stage, calls StartBattle to build the
 * grid and controller and play one frame, then moves time with Tick or RunFor. Spawned enemies are
 * read back from the static GameController::Enemies, and a death reaches its listeners through
 * EnemyKilled. That list, GameStatic and GameManager outlive a single test, so SetUp puts them
 * back first.
 */
#pragma once
// A battle on a small database written by the test: a fresh data folder, test templates for the
// units and HUD pieces the controller spawns, the grid and the "_GameController" object. The
// camera intro is left out; a test starts round 0 itself with DeSpawnUnitCreater.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/pool/PoolManager.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenModule.h"
#include "game/battle/BattleEnemy.h"
#include "game/battle/GameController.h"
#include "game/battle/GameResources.h"
#include "game/battle/GridMap.h"
#include "game/battle/Tile.h"
#include "game/battle_ui/UIController.h"
#include "game/battle_ui/UINextTimeRound.h"
#include "game/data/DataConnector.h"
#include "game/data/GameDbFixture.h"
#include "game/state/GameManager.h"
#include "game/state/GameStatic.h"

namespace lw::test {

/// An enemy that dies when the test says so, the way every enemy leaves the battle.
class TestEnemy : public BattleEnemy {
public:
    TestEnemy() {
        OnMessage("SetId", &TestEnemy::SetId);
    }
    std::pair<std::string, std::string> id;
    int setIdCount = 0;
    void SetId(const std::pair<std::string, std::string>& value) {
        id = value;
        ++setIdCount;
    }
    // The enemy leaves the list and returns to the pool before EnemyKilled is raised, so a
    // listener that reads Enemies no longer finds it there. It is despawned, not destroyed: a
    // later spawn may hand out the same object.
    void Die() {
        auto& list = GameController::Enemies;
        list.erase(std::remove_if(list.begin(), list.end(), [this](const Ref<GameObject>& e) { return e == gameObject(); }),
                   list.end());
        PoolManager::Pools("Spawn").Despawn(gameObject());
        EnemyKilled.Raise(gameObject());
    }
};

/// Records the messages a special unit gets.
class TestPlacedUnit : public Component {
public:
    TestPlacedUnit() {
        OnMessage("SetId", &TestPlacedUnit::SetId);
        OnMessage("SetLevel", &TestPlacedUnit::SetLevel);
        OnMessage("SetOnTile", &TestPlacedUnit::SetOnTile);
    }
    std::string id;
    int level = 0;
    // Null until SetOnTile arrives, so a test can tell that the message was not sent.
    GameObject* tile = nullptr;
    void SetId(const std::string& v) { id = v; }
    void SetLevel(int v) { level = v; }
    void SetOnTile(GameObject* v) { tile = v; }
};

// One enemyCreater row as text. The lists hold "delay,unit" entries joined by ';', the delay in
// milliseconds from the start of the round; an empty list spawns nothing. way1 is grid row 0, so
// way5 = "5000,2006" brings unit 2006 onto row 4 after 5 s.
struct Round {
    std::string delayMs;
    std::string special, way1, way2, way3, way4, way5;
    std::string isBoss = "0";
};

class BattleTest : public DataFolders {
protected:
    void SetUp() override {
        DataFolders::SetUp();
        Engine::Reset();
        if (!Engine::FindModule<TweenModule>()) Engine::AddModule(std::make_shared<TweenModule>());
        GameStatic::ResetToInitial();
        GameManager::Instance().gameState = GameState::NullState;
        GameController::Enemies.clear();
        GameResources::Instance().UnloadResources();
        GameResources::Instance().mResourceTemps.clear();
        // This selection leads to level 1010, the one WriteStage fills in; change the two
        // together.
        GameStatic::mLandSelected = 1;
        GameStatic::mStageSelected = 1;
        // The part after "Units/" is the resourceId from WriteStage's unit rows: unit 20031 is
        // made from "Units/e2003".
        Resources::Register("Units/2000", [](GameObject& root) {
            root.tag = "Enemy";
            root.AddComponent<TestEnemy>();
        });
        Resources::Register("Units/2006", [](GameObject& root) { root.AddComponent<TestEnemy>(); });
        Resources::Register("Units/e2003", [](GameObject& root) { root.AddComponent<TestPlacedUnit>(); });
        Resources::Register("UI/common_timers", [](GameObject& root) { root.AddComponent<UINextTimeRound>(); });
        // The dialogs do nothing but carry a name, which is what Dialogs counts them by.
        Resources::Register("UI/Dialog_GameWin", [](GameObject& root) { root.name = "win"; });
        Resources::Register("UI/Dialog_GameLose", [](GameObject& root) { root.name = "lose"; });
    }
    void TearDown() override {
        Engine::Reset();
        // Modules a test added go with it: a second input module would eat the keys of the next.
        Engine::ClearModules();
        DataFolders::TearDown();
    }

    /// Writes stage 1010 with these rounds into the packaged database.
    void WriteStage(const std::vector<Round>& rounds, const std::string& unitcreater = "", const std::string& time = "300") {
        std::string sql =
            "INSERT INTO unit (id, unitKind, level, resourceId) VALUES ('2000','200','1','2000'), ('2006','200','1','2006'),"
            "('20031','200','2','e2003');"
            "INSERT INTO gameLevel (id, unitcreater, defaultPower, goddessId, time, modeId) VALUES ('1010','" +
            unitcreater + "','150','3001','" + time + "','0');";
        for (std::size_t i = 0; i < rounds.size(); ++i) {
            const Round& r = rounds[i];
            // Rounds are numbered from 1 in the database but from 0 in mRoundIndex: the first gets
            // id 101001 and roundId 1.
            sql += "INSERT INTO enemyCreater (id, gameLevelId, roundId, nextRoundDelayTime, specilUnitList, way1, way2, "
                   "way3, way4, way5, isBoss) VALUES ('" +
                   std::to_string(101001 + i) + "','1010','" + std::to_string(i + 1) + "','" + r.delayMs + "','" +
                   r.special + "','" + r.way1 + "','" + r.way2 + "','" + r.way3 + "','" + r.way4 + "','" + r.way5 +
                   "','" + r.isBoss + "');";
        }
        WriteGameDb(mPackaged / "gamedb_00.db", sql);
    }

    /// The grid and the controller object, as the battle scene has them; runs Awake and Start.
    GameController* StartBattle() {
        GameObject* gridObj = GameObject::Create("GridMap");
        grid = gridObj->AddComponent<GridMap>();
        grid->gridMap.resize(5);
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 13; ++c) {
                GameObject* tile = GameObject::Create("Tile", gridObj);
                // A tile's x equals its column and rows go down by 0.9, so row 2, column 12 lies
                // at (12, -0.4). The tests' expected positions rest on these numbers.
                tile->SetLocalPosition({static_cast<float>(c), 1.4f - 0.9f * static_cast<float>(r), 0});
                tile->AddComponent<Tile>();
                grid->gridMap[static_cast<std::size_t>(r)].tileMap.push_back(tile);
            }
        GameObject* obj = GameObject::Create("GameController");
        obj->tag = "_GameController";
        game = obj->AddComponent<GameController>();
        ui = obj->AddComponent<UIController>();
        ui->Anchor_MiddleRight = GameObject::Create("Anchor_MiddleRight");
        ui->Anchor_MiddleCenter = GameObject::Create("Anchor_MiddleCenter");
        Engine::Tick(kFrame);  // Start
        game->mGoddessHp = 100;
        return game;
    }

    // Plays whole frames, so 0.1 s is six of them and a length between two frames runs on to the
    // later one. The small margin keeps rounding in the summed time from adding an extra frame.
    void RunFor(float seconds) {
        const double until = Time::time() + seconds;
        while (Time::time() < until - 1e-6) Engine::Tick(kFrame);
    }
    void Tick() { Engine::Tick(kFrame); }

    // Skips empty references and inactive objects, and keeps the order of Enemies, which tests use
    // to tell one spawn from another.
    std::vector<TestEnemy*> LiveEnemies() const {
        std::vector<TestEnemy*> out;
        for (const auto& e : GameController::Enemies)
            if (e && e->activeInHierarchy()) out.push_back(e->GetComponent<TestEnemy>());
        return out;
    }
    UINextTimeRound* Timer() const {
        GameObject* t = game->timer.get();
        return t && t->activeInHierarchy() ? t->GetComponent<UINextTimeRound>() : nullptr;
    }
    // Walks the copy LiveEnemies returns, because Die erases from Enemies and would upset a loop
    // over that list itself.
    void KillAll() {
        for (TestEnemy* e : LiveEnemies()) e->Die();
    }
    int Dialogs(const char* name) const {
        int n = 0;
        for (GameObject* g : {ui->dialogWin.get(), ui->dialogLose.get()}) n += g && g->name == name;
        return n;
    }

    static constexpr float kFrame = 1.0f / 60;
    // Set by StartBattle and null before it; the objects belong to the engine, so these pointers
    // are good only until TearDown resets it.
    GridMap* grid = nullptr;
    GameController* game = nullptr;
    UIController* ui = nullptr;
};

}  // namespace lw::test
