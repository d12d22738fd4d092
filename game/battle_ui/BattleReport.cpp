/*
 * Builds a battle's totals from events: while enabled, the component listens for damage, power,
 * spawns, deaths, Goddess health and game state, and each handler adds to the public fields. Every
 * subscription is kept as a closure that undoes it, so OnDisable only has to run the list. Once
 * Decide sets the result, the totals stand still and Ready hands them to its listeners.
 */
#include "game/battle_ui/BattleReport.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "game/battle/BattleEvents.h"
#include "game/enemies/DamagePayload.h"
#include "game/state/GameEventManager.h"
#include "game/state/GameManager.h"
#include "game/state/GameStatic.h"

namespace lw {
namespace {

// The closure holds the event by reference, so the event must outlive it.
template <typename... A>
std::function<void()> Listen(Event<A...>& event, typename Event<A...>::Handler handler) {
    const EventHandle handle = event.Subscribe(std::move(handler));
    return [&event, handle] { event.Unsubscribe(handle); };
}

// A flow not named here counts as spending in Spent, except Stage, which both sums leave out.
bool IsEarning(PowerFlow flow) {
    return flow == PowerFlow::Timer || flow == PowerFlow::Towers || flow == PowerFlow::Kills ||
           flow == PowerFlow::TimerTaps;
}

}  // namespace

double BattleReport::Duration() const { return (result ? mEnd : Time::time()) - mStart; }

int BattleReport::Earned() const {
    int sum = 0;
    for (const auto& [flow, amount] : power)
        if (IsEarning(flow)) sum += amount;
    return sum;
}

int BattleReport::Spent() const {
    int sum = 0;
    // Spending is booked as negative changes, so subtracting turns -30 and -20 into 50.
    for (const auto& [flow, amount] : power)
        if (!IsEarning(flow) && flow != PowerFlow::Stage) sum -= amount;
    return sum;
}

// From the battle's first frame on, when a replay has put its clock back as recorded.
void BattleReport::Start() { mStart = Time::time(); }

void BattleReport::OnEnable() {
    mLastPower = GameStatic::GamePower();
    mUnsubscribe.push_back(Listen(BattleEvents::DamageDealt, [this](int attacker, float amount) {
        if (result) return;
        // The range test comes first, so the map skill and Goddess ids are reached only if they
        // lie outside 0 to 11.
        if (attacker >= 0 && attacker < static_cast<int>(damageByHero.size()))
            damageByHero[static_cast<std::size_t>(attacker)] += amount;
        else if (attacker == DamagePayload::kByMapSkill) damageByMapSkills += amount;
        else if (attacker == DamagePayload::kByGoddess) damageByGoddess += amount;
        else damageByEnemies += amount;
    }));
    mUnsubscribe.push_back(Listen(GameEventManager::PowerChangedHandler, [this] {
        const int now = GameStatic::GamePower();
        // The stored value moves on even when the change is then ignored, so each delta covers one
        // step: 100 to 70 gives -30.
        const int delta = now - std::exchange(mLastPower, now);
        if (result || delta == 0) return;
        const std::optional<PowerFlow> flow = PowerBooking::Current();
        if (flow == PowerFlow::Stage) startPower = now;
        else if (flow) power[*flow] += delta;
        else powerUnbooked += delta;
    }));
    mUnsubscribe.push_back(Listen(BattleEvents::PowerAwarded, [this](int amount) {
        if (!result) awarded += amount;
    }));
    // A death brings only the object and its kind, so the unit id is remembered here by object.
    mUnsubscribe.push_back(Listen(BattleEvents::UnitSpawned,
                                  [this](GameObject* obj, const std::string& unit, const std::string&, int) {
                                      mUnits[obj] = unit;
                                  }));
    mUnsubscribe.push_back(Listen(BattleEvents::UnitDied, [this](GameObject* obj, const std::string& kind) {
        if (result || kind != "enemy") return;
        const auto it = mUnits.find(obj);
        ++killsByUnit[it == mUnits.end() ? std::string("?") : it->second];
    }));
    mUnsubscribe.push_back(Listen(BattleEvents::GoddessHpShown, [this](float hp) {
        if (result) return;
        // The first sample compares with itself and shows no hit. Later, 100 to 80 records a hit
        // of 20, while healing from 80 to 90 records 0.
        const float before = goddessHp.empty() ? hp : goddessHp.back().hp;
        if (goddessHp.empty()) goddessMaxHp = hp;
        goddessMaxHp = std::max(goddessMaxHp, hp);
        goddessHp.push_back({Time::time() - mStart, hp, std::max(0.0f, before - hp)});
    }));
    GameManager& gm = GameManager::Instance();
    mUnsubscribe.push_back(Listen(gm.OnStateChange, [this, &gm] {
        if (gm.gameState == GameState::GameWiner) Decide("win");
        else if (gm.gameState == GameState::GameOver) Decide("lose");
    }));
}

void BattleReport::OnDisable() {
    for (auto& unsubscribe : mUnsubscribe) unsubscribe();
    mUnsubscribe.clear();
}

void BattleReport::Decide(const std::string& how) {
    // The first decision stands; a later state change neither alters it nor raises Ready again.
    if (result) return;
    result = how;
    mEnd = Time::time();
    Ready.Raise(*this);
}

}  // namespace lw
