/*
 * Turns the game's events into JSON lines and gathers the figures for a closing summary. The
 * constructor subscribes its handlers through Hooks::Listen, which records how to undo each
 * subscription, and the undoing happens when the Hooks are destroyed. Handlers share the Hooks
 * state: the stream, the object numbers and the totals. The owner calls SceneChanged on a change
 * of scene, which clears the figures of the battle before when "game" is entered, and WriteSummary
 * at the end. With a null stream the totals are still kept but nothing is written.
 */
#include "app/EventLog.h"

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/platform/VideoAds.h"
#include "engine/time/Time.h"
#include "game/battle/BattleChecksum.h"
#include "game/battle/BattleEvents.h"
#include "game/battle/GameController.h"
#include "game/battle_ui/BattleReport.h"
#include "game/battle_ui/TutController.h"
#include "game/battle_ui/UIController.h"
#include "game/state/GameEventManager.h"
#include "game/state/GameManager.h"
#include "game/state/GameStatic.h"
#include "game/state/SaveGameController.h"

namespace lw {
namespace {

// A value outside the listed states gives "?", since the switch has no default to catch it.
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

// These names become the keys of the "earned" and "spent" objects in ReportFields, so changing one
// changes the output format.
const char* FlowName(PowerFlow flow) {
    switch (flow) {
        case PowerFlow::Stage: return "stage";
        case PowerFlow::Timer: return "timer";
        case PowerFlow::Towers: return "towers";
        case PowerFlow::Kills: return "kills";
        case PowerFlow::TimerTaps: return "timerTaps";
        case PowerFlow::Heroes: return "heroes";
        case PowerFlow::Upgrades: return "upgrades";
        case PowerFlow::GoddessTaps: return "goddessTaps";
    }
    return "?";
}

// The after-battle report as the page shows it: damage by hero (by unit id), power earned and
// spent by flow, kills by enemy unit, the Goddess's HP over time ([seconds, hp, hit]).
nlohmann::json ReportFields(const BattleReport& r) {
    nlohmann::json heroes = nlohmann::json::object();
    float dealt = 0;
    for (std::size_t i = 0; i < r.damageByHero.size(); ++i) {
        // Adds up all heroes, including those left out of the object below, for the "total" field.
        dealt += r.damageByHero[i];
        // A hero who dealt nothing gets no key. The same index is used in both arrays, so
        // mHeroesId must have an entry for each position in damageByHero.
        if (r.damageByHero[i] > 0) heroes[GameStatic::mHeroesId[i]] = r.damageByHero[i];
    }
    nlohmann::json earned = nlohmann::json::object(), spent = nlohmann::json::object();
    // The flows are listed by hand so that each key is present even when the battle had none of
    // it; a missing flow is written as 0. PowerFlow::Stage is in neither list, and the starting
    // power has its own field.
    for (const PowerFlow flow : {PowerFlow::Timer, PowerFlow::Towers, PowerFlow::Kills, PowerFlow::TimerTaps}) {
        const auto it = r.power.find(flow);
        earned[FlowName(flow)] = it == r.power.end() ? 0 : it->second;
    }
    for (const PowerFlow flow : {PowerFlow::Heroes, PowerFlow::Upgrades, PowerFlow::GoddessTaps}) {
        const auto it = r.power.find(flow);
        // Spending is booked as a negative amount and shown as a positive one: a stored -120 is
        // written as 120.
        spent[FlowName(flow)] = it == r.power.end() ? 0 : -it->second;
    }
    nlohmann::json goddess = nlohmann::json::array();
    // The braces start with a number, so the JSON library makes an array of three values from
    // them, not a key with a value.
    for (const BattleReport::GoddessSample& s : r.goddessHp) goddess.push_back({s.t, s.hp, s.hit});
    return {{"result", r.result.value_or("none")},
            {"seconds", r.Duration()},
            {"damage",
             {{"heroes", heroes},
              {"mapSkills", r.damageByMapSkills},
              {"goddess", r.damageByGoddess},
              {"enemies", r.damageByEnemies},
              {"total", dealt + r.damageByMapSkills + r.damageByGoddess + r.damageByEnemies}}},
            {"power",
             {{"start", r.startPower},
              {"earned", earned},
              {"spent", spent},
              {"earnedTotal", r.Earned()},
              {"spentTotal", r.Spent()},
              {"unbooked", r.powerUnbooked},
              {"awarded", r.awarded}}},
            {"kills", r.killsByUnit},
            {"goddessHp", goddess}};
}

// Null outside a battle scene, when nothing carries the tag, so both users of it test the result.
GameController* Controller() {
    GameObject* obj = Engine::FindWithTag("_GameController");
    return obj ? obj->GetComponent<GameController>() : nullptr;
}

// The element a shown step points at: the parent of its point.
std::string TutorialTarget(int step) {
    // The tutorial may not exist and the step may have no point; either way the target is written
    // as an empty string instead of failing.
    const TutController* tut = TutController::Instance();
    const GameObject* point = tut ? tut->GetGameobjectWithName("tutPoint" + std::to_string(step)) : nullptr;
    return point && point->parent() ? point->parent()->name : std::string();
}

}  // namespace

// Holds everything the handlers touch. It lives on the heap behind mHooks, so its address stays
// the same for as long as handlers refer to it.
struct EventLog::Hooks {
    explicit Hooks(std::ostream* out) : out(out) {}
    ~Hooks() {
        // The events outlive this object and their handlers refer to it, so each has to be removed
        // before the members go away.
        for (auto& unsubscribe : unsubscribers) unsubscribe();
    }

    // Subscribes and at once records the matching undo. The undo keeps a reference to the event,
    // so the event must outlive the Hooks.
    template <typename... A>
    void Listen(Event<A...>& event, typename Event<A...>::Handler handler) {
        const EventHandle handle = event.Subscribe(std::move(handler));
        unsubscribers.push_back([&event, handle] { event.Unsubscribe(handle); });
    }

    // Takes the fields by value, so adding the time and the name changes nothing on the caller's
    // side.
    void Write(const std::string& event, nlohmann::json fields = nlohmann::json::object()) {
        if (!out) return;
        // Into the fields themselves, not a copy: a field of the same name still wins.
        fields.emplace("t", Time::time());
        fields.emplace("event", event);
        *out << fields.dump() << '\n';
    }

    // Each spawn is a new life of a pooled object, so it gets a new number.
    int Spawned(const GameObject* obj, const std::string& unit) {
        // Overwrites the entry of the former life: an object known as 2 that spawns when five
        // numbers are taken becomes 6, and later lines about it say 6.
        objects[obj] = {++next, unit};
        return next;
    }
    // The number and unit of an object's current life; one never seen spawning gets a number
    // now, and the unit given here when there is one.
    std::pair<int, std::string> Known(const GameObject* obj, const std::string& unit = {}) {
        // The given unit matters only when the object is unknown; an existing entry keeps its own,
        // even an empty one.
        auto it = objects.find(obj);
        if (it == objects.end()) it = objects.emplace(obj, Life{++next, unit}).first;
        return {it->second.number, it->second.unit};
    }

    struct Life {
        int number;
        std::string unit;
    };
    std::ostream* out;
    // Addresses are used as keys and not followed, so an entry may stay behind after its object is
    // gone.
    std::unordered_map<const GameObject*, Life> objects;
    int next = 0;
    // This count and the next run over the whole life of the log: SceneChanged does not clear
    // them, unlike the battle figures below.
    int roundsStarted = 0;
    int enemiesKilled = 0;
    // Of the battle in progress: how it ended first (its stage timer runs on after a win and may
    // still set GameOver), and the stars its win stored.
    std::optional<GameState> result;
    std::optional<int> stars;
    // Also of the battle in progress: the power paid for placing and levelling, and the Goddess's
    // HP and the clock's seconds left when it was decided (the log may outlive the battle scene).
    int powerSpent = 0;
    std::optional<float> goddessHpAtEnd;
    double timeLeftAtEnd = 0;
    // One undo per call of Listen, run by the destructor.
    std::vector<std::function<void()>> unsubscribers;
};

EventLog::EventLog(std::ostream* out) : mHooks(std::make_unique<Hooks>(out)) {
    // The handlers capture the Hooks object itself through this reference, not the EventLog around
    // it.
    Hooks& h = *mHooks;
    GameManager& gm = GameManager::Instance();
    h.Listen(BattleEvents::RoundStarted, [&h](int index, bool boss) {
        ++h.roundsStarted;
        h.Write("round", {{"index", index}, {"boss", boss}});
        // Flushed once a round, so someone following the file sees the battle advance without
        // paying for a flush on each line.
        if (h.out) h.out->flush();
    });
    h.Listen(BattleEvents::UnitSpawned,
             [&h](GameObject* obj, const std::string& unit, const std::string& resource, int lane) {
                 // Draws the number even without a stream, because later events look the object
                 // up.
                 const int number = h.Spawned(obj, unit);
                 h.Write("spawn", {{"obj", number}, {"unit", unit}, {"resource", resource}, {"lane", lane}});
             });
    h.Listen(BattleEvents::DamageTaken, [&h](GameObject* obj, float amount, int type, float hp) {
        const auto [number, unit] = h.Known(obj);
        h.Write("damage", {{"obj", number}, {"unit", unit}, {"amount", amount}, {"type", type}, {"hp", hp}});
    });
    h.Listen(BattleEvents::UnitDied, [&h](GameObject* obj, const std::string& kind) {
        // Counts by the kind the event gives, before and apart from writing the line.
        if (kind == "enemy") ++h.enemiesKilled;
        const auto [number, unit] = h.Known(obj);
        h.Write("death", {{"obj", number}, {"unit", unit}, {"kind", kind}});
    });
    h.Listen(BattleEvents::PowerAwarded, [&h](int amount) { h.Write("award", {{"amount", amount}}); });
    h.Listen(BattleEvents::GoddessHpShown, [&h](float hp) { h.Write("goddess", {{"hp", hp}}); });

    h.Listen(BattleEvents::HeroPlaced,
             [&h](int slot, const std::string& unit, int row, int col, int cost, GameObject* obj) {
                 // A placed hero is a new object: a new life, whatever lived at its address before.
                 const int number = h.Spawned(obj, unit);
                 // Placing and upgrading both add to the same sum, which the summary shows as
                 // "powerSpent".
                 h.powerSpent += cost;
                 h.Write("placed",
                         {{"slot", slot}, {"unit", unit}, {"row", row}, {"col", col}, {"cost", cost}, {"obj", number}});
             });
    h.Listen(BattleEvents::HeroUpgraded, [&h](GameObject* obj, const std::string& unit, int level, int cost) {
        h.powerSpent += cost;
        // Passes the unit along so that a hero not seen before is stored under its name instead of
        // an empty one.
        h.Write("upgraded", {{"obj", h.Known(obj, unit).first}, {"unit", unit}, {"level", level}, {"cost", cost}});
    });
    h.Listen(BattleEvents::HeroRemoved, [&h](GameObject* obj) { h.Write("removed", {{"obj", h.Known(obj).first}}); });
    h.Listen(BattleEvents::MapSkillUsed,
             [&h](int skill, int row, int col) { h.Write("skill", {{"skill", skill}, {"row", row}, {"col", col}}); });
    h.Listen(BattleEvents::UltimateFired, [&h] { h.Write("ultimate"); });
    h.Listen(BattleEvents::NextRoundTimerShown, [&h](int seconds) { h.Write("timer", {{"seconds", seconds}}); });
    h.Listen(BattleEvents::NextRoundTimerTapped, [&h](int award) { h.Write("timerTap", {{"award", award}}); });
    h.Listen(BattleEvents::DialogOpened, [&h](const std::string& name) { h.Write("dialog", {{"name", name}}); });
    h.Listen(BattleEvents::StarsEarned, [&h](int land, int stage, int stars) {
        // Kept for the summary, which shows it only for a won battle.
        h.stars = stars;
        h.Write("stars", {{"land", land}, {"stage", stage}, {"stars", stars}});
    });
    h.Listen(BattleReport::Ready, [&h](const BattleReport& r) { h.Write("report", ReportFields(r)); });
    h.Listen(SaveGameController::Saved, [&h] { h.Write("saved"); });
    h.Listen(VideoAds::Reported, [&h](const std::string& what) { h.Write("video", {{"what", what}}); });
    // The target is looked up when the step is shown, while its point can still be found in the
    // scene; the "end" line does without it.
    h.Listen(TutController::StepShown,
             [&h](int step) { h.Write("tutorial", {{"step", step}, {"phase", "begin"}, {"target", TutorialTarget(step)}}); });
    h.Listen(TutController::StepDone, [&h](int step) { h.Write("tutorial", {{"step", step}, {"phase", "end"}}); });
    // The gold, talent and power events carry no value, so their handlers read the current total
    // when called.
    h.Listen(GameEventManager::GoldChangedHandler, [&h] { h.Write("gold", {{"value", GameStatic::TotalGold()}}); });
    h.Listen(GameEventManager::TalentChangedHandler,
             [&h] { h.Write("talent", {{"value", GameStatic::TotalTalent()}}); });
    h.Listen(GameEventManager::PowerChangedHandler, [&h] { h.Write("power", {{"value", GameStatic::GamePower()}}); });
    h.Listen(gm.OnStateChange, [&h, &gm] {
        // A return to NullState begins a new battle, so the next win or loss has to count again.
        // Only the result is cleared here; SceneChanged clears the other figures.
        if (gm.gameState == GameState::NullState) h.result.reset();
        const bool over = gm.gameState == GameState::GameWiner || gm.gameState == GameState::GameOver;
        // Only the first ending counts. If a win is followed by GameOver, the result stays
        // GameWiner and the figures below keep their values, though both changes still get a
        // "state" line.
        if (over && !h.result) {
            h.result = gm.gameState;
            // Copied now because the controller may be gone when the summary is written. If there
            // is none, the HP stays empty and WriteSummary falls back to other sources.
            if (const GameController* game = Controller()) {
                h.goddessHpAtEnd = game->mGoddessHp;
                // Without a UI controller there is no clock to read, and 0 is stored.
                h.timeLeftAtEnd = game->scrUIController ? game->scrUIController->mCurrentTime : 0;
            }
        }
        h.Write("state", {{"state", StateName(gm.gameState)}});
    });
}

// Defined here, where Hooks is a complete type, because unique_ptr needs that to delete it.
EventLog::~EventLog() = default;

void EventLog::SceneChanged(const std::string& name) {
    // Clearing on entry, not on leaving, keeps the last battle's figures available to a summary
    // written from a later scene.
    if (name == "game") {
        mHooks->result.reset();
        mHooks->stars.reset();
        mHooks->powerSpent = 0;
        mHooks->goddessHpAtEnd.reset();
        mHooks->timeLeftAtEnd = 0;
    }
    mHooks->Write("scene", {{"name", name}});
}

// The line number goes out as the field "line", next to the command and the reason, so a reader
// can match the entry to its place in the script.
void EventLog::Missed(int line, const std::string& command, const std::string& why) {
    mHooks->Write("missed", {{"line", line}, {"command", command}, {"why", why}});
}

void EventLog::Resumed(long long frame, const std::string& checksum) {
    mHooks->Write("resumed", {{"frame", frame}, {"checksum", checksum}});
}

void EventLog::WriteSummary(double wallTime) {
    Hooks& h = *mHooks;
    // The summary exists only as output, so without a stream there is nothing to work out.
    if (!h.out) return;
    const GameController* game = Controller();
    // Comparing an empty optional with a state gives false, so an undecided battle passes both
    // tests and ends up as "none".
    const bool won = h.result == GameState::GameWiner;
    const char* result = won ? "win" : h.result == GameState::GameOver ? "lose" : "none";
    // The Goddess's HP comes from the moment of the decision if there was one, else from the
    // running battle, else it is 0. The power is the current value.
    nlohmann::json summary{{"event", "summary"},
                           {"result", result},
                           {"gameTime", Time::time()},
                           {"wallTime", wallTime},
                           {"goddessHp", h.goddessHpAtEnd ? *h.goddessHpAtEnd : game ? game->mGoddessHp : 0.0f},
                           {"power", GameStatic::GamePower()},
                           {"powerSpent", h.powerSpent},
                           {"roundsStarted", h.roundsStarted},
                           {"enemiesKilled", h.enemiesKilled}};
    // These three keys are left out when they would mean nothing: stars without a win, time left
    // without a decision, a checksum without a battle scene. Readers must expect them to be
    // missing.
    if (won && h.stars) summary["stars"] = *h.stars;
    if (h.result) summary["timeLeft"] = h.timeLeftAtEnd;
    if (game) summary["checksum"] = BattleChecksum::Hex();
    *h.out << summary.dump() << '\n' << std::flush;
}

// A stream stays failed after an error, so one check at the end covers earlier writes too.
// Buffered lines may fail only when flushed, so the answer is most telling after WriteSummary. No
// stream counts as no failure.
bool EventLog::WriteFailed() const { return mHooks->out && !*mHooks->out; }

}  // namespace lw
