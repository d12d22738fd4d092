/*
 * Plays one battle in this process by ticking the engine with a fixed step until GameManager
 * reports a win or a loss, or the time limit is reached. RunBattle checks the options first, sets
 * up modules, content and saved progress, puts the chosen land, stage and heroes over what was
 * loaded, and then loads the scene. The battle reports through shared events, whose handlers write
 * JSON lines through EventLog and keep the counts for the summary. The handlers refer to locals of
 * RunBattle, so they are subscribed before the load and removed before it returns.
 */
#include "app/BattleRunner.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <unordered_map>

#include "content/Content.h"
#include "content/battle/GameScene.h"
#include "engine/anim/AnimModule.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/platform/AppPaths.h"
#include "engine/platform/Localization.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenModule.h"
#include "game/battle/BattleEvents.h"
#include "game/battle/GameController.h"
#include "game/state/GameEventManager.h"
#include "game/state/GameManager.h"
#include "game/state/GameStatic.h"
#include "game/state/SaveGameController.h"

namespace lw {
namespace {

// The step is the same however long a pass takes in real time, so a battle can run faster than the
// clock on the wall: 60 ticks make one second.
constexpr float kFrame = 1.0f / 60;

// The switch has no default, so a value outside the five named states falls through to "?" instead
// of running off the end of the function.
const char* StateName(GameState state) {
    switch (state) {
        case GameState::NullState: return "NullState";
        case GameState::Tutorial: return "Tutorial";
        case GameState::GamePlay: return "GamePlay";
        case GameState::GameOver: return "GameOver";
        case GameState::GameWiner: return "GameWiner";
    }
    return "?";
}

// Checks the battle's choice; a one-line reason when it names no stage or no hero.
std::string Invalid(const AppOptions& options) {
    // The empty optional is tested first, so a missing option gets the same message as one out of
    // range and is never dereferenced.
    if (!options.land || *options.land < 1 || *options.land > 5) return "--land must be 1 to 5";
    if (!options.stage || *options.stage < 1 || *options.stage > 10) return "--stage must be 1 to 10";
    // Heroes are optional: with none given, RunBattle leaves GameStatic::mHeroesPicked as it is.
    // An empty list passes too and replaces the picks.
    if (options.heroes) {
        if (options.heroes->size() > 6) return "--heroes takes at most 6 heroes";
        std::set<int> seen;
        for (const int h : *options.heroes) {
            if (h < 0 || h > 11) return "--heroes: " + std::to_string(h) + " is not a hero index (0 to 11)";
            // insert() reports false in `second` when the index is already in the set: 0,3,0 stops
            // at its third entry with "hero 0 is picked twice".
            if (!seen.insert(h).second) return "--heroes: hero " + std::to_string(h) + " is picked twice";
        }
    }
    // An empty string means the choice is valid; RunBattle tests for exactly that.
    return {};
}

// Writes the event lines and keeps the numbers that name the objects of the run.
class EventLog {
public:
    // A null stream is allowed: nothing is written then, but objects are still numbered.
    explicit EventLog(std::ostream* out) : mOut(out) {}

    void Write(const std::string& event, nlohmann::json fields = nlohmann::json::object()) {
        if (!mOut) return;
        // The time is read when the line is written, so it is the game time of the event itself.
        nlohmann::json line{{"t", Time::time()}, {"event", event}};
        // update() overwrites equal keys, so a caller's field named "t" or "event" would replace
        // the one set above.
        line.update(fields);
        *mOut << line.dump() << '\n';
    }
    // Adds no time or event name, so the caller supplies every key. The flush pushes out the lines
    // still buffered before it as well.
    void WriteSummary(const nlohmann::json& summary) {
        if (mOut) *mOut << summary.dump() << '\n' << std::flush;
    }
    // Each spawn is a new life of a pooled object, so it gets a new number.
    int Spawned(GameObject* obj, const std::string& unit) {
        // Replaces the entry of the object's earlier life, so later damage and death lines carry
        // the new number. An object first spawned as 1 and spawned again after three others
        // becomes 5. Numbers start at 1.
        mObjects[obj] = {++mNext, unit};
        return mNext;
    }
    // Gives the number and unit of the object's current life. An object that was never reported as
    // spawned gets the next free number here and an empty unit, and keeps both until a spawn
    // replaces them.
    std::pair<int, std::string> Known(GameObject* obj) {
        auto it = mObjects.find(obj);
        if (it == mObjects.end()) it = mObjects.emplace(obj, Life{++mNext, std::string()}).first;
        return {it->second.number, it->second.unit};
    }

private:
    struct Life {
        int number;
        std::string unit;
    };
    std::ostream* mOut;
    // The address serves as a key only and is not dereferenced. Entries stay after a death, so a
    // late event about the same object still finds its number.
    std::unordered_map<const GameObject*, Life> mObjects;
    int mNext = 0;
};

// Null when no object has the tag or the tagged one has no GameController, so callers must test
// the result.
GameController* Controller() {
    GameObject* obj = Engine::FindWithTag("_GameController");
    return obj ? obj->GetComponent<GameController>() : nullptr;
}

}  // namespace

int RunBattle(const AppOptions& options) {
    // Comes before any other work, so a bad choice leaves the events file untruncated and the
    // engine untouched.
    if (const std::string why = Invalid(options); !why.empty()) {
        std::fprintf(stderr, "lanewatch: %s\n", why.c_str());
        return 2;
    }
    // Declared outside the branch that opens it because `out` may point to it until the end of the
    // run.
    std::ofstream file;
    // Stays null when no events target is given; EventLog then drops its lines.
    std::ostream* out = nullptr;
    if (options.events == "-") {
        out = &std::cout;
    } else if (!options.events.empty()) {
        // An existing file loses its old content here, even if the run is later cut short by the
        // time limit.
        file.open(options.events, std::ios::trunc);
        if (!file) {
            std::fprintf(stderr, "lanewatch: cannot write the events file %s\n", options.events.c_str());
            return 2;
        }
        out = &file;
    }
    // Seeded before modules, content and scene are set up, so whatever they draw already follows
    // the seed. Without one the generator is left as it is.
    if (options.seed) Random::InitState(*options.seed);
    // Has to come before SaveGameController is added below, since that loads the progress from the
    // data folder.
    if (!options.dataDir.empty()) AppPaths::SetDataFolder(options.dataDir);
    if (options.language) Localization::ForceLanguage(options.language);
    Log::SetMinimumLevel(LogLevel::Warning);

    // No drawing: the run is judged by its events.
    Engine::AddModule(std::make_shared<PhysicsModule>());
    Engine::AddModule(std::make_shared<TweenModule>());
    Engine::AddModule(std::make_shared<AnimModule>());
    content::RegisterContent(false);
    content::RegisterBattleContent();

    GameObject::Create("SaveGameController")->AddComponent<SaveGameController>();  // loads the progress
    // Set after the progress is loaded, so that the options win over anything the load put there,
    // and before LoadScene, so that the battle starts with them.
    GameStatic::mLandSelected = *options.land;
    GameStatic::mStageSelected = *options.stage;
    if (options.heroes) GameStatic::mHeroesPicked = *options.heroes;

    // Declared before the subscriptions, whose handlers hold a reference to it.
    EventLog log(out);
    int roundsStarted = 0, enemiesKilled = 0;
    GameManager& gm = GameManager::Instance();
    // The handle is kept because Unsubscribe at the end needs it.
    const EventHandle round = BattleEvents::RoundStarted.Subscribe([&](int index, bool boss) {
        ++roundsStarted;
        log.Write("round", {{"index", index}, {"boss", boss}});
    });
    const EventHandle spawn = BattleEvents::UnitSpawned.Subscribe(
        [&](GameObject* obj, const std::string& unit, const std::string& resource, int lane) {
            // The number is drawn before Write is called, so numbering does not depend on there
            // being a stream.
            const int number = log.Spawned(obj, unit);
            log.Write("spawn", {{"obj", number}, {"unit", unit}, {"resource", resource}, {"lane", lane}});
        });
    const EventHandle damage = BattleEvents::DamageTaken.Subscribe([&](GameObject* obj, float amount, int type, float hp) {
        const auto [number, unit] = log.Known(obj);
        log.Write("damage", {{"obj", number}, {"unit", unit}, {"amount", amount}, {"type", type}, {"hp", hp}});
    });
    const EventHandle death = BattleEvents::UnitDied.Subscribe([&](GameObject* obj, const std::string& kind) {
        // Only the kind "enemy" adds to the summary's count; other deaths still get their line.
        if (kind == "enemy") ++enemiesKilled;
        const auto [number, unit] = log.Known(obj);
        log.Write("death", {{"obj", number}, {"unit", unit}, {"kind", kind}});
    });
    const EventHandle award = BattleEvents::PowerAwarded.Subscribe([&](int amount) { log.Write("award", {{"amount", amount}}); });
    const EventHandle goddess = BattleEvents::GoddessHpShown.Subscribe([&](float hp) { log.Write("goddess", {{"hp", hp}}); });
    // This event carries no value, so the handler reads the power as it stands when the event is
    // raised.
    const EventHandle power = GameEventManager::PowerChangedHandler.Subscribe(
        [&] { log.Write("power", {{"value", GameStatic::GamePower()}}); });
    const EventHandle state =
        gm.OnStateChange.Subscribe([&] { log.Write("state", {{"state", StateName(gm.gameState)}}); });

    // The loop below ends on GameWiner or GameOver, so a state left from an earlier battle would
    // stop this one after its first tick.
    gm.gameState = GameState::NullState;
    SceneManager::LoadScene("game");
    const auto wallStart = std::chrono::steady_clock::now();
    std::string sceneName;
    // Both stop tests come after the tick, so at least one frame runs, and the events of the
    // deciding frame are already written when the loop ends.
    for (;;) {
        Engine::Tick(kFrame);
        // A scene change is noticed by comparing names after each tick, so loading a scene of the
        // same name again writes no line.
        if (Scene* scene = SceneManager::ActiveScene(); scene && scene->name() != sceneName) {
            sceneName = scene->name();
            log.Write("scene", {{"name", sceneName}});
        }
        if (gm.gameState == GameState::GameWiner || gm.gameState == GameState::GameOver) break;
        // Without a time limit only a win or a loss ends the loop.
        if (options.maxTime && Time::time() >= *options.maxTime) break;
    }
    const double wallTime = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();

    // Looked up before Engine::Reset, while the battle's objects still exist.
    const GameController* game = Controller();
    // "none" means the time limit came before a decision.
    const char* result = gm.gameState == GameState::GameWiner ? "win" : gm.gameState == GameState::GameOver ? "lose" : "none";
    log.WriteSummary({{"event", "summary"},
                      {"result", result},
                      {"gameTime", Time::time()},
                      {"wallTime", wallTime},
                      {"goddessHp", game ? game->mGoddessHp : 0.0f},
                      {"power", GameStatic::GamePower()},
                      {"roundsStarted", roundsStarted},
                      {"enemiesKilled", enemiesKilled}});

    // The events outlive this call while the handlers refer to its locals, so each must be removed
    // before returning. Doing it ahead of Engine::Reset also keeps anything raised during the
    // teardown out of the log, after the summary line.
    BattleEvents::RoundStarted.Unsubscribe(round);
    BattleEvents::UnitSpawned.Unsubscribe(spawn);
    BattleEvents::DamageTaken.Unsubscribe(damage);
    BattleEvents::UnitDied.Unsubscribe(death);
    BattleEvents::PowerAwarded.Unsubscribe(award);
    BattleEvents::GoddessHpShown.Unsubscribe(goddess);
    GameEventManager::PowerChangedHandler.Unsubscribe(power);
    gm.OnStateChange.Unsubscribe(state);
    Engine::Reset();
    Engine::ClearModules();
    return 0;
}

}  // namespace lw
