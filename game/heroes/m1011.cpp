/*
 * Runs a tower that produces power instead of fighting. Update counts cd down and starts the "atk"
 * clip; the clip's "attack" event launches the seed, and its end returns the tower to its stance.
 * A subscription to the game state sets isStop at game over, which halts the countdown.
 */
#include "game/heroes/m1011.h"

#include <cmath>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/SpawnPool.h"
#include "engine/time/Time.h"
#include "game/battle/GameResources.h"
#include "game/battle_ui/UIController.h"
#include "game/battle_ui/UI_PowerSeed.h"
#include "game/data/NumberText.h"
#include "game/state/GameManager.h"

namespace lw {
namespace {

float Number(const std::string& text) { return NumberText::ToFloat(text).value_or(0.0f); }

HeroParams TowerParams() {
    HeroParams p;
    p.prefix = "101";
    p.tileOffset = {0, -0.25f};
    p.levelUpOffset = {0, -0.2f};
    p.deathKind = "tower";
    return p;
}

}  // namespace

m1011::m1011() : Hero(TowerParams()), GM(GameManager::Instance()) {}

void m1011::Start() {
    Hero::Start();
    mState = GM.OnStateChange.Subscribe([this] { OnGameStateChange(); });
    mListening = true;
}

// mListening keeps the handle from being released twice, since game over may already have
// unsubscribed it.
void m1011::OnDestroy() {
    if (mListening) GM.OnStateChange.Unsubscribe(mState);
    mListening = false;
    Hero::OnDestroy();
}

void m1011::GetData() {
    // The share of HP is taken before hp is overwritten: 30 of 60 gives 50, and a new maximum of
    // 80 then gives 40. Level 1, or a maximum not yet set, starts full.
    const float keep = mCurrentLevel < 2 || hp <= 0 ? 100 : mCurrentHp / hp * 100;
    const auto record = UnitOfLevel(mCurrentLevel);
    if (!record) return;
    // The record holds milliseconds while cd is reduced by deltaTime in seconds: 1500 becomes 1.5.
    _as = Number(record->_as) / 1000;
    atk = Number(record->atk);
    def = Number(record->def);
    hp = Number(record->hp);
    cd = _as;
    mCurrentHp = keep * hp / 100;
    // Level 4 has no successor, so its own record stands in for the next one.
    const auto next = mCurrentLevel < 4 ? UnitOfLevel(mCurrentLevel + 1) : record;
    nextCostPower = next ? NumberText::ToInt(next->costPower).value_or(0) : 0;
}

void m1011::Update() {
    if (isStop || isDeath) return;
    // The frame that brings cd to 0 or below still returns; the attack starts on the following
    // frame.
    if (cd > 0) {
        cd -= Time::deltaTime();
        return;
    }
    cd = _as;
    Attack();
}

void m1011::Attack() {
    if (SkeletonAnimation* anim = animator.get()) anim->SetAnimation(0, "atk", false);
}

// Other state changes are ignored. Nothing here clears isStop again, so the subscription is no
// longer needed.
void m1011::OnGameStateChange() {
    if (GM.gameState != GameState::GameOver) return;
    isStop = true;
    GM.OnStateChange.Unsubscribe(mState);
    mListening = false;
}

void m1011::OnAnimationComplete(const std::string& name) {
    if (name == "atk") {
        Stay();
    } else if (name == "die") {
        FinishDying();
    }
}

void m1011::OnAnimationEvent(const std::string& name) {
    if (name == "attack") LaunchSeed();
}

// Without a controller, its UIController or a spawned seed, the launch is skipped quietly.
void m1011::LaunchSeed() const {
    GameObject* controller = Engine::FindWithTag("_GameController");
    UIController* ui = controller ? controller->GetComponent<UIController>() : nullptr;
    if (!ui) return;
    const Prefab* seedTemplate = GameResources::Get(GameResources::Instance().UI, "UI_PowerSeed");
    GameObject* seed = PoolManager::Pools("Spawn").Spawn(seedTemplate, gameObject()->TransformPoint({0, 1, 0}));
    if (!seed) return;
    // The seed carries the power as a whole number: a tower of atk 7.9 sends 7.
    if (auto* flight = seed->GetComponent<UI_PowerSeed>())
        flight->InitializeByHero(ui->Trans_PowerTarget.get(), static_cast<int>(atk));
}

}  // namespace lw
