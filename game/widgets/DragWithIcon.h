#pragma once
// A drag handler for an icon that stands in for what is dragged: the icon (the drag item's touch
// item) is hidden while the drag runs; a successful drop brings it back where the dragged object
// was let go, a failed one where it was.

#include "engine/core/Component.h"
#include "game/widgets/UIDragItemCustomHandlers.h"

namespace lw {

class DragWithIcon : public Component, public IOnBeginDragHandler, public IOnEndDragHandler {
public:
    void OnBeginDrag(UIDragItemCustom& draggedItemHandler) override;
    void OnEndDragSucceeded(UIDragItemCustom& draggedItemHandler) override;
    void OnEndDragFailed(UIDragItemCustom& draggedItemHandler) override;
};

}  // namespace lw
