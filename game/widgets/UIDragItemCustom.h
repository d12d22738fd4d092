#pragma once
// Makes its object draggable with one finger. The press and release of `uiItem` start and end it;
// the press becomes a drag only once the finger has travelled DragDeadZone world units, so a tap
// stays a tap and reports nothing. While the drag runs the object follows the finger (keeping the
// grab offset unless SnapToMousePosition) and the handlers on the same object hear of it: the
// begin, every frame, and the end - over a drop target (an object with an IOnDropHandler under
// the dragged object: success, it stays there) or anywhere else (failure: it flies back to where
// it was and under its old parent).
//
// Drop targets are found by a physics point query under the dragged object, in the order the
// physics world returns them; the object's own colliders (its children's included) never count.
// Runs on real time: the frame update and the touch item's events, so drags work while the game
// is paused (the tutorial drags a hero at time scale 0).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "game/widgets/UIDragItemCustomHandlers.h"

namespace lw {

class TouchItem;

/// `position`, taken when `parent` stood at `parentThen`, carried along as far as `parent` has
/// moved since (a HUD that moved out with the edge of a screen that changed shape).
Vec3 CarriedWithParent(Vec3 position, Vec3 parentThen, const GameObject* parent);

class UIDragItemCustom : public Component {
public:
    /// The touch item whose press and release carry the drag (this object's own when unset).
    Ref<TouchItem> uiItem;
    /// The object's centre follows the finger; otherwise the point grabbed stays under it.
    bool SnapToMousePosition = false;
    /// Where a failed drop goes back to (the parent the object had when enabled, if unset).
    Ref<GameObject> ParentToReturnTo;
    /// Optional parent the object is moved under while dragged.
    Ref<GameObject> DragOutOfSceneContainer;
    /// Finger travel in world units before a press becomes a drag.
    float DragDeadZone = 0.15f;
    /// Object position minus finger position, taken when the drag begins; zero between drags.
    Vec3 offset{};
    /// A drag is running.
    bool isBtnActive = false;
    bool _pointerPressed = false;
    bool _isBufferingDeadZone = false;
    Vec3 _originPosition{};
    Vec3 mOriginParentAt{};  // the world position of ParentToReturnTo when the origin was taken
    bool _draggableHasExitedHandler = false;
    Vec2 _lastClickLocation{};
    /// What lies under the dragged object (see GetTargetZone).
    Ref<GameObject> _dropZoneObject;

    void SetOriginPosition(Vec3 position);
    /// Where a failed drop puts the object back: its place when it was enabled, carried along as
    /// far as the parent it returns to has moved since (the screen changed shape).
    Vec3 GetOriginPosition() const;
    TouchItem* GetTargetUIItem() const;
    /// During OnDrag: the drop target under the object (or the last thing there when none takes
    /// drops); during OnEndDragSucceeded: the target dropped on. Empty between drags.
    GameObject* GetTargetZone() const { return _dropZoneObject.get(); }

    void Awake() override;
    /// Hears the touch item, takes the origin and the parent to return to, finds the handlers.
    void OnEnable() override;
    /// Stops a running drag without reporting it.
    void OnDisable() override;
    void Update() override;

private:
    // A handler found on this object, empty once its component is gone.
    template <typename Handler>
    struct HandlerRef {
        Ref<Component> owner;
        Handler* handler = nullptr;
        Handler* get() const { return owner ? handler : nullptr; }
    };
    template <typename Handler>
    HandlerRef<Handler> FindHandler() const;

    /// The finger in world space, at the object's depth, plus the grab offset unless snapping.
    Vec3 CalculateNewPos() const;
    /// Every object whose collider contains `point`, without the dragged object's own.
    std::vector<GameObject*> RaycastForHitChildren(Vec2 point) const;
    void ButtonDown();
    void ButtonRelease();
    void ButtonDownOutsideDeadZone();
    void TriggerFailedDropEvent();
    void Unsubscribe();

    HandlerRef<IOnBeginDragHandler> _onBeginDragHandler;
    HandlerRef<IOnDragHandler> _onDragHandler;
    HandlerRef<IOnEndDragHandler> _onEndDragHandler;
    Ref<TouchItem> mSubscribed;
    EventHandle mPress = 0, mRelease = 0;
};

}  // namespace lw
