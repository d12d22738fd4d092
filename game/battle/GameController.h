#pragma once
// The battle: loads the chosen stage, places its pre-placed units, runs the rounds (each round
// schedules its spawns and hands the wait for the next to a timer icon of the HUD), keeps the
// live enemies and decides the end.
//
// Messages it sends, with the argument types receivers register for:
//   "SetId"      std::pair<std::string, std::string> (unit id, resource id) to enemies;
//                std::string (unit id) to special units and placed obstacles
//   "SetLevel"   int          "SetOnTile"  GameObject* (the tile)
//   "InvokeTimer" float seconds, to the next-round timer icon

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/time/Routine.h"
#include "game/data/Records.h"

namespace lw {

class BattleEnemy;
class GameManager;
class UIController;
class UINextTimeRound;

class GameController : public Component {
public:
    GameController();

    int mGoddessPoint = 0;
    float mGoddessHp = 0;
    Ref<GameObject> currentGoddess;
    gameLevel currentGameLevel;
    std::vector<Ref<GameObject>> ListEnemyCreater;
    std::vector<enemyCreater> mListEnemyCreater;
    std::vector<std::vector<way>> mRounds;
    std::vector<std::pair<std::string, std::string>> mUnitTemps;
    int mRoundIndex = 0;
    bool RoundOrGameFinished = false;
    GameManager& GM;
    UIController* scrUIController = nullptr;
    Ref<GameObject> timer;
    int mTotalNumberEnemy = 0;
    int mEnemyCounter = 0;
    bool _isTurnBoss = false;

    /// The live enemies of the battle (round spawns and summons); each removes itself when it
    /// dies. Never cleared: entries of an earlier battle are gone objects and count as dead.
    static inline std::vector<Ref<GameObject>> Enemies;

    /// Loads the stage of GameStatic's land and stage and every template it needs.
    void Awake() override;
    /// Pre-places the stage's units and gets ready for round 0 (state NullState).
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Spawn entries in all rounds together.
    int GetTotalNumberEnemey() const;
    int GetTotalWaves() const { return static_cast<int>(mListEnemyCreater.size()); }
    void SpawnUnitCreater();
    /// Returns the intro's units to the pool and starts round 0.
    void DeSpawnUnitCreater();
    /// One round (scaled game time): starts its spawns, then, unless it is the last, waits 40 %
    /// of its delay and shows the timer icon for the other 60 %.
    Routine NextRound();
    /// One spawn entry of the current round, after its own delay.
    Routine SpawnRound(int i);
    /// Summons `nUnit` enemies of the stage's kinds on columns 4 to 7 of random rows.
    void SpawnUnitRandom(int nUnit);
    void OnTimerFinished();
    void CheckAndStartNewRound();
    void OnEnemyKilled(GameObject* sender);
    void OnGameStateChange();

private:
    GameObject* TileAt(int row, int column) const;
    void Watch(BattleEnemy& enemy);
    /// Decides the battle once the last round has started, every entry is carried out and no
    /// enemy is left.
    void CheckWin();

    EventHandle mStateHandle = 0;
    EventHandle mTimerHandle = 0;
    Ref<UINextTimeRound> mTimer;
    struct KilledSubscription {
        Ref<BattleEnemy> enemy;
        EventHandle handle = 0;
    };
    std::unordered_map<const BattleEnemy*, KilledSubscription> mKilled;
};

}  // namespace lw
