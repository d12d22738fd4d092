/*
 * Runs an enemy from its placement to its exit from the battle. SetId loads the stats and the
 * position; after that FixedUpdate probes to the left each physics step and chooses between
 * walking, closing in, waiting and starting an attack clip. The clips drive the rest: their
 * "attack" event deals the damage through EnemyAttacks, and their completion returns to the run
 * or, after "die", takes the enemy out. Incoming hits go through DamageResolution, which leads to
 * Die at 0 HP. vt, cd, isAttack and HeroTarget are shared by these paths, so a change to one
 * affects the others.
 */
#include "game/enemies/EnemyController.h"

#include <cmath>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"
#include "engine/tween/DOTween.h"
#include "game/battle/GameController.h"
#include "game/battle/GameResources.h"
#include "game/battle/GameSpawner.h"
#include "game/battle/GridMap.h"
#include "game/battle_ui/TutController.h"
#include "game/data/DataConnector.h"
#include "game/data/NumberText.h"
#include "game/enemies/DamageResolution.h"
#include "game/enemies/EnemyAttacks.h"
#include "game/enemies/EnemyKinds.h"
#include "game/enemies/Utility.h"
#include "game/heroes/Bullet_Atk_Goddess.h"
#include "game/services/SoundController.h"
#include "game/state/GameManager.h"
#include "game/state/GameStatic.h"

namespace lw {
namespace {

constexpr float kCloseEnough = 0.9f;
constexpr float kEffectSeconds = 5.0f;
constexpr float kFreezeFactor = 0.5f;
constexpr float kSlowFactor = 0.25f;

// Text that is not a number counts as 0 instead of stopping the load.
float Number(const std::string& text) { return NumberText::ToFloat(text).value_or(0.0f); }

bool TutorialStep() { return GameStatic::tutIndex == 5 || GameStatic::tutIndex == 22; }

}  // namespace

// The first list serves a kind with two attack clips, the second a kind with three;
// PlayAnimationAttack picks between them.
EnemyController::EnemyController() : probsAtk{{{10, 3}, {10, 3, 1}}}, GM(GameManager::Instance()) {
    OnMessage("SetId", &EnemyController::SetId);
    OnMessage("HitDamage", &EnemyController::HitDamage);
    OnMessage("UnActiveBloodBar", &EnemyController::UnActiveBloodBar);
    OnMessage("GarenDemacia", &EnemyController::GarenDemacia);
    OnMessage("Freeze", [this](const std::any&) { StartCoroutine(Freeze()); });
    OnMessage("Gangplank_Slow", [this](const std::any&) { StartCoroutine(Gangplank_Slow()); });
    OnMessage("DesCreaseHp", [this](const std::any& arg) {
        // The pointer form of any_cast gives null for a wrong argument type, so a bad message is
        // logged and does not throw.
        if (const auto* payload = std::any_cast<DamagePayload>(&arg)) StartCoroutine(DesCreaseHp(*payload));
        else Log::Error("EnemyController", "DesCreaseHp needs a DamagePayload");
    });
}

void EnemyController::Awake() {
    mBox = gameObject()->GetComponent<BoxCollider2D>();
    // A reference already set is kept; the lookup only fills an empty one.
    if (!rigid2D) rigid2D = gameObject()->GetComponent<Rigidbody2D>();
    if (!animator) animator = gameObject()->GetComponent<SkeletonAnimation>();
}

void EnemyController::OnEnable() {
    isDeath = false;
    // A freeze or slow cut short by the last life's end must not look as if it still ran.
    isFreeze = false;
    isSlow = false;
    NewLife();
    // Die switches the collider off, so an enemy taken from the pool again needs it back.
    if (BoxCollider2D* box = mBox.get()) box->SetEnabled(true);
}

void EnemyController::Start() {
    // The probe ignores these layers, so enemies walk past one another and their own projectiles.
    // The Goddess is left out too: she is met by the trigger and not by the probe.
    layerMask = LayerMask::AllLayers & ~LayerMask::GetMask({"Enemy", "Tile", "UI", "Goddess", "Bullet"});
    if (SkeletonAnimation* anim = animator.get()) {
        // The death cry starts with the clip, whatever ended the life.
        mAnimStart = anim->state().Start.Subscribe([this](AnimationState& s, int) {
            if (s.CurrentAnimationName(0) != "die") return;
            SoundController::Play(&SoundController::audioDie);
        });
        mAnimComplete = anim->state().Complete.Subscribe([this](AnimationState& s, int, int) { OnAnimationComplete(s); });
        mAnimEvent = anim->state().Event.Subscribe(
            [this](AnimationState& s, int, const std::string& name) { OnAnimationEvent(s, name); });
    }
    mStateHandle = GM.OnStateChange.Subscribe([this] { OnGameStateChange(); });
    StartCoroutine(StartRoutine());
}

Routine EnemyController::StartRoutine() {
    if (!TutorialStep()) co_return;
    co_await WaitForSeconds(5.0f);
    // The step is checked again because the tutorial may have moved on during the 5 s wait.
    if (TutorialStep() && (mResourceId == "2000" || mResourceId == "2003")) {
        TutController::SetTutorialBegin();
        Time::SetTimeScale(0);
    }
}

void EnemyController::OnDestroy() {
    // The game manager's event is shared and its callback holds this object, so a subscription
    // left behind would call into a destroyed enemy.
    GM.OnStateChange.Unsubscribe(mStateHandle);
    if (SkeletonAnimation* anim = animator.get()) {
        anim->state().Start.Unsubscribe(mAnimStart);
        anim->state().Complete.Unsubscribe(mAnimComplete);
        anim->state().Event.Unsubscribe(mAnimEvent);
    }
}

// The unit id selects the stats and the resource id the kind. FixPosition moves the enemy relative
// to where it stands, so SetId belongs after placement and once per placement; a second call would
// shift it again.
void EnemyController::SetId(const std::pair<std::string, std::string>& ids) {
    mId = ids.first;
    mResourceId = ids.second;
    GetData();
    FixPosition();
}

void EnemyController::GetData() {
    DataService* db = DataConnector::Instance().dbService();
    const auto row = db ? db->GetUnitById(mId) : std::nullopt;
    if (!row) {
        Log::WarnOnce("EnemyController", mId, "no unit row for '" + mId + "': the enemy keeps its last stats");
        return;
    }
    // The table holds scaled numbers: a vt of "12" becomes a speed of 1.2, and an _as of "1500"
    // becomes 1.5 s between attacks.
    vt = Number(row->vt) / 10.0f;
    _as = Number(row->_as) / 1000.0f;
    areaX = Number(row->warningAreaX) / 9.0f * 0.9f;
    const auto skills = DataConnector::GetSkillOfUnit(row->skill);
    // The first skill's range, when it can be found, replaces the warning area: a warning area of
    // 30 gives 3.0, while a skill area of 30 gives about 3.7.
    if (!skills.empty())
        if (const auto first = db->GetSkillById(skills.front())) areaX = Number(first->areaX) / 8.1f;
    // Battle stats are raised over the table: 100 in each column gives 170 attack, 150 defence and
    // 135 HP.
    atk = Number(row->atk) * 1.7f;
    def = Number(row->def) * 1.5f;
    hp = Number(row->hp) * 1.35f;
    awardPower = NumberText::ToInt(row->awardPower).value_or(0);
    // This follows the new hp, so the enemy starts with full health.
    mCurrentHp = hp;
}

void EnemyController::FixPosition() {
    const EnemyKind& kind = EnemyKinds::Find(mResourceId);
    // Both are needed: a boss kind that appears outside a boss turn fights as a regular enemy.
    if (kind.bossKind && isTurnBoss) isBoss = true;
    GameObject* self = gameObject();
    self->SetPosition(self->TransformPoint({0, kind.offset, 0}));
}

void EnemyController::SetVelocity(float x) {
    if (Rigidbody2D* body = rigid2D.get()) body->SetVelocity({x, 0});
}

void EnemyController::PlayLoop(const char* name) {
    SkeletonAnimation* anim = animator.get();
    // FixedUpdate calls this on every step, so a loop that is already playing must be left alone,
    // or it would restart at its first frame each time.
    if (anim && anim->CurrentAnimationName() != name) anim->SetAnimation(0, name, true);
}

void EnemyController::FixedUpdate() {
    if (isStop) {
        SetVelocity(0);
        PlayLoop("run");
        return;
    }
    if (isDeath) return;
    FreeTileOnceOff();
    const GameObject* origin = RaycastOrigin ? RaycastOrigin.get() : gameObject();
    const Vec3 from = origin->position();
    const RaycastHit2D hit = Physics2D::Raycast({from.x, from.y}, {-1, 0}, areaX, layerMask);
    if (!hit) {
        SetVelocity(-vt);
        // Clearing the target also disarms an attack clip still in progress, because its event
        // does nothing without one.
        HeroTarget.reset();
        PlayLoop("run");
        return;
    }
    HeroTarget = hit.gameObject();
    // The cooldown runs only while something is in range. Meanwhile the enemy closes in until 0.9
    // away, except during an attack, when the speed set at its start stays.
    if (cd > 0) {
        const Vec3 me = gameObject()->position(), them = HeroTarget->position();
        const float distance = std::hypot(me.x - them.x, me.y - them.y);
        if (distance > kCloseEnough) {
            if (!isAttack) SetVelocity(-vt);
        } else {
            SetVelocity(0);
        }
        cd -= Time::deltaTime();
        return;
    }
    SetVelocity(0);
    // The interval counts from the start of an attack, not from its end, and a boss's row change
    // uses up one interval as well.
    cd = _as;
    // The counter rises only for bosses, so regular enemies always attack. A boss attacks at
    // counts 0 to 3 and changes row at 4, after four finished attacks.
    if (mAttackCouter <= 3) PlayAnimationAttack();
    else if (isBoss) ChangeRow();
}

void EnemyController::ChangeRow() {
    // Reset before the tile lookup, so a failed lookup does not repeat on every interval.
    mAttackCouter = 0;
    const int row = Random::Range(0, 5);
    GridMap* grid = GridMap::Instance();
    GameObject* tile = grid ? grid->TileAt(row, 6) : nullptr;
    if (!tile) {
        Log::Error("EnemyController", "boss " + mResourceId + " finds no tile 6 of row " + std::to_string(row));
        return;
    }
    const float y = tile->position().y;
    // z takes the same value as y, so the depth follows the row. The tile's height lacks the
    // kind's own offset, which the FixPosition call below adds again.
    gameObject()->SetPosition({gameObject()->position().x, y, y});
    FixPosition();
}

void EnemyController::PlayAnimationAttack() {
    isAttack = true;
    int index = 0;
    switch (totalAnimationAttack) {
        case 3: index = Utility::Choose(probsAtk[1]); break;
        case 2: index = Utility::Choose(probsAtk[0]); break;
        case 1: index = 0; break;
        default: return;
    }
    // The index becomes the clip name, "atk0" to "atk2", which the completion and event handlers
    // compare against.
    const std::string name = "atk" + std::to_string(index);
    SkeletonAnimation* anim = animator.get();
    if (anim && anim->CurrentAnimationName() != name) anim->SetAnimation(0, name, false);
}

void EnemyController::OnAnimationComplete(AnimationState& state) {
    const std::string& name = state.CurrentAnimationName(0);
    if (name == "atk0" || name == "atk1" || name == "atk2") {
        isAttack = false;
        PlayLoop("run");
        // Only a clip that plays to its end counts towards the boss's row change.
        if (isBoss) ++mAttackCouter;
    } else if (name == "die") {
        DeathAndDestroy();
    }
}

void EnemyController::OnAnimationEvent(AnimationState& state, const std::string& name) {
    // The target can vanish between the start of the clip and its event; the attack then passes
    // without effect.
    if (name != "attack" || !HeroTarget) return;
    const std::string& clip = state.CurrentAnimationName(0);
    if (clip == "atk0") Attack0(atk);
    else if (clip == "atk1") Attack1(atk);
    else if (clip == "atk2") Attack2(atk);
}

void EnemyController::Attack0(float) { EnemyAttacks::Attack(*this, 0); }
void EnemyController::Attack1(float) { EnemyAttacks::Attack(*this, 1); }
void EnemyController::Attack2(float) { EnemyAttacks::Attack(*this, 2); }

DamagePayload EnemyController::GetStorageAtk() const {
    // With atk 100 a critical hit carries 200. A miss still carries 100, but DamageResolution
    // takes no HP for type 2.
    switch (Utility::Choose(GameStatic::probsAtk[0])) {
        case 1: return {atk * 2, 1};
        case 2: return {atk, 2};
        default: return {atk, 0};
    }
}

void EnemyController::HitDamage(const DamagePayload& payload) {
    // mCurrentHp is bound by reference inside the temporary state, so the loss lands in this
    // enemy's own field.
    if (DamageResolution::HitDamage(*this, {hp, mCurrentHp, def, BloodBar.get()}, payload)) Die();
}

void EnemyController::UnActiveBloodBar() {
    if (GameObject* bar = BloodBar.get()) bar->SetActive(false);
}

// Death has two stages: this one stops the walk and the collisions and pays the award, while the
// enemy leaves the battle only when the "die" clip completes. Damage over time can bring a dead
// enemy here again, so the clip is not restarted.
void EnemyController::Die() {
    isDeath = true;
    SetVelocity(0);
    if (BoxCollider2D* box = mBox.get()) box->SetEnabled(false);
    SkeletonAnimation* anim = animator.get();
    if (anim && anim->CurrentAnimationName() != "die") anim->SetAnimation(0, "die", false);
    PayDeathAwardOnce(awardPower);
}

void EnemyController::DeathAndDestroy() {
    // An enemy that leaves while frozen may not reach the end of Freeze, which would otherwise
    // remove the effect.
    if (GameObject* effect = Effect_Freeze.get()) Engine::Destroy(effect);
    LeaveBattle();
}

void EnemyController::OnTriggerEnter2D(Collider2D* other) {
    GameObject* goddess = other ? other->gameObject() : nullptr;
    if (!goddess || goddess->tag != "Goddess" || !isActiveAndEnabled()) return;
    const Prefab* bullet = GameResources::Get(GameResources::Instance().Bullets, "Bullet_Atk_Goddess");
    if (GameObject* shot = GameSpawner::Instance().Spawner(bullet, gameObject()->TransformPoint({0, 0.5f, 0})))
        if (auto* flight = shot->GetComponent<Bullet_Atk_Goddess>()) flight->target = goddess;
    DeathAndDestroy();
}

void EnemyController::OnGameStateChange() {
    switch (GM.gameState) {
        case GameState::Tutorial:
            isStop = true;
            Time::SetTimeScale(0);
            break;
        case GameState::GamePlay: isStop = false; break;
        case GameState::GameOver:
            isStop = true;
            // The end of the game is final for this enemy: without the subscription, a later
            // change to GamePlay cannot set it walking again.
            GM.OnStateChange.Unsubscribe(mStateHandle);
            mStateHandle = 0;
            break;
        default: break;
    }
}

Routine EnemyController::Freeze() {
    // A second freeze during the 5 s is ignored and does not extend the first.
    if (isFreeze) co_return;
    isFreeze = true;
    // Factors multiply: a speed of 1.2 drops to 0.6 when frozen, and to 0.15 when slowed as well.
    vt *= kFreezeFactor;
    const Prefab* effect = GameResources::Get(GameResources::Instance().Effects, "Freeze");
    Effect_Freeze = GameSpawner::Instance().Spawner(effect, {-0.15f, 0, 0}, gameObject());
    co_await WaitForSeconds(kEffectSeconds);
    isFreeze = false;
    // Each effect takes back only its own factor, so a slow that outlasts the freeze stays
    // slow, and an enemy under both ends at its own speed whatever the order they end in.
    vt /= kFreezeFactor;
    if (GameObject* obj = Effect_Freeze.get()) Engine::Destroy(obj);
    Effect_Freeze.reset();
}

Routine EnemyController::Gangplank_Slow() {
    if (isSlow) co_return;
    isSlow = true;
    vt *= kSlowFactor;
    co_await WaitForSeconds(kEffectSeconds);
    isSlow = false;
    vt /= kSlowFactor;
}

void EnemyController::GarenDemacia() {
    // A knock-back in progress blocks a new one, so jumps do not add up; the completion callback
    // opens the way again.
    if (sequence) return;
    GameObject* self = gameObject();
    sequence = DOLocalJump(self, self->localPosition() + Vec3{0.8f, 0, 0}, 0.5f, 1, 0.5f);
    sequence->SetEase(Ease::Linear).OnComplete([this] { sequence = nullptr; });
}

// The payload is taken by value because the coroutine outlives the message that started it. The
// five hits fall at 0, 0.5, 1, 1.5 and 2 s, each with its own damage roll.
Routine EnemyController::DesCreaseHp(DamagePayload payload) {
    for (int i = 0; i < 5; ++i) {
        HitDamage(payload);
        co_await WaitForSeconds(0.5f);
    }
}

}  // namespace lw
