/*
 * Places the stage's picture, slides the camera across it and then hands over to the battle,
 * working from two distances: distA from the camera to the screen's left edge and distB from the
 * camera to the picture's. Start measures them and queues the pan, whose last step is
 * IntroCallback. That call wakes the HUD and the rounds and sets mIntroDone, after which Update
 * may call LayOut. RestX turns the distances into the camera's resting x, and the Design methods
 * take out what the screen's shape has added to a position.
 */
#include "game/battle/CameraController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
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
    // Anchor_MiddleLeft is not in the list: it serves to measure the pan and carries no HUD state
    // here. Anchors that are unset are skipped.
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
        // With distB 12 and distA 8, RestX gives -4 and dist is 4: the camera starts 4 to the
        // right and pans to x -4, where its left edge, -4 - 8, meets the picture's at -12.
        dist = -RestX(distA);
        const Vec3 p = self.position();
        self.SetPosition({p.x + dist, p.y, p.z});
    }
    mLaidOutFor = Screen::Version();
    auto intro = Sequence::Create();
    intro->SetTarget(gameObject());
    intro->AppendInterval(3);
    // The target is a world x, so the pan is symmetrical when the camera was placed at x 0. With
    // an anchor missing dist is still 0, yet the sequence runs on, because its callback starts the
    // battle.
    intro->Append(DOMoveX(gameObject(), -dist, 1.5f)->SetEase(Ease::Linear));
    intro->AppendInterval(0.5f);
    // The Ref lets the callback do nothing if the controller is gone by the time the sequence gets
    // there.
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
    mIntroDone = true;
    // Must follow mIntroDone = true, since Update ignores a changed screen until then.
    Update();  // a screen that changed shape during the pan
    if (UIController* ui = scrUIController) ui->UIInstantiate();
    if (game) game->DeSpawnUnitCreater();
    if (UIController* ui = scrUIController) ui->StartCoroutine(ui->TimeCoolDown());
    if (GameStatic::tutIndex == 5)
        if (GridMap* grid = GridMap::Instance()) grid->DisableTiles();
}

// Where the pan ends for a screen `halfWidth` world units wide each side of its centre: the
// picture's left edge on the screen's. A screen wider than the picture shows it whole from the
// start: no pan past its edges.
float CameraController::RestX(float halfWidth) const { return -std::max(0.0f, distB - halfWidth); }

void CameraController::Update() {
    if (mIntroDone && mLaidOutFor != Screen::Version()) LayOut();
}

void CameraController::LayOut() {
    // Noted before the early return below, so a missing camera or picture is not tried again each
    // frame but at the next change of screen.
    mLaidOutFor = Screen::Version();
    const Camera* camera = gameObject()->GetComponent<Camera>();
    GameObject* left = Anchor_MiddleLeft.get();
    GameObject* bgLeft = BG_Anchor_Left.get();
    GameObject* bg = bgLeft ? bgLeft->parent() : nullptr;
    const auto* picture = bg ? bg->GetComponent<SpriteRenderer>() : nullptr;
    if (!camera || !left || !picture) return;
    const float halfWidth = Screen::Width() / 2 * camera->UnitsPerPixel();
    left->SetLocalPosition({-halfWidth, 0, 0});
    // The picture grows to cover the screen about its centre; its left anchor stays put in the
    // world, where the pan lines it up.
    const float cover = Screen::CoverFactor(picture->size);
    // The anchor's offset from the picture's centre is kept while the scale changes. At scale 1
    // and local x -12, a cover of 1.5 makes the local x -8, and -8 * 1.5 is -12 again, so distB
    // still holds.
    const float anchorX = bgLeft->localPosition().x * bg->localScale().x;
    bg->SetLocalScale({cover, cover, 1});
    bgLeft->SetLocalPosition({anchorX / cover, 0, 0});
    distA = halfWidth;
    dist = -RestX(halfWidth);
    const Vec3 p = gameObject()->position();
    gameObject()->SetPosition({-dist, p.y, p.z});
}

// How far this shape's resting camera stands from a 16:9 screen's; none on 16:9 itself.
float CameraController::ShapeShiftX() const {
    const Camera* camera = gameObject()->GetComponent<Camera>();
    if (!camera || !mIntroDone) return 0;
    // With distB 12, a half width of 10 here and 8 on 16:9, the camera rests at -2 instead of -4
    // and the shift is 2.
    return RestX(distA) - RestX(Screen::kDesignWidth / 2 * camera->UnitsPerPixel());
}

float CameraController::DesignRightEdge() const {
    const Camera* camera = gameObject()->GetComponent<Camera>();
    if (!camera) return gameObject()->position().x;
    const float u = camera->UnitsPerPixel();
    return gameObject()->position().x - ShapeShiftX() + (Screen::kDesignWidth - Screen::kDesignWidth / 2) * u;
}

Vec3 CameraController::DesignPosition(const GameObject& piece) const {
    Vec3 at = piece.position();
    const Camera* camera = gameObject()->GetComponent<Camera>();
    if (!camera) return at;
    at.x -= ShapeShiftX();
    // The anchor the piece hangs from has moved out with its edge of the screen.
    const float halfW = Screen::kDesignWidth / 2 * camera->UnitsPerPixel(), halfH = camera->orthographicSize;
    const std::pair<const Ref<GameObject>*, Vec2> anchors[] = {
        {&Anchor_UpperRight, {1, 1}},   {&Anchor_UpperLeft, {-1, 1}},  {&Anchor_UpperCenter, {0, 1}},
        {&Anchor_LowerRight, {1, -1}},  {&Anchor_LowerLeft, {-1, -1}}, {&Anchor_LowerCenter, {0, -1}}};
    // Climbs from the piece to the first HUD anchor above it; a piece under none of them gets the
    // camera's shift alone.
    for (const GameObject* o = &piece; o; o = o->parent())
        for (const auto& [anchor, side] : anchors)
            if (anchor->get() == o) {
                const Vec3 local = o->localPosition();
                // Takes the anchor's local position as its offset from the camera. An upper right
                // anchor at local x 10 where 16:9 has 8 takes off 2 more, on top of the shift.
                at.x -= local.x - side.x * halfW;
                at.y -= local.y - side.y * halfH;
                return at;
            }
    return at;
}

Vec3 CameraController::DesignPositionOf(const GameObject& piece) {
    const Camera* camera = Camera::main();
    const auto* view = camera ? camera->gameObject()->GetComponent<CameraController>() : nullptr;
    return view ? view->DesignPosition(piece) : piece.position();
}

}  // namespace lw
