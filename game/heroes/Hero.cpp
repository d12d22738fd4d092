#include "game/heroes/Hero.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/SpawnPool.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "game/battle/BattleEvents.h"
#include "game/battle/CameraController.h"
#include "game/battle/PowerBooking.h"
#include "game/battle/GameResources.h"
#include "game/battle/Tile.h"
#include "game/data/DataConnector.h"
#include "game/data/DataService.h"
#include "game/data/NumberText.h"
#include "game/enemies/DamageResolution.h"
#include "game/enemies/Utility.h"
#include "game/heroes/HeroBullet.h"
#include "game/heroes/HeroStatus.h"
#include "game/heroes/TalentDiscount.h"
#include "game/services/SoundController.h"
#include "game/state/GameEventManager.h"
#include "game/state/GameStatic.h"

namespace lw {
namespace {

float Number(const std::string& text) { return NumberText::ToFloat(text).value_or(0.0f); }

// The attack clip a branch index stands for, and back.
int BranchOf(const std::string& clip) {
    if (clip.size() == 4 && clip.compare(0, 3, "atk") == 0 && clip[3] >= '0' && clip[3] <= '3') return clip[3] - '0';
    return -1;
}

void SetSkin(SkeletonAnimation* anim, int level) {
    if (anim && level >= 2 && level <= 3) anim->SetSkin(level == 2 ? "skin_2" : "skin_3");
}

}  // namespace

Hero::Hero(HeroParams params) : mParams(std::move(params)) {
    OnMessage("SetIndex", &Hero::SetIndex);
    OnMessage("SetLevel", &Hero::SetLevel);
    OnMessage("SetOnTile", &Hero::SetOnTile);
    OnMessage("HitDamage", &Hero::HitDamage);
    OnMessage("UnActiveBloodBar", &Hero::UnActiveBloodBar);
    if (mParams.takesBuffs) {
        OnMessage("IncreaseHp", &Hero::IncreaseHp);
        OnMessage("IncreaseAtk", [this](const std::any&) { StartCoroutine(IncreaseAtk()); });
    }
    OnMessage("HeroPickedHandler", &Hero::HeroPickedHandler);
    OnMessage("UpgradeLevel", &Hero::UpgradeLevel);
    OnMessage("DeathAndDestroy", &Hero::DeathAndDestroy);
}

void Hero::Awake() {
    GameObject* self = gameObject();
    animator = self->GetComponent<SkeletonAnimation>();
    if (!RaycastOrigin) RaycastOrigin = self->FindChild("RaycastOrigin");
    if (!AttackPosition) AttackPosition = self->FindChild("AttackPosition");
    if (!BloodBar) BloodBar = self->FindChild("BloodBar");
    if (!SelectArrow) SelectArrow = self->FindChild("SelectArrow");
    if (GameObject* arrow = SelectArrow.get()) arrow->SetActive(false);
    GetData();
}

void Hero::Start() {
    layerMask = LayerMask::AllLayers & ~LayerMask::GetMask({"Hero", "Tile", "UI", "Bullet"});
    if (SkeletonAnimation* anim = animator.get()) {
        mSubscribed = anim;
        mStart = anim->state().Start.Subscribe(
            [this](AnimationState& s, int track) { OnAnimationStart(s.CurrentAnimationName(track)); });
        mComplete = anim->state().Complete.Subscribe(
            [this](AnimationState& s, int track, int) { OnAnimationComplete(s.CurrentAnimationName(track)); });
        mEvent = anim->state().Event.Subscribe([this](AnimationState&, int, const std::string& e) { OnAnimationEvent(e); });
        if (mParams.stayWhenCreated) Stay();
    }
}

void Hero::OnEnable() {
    mPower = GameEventManager::PowerChangedHandler.Subscribe([this] { OnPowerChanged(); });
}

void Hero::OnDisable() {
    GameEventManager::PowerChangedHandler.Unsubscribe(mPower);
    mPower = 0;
}

void Hero::OnDestroy() { ReleaseFigure(); }

void Hero::ReleaseFigure() {
    if (SkeletonAnimation* anim = mSubscribed.get()) {
        anim->state().Start.Unsubscribe(mStart);
        anim->state().Complete.Unsubscribe(mComplete);
        anim->state().Event.Unsubscribe(mEvent);
    }
    mSubscribed = nullptr;
}

std::optional<unit> Hero::UnitOfLevel(int level) const {
    DataService* db = DataConnector::Instance().dbService();
    const std::string id = mParams.prefix + std::to_string(level);
    auto record = db ? db->GetUnitById(id) : std::nullopt;
    if (!record) Log::WarnOnce("Hero", id, "Hero: no unit record '" + id + "'; the hero keeps its stats");
    return record;
}

void Hero::GetData() {
    const auto record = UnitOfLevel(mCurrentLevel);
    if (!record) return;
    DataService* db = DataConnector::Instance().dbService();
    const auto& row = GameStatic::mSkillDetail[static_cast<std::size_t>(std::clamp(mParams.talentRow, 0, 11))];
    const auto bonus = [&row](int column) { return static_cast<float>(row[static_cast<std::size_t>(column)]); };

    listSkillId = DataConnector::GetSkillOfUnit(record->skill);
    cdSkill.assign(listSkillId.size(), 0.0f);
    // The queue outlives a level-up: the new level's skills read what it holds.
    mQueued.assign(listSkillId.size(), false);
    for (const std::string& queued : listSkillStack) MarkQueued(queued, true);
    for (std::size_t i = 0; i < listSkillId.size(); ++i) {
        const auto s = db->GetSkillById(listSkillId[i]);
        if (!s) {
            Log::WarnOnce("Hero", listSkillId[i], "Hero: unit " + record->id + " names no skill '" + listSkillId[i] + "'");
            continue;
        }
        // Every load appends again: lookups take the first record of an id, so the records of
        // the level loaded first are the ones that count.
        listSkillOfGaren.push_back(*s);
        if (const auto a = db->GetResAnimationDetailById(s->animationDetailId)) listAnimationDetailOfGaren.push_back(*a);
        cdSkill[i] = Number(s->cd) / 1000;
    }
    _as = Number(record->_as) / 1000;
    _as += _as * (bonus(4) / -100);
    mDataRange = Number(record->warningAreaX) * mParams.RangeFactor();
    mDataRange += mDataRange * bonus(8) / 100;
    ClampRangeToScreen();
    const float a = Number(record->atk), d = Number(record->def), h = Number(record->hp);
    atk = a + a * bonus(0) / 100;
    def = d + d * bonus(3) / 100;
    hp = h + h * bonus(1) / 100;
    mCurrentHp = hp;
    const auto next = mCurrentLevel < 4 ? UnitOfLevel(mCurrentLevel + 1) : record;
    const int c = next ? NumberText::ToInt(next->costPower).value_or(0) : 0;
    nextCostPower = c - TalentDiscount::Reduction(row[9], c);
}

void Hero::ClampRangeToScreen() {
    areaX = mDataRange;
    // The probe never reaches past the right edge of the screen: of a 16:9 screen, however wide
    // this one is, so that the screen's shape never changes a battle.
    if (const Camera* camera = Camera::main()) {
        const auto* view = camera->gameObject()->GetComponent<CameraController>();
        const float edge = view ? view->DesignRightEdge() : camera->ScreenToWorldPoint(Screen::Size(), 10).x;
        const float room = edge - gameObject()->position().x;
        if (areaX > room) areaX = room;
    }
}

void Hero::SetIndex(int index) {
    if (index < 0 || index >= static_cast<int>(GameStatic::mCostPower.size())) {
        Log::Error("Hero", "slot " + std::to_string(index) + " given to " + mParams.prefix + " is not on the hero bar");
        return;
    }
    Index = index;
    mIndexSet = true;
}

void Hero::SetLevel(int level) {
    mCurrentLevel = std::clamp(level, 1, 4);
    if (mCurrentLevel != level) Log::Warn("Hero", "level " + std::to_string(level) + " of " + mParams.prefix + " is out of 1..4");
    GetData();
}

void Hero::SetOnTile(GameObject* tile) {
    if (!tile) return;
    gameObject()->SetPosition(tile->TransformPoint({mParams.tileOffset.x, mParams.tileOffset.y, tile->position().y}));
    onTile = tile;
    // The stats were read where the hero was made; the edge is seen from its tile.
    ClampRangeToScreen();
}

const skill* Hero::GetSkillOfGaren(const std::string& skillId) const {
    for (const skill& s : listSkillOfGaren)
        if (s.id == skillId) return &s;
    return nullptr;
}

const resAnimationsDetail* Hero::GetAnimationDetail(const std::string& strNameAnim) const {
    for (const resAnimationsDetail& a : listAnimationDetailOfGaren)
        if (a.id == strNameAnim) return &a;
    return nullptr;
}

int Hero::GetIndexOfSkill(const std::string& skillId) const {
    const auto it = std::find(listSkillId.begin(), listSkillId.end(), skillId);
    return it == listSkillId.end() ? 0 : static_cast<int>(it - listSkillId.begin());
}

GameObject* Hero::Probe(float length) const {
    const GameObject* origin = RaycastOrigin ? RaycastOrigin.get() : gameObject();
    const Vec3 from = origin->position();
    if (length <= 0) return nullptr;
    const RaycastHit2D hit = Physics2D::Raycast({from.x, from.y}, {1, 0}, length, layerMask);
    return hit.gameObject();
}

void Hero::Update() {
    if (isDeath) return;
    const float dt = Time::deltaTime();
    for (std::size_t i = 0; i < cdSkill.size(); ++i) {
        if (cdSkill[i] > 0) {
            cdSkill[i] -= dt;
        } else if (!mQueued[i]) {
            listSkillStack.push_back(listSkillId[i]);
            MarkQueued(listSkillId[i], true);
        }
    }
    GameObject* seen = Probe(areaX);
    if (!seen) {
        EnemyTarget = nullptr;
        return;
    }
    if (listSkillStack.empty()) return;
    if (cd > 0) {
        cd -= dt;
        return;
    }
    const std::string s = listSkillStack.front();
    const skill* record = GetSkillOfGaren(s);
    skillAreaX = record ? Number(record->areaX) / mParams.SkillRangeDivisor() : 0;
    GameObject* inReach = Probe(skillAreaX);
    if (!inReach) {
        EnemyTarget = nullptr;
        return;
    }
    if (seen->tag != "Enemy" && seen->tag != "Obtacle") return;
    cd = _as;
    EnemyTarget = inReach;
    const resAnimationsDetail* clip = record ? GetAnimationDetail(record->animationDetailId) : nullptr;
    Attack(clip ? clip->displayName : std::string());
    cdSkill[static_cast<std::size_t>(GetIndexOfSkill(s))] = record ? Number(record->cd) / 1000 : 0;
    listSkillStack.erase(listSkillStack.begin());
    MarkQueued(s, false);  // the queue holds an id once at most
}

void Hero::MarkQueued(const std::string& skillId, bool queued) {
    // A unit may list a skill twice: every entry of the id is in the queue or none is.
    for (std::size_t i = 0; i < listSkillId.size(); ++i)
        if (listSkillId[i] == skillId) mQueued[i] = queued;
}

void Hero::Attack(const std::string& strAnimationName) {
    static const char* const kNames[] = {"atk_0", "atk_1", "atk_2", "atk_3"};
    for (int i = 0; i < 4; ++i)
        if (strAnimationName == kNames[i]) {
            if (SkeletonAnimation* anim = animator.get()) anim->SetAnimation(0, "atk" + std::to_string(i), false);
            return;
        }
}

void Hero::Attack() {
    const auto level = static_cast<std::size_t>(mCurrentLevel - 1);
    const int k = Utility::Choose(GameStatic::probsAnim[level]);
    int clip = 0;
    if (k == 1) {
        // The special clips open up with the level; the last draw of a level plays nothing.
        const int r = Random::Range(0, mCurrentLevel);
        clip = r < 3 ? r + 1 : -1;
    }
    if (clip >= 0)
        if (SkeletonAnimation* anim = animator.get()) anim->SetAnimation(0, "atk" + std::to_string(clip), false);
}

void Hero::Stay() {
    if (SkeletonAnimation* anim = animator.get()) anim->SetAnimation(0, "stay", true);
}

void Hero::OnAnimationEvent(const std::string& name) {
    if (name != "attack" || !EnemyTarget || !animator) return;
    const int branch = BranchOf(animator->CurrentAnimationName());
    if (branch >= 0) OnAttackEvent(branch);
}

void Hero::OnAnimationComplete(const std::string& name) {
    if (BranchOf(name) >= 0) {
        Stay();
        return;
    }
    if (name == "die") FinishDying();
}

void Hero::FinishDying() {
    // A hero the stage placed itself holds no slot of the hero bar: its death prices nothing.
    if (mIndexSet && mParams.lowersCostOnDeath) GameStatic::mCostPower[static_cast<std::size_t>(Index)] -= 10;
    GameStatic::SetGamePower(GameStatic::GamePower());
    ReleaseFigure();
    SpawnPool& pool = PoolManager::Pools("Spawn");
    if (pool.IsSpawned(gameObject())) {
        pool.Despawn(gameObject());
    } else {
        Engine::Destroy(gameObject());
    }
}

DamagePayload Hero::RollPayload(float normal, float critical, float miss) const {
    const int type = Utility::Choose(GameStatic::probsAtk[static_cast<std::size_t>(mCurrentLevel - 1)]);
    const float factor = type == 0 ? normal : type == 1 ? critical : miss;
    return {atk * factor, type, mParams.talentRow};
}

void Hero::LineStrike(float length, int mask, const DamagePayload& payload) const {
    const GameObject* origin = RaycastOrigin ? RaycastOrigin.get() : gameObject();
    const Vec3 from = origin->position();
    for (const RaycastHit2D& hit : Physics2D::LinecastAll({from.x, from.y}, {from.x + length, from.y}, mask))
        if (GameObject* target = hit.gameObject(); target && target->tag == "Enemy") target->SendMessage("HitDamage", payload);
}

std::vector<GameObject*> Hero::TaggedAround(float radius, const std::string& tag) const {
    const Vec3 c = gameObject()->TransformPoint({0, 0.25f, 0});
    std::vector<GameObject*> out;
    for (Collider2D* collider : Physics2D::OverlapCircleAll({c.x, c.y}, radius))
        if (GameObject* obj = collider->gameObject(); obj && obj->tag == tag) out.push_back(obj);
    return out;
}

Vec3 Hero::AttackPoint(Vec3 local) const {
    const GameObject* at = AttackPosition ? AttackPosition.get() : gameObject();
    return at->TransformPoint(local);
}

GameObject* Hero::Fire(const Prefab* bullet, Vec3 worldPos, const DamagePayload& payload, int branch) const {
    if (!bullet) return nullptr;
    // A target standing over the hero (dropped onto its tile, or walked into her) reaches back past
    // the muzzle: a shot from there would start beyond its body and fly off to the next enemy,
    // leaving it there for good. Such a shot leaves from the probe's origin, inside that body.
    if (const GameObject* target = EnemyTarget.get(); target && target->position().x < worldPos.x) {
        const GameObject* origin = RaycastOrigin ? RaycastOrigin.get() : gameObject();
        worldPos.x = std::min(worldPos.x, origin->position().x);
    }
    GameObject* obj = bullet->Instantiate(worldPos);
    if (auto* b = obj->GetComponent<HeroBullet>()) {
        b->objectValue = payload;
        b->typeAtk = branch;
    }
    return obj;
}

void Hero::HitDamage(const DamagePayload& objectValue) {
    if (DamageResolution::HitDamage(*this, {hp, mCurrentHp, def, BloodBar.get()}, objectValue)) DeathAndDestroy();
}

void Hero::UnActiveBloodBar() {
    if (GameObject* bar = BloodBar.get()) bar->SetActive(false);
}

void Hero::IncreaseHp() { mCurrentHp += std::min(hp * 0.5f, hp - mCurrentHp); }

Routine Hero::IncreaseAtk() {
    if (isIncreaseAtk) co_return;
    isIncreaseAtk = true;
    const float before = atk;
    atk *= 1.5f;
    co_await WaitForSeconds(5);
    atk = before;
    isIncreaseAtk = false;
}

void Hero::OnPowerChanged() {
    if (GameObject* arrow = SelectArrow.get())
        arrow->SetActive(mCurrentLevel <= 3 && GameStatic::GamePower() >= nextCostPower);
}

void Hero::HeroPickedHandler(GameObject* panel) {
    if (panel) panel->SendMessage("UpdateUI", HeroStatus{nextCostPower, mCurrentLevel, mCurrentHp, hp});
}

void Hero::UpgradeLevel() {
    if (isDeath || GameStatic::GamePower() < nextCostPower || mCurrentLevel > 3) return;
    const int paid = nextCostPower;
    SoundController::Play(&SoundController::audioSuccess);
    ++mCurrentLevel;
    SetSkin(animator.get(), mCurrentLevel);
    LevelUp();
    {
        const PowerBooking booking(PowerFlow::Upgrades);
        GameStatic::SetGamePower(GameStatic::GamePower() - nextCostPower);
    }
    GetData();
    OnUpgraded();
    BattleEvents::HeroUpgraded.Raise(gameObject(), mParams.prefix + std::to_string(mCurrentLevel), mCurrentLevel, paid);
}

void Hero::LevelUp() {
    const Prefab* effect = GameResources::Get(GameResources::Instance().UI, "Effect_LevelUp");
    if (!effect) return;
    SpawnPool& pool = PoolManager::Pools("Spawn");
    const Vec3 at = gameObject()->TransformPoint({mParams.levelUpOffset.x, mParams.levelUpOffset.y, 0});
    if (GameObject* obj = pool.Spawn(effect, at, 0, gameObject())) {
        // A pooled burst comes back holding its last pose: play it from the start again.
        if (auto* anim = obj->GetComponent<SkeletonAnimation>(); anim && !anim->skeletonData().clips().empty())
            anim->SetAnimation(0, anim->skeletonData().clips().front()->name(), false);
        pool.Despawn(obj, 0.5f);
    }
}

void Hero::DeathAndDestroy() {
    const bool first = !isDeath;
    isDeath = true;
    if (auto* box = gameObject()->GetComponent<BoxCollider2D>()) box->SetEnabled(false);
    // Hits that land while it dies must not restart the clip, or a hero under steady fire would
    // never finish dying.
    if (SkeletonAnimation* anim = animator.get(); anim && anim->CurrentAnimationName() != "die")
        anim->SetAnimation(0, "die", false);
    if (GameObject* tileObj = onTile.get())
        if (auto* tile = tileObj->GetComponent<Tile>()) {
            tile->Hero = nullptr;
            tile->isTaken = false;
        }
    if (first) BattleEvents::UnitDied.Raise(gameObject(), mParams.deathKind);
}

}  // namespace lw
