/*
 * Hides, shows and moves the drag item's icon as a drag begins and ends. Each callback looks the
 * icon up anew through IconOf and, without one, does nothing but log.
 */
#include "game/widgets/DragWithIcon.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/TouchItem.h"
#include "game/widgets/UIDragItemCustom.h"

namespace lw {
namespace {

GameObject* IconOf(const UIDragItemCustom& drag) {
    TouchItem* item = drag.GetTargetUIItem();
    return item ? item->gameObject() : nullptr;
}

}  // namespace

void DragWithIcon::OnBeginDrag(UIDragItemCustom& draggedItemHandler) {
    Log::Info("DragWithIcon", "On Begin Drag");
    if (GameObject* icon = IconOf(draggedItemHandler)) icon->SetActive(false);
}

void DragWithIcon::OnEndDragSucceeded(UIDragItemCustom& draggedItemHandler) {
    Log::Info("DragWithIcon", "On Drag End - Succeeded");
    if (GameObject* icon = IconOf(draggedItemHandler)) {
        const Vec3 at = gameObject()->position();
        // The icon takes x and y from this handler's object but a fixed depth: (3, 1, 5) becomes
        // (3, 1, -2). It moves while still hidden.
        icon->SetPosition({at.x, at.y, -2});
        icon->SetActive(true);
    }
}

void DragWithIcon::OnEndDragFailed(UIDragItemCustom& draggedItemHandler) {
    Log::Info("DragWithIcon", "On Drag End - Failed");
    if (GameObject* icon = IconOf(draggedItemHandler)) icon->SetActive(true);
}

}  // namespace lw
