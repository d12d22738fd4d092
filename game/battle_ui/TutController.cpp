#include "game/battle_ui/TutController.h"

#include <any>

#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/TouchCamera.h"
#include "engine/ui/TouchItem.h"
#include "game/battle/GridMap.h"
#include "game/state/GameStatic.h"

namespace lw {
namespace {

constexpr int kOver = 100;
// Step 5 shows the drag: the pointer runs from the hero's card to the one open tile.
constexpr int kDragStep = 5;
constexpr const char* kDragEnd = "tutPoint51";
constexpr float kDragSeconds = 1;

std::string PointName(int step) { return "tutPoint" + std::to_string(step); }

// Steps 4 to 8 keep whatever the camera lets through: the battle's first steps must let the
// drag and the taps on heroes work as they do in play.
bool Narrows(int step) { return step < 4 || step > 8; }

// The steps that follow at once on the screen of the one before.
bool BeginsAtOnce(int step) { return step == 3 || step == 4 || step == 7 || (step >= 10 && step <= 21) || step == 23; }

}  // namespace

void TutController::SetTutorialBegin() {
    if (TutController* tut = Instance()) tut->OnTutorialBegin.Raise();
}

void TutController::SetTutorialEnd() {
    if (TutController* tut = Instance()) tut->OnTutorialEnd.Raise();
}

bool TutController::HoldsTouches() {
    const TutController* tut = Instance();
    return tut && tut->mNarrowed;
}

bool TutController::PointsAt(const GameObject* element) {
    const TutController* tut = Instance();
    if (!tut || !element) return false;
    const GameObject* point = tut->GetGameobjectWithName(PointName(GameStatic::tutIndex));
    return point && point->parent() == element;
}

void TutController::Awake() {
    if (_instance && _instance.get() != this) {
        Engine::Destroy(gameObject());
        return;
    }
    _instance = this;
    SceneManager::DontDestroyOnLoad(gameObject());
}

void TutController::OnEnable() {
    if (_instance.get() != this) return;
    mBeginHandle = OnTutorialBegin.Subscribe([this] { DoBegin(); });
    mEndHandle = OnTutorialEnd.Subscribe([this] { DoEnd(); });
}

void TutController::OnDisable() {
    OnTutorialBegin.Unsubscribe(mBeginHandle);
    OnTutorialEnd.Unsubscribe(mEndHandle);
    mBeginHandle = mEndHandle = 0;
}

void TutController::Update() { TakeCamera(); }

void TutController::OnDestroy() {
    if (_instance.get() == this) _instance.reset();
}

void TutController::TakeCamera() {
    const Scene* scene = SceneManager::ActiveScene();
    if (scene == mCameraScene && UICamera) return;
    mCameraScene = scene;
    // A new scene's camera starts with its own mask; what the old one let through went with it.
    mNarrowed = false;
    Camera* camera = Camera::main();
    UICamera = camera ? camera->gameObject()->GetComponent<TouchCamera>() : nullptr;
}

GameObject* TutController::GetGameobjectWithName(const std::string& name) const {
    for (const Ref<GameObject>& point : tutPoints)
        if (point && point->name == name) return point.get();
    return nullptr;
}

void TutController::UnAvailableTiles(GameObject* ignoreObject) {
    GridMap* grid = GridMap::Instance();
    if (!grid) return;
    grid->DisableTiles();
    if (auto* box = ignoreObject ? ignoreObject->GetComponent<BoxCollider2D>() : nullptr) box->SetEnabled(true);
}

void TutController::AvailableTiles() {
    if (GridMap* grid = GridMap::Instance()) grid->EnableTiles();
}

void TutController::NarrowTouches() {
    TouchCamera* camera = UICamera.get();
    if (!camera) return;
    if (!mNarrowed) mMaskBefore = camera->eventMask;
    mNarrowed = true;
    camera->eventMask = LayerMask::GetMask({"Tutorial"});
}

void TutController::ReleaseTouches() {
    if (TouchCamera* camera = UICamera.get(); camera && mNarrowed) camera->eventMask = mMaskBefore;
    mNarrowed = false;
}

void TutController::RaiseElement(GameObject* element) {
    LowerElement();
    if (!element) return;
    mRaised = element;
    mRaisedLayer = element->layer;
    element->layer = LayerMask::NameToLayer("Tutorial");
}

void TutController::LowerElement() {
    // Back on its own layer: a hero or the Goddess must stay where the enemies look for them.
    if (GameObject* element = mRaised.get()) element->layer = mRaisedLayer;
    mRaised.reset();
}

void TutController::TellDialogBehind(GameObject* point, const std::string& message) {
    GameObject* element = point ? point->parent() : nullptr;
    const auto* item = element ? element->GetComponent<TouchItem>() : nullptr;
    GameObject* dialog = item ? item->messageTarget.get() : nullptr;
    if (!dialog) return;
    // Straight to its components: the close button that ends the step has already put the dialog
    // away, and its list must scroll again when it next opens.
    for (const auto& component : dialog->components()) component->ReceiveMessage(message, {});
}

void TutController::DoBegin() {
    TakeCamera();
    const int n = GameStatic::tutIndex;
    if (n == kOver) return;
    tutPoints.clear();
    for (GameObject* point : Engine::FindGameObjectsWithTag("_Tutorial")) tutPoints.emplace_back(point);
    GameObject* point = GetGameobjectWithName(PointName(n));
    if (!point) {
        // The step waits for its screen; a player left on this one must still be able to touch it.
        ReleaseTouches();
        return;
    }
    if (GameObject* shown = tutClone.get()) Engine::Destroy(shown);
    tutClone = tutPrefab ? tutPrefab->Instantiate(point->position()) : nullptr;

    if (n == kDragStep) {
        GameObject* end = GetGameobjectWithName(kDragEnd);
        if (GameObject* hand = tutClone.get()) {
            hand->SendMessage("Initialize", TutPointerTarget{point, end});
            if (end) DOMove(hand, end->position(), kDragSeconds)->SetEase(Ease::Linear).SetLoops(-1, LoopType::Restart).SetUpdate(true);
        }
        UnAvailableTiles(end ? end->parent() : nullptr);
        StepShown.Raise(n);
        return;
    }
    if (GameObject* hand = tutClone.get()) hand->SendMessage("Initialize", TutPointerTarget{point, nullptr});
    if (Narrows(n)) NarrowTouches();
    RaiseElement(point->parent());
    if (n == 10 || n == 15) TellDialogBehind(point, "DisableScroll");
    StepShown.Raise(n);
}

void TutController::DoEnd() {
    TakeCamera();
    const int n = GameStatic::tutIndex;
    if (n == 12 || n == 17) TellDialogBehind(GetGameobjectWithName(PointName(n)), "EnableScroll");
    LowerElement();
    if (GameObject* shown = tutClone.get()) Engine::Destroy(shown);
    tutClone.reset();
    if (n != kOver) StepDone.Raise(n);

    if (GameStatic::tutIndex != kOver) ++GameStatic::tutIndex;
    const int next = GameStatic::tutIndex;
    if (BeginsAtOnce(next)) {
        OnTutorialBegin.Raise();
    } else if (next == 6) {
        OnTutorialBegin.Raise();
        AvailableTiles();
    } else if (next == 8 || next == 9) {
        Time::SetTimeScale(1);
    } else if (next == 24) {
        GameStatic::tutIndex = kOver;
        Time::SetTimeScale(1);
        ReleaseTouches();
        Finished.Raise();
    }
}

}  // namespace lw
