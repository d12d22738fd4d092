#include "game/heroes/Goddess.h"

#include <algorithm>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ClippedSprite.h"
#include "game/battle/BattleEvents.h"
#include "game/battle/PowerBooking.h"
#include "game/battle/GameSpawner.h"
#include "game/battle/GridMap.h"
#include "game/battle_ui/TutController.h"
#include "game/battle_ui/UIController.h"
#include "engine/core/Log.h"
#include "game/data/DataConnector.h"
#include "game/data/DataService.h"
#include "game/data/NumberText.h"
#include "game/heroes/Bullet_Goddess.h"
#include "game/state/GameManager.h"
#include "game/state/GameStatic.h"

namespace lw {
namespace {

constexpr int kTapCost = 20;
constexpr int kTapPoints = 5;
constexpr int kTutorialFillStep = 22;
constexpr int kTutorialNoTapStep = 5;

GameObject* TileAt(int row, int column) {
    GridMap* grid = GridMap::Instance();
    return grid ? grid->TileAt(row, column) : nullptr;
}

}  // namespace

Goddess::Goddess() {
    OnMessage("SetId", &Goddess::SetId);
    OnMessage("Attack", &Goddess::Attack);
    OnMessage("HitDamage", &Goddess::HitDamage);
    OnMessage("UnActiveBloodBar", &Goddess::UnActiveBloodBar);
}

void Goddess::Awake() {
    animator = gameObject()->GetComponent<SkeletonAnimation>();
    if (!BloodBar) BloodBar = gameObject()->FindChild("BloodBar");
}

void Goddess::Start() {
    if (GameObject* controller = Engine::FindWithTag("_GameController"))
        scrUIController = controller->GetComponent<UIController>();
    if (SkeletonAnimation* anim = animator.get()) {
        AnimationState& state = anim->state();
        mStart = state.Start.Subscribe([this](AnimationState& s, int track) { OnAnimationStart(s.CurrentAnimationName(track)); });
        mComplete = state.Complete.Subscribe(
            [this](AnimationState& s, int track, int) { OnAnimationComplete(s.CurrentAnimationName(track)); });
        mEvent = state.Event.Subscribe([this](AnimationState&, int, const std::string& e) {
            if (e == "attack") EventAttack();
        });
        anim->SetAnimation(0, "born", false);
    }
    if (UIController* ui = scrUIController.get()) ui->SetTextHeart(mCurrentHp);
}

void Goddess::OnDestroy() {
    if (SkeletonAnimation* anim = animator.get()) {
        anim->state().Start.Unsubscribe(mStart);
        anim->state().Complete.Unsubscribe(mComplete);
        anim->state().Event.Unsubscribe(mEvent);
    }
}

void Goddess::SetId(const std::string& id) {
    mId = id;
    GetData();
}

void Goddess::GetData() {
    DataService* db = DataConnector::Instance().dbService();
    const auto record = db ? db->GetUnitById(mId) : std::nullopt;
    if (!record) {
        // Without her record she would die at the first touch; keep her alive at 1 HP and say why.
        Log::Error("Goddess", "no unit record for goddess id '" + mId + "'");
        atk = 0;
        hp = mCurrentHp = 1;
    } else {
        atk = NumberText::ToFloat(record->atk).value_or(0.0f);
        hp = mCurrentHp = NumberText::ToFloat(record->hp).value_or(1.0f);
    }
    storageValue = DamagePayload{atk, 0, DamagePayload::kByGoddess};
}

void Goddess::OnAnimationStart(const std::string& name) {
    if (name == "atk0") isUltimate = true;
}

void Goddess::OnAnimationComplete(const std::string& name) {
    SkeletonAnimation* anim = animator.get();
    if (!anim) return;
    if (name == "born" || name == "hurt") {
        anim->SetAnimation(0, "stay", true);
    } else if (name == "atk0") {
        isUltimate = false;
        anim->SetAnimation(0, "stay", true);
    } else if (name == "die") {
        Engine::Destroy(gameObject());
    }
}

void Goddess::OnTouch() {
    if (isUltimate) return;
    UIController* ui = scrUIController.get();
    if (GameStatic::tutIndex == kTutorialFillStep) {
        if (ui) ui->UpdateClipBarUtilmate(100);
        TutController::SetTutorialEnd();
        return;
    }
    if (GameStatic::tutIndex == kTutorialNoTapStep || GameStatic::GamePower() < kTapCost) return;
    if (ui) {
        const PowerBooking booking(PowerFlow::GoddessTaps);
        ui->CreateTextAwardPower(-kTapCost);
        ui->UpdateClipBarUtilmate(kTapPoints);
    }
    if (SkeletonAnimation* anim = animator.get()) anim->SetAnimation(0, "hurt", false);
}

void Goddess::Attack() {
    if (SkeletonAnimation* anim = animator.get()) anim->SetAnimation(0, "atk0", false);
}

void Goddess::Strike(Vec3 worldPos) const {
    GameObject* obj = GameSpawner::Instance().Spawner(bullResource, worldPos);
    if (!obj) return;
    if (auto* bullet = obj->GetComponent<Bullet_Goddess>()) bullet->objectValue = storageValue;
}

void Goddess::EventAttack() {
    isUltimate = true;
    if (mId == "3001" || mId == "3006" || mId == "3002") {
        const bool first = mId != "3002";
        bullResource = Resources::Load(first ? "Goddess/Bullet_Goddess_1" : "Goddess/Bullet_Goddess_2");
        const float top = first ? 1.4f : 1.3f;
        for (int i = 0; i < 5; ++i) Strike({-5.05f, top - 0.9f * static_cast<float>(i), 0});
    } else if (mId == "3003") {
        bullResource = Resources::Load("Goddess/Bullet_Goddess_3");
        StartCoroutine(SpawnUtil3003());
    } else if (mId == "3004") {
        bullResource = Resources::Load("Goddess/Bullet_Goddess_4");
        StartCoroutine(SpawnUtil3004());
    } else if (mId == "3005") {
        bullResource = Resources::Load("Goddess/Bullet_Goddess_5");
        for (int column = 2; column <= 11; ++column)
            for (int row = 0; row < 5; ++row)
                if (GameObject* tile = TileAt(row, column)) Strike(tile->TransformPoint({0, -0.2f, 0}));
    }
}

Routine Goddess::SpawnUtil3003() {
    for (int i = 0; i < 20; ++i) {
        if (GameObject* tile = TileAt(Random::Range(0, 5), Random::Range(0, 12))) Strike(tile->position());
        co_await WaitForSeconds(Random::Range(0.0f, 0.3f));
    }
}

Routine Goddess::SpawnUtil3004() {
    for (int i = 0; i < 20; ++i) {
        if (GameObject* tile = TileAt(0, Random::Range(2, 12)))
            Strike({tile->position().x, 0.9f * static_cast<float>(Random::Range(0, 5)), 0});
        co_await WaitForSeconds(Random::Range(0.0f, 0.3f));
    }
}

void Goddess::HitDamage(float damage) {
    // The last enemy's shot can land after the win: a won battle stays won.
    if (GameManager::Instance().gameState == GameState::GameWiner) return;
    mCurrentHp -= damage;
    UIController* ui = scrUIController.get();
    if (ui) ui->SetTextHeart(std::max(mCurrentHp, 0.0f));
    SkeletonAnimation* anim = animator.get();
    if (mCurrentHp > 0) {
        if (!isUltimate && anim) anim->SetAnimation(0, "hurt", false);
        GameObject* bar = BloodBar.get();
        if (!bar) return;
        if (auto* clip = bar->GetComponentInChildren<ClippedSprite>()) clip->clipRect = {mCurrentHp / hp - 1, 0, 1, 1};
        if (bar->activeSelf()) return;
        CancelInvoke("UnActiveBloodBar");
        bar->SetActive(true);
        Invoke("UnActiveBloodBar", 1.0f);
        return;
    }
    if (auto* box = gameObject()->GetComponent<BoxCollider2D>()) box->SetEnabled(false);
    if (anim && anim->CurrentAnimationName() != "die") anim->SetAnimation(0, "die", false);
    if (!mDeathTold) BattleEvents::UnitDied.Raise(gameObject(), "goddess");
    mDeathTold = true;
    if (ui) ui->SetActiveDialogGameLose();
    GameManager::Instance().SetGameState(GameState::GameOver);
}

void Goddess::UnActiveBloodBar() {
    if (GameObject* bar = BloodBar.get()) bar->SetActive(false);
}

}  // namespace lw
