/*
 * Runs a battle from loading the stage to showing its result. Awake reads the stage and its
 * rounds, Start puts out the pre-placed units, and nothing more happens until DeSpawnUnitCreater
 * is called, which starts the first NextRound. Each round launches one SpawnRound routine per
 * entry, then leaves a countdown icon whose end leads through CheckAndStartNewRound to the next.
 * CheckWin is called when the last round starts, when the last entry is carried out and at each
 * watched enemy's death, because any of these may come last. It sets the game state, and
 * OnGameStateChange answers with the dialog.
 */
#include "game/battle/GameController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/pool/PoolManager.h"
#include "game/battle/BattleEnemy.h"
#include "game/battle/BattleEvents.h"
#include "game/battle/GameResources.h"
#include "game/battle/GridMap.h"
#include "game/battle/Tile.h"
#include "game/battle_ui/UIController.h"
#include "game/battle_ui/UINextTimeRound.h"
#include "game/data/DataConnector.h"
#include "game/data/TextSplit.h"
#include "game/data/NumberText.h"
#include "game/state/GameManager.h"
#include "game/state/GameStatic.h"

namespace lw {
namespace {

std::optional<unit> UnitRow(const std::string& id) {
    DataService* db = DataConnector::Instance().dbService();
    auto row = db ? db->GetUnitById(id) : std::nullopt;
    // The id is passed as the key of the warning, so a unit named by many entries does not fill
    // the log. Callers must handle the empty result.
    if (!row) Log::WarnOnce("GameController", id, "no unit row for '" + id + "'");
    return row;
}

// Seconds of a share of a round's delay: single precision, to the nearest whole second, ties to
// even (nearbyint under the default rounding mode).
float ShareOfDelay(int delayMs, float share) {
    // Each share is rounded on its own: 6000 ms gives 2.4 and 3.6, so 2 s and 4 s, while 5200 ms
    // gives 2 s and 3 s, and 0.2 s of the delay is dropped.
    return std::nearbyint(static_cast<float>(delayMs) / 1000.0f * share);
}

void MarkTaken(GameObject* tile, GameObject* occupant) {
    if (!tile) return;
    if (auto* t = tile->GetComponent<Tile>()) {
        t->isTaken = true;
        t->Hero = occupant;
    }
}

bool Taken(GameObject* tile) {
    const Tile* t = tile ? tile->GetComponent<Tile>() : nullptr;
    return !t || t->isTaken;  // a missing tile cannot take a unit
}

}  // namespace

GameController::GameController() : GM(GameManager::Instance()) {}

void GameController::Awake() {
    DataConnector& data = DataConnector::Instance();
    data.InitDatabase();
    const int land = GameStatic::mLandSelected, stage = GameStatic::mStageSelected;
    // Land and stage count from 1 and the table from 0, so land 1 stage 1 reads [0][0]. The test
    // keeps both indexes inside the table.
    if (land < 1 || land > 5 || stage < 1 || stage > 10) {
        Log::Error("GameController", "no stage for land " + std::to_string(land) + " stage " + std::to_string(stage));
        return;
    }
    const std::string& stageId =
        GameStatic::mMapsId[static_cast<std::size_t>(land - 1)][static_cast<std::size_t>(stage - 1)];
    DataService* db = data.dbService();
    // Empty as long as the stage is good, otherwise the first cause found. The check for missing
    // rounds further down does not overwrite an earlier one.
    std::string problem;
    if (!db || !db->IsOpen()) problem = db ? db->Error() : std::string("no game database");
    else if (auto level = db->GetGameLevelById(stageId)) currentGameLevel = *level;
    else problem = "it is not in the game database";
    if (!problem.empty()) Log::Error("GameController", "stage " + stageId + " cannot be loaded: " + problem);
    if (db) mListEnemyCreater = db->GetEnemyCreaterByIdGameLevel(stageId);
    mRounds = data.GetRoundsOfGameLevel(stageId);
    if (problem.empty() && mRounds.empty()) problem = "it has no rounds";
    // Told to whoever runs the game, which ends the run, rather than lost silently at the timer.
    if (!problem.empty()) BattleEvents::StageNotLoaded.Raise("stage " + stageId + " cannot be loaded: " + problem);
    // Has to come after the level and the rounds are read, since they name the templates to load;
    // the spawning methods later look those up in GameResources.
    GameResources::Instance().LoadResourcesDynamic(SplitToStrings(currentGameLevel.unitcreater, ';'), mRounds);
}

void GameController::Start() {
    GM.SetGameState(GameState::NullState);
    scrUIController = gameObject()->GetComponent<UIController>();
    SpawnUnitCreater();
    for (const auto& round : mRounds) {
        for (const way& w : round) {
            const auto row = UnitRow(w.mUnitId);
            std::pair<std::string, std::string> type{w.mUnitId, row ? row->resourceId : std::string()};
            // Each kind is listed once however often the rounds use it, so SpawnUnitRandom draws
            // among kinds evenly: ten entries of one and one of another give each an even chance.
            if (std::find(mUnitTemps.begin(), mUnitTemps.end(), type) == mUnitTemps.end()) mUnitTemps.push_back(type);
        }
    }
    mStateHandle = GM.OnStateChange.Subscribe([this] { OnGameStateChange(); });
    // Counted once, for CheckWin to compare with mEnemyCounter. Changing mRounds afterwards would
    // leave the two unable to agree.
    mTotalNumberEnemy = GetTotalNumberEnemey();
}

void GameController::OnDisable() {
    // The handler captures this and must not outlive the component's enabled time.
    GM.OnStateChange.Unsubscribe(mStateHandle);
    mStateHandle = 0;
}

void GameController::OnDestroy() { GameResources::Instance().UnloadResources(); }

int GameController::GetTotalNumberEnemey() const {
    int total = 0;
    for (const auto& round : mRounds) total += static_cast<int>(round.size());
    return total;
}

GameObject* GameController::TileAt(int row, int column) const {
    GridMap* grid = GridMap::Instance();
    return grid ? grid->TileAt(row, column) : nullptr;
}

void GameController::SpawnUnitCreater() {
    // Pieces are parted by ';' and read "row,column,unit id": "2,5,X" puts unit X on row 2, column
    // 5. A piece that does not parse is logged and skipped, and the rest are still placed.
    for (const std::string& piece : SplitToStrings(currentGameLevel.unitcreater, ';')) {
        if (piece.empty()) continue;
        const auto fields = SplitToStrings(piece, ',');
        const auto row = fields.size() > 0 ? NumberText::ToInt(fields[0]) : std::nullopt;
        const auto column = fields.size() > 1 ? NumberText::ToInt(fields[1]) : std::nullopt;
        GameObject* tile = row && column ? TileAt(*row, *column) : nullptr;
        const auto record = fields.size() > 2 ? UnitRow(fields[2]) : std::nullopt;
        if (!tile || !record) {
            Log::Error("GameController", "pre-placed unit '" + piece + "' of stage " + currentGameLevel.id +
                                             " names no tile or no unit");
            continue;
        }
        const std::string& unitId = fields[2];
        GameObject* obj = PoolManager::Pools("Spawn").Spawn(
            GameResources::Get(GameResources::Instance().Units, record->resourceId), tile->position());
        if (!obj) continue;
        if (auto* enemy = obj->GetComponent<BattleEnemy>()) {
            obj->SendMessage("SetId", std::pair<std::string, std::string>{unitId, record->resourceId});
            enemy->SetEnabled(false);  // the intro's enemies stand still and do nothing
        }
        const int level = NumberText::ToInt(record->level).value_or(1);
        // This kind is kept in ListEnemyCreater and goes back to the pool when the intro ends. The
        // kinds in the other branch stay for the battle and hold their tile.
        if (record->unitKind == "200") {
            ListEnemyCreater.push_back(obj);
        } else if (record->unitKind == "100" || record->unitKind == "301") {
            if (record->unitKind == "301") obj->SendMessage("SetId", unitId);
            obj->SendMessage("SetLevel", level);
            obj->SendMessage("SetOnTile", tile);
            MarkTaken(tile, obj);
        }
        // The last argument is the lane; -1 says the unit came by none.
        BattleEvents::UnitSpawned.Raise(obj, unitId, record->resourceId, -1);
    }
}

void GameController::DeSpawnUnitCreater() {
    SpawnPool& pool = PoolManager::Pools("Spawn");
    for (const Ref<GameObject>& obj : ListEnemyCreater)
        if (obj) pool.Despawn(obj.get());
    ListEnemyCreater.clear();
    StartCoroutine(NextRound());
}

Routine GameController::NextRound() {
    if (GM.gameState == GameState::GameOver) co_return;
    // The index must fit both lists, which are loaded separately: mRounds holds the spawn entries,
    // mListEnemyCreater the delay and boss flag.
    if (mRoundIndex < 0 || mRoundIndex >= static_cast<int>(mRounds.size()) ||
        mRoundIndex >= static_cast<int>(mListEnemyCreater.size())) {
        Log::Error("GameController", "stage " + currentGameLevel.id + " has no round " + std::to_string(mRoundIndex));
        co_return;
    }
    // This reference is held across the wait below, so mListEnemyCreater must not be changed while
    // a round is running.
    const enemyCreater& round = mListEnemyCreater[static_cast<std::size_t>(mRoundIndex)];
    // Set before the spawn routines are started, as each of them copies it at its beginning.
    _isTurnBoss = round.isBoss == "1";
    BattleEvents::RoundStarted.Raise(mRoundIndex, _isTurnBoss);
    const int entries = static_cast<int>(mRounds[static_cast<std::size_t>(mRoundIndex)].size());
    for (int i = 0; i < entries; ++i) StartCoroutine(SpawnRound(i));
    if (RoundOrGameFinished) co_return;
    if (mRoundIndex >= GetTotalWaves() - 1) {
        // Comes before CheckWin, which refuses to decide while this flag is false.
        RoundOrGameFinished = true;
        // A last round with nothing to spawn ends the battle here if the field is already clear.
        CheckWin();
        co_return;
    }
    const int delay = NumberText::ToInt(round.nextRoundDelayTime).value_or(0);
    co_await WaitForSeconds(ShareOfDelay(delay, 0.4f));
    if (!scrUIController) co_return;
    GameObject* icon = scrUIController->CreateUITimeNextRound();
    timer = icon;
    auto* countdown = icon ? icon->GetComponent<UINextTimeRound>() : nullptr;
    if (!countdown) {
        Log::Error("GameController", "the next-round timer icon has no UINextTimeRound");
        co_return;
    }
    mTimer = countdown;
    // Subscribed before the countdown is started, so that even a very short one cannot end
    // unheard.
    mTimerHandle = countdown->OnTimerFinished.Subscribe([this] { OnTimerFinished(); });
    icon->SendMessage("InvokeTimer", ShareOfDelay(delay, 0.6f));
}

void GameController::OnTimerFinished() {
    CheckAndStartNewRound();
    if (UINextTimeRound* countdown = mTimer.get()) countdown->OnTimerFinished.Unsubscribe(mTimerHandle);
    mTimer.reset();
    mTimerHandle = 0;
}

void GameController::CheckAndStartNewRound() {
    // With three waves, rounds 0 and 1 lead on to the next, and round 2 has no successor.
    if (mRoundIndex < GetTotalWaves() - 1) {
        ++mRoundIndex;
        StartCoroutine(NextRound());
        if (scrUIController) scrUIController->SetTextWaves();
    } else {
        RoundOrGameFinished = true;
    }
}

Routine GameController::SpawnRound(int i) {
    // The entry of the round this routine was started in, even if the next round starts first.
    const way w = mRounds[static_cast<std::size_t>(mRoundIndex)][static_cast<std::size_t>(i)];
    // Copied before the wait for the same reason as the entry: _isTurnBoss belongs to whichever
    // round started last.
    const bool boss = _isTurnBoss;
    co_await WaitForSeconds(static_cast<float>(w.mTimeDelay) / 1000.0f);
    const auto record = UnitRow(w.mUnitId);
    const std::string resourceId = record ? record->resourceId : std::string();
    const int level = record ? NumberText::ToInt(record->level).value_or(1) : 1;
    const Prefab* prefab = GameResources::Get(GameResources::Instance().Units, resourceId);
    SpawnPool& pool = PoolManager::Pools("Spawn");

    // -1 marks a special unit, which takes a random free tile; any other value is the lane the
    // enemy enters by.
    if (w.mWayIndex == -1) {
        int row = Random::Range(0, 5), column = Random::Range(3, 8);
        // At most 20 redraws, so a full field cannot hang the battle. The last draw may be taken
        // too, hence the second test below.
        for (int tries = 0; tries < 20 && Taken(TileAt(row, column)); ++tries) {
            row = Random::Range(0, 5);
            column = Random::Range(4, 8);
        }
        GameObject* tile = TileAt(row, column);
        // A unit given up for want of a free tile still counts as carried out: otherwise the
        // battle could never be won.
        if (!Taken(tile)) {
            if (GameObject* obj = pool.Spawn(prefab, tile->position())) {
                obj->SendMessage("SetId", w.mUnitId);
                obj->SendMessage("SetLevel", level);
                obj->SendMessage("SetOnTile", tile);
                MarkTaken(tile, obj);
                BattleEvents::UnitSpawned.Raise(obj, w.mUnitId, resourceId, -1);
            }
        }
        ++mEnemyCounter;
    } else {
        GameObject* tile = TileAt(w.mWayIndex, 12);
        if (!tile) {
            Log::Error("GameController", "lane " + std::to_string(w.mWayIndex) + " has no column 12");
        } else if (GameObject* obj = pool.Spawn(prefab, tile->TransformPoint({0, 0, tile->position().y}))) {
            if (auto* enemy = obj->GetComponent<BattleEnemy>()) {
                // A pooled object may have stood in the intro, where SpawnUnitCreater switched
                // this component off.
                enemy->SetEnabled(true);
                Watch(*enemy);
                enemy->scrGameController = this;
                enemy->isTurnBoss = boss;
                obj->SendMessage("SetId", std::pair<std::string, std::string>{w.mUnitId, resourceId});
            }
            Enemies.push_back(obj);
            BattleEvents::UnitSpawned.Raise(obj, w.mUnitId, resourceId, w.mWayIndex);
        }
        // Counted even if the lane or the object was missing, because CheckWin waits for the count
        // to reach the total.
        ++mEnemyCounter;
    }
    // When the last entries carried out are special units, no enemy death comes to decide.
    if (mEnemyCounter == mTotalNumberEnemy) CheckWin();
}

void GameController::SpawnUnitRandom(int nUnit) {
    if (nUnit <= 0 || mUnitTemps.empty()) return;
    SpawnPool& pool = PoolManager::Pools("Spawn");
    for (int n = 0; n < nUnit; ++n) {
        const auto& type = mUnitTemps[static_cast<std::size_t>(Random::Range(0, static_cast<int>(mUnitTemps.size())))];
        const int row = Random::Range(0, 5), column = Random::Range(4, 8);
        GameObject* tile = TileAt(row, column);
        GameObject* obj = tile ? pool.Spawn(GameResources::Get(GameResources::Instance().Units, type.second),
                                            tile->position())
                               : nullptr;
        if (!obj) continue;
        if (auto* enemy = obj->GetComponent<BattleEnemy>()) {
            obj->SendMessage("SetId", type);
            enemy->SetEnabled(true);
            Watch(*enemy);
        }
        // Summoned enemies do not raise mEnemyCounter, which covers round entries alone, but being
        // in Enemies they hold back the win until they are gone.
        Enemies.push_back(obj);
        BattleEvents::UnitSpawned.Raise(obj, type.first, type.second, row);
    }
}

void GameController::Watch(BattleEnemy& enemy) {
    // A pooled enemy spawned again keeps its component: one subscription per enemy, so each
    // death is told once.
    auto& sub = mKilled[&enemy];
    // The map is keyed by address, which a new enemy may share with a destroyed one. The Ref tells
    // them apart: a handle is given back when it belongs to this same living enemy, and otherwise
    // simply replaced.
    if (sub.enemy.get() == &enemy) enemy.EnemyKilled.Unsubscribe(sub.handle);
    sub.enemy = &enemy;
    sub.handle = enemy.EnemyKilled.Subscribe([this](GameObject* sender) { OnEnemyKilled(sender); });
}

// An enemy must have left Enemies before it raises EnemyKilled, or CheckWin still finds it there
// and does not decide.
void GameController::OnEnemyKilled(GameObject*) { CheckWin(); }

void GameController::CheckWin() {
    if (mRoundIndex + 1 != GetTotalWaves()) return;
    if (mEnemyCounter != mTotalNumberEnemy) return;
    // A Ref to a destroyed object tests false, so leftover entries do not block the win.
    if (std::any_of(Enemies.begin(), Enemies.end(), [](const Ref<GameObject>& e) { return static_cast<bool>(e); }))
        return;
    if (!RoundOrGameFinished) return;
    // With the field clear, the Goddess's health decides: above 0 the battle is won, at 0 or below
    // it is lost.
    GM.SetGameState(mGoddessHp > 0 ? GameState::GameWiner : GameState::GameOver);
}

void GameController::OnGameStateChange() {
    const GameState state = GM.gameState;
    if (state != GameState::GameWiner && state != GameState::GameOver) return;
    if (scrUIController) {
        if (state == GameState::GameWiner) scrUIController->SetActiveDialogGameWin();
        else scrUIController->SetActiveDialogGameLose();
    }
    // The first final state ends the subscription, so a later change of state cannot open a second
    // dialog.
    GM.OnStateChange.Unsubscribe(mStateHandle);
    mStateHandle = 0;
}

}  // namespace lw
