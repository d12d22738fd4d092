#pragma once
// What the components beside a UIDragItemCustom (and the drop targets under it) can be told
// about a drag. Each call gets the drag item being dragged; a component takes part by
// implementing the interface, so one component may answer several of them.

namespace lw {

class UIDragItemCustom;

class IOnBeginDragHandler {
public:
    virtual ~IOnBeginDragHandler() = default;
    /// The finger left the dead zone: the object follows it from now on.
    virtual void OnBeginDrag(UIDragItemCustom& draggedItemHandler) = 0;
};

class IOnDragHandler {
public:
    virtual ~IOnDragHandler() = default;
    /// Once a frame while the drag runs; GetTargetZone() names what lay under the object.
    virtual void OnDrag(UIDragItemCustom& draggedItemHandler) = 0;
};

class IOnEndDragHandler {
public:
    virtual ~IOnEndDragHandler() = default;
    /// Released over a drop target (GetTargetZone()); the object stays where it was let go.
    virtual void OnEndDragSucceeded(UIDragItemCustom& draggedItemHandler) = 0;
    /// Released anywhere else; the object is already back at its origin, under its old parent.
    virtual void OnEndDragFailed(UIDragItemCustom& draggedItemHandler) = 0;
};

/// A drop target: the object carrying it takes drops.
class IOnDropHandler {
public:
    virtual ~IOnDropHandler() = default;
    virtual void OnDrop(UIDragItemCustom& draggedItemHandler) = 0;
};

class IOnPointerEnterHandler {
public:
    virtual ~IOnPointerEnterHandler() = default;
    virtual void OnPointerEnter(UIDragItemCustom& draggedItemHandler) = 0;
};

class IOnPointerExitHandler {
public:
    virtual ~IOnPointerExitHandler() = default;
    virtual void OnPointerExit(UIDragItemCustom& draggedItemHandler) = 0;
};

}  // namespace lw
