#include "game/battle/CameraController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/tween/DOTween.h"
#include "game/battle/GameController.h"
#include "game/battle/GameResources.h"
#include "game/battle/GameSpawner.h"
#include "game/battle/GridMap.h"
#include "game/battle_ui/UIController.h"
#include "game/services/SoundController.h"
#include "game/state/GameStatic.h"

namespace lw {
namespace {
float PlanarDistance(const GameObject& a, const GameObject& b) {
    const Vec3 p = a.position(), q = b.position();
    return std::hypot(p.x - q.x, p.y - q.y);
}
}  // namespace

void CameraController::SetAnchorsActive(bool active) {
    for (const Ref<GameObject>* anchor : {&Anchor_UpperRight, &Anchor_UpperLeft, &Anchor_UpperCenter, &Anchor_LowerRight,
                                          &Anchor_LowerLeft, &Anchor_LowerCenter})
        if (GameObject* a = anchor->get()) a->SetActive(active);
}

void CameraController::Awake() { SetAnchorsActive(false); }

void CameraController::Start() {
    if (SoundController* sound = SoundController::Instance()) sound->PlayMusic(sound->ClipGame(GameStatic::mLandSelected));
    const std::string key = GameResources::BackgroundKey(GameStatic::mLandSelected, GameStatic::mStageSelected);
    GameObject* bg = GameSpawner::Instance().Spawner(GameResources::Get(GameResources::Instance().UI, key));
    BG_Anchor_Left = bg ? bg->FindInTree("bg-anchor-left") : nullptr;
    if (!BG_Anchor_Left || !Anchor_MiddleLeft) {
        Log::Error("CameraController", "background '" + key + "' or its left anchor is missing: no pan");
    } else {
        GameObject& self = *gameObject();
        distA = PlanarDistance(self, *Anchor_MiddleLeft);
        distB = PlanarDistance(self, *BG_Anchor_Left);
        // A screen wider than the picture shows it whole from the start: no pan past its edges.
        dist = std::max(0.0f, distB - distA);
        const Vec3 p = self.position();
        self.SetPosition({p.x + dist, p.y, p.z});
    }
    auto intro = Sequence::Create();
    intro->SetTarget(gameObject());
    intro->AppendInterval(3);
    intro->Append(DOMoveX(gameObject(), -dist, 1.5f)->SetEase(Ease::Linear));
    intro->AppendInterval(0.5f);
    intro->AppendCallback([ref = Ref<CameraController>(this)] {
        if (ref) ref->IntroCallback();
    });
}

void CameraController::IntroCallback() {
    const int land = GameStatic::mLandSelected;
    const Prefab* goddess = Resources::Load("Goddess/Goddess_" + std::to_string(land));
    GameController* game = scrGameController;
    if (game) {
        game->currentGoddess = GameSpawner::Instance().Spawner(goddess, {-7.15f, -1, 0});
        if (GameObject* g = game->currentGoddess.get()) g->SendMessage("SetId", game->currentGameLevel.goddessId);
    }
    SetAnchorsActive(true);
    if (UIController* ui = scrUIController) ui->UIInstantiate();
    if (game) game->DeSpawnUnitCreater();
    if (UIController* ui = scrUIController) ui->StartCoroutine(ui->TimeCoolDown());
    if (GameStatic::tutIndex == 5)
        if (GridMap* grid = GridMap::Instance()) grid->DisableTiles();
}

}  // namespace lw
