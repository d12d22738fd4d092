#pragma once
// Marks its object as a drop target of drags (the battle tiles carry one). It reacts to nothing
// itself: what a drop means is up to the handlers of the dragged object.

#include "engine/core/Component.h"
#include "game/widgets/UIDragItemCustomHandlers.h"

namespace lw {

class Dropzone : public Component, public IOnDropHandler, public IOnPointerEnterHandler, public IOnPointerExitHandler {
public:
    void OnDrop(UIDragItemCustom&) override {}
    void OnPointerEnter(UIDragItemCustom&) override {}
    void OnPointerExit(UIDragItemCustom&) override {}
};

}  // namespace lw
