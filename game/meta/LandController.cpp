/*
 * Sets up the stage buttons of the selected land and passes a tapped stage on to the hero
 * selection. Start reads GameStatic::mLandSelected, so the land must be chosen before this scene
 * loads. It first brings the count of shown stages up to the count reached, then makes that many
 * stages tappable and animated, and last puts the star ranks on. A tap stores the stage in
 * GameStatic and has MapController open its dialog.
 */
#include "game/meta/LandController.h"

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/TouchItem.h"
#include "game/battle_ui/TutController.h"
#include "game/meta/MapController.h"
#include "game/state/GameStatic.h"

namespace lw {
namespace {

void SetTappable(GameObject& stage, bool tappable) {
    if (auto* collider = stage.GetComponent<Collider2D>()) collider->SetEnabled(tappable);
}

void Play(GameObject& stage, const char* clip) {
    // The clip loops on track 0; a stage without an "anim" child or a skeleton is left as it is.
    if (GameObject* anim = stage.FindChild("anim"))
        if (auto* figure = anim->GetComponent<SkeletonAnimation>()) figure->SetAnimation(0, clip, true);
}

}  // namespace

LandController::LandController() { OnMessage("OnClickLevelSelecting", &LandController::OnClickLevelSelecting); }

// Rank 3 gives "select_map_3". Any rank outside 1..4 gives an empty name, which Start takes as a
// sign to keep the present sprite.
std::string LandController::RankSprite(int rank) {
    return rank >= 1 && rank <= 4 ? "select_map_" + std::to_string(rank) : std::string();
}

void LandController::Start() {
    // Looked up first because PlayUnlockEffect takes its effect template from this controller.
    if (GameObject* obj = Engine::FindWithTag("_MapController")) scrMapController = obj->GetComponent<MapController>();
    // Lands count from 1 and the arrays from 0, so land 3 uses row 2. A number with no row ends
    // the setup here.
    const int land = GameStatic::mLandSelected - 1;
    if (land < 0 || land >= static_cast<int>(GameStatic::mStageLock.size())) return;
    const auto l = static_cast<std::size_t>(land);

    // A reference, so raising `shown` also updates GameStatic. The next visit finds both counts
    // equal and does not repeat the effect.
    int& shown = GameStatic::mStageUnlock[l];
    if (shown < GameStatic::mStageLock[l]) {
        shown = GameStatic::mStageLock[l];
        // If the count goes from 4 to 5, the newest stage is index 4. After a jump of several
        // stages only the last one gets the effect.
        const auto newest = static_cast<std::size_t>(shown - 1);
        if (newest < Maps.size() && Maps[newest]) PlayUnlockEffect(Maps[newest].get());
    }

    for (std::size_t i = 0; i < Maps.size(); ++i) {
        GameObject* stage = Maps[i].get();
        if (!stage) continue;
        // Uses the count already raised above, so the newest stage opens here even when no effect
        // could be played.
        const bool open = static_cast<int>(i) < shown;
        SetTappable(*stage, open);
        Play(*stage, open ? "run" : "gray");
    }

    const auto& stars = GameStatic::mStageStar[l];
    for (std::size_t i = 0; i < stars.size() && i < Maps.size(); ++i) {
        // Zero stars means no rank to show, and the stage's rank object is not touched.
        if (stars[i] == 0 || !Maps[i]) continue;
        GameObject* rank = Maps[i]->FindChild("rank");
        if (!rank) continue;
        rank->SetActive(true);
        const std::string sprite = RankSprite(stars[i]);
        if (auto* look = rank->GetComponent<SpriteRenderer>(); look && !sprite.empty()) look->SetSprite(sprite);
    }

    if (GameStatic::tutIndex == 1) TutController::SetTutorialBegin();
}

void LandController::PlayUnlockEffect(GameObject* stage) {
    const Prefab* effectTemplate = scrMapController ? scrMapController->Effect_Unlock : nullptr;
    GameObject* effect = effectTemplate ? effectTemplate->Instantiate(stage->position()) : nullptr;
    auto* figure = effect ? effect->GetComponent<SkeletonAnimation>() : nullptr;
    if (!figure) return;
    // The callback runs later, when the clip completes, so it holds Refs and checks them again
    // instead of keeping raw pointers to objects that may be gone by then.
    Ref<GameObject> target = stage;
    Ref<GameObject> self = effect;
    figure->state().Complete.Subscribe([target, self](AnimationState&, int, int) {
        if (GameObject* done = self.get()) Engine::Destroy(done);
        if (GameObject* opened = target.get()) {
            SetTappable(*opened, true);
            Play(*opened, "run");
        }
    });
}

void LandController::OnClickLevelSelecting(TouchItem* uiitem) {
    if (!uiitem) return;
    // Stored before the dialog opens, so the chosen stage is already in place for whatever reads
    // it from there.
    GameStatic::mStageSelected = uiitem->index;
    if (MapController* mapController = scrMapController.get()) mapController->OpenDialogHeroSelect();
    if (GameStatic::tutIndex == 1 || GameStatic::tutIndex == 18) TutController::SetTutorialEnd();
}

}  // namespace lw
