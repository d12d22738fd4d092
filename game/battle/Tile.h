#pragma once
// One tile of the battle grid: whether it is occupied and by whom. Its box collider is the drop
// target of hero drags and the touch target of the tutorial.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

namespace lw {

class TouchItem;

class Tile : public Component {
public:
    bool isTaken = false;
    Ref<GameObject> Hero;
    Ref<TouchItem> uiitem;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // The tile answers no touch itself; the handlers keep the item's press and release wired
    // while the tile is live, as the drag code expects of every drop target.
    void OnPress() {}
    void OnRelease() {}
    EventHandle mPress = 0;
    EventHandle mRelease = 0;
};

}  // namespace lw
