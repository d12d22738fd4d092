#include "game/widgets/UIDragItemCustom.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/TouchItem.h"
#include "engine/ui/TouchManager.h"
#include "engine/ui/TouchPicker.h"

namespace lw {
namespace {

bool IsWithin(const GameObject* obj, const GameObject* root) {
    for (; obj; obj = obj->parent())
        if (obj == root) return true;
    return false;
}

}  // namespace

template <typename Handler>
UIDragItemCustom::HandlerRef<Handler> UIDragItemCustom::FindHandler() const {
    for (const auto& c : gameObject()->components())
        if (auto* handler = dynamic_cast<Handler*>(c.get()); handler && c->IsLive()) return {c.get(), handler};
    return {};
}

TouchItem* UIDragItemCustom::GetTargetUIItem() const { return uiItem.get(); }

Vec3 CarriedWithParent(Vec3 position, Vec3 parentThen, const GameObject* parent) {
    return parent ? position + (parent->position() - parentThen) : position;
}

void UIDragItemCustom::Awake() {
    if (!uiItem) uiItem = gameObject()->GetComponent<TouchItem>();
}

void UIDragItemCustom::OnEnable() {
    if (TouchItem* item = uiItem.get()) {
        mSubscribed = item;
        mPress = item->OnPress.Subscribe([this](TouchItem&) { ButtonDown(); });
        mRelease = item->OnRelease.Subscribe([this](TouchItem&) { ButtonRelease(); });
    }
    if (!ParentToReturnTo) ParentToReturnTo = gameObject()->parent();
    SetOriginPosition(gameObject()->position());
    _onBeginDragHandler = FindHandler<IOnBeginDragHandler>();
    _onDragHandler = FindHandler<IOnDragHandler>();
    _onEndDragHandler = FindHandler<IOnEndDragHandler>();
}

void UIDragItemCustom::OnDisable() {
    Unsubscribe();
    _isBufferingDeadZone = false;
    // The press is forgotten with the drag: the release of that same finger, should it come
    // after the object is enabled again, must not report a drop.
    _pointerPressed = false;
    if (isBtnActive) {
        isBtnActive = false;
        offset = {};
    }
    _dropZoneObject = nullptr;
}

void UIDragItemCustom::Unsubscribe() {
    if (TouchItem* item = mSubscribed.get()) {
        item->OnPress.Unsubscribe(mPress);
        item->OnRelease.Unsubscribe(mRelease);
    }
    mSubscribed = nullptr;
    mPress = mRelease = 0;
}

Vec3 UIDragItemCustom::CalculateNewPos() const {
    const GameObject& self = *gameObject();
    const Camera* camera = TouchPicker::CameraFor(self);
    if (!camera) camera = Camera::main();
    const Vec2 screen = TouchManager::PointerPosition();
    const float z = self.position().z;
    Vec3 finger = camera ? camera->ScreenToWorldPoint(screen, z) : Vec3{screen.x, screen.y, z};
    finger.z = z;
    if (!SnapToMousePosition) finger += offset;
    return finger;
}

std::vector<GameObject*> UIDragItemCustom::RaycastForHitChildren(Vec2 point) const {
    std::vector<GameObject*> hits;
    for (Collider2D* collider : Physics2D::OverlapPointAll(point))
        if (GameObject* obj = collider->gameObject(); obj && !IsWithin(obj, gameObject())) hits.push_back(obj);
    return hits;
}

void UIDragItemCustom::ButtonDown() {
    _isBufferingDeadZone = true;
    _pointerPressed = true;
    _lastClickLocation = CalculateNewPos().xy();
    for (GameObject* hit : RaycastForHitChildren(_lastClickLocation))
        if (hit->GetComponent<IOnPointerExitHandler>()) return;
    _draggableHasExitedHandler = true;
}

void UIDragItemCustom::Update() {
    // The touch item stopped hearing the finger (a handler hid it) and missed its release.
    if (_pointerPressed && !TouchManager::PointerHeld()) ButtonRelease();
    if (isBtnActive) {
        // A running drag: the object follows the finger, then its handler hears of the frame.
        gameObject()->SetPosition(CalculateNewPos());
        if (IOnDragHandler* handler = _onDragHandler.get()) handler->OnDrag(*this);
    }
    if (_pointerPressed && _isBufferingDeadZone &&
        (CalculateNewPos().xy() - _lastClickLocation).Length() > DragDeadZone) {
        _isBufferingDeadZone = false;
        ButtonDownOutsideDeadZone();
    }
    _dropZoneObject = nullptr;
    if (!isBtnActive) return;
    // The first target that can be entered ends the walk; without one, the last thing hit counts.
    for (GameObject* hit : RaycastForHitChildren(CalculateNewPos().xy())) {
        _dropZoneObject = hit;
        if (auto* enter = hit->GetComponent<IOnPointerEnterHandler>()) {
            if (_draggableHasExitedHandler) {
                _draggableHasExitedHandler = false;
                enter->OnPointerEnter(*this);
            }
            break;
        }
    }
}

void UIDragItemCustom::ButtonDownOutsideDeadZone() {
    isBtnActive = true;
    if (GameObject* container = DragOutOfSceneContainer.get()) gameObject()->SetParent(container, true);
    // Taken while offset is still zero, so it is the grab point's distance from the centre.
    if (!SnapToMousePosition) offset = gameObject()->position() - CalculateNewPos();
    if (IOnBeginDragHandler* handler = _onBeginDragHandler.get()) handler->OnBeginDrag(*this);
}

void UIDragItemCustom::ButtonRelease() {
    if (!_pointerPressed) return;
    _pointerPressed = false;
    if (_isBufferingDeadZone) return;
    // The object lands where the finger let go, and the drop target is the one under the object,
    // grab offset included: the same point every frame of the drag looked under.
    const Vec3 dropAt = CalculateNewPos();
    if (isBtnActive) {
        gameObject()->SetPosition(dropAt);
        isBtnActive = false;
        offset = {};
    }
    _dropZoneObject = nullptr;
    for (GameObject* hit : RaycastForHitChildren(dropAt.xy())) {
        _dropZoneObject = hit;
        if (auto* drop = hit->GetComponent<IOnDropHandler>()) {
            if (IOnEndDragHandler* handler = _onEndDragHandler.get()) handler->OnEndDragSucceeded(*this);
            drop->OnDrop(*this);
            return;
        }
    }
    TriggerFailedDropEvent();
}

void UIDragItemCustom::SetOriginPosition(Vec3 position) {
    _originPosition = position;
    const GameObject* parent = ParentToReturnTo.get();
    mOriginParentAt = parent ? parent->position() : Vec3{};
}

Vec3 UIDragItemCustom::GetOriginPosition() const {
    return CarriedWithParent(_originPosition, mOriginParentAt, ParentToReturnTo.get());
}

void UIDragItemCustom::TriggerFailedDropEvent() {
    GameObject& self = *gameObject();
    self.SetParent(ParentToReturnTo.get(), true);
    self.SetPosition(GetOriginPosition());
    if (IOnEndDragHandler* handler = _onEndDragHandler.get()) handler->OnEndDragFailed(*this);
}

}  // namespace lw
