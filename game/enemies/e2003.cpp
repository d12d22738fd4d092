/*
 * Drives one enemy by casting a ray to the left on each physics step: a miss means walking, a hit
 * means stopping and swinging once the cooldown is over. The step itself deals no damage; it
 * stores the target, and the "attack" event of the "atk" clip sends the hit. Death by damage also
 * takes two stages: Die halts the body and starts the "die" clip, and the end of that clip makes
 * the enemy leave the battle. Freeze, slow and repeated damage run as coroutines beside this and
 * change the same speed and HP.
 */
#include "game/enemies/e2003.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"
#include "engine/tween/DOTween.h"
#include "game/battle/GameController.h"
#include "game/battle/GameSpawner.h"
#include "game/data/DataConnector.h"
#include "game/data/NumberText.h"
#include "game/enemies/DamageResolution.h"

namespace lw {
namespace {
float Number(const std::string& text) { return NumberText::ToFloat(text).value_or(0.0f); }
// Both factors are powers of two, so multiplying by one and later dividing by it brings vt back
// without rounding drift.
constexpr float kFreezeFactor = 0.5f;
constexpr float kSlowFactor = 0.25f;
}  // namespace

e2003::e2003() {
    // The ray passes through these layers, so other enemies and bullets do not halt the walk. The
    // Goddess is met through the trigger instead.
    layerMask = LayerMask::AllLayers & ~LayerMask::GetMask({"Enemy", "Tile", "UI", "Goddess", "Bullet"});
    OnMessage("HitDamage", &e2003::HitDamage);
    OnMessage("UnActiveBloodBar", &e2003::UnActiveBloodBar);
    OnMessage("GarenDemacia", &e2003::GarenDemacia);
    OnMessage("Freeze", [this](const std::any&) { StartCoroutine(Freeze()); });
    OnMessage("Gangplank_Slow", [this](const std::any&) { StartCoroutine(Gangplank_Slow()); });
    OnMessage("DesCreaseHp", [this](const std::any& arg) {
        if (const auto* payload = std::any_cast<DamagePayload>(&arg)) StartCoroutine(DesCreaseHp(*payload));
        else Log::Error("e2003", "DesCreaseHp needs a DamagePayload");
    });
}

void e2003::Awake() {
    mBox = gameObject()->GetComponent<BoxCollider2D>();
    if (!rigid2D) rigid2D = gameObject()->GetComponent<Rigidbody2D>();
    if (!animator) animator = gameObject()->GetComponent<SkeletonAnimation>();
    if (SkeletonAnimation* anim = animator.get()) {
        // The handlers capture this object, so their handles are kept for OnDestroy to unsubscribe
        // them before it is gone.
        mAnimComplete = anim->state().Complete.Subscribe(
            [this](AnimationState& s, int track, int count) { OnAnimationComplete(s, track, count); });
        mAnimEvent = anim->state().Event.Subscribe(
            [this](AnimationState& s, int track, const std::string& e) { OnAnimationEvent(s, track, e); });
    }
}

void e2003::OnDestroy() {
    if (SkeletonAnimation* anim = animator.get()) {
        anim->state().Complete.Unsubscribe(mAnimComplete);
        anim->state().Event.Unsubscribe(mAnimEvent);
    }
}

void e2003::OnEnable() {
    // When the row is found, reading it again also restores vt, which an interrupted freeze or
    // slow would have left scaled down.
    GetData();
    isDeath = false;
    // A freeze or slow cut short by the last life's end must not look as if it still ran.
    isFreeze = false;
    isSlow = false;
    NewLife();
    if (BoxCollider2D* box = mBox.get()) box->SetEnabled(true);
}

void e2003::GetData() {
    DataService* db = DataConnector::Instance().dbService();
    const auto row = db ? db->GetUnitById("20031") : std::nullopt;
    if (!row) {
        Log::WarnOnce("e2003", "20031", "no unit row for '20031': the special enemy keeps its last stats");
        return;
    }
    // For example, a vt of 5 becomes a speed of 0.5, an _as of 1500 becomes a wait of 1.5 seconds,
    // and a warningAreaX of 18 becomes a ray 1.8 units long.
    vt = Number(row->vt) / 10.0f;
    _as = Number(row->_as) / 1000.0f;
    areaX = Number(row->warningAreaX) / 9.0f * 0.9f;
    atk = Number(row->atk);
    def = Number(row->def);
    hp = Number(row->hp);
    awardPower = NumberText::ToInt(row->awardPower).value_or(0);
    mCurrentHp = hp;
}

void e2003::PlayLoop(const char* name) {
    SkeletonAnimation* anim = animator.get();
    // Move asks for "run" on every free step; setting a clip that already plays would restart it
    // each time.
    if (anim && anim->CurrentAnimationName() != name) anim->SetAnimation(0, name, true);
}

void e2003::FixedUpdate() { Move({-vt, 0}); }

void e2003::Move(Vec2 velocity) {
    if (isDeath) return;
    FreeTileOnceOff();
    Rigidbody2D* body = rigid2D.get();
    const GameObject* origin = RaycastOrigin ? RaycastOrigin.get() : gameObject();
    const Vec3 from = origin->position();
    const RaycastHit2D hit = Physics2D::Raycast({from.x, from.y}, {-1, 0}, areaX, layerMask);
    if (!hit) {
        if (body) body->SetVelocity(velocity);
        // With the target dropped, a late "attack" event from a swing already under way hits
        // nothing.
        HeroTarget.reset();
        PlayLoop("run");
        return;
    }
    if (body) body->SetVelocity({0, 0});
    // The cooldown runs down only while something blocks the way. At zero or below, the swing
    // starts on first contact.
    if (cd > 0) {
        cd -= Time::deltaTime();
        return;
    }
    cd = _as;
    HeroTarget = hit.gameObject();
    SkeletonAnimation* anim = animator.get();
    if (anim && anim->CurrentAnimationName() != "atk") anim->SetAnimation(0, "atk", false);
}

void e2003::Attack(float mDamage) {
    if (GameObject* target = HeroTarget.get()) target->SendMessage("HitDamage", DamagePayload{mDamage, 0});
}

void e2003::OnAnimationComplete(AnimationState& state, int, int) {
    const std::string& name = state.CurrentAnimationName(0);
    // Changing to "stay" also lets Move start the next swing, since it does not restart a clip
    // still named "atk".
    if (name == "atk") PlayLoop("stay");
    else if (name == "die") DeathAndDestroy();
}

void e2003::OnAnimationEvent(AnimationState&, int, const std::string& event) {
    if (event == "attack" && HeroTarget) Attack(atk);
}

void e2003::OnTriggerEnter2D(Collider2D* other) {
    GameObject* obj = other ? other->gameObject() : nullptr;
    // Reaching the Goddess bypasses Die, so the award call and the "die" clip are both skipped.
    if (obj && obj->tag == "Goddess" && isActiveAndEnabled()) DeathAndDestroy();
}

void e2003::HitDamage(const DamagePayload& payload) {
    if (DamageResolution::HitDamage(*this, {hp, mCurrentHp, def, BloodBar.get()}, payload, DamageRounding::Down))
        Die();
}

void e2003::UnActiveBloodBar() {
    if (GameObject* bar = BloodBar.get()) bar->SetActive(false);
}

void e2003::Die() {
    isDeath = true;
    if (Rigidbody2D* body = rigid2D.get()) body->SetVelocity({0, 0});
    // The collider goes off before the clip ends, so the dying enemy stops blocking rays while it
    // is still visible.
    if (BoxCollider2D* box = mBox.get()) box->SetEnabled(false);
    SkeletonAnimation* anim = animator.get();
    if (anim && anim->CurrentAnimationName() != "die") anim->SetAnimation(0, "die", false);
    PayDeathAwardOnce(awardPower);
}

void e2003::DeathAndDestroy() {
    if (GameObject* effect = mFreezeEffect.get()) Engine::Destroy(effect);
    LeaveBattle();
}

Routine e2003::Freeze() {
    // A second freeze during the first is dropped; it neither halves the speed again nor extends
    // the five seconds.
    if (isFreeze) co_return;
    isFreeze = true;
    vt *= kFreezeFactor;
    mFreezeEffect = GameSpawner::Instance().Spawner(Effect_Freeze, {-0.15f, 0, 0}, gameObject());
    co_await WaitForSeconds(5.0f);
    isFreeze = false;
    // Each effect takes back only its own factor, so a slow that outlasts the freeze stays
    // slow, and an enemy under both ends at its own speed whatever the order they end in.
    vt /= kFreezeFactor;
    if (GameObject* obj = mFreezeEffect.get()) Engine::Destroy(obj);
    mFreezeEffect.reset();
}

Routine e2003::Gangplank_Slow() {
    if (isSlow) co_return;
    isSlow = true;
    // With vt at 0.8, a freeze gives 0.4 and a slow on top gives 0.1. If the freeze ends first, vt
    // returns to 0.2, and then to 0.8 when the slow ends.
    vt *= kSlowFactor;
    co_await WaitForSeconds(5.0f);
    isSlow = false;
    vt /= kSlowFactor;
}

void e2003::GarenDemacia() {
    GameObject* self = gameObject();
    // The hop lands one unit to the right, against the walking direction.
    DOLocalJump(self, self->localPosition() + Vec3{1, 0, 0}, 0.5f, 1, 0.5f)->SetEase(Ease::Linear);
}

// The first hit lands at once and the fifth two seconds later, each with the full payload. It is
// taken by value because the coroutine outlives the message that carried it.
Routine e2003::DesCreaseHp(DamagePayload payload) {
    for (int i = 0; i < 5; ++i) {
        HitDamage(payload);
        co_await WaitForSeconds(0.5f);
    }
}

}  // namespace lw
