#pragma once
// The map of one land, on its land map template: ten stage buttons laid on the land's picture.
// Open stages show a running figure and can be tapped, closed ones a gray figure that cannot; a
// stage won shows its best rank; a stage opened since the map was last shown gets the unlock
// effect once.
//
// A stage button: a box collider (disabled while the stage is closed), a TouchItem whose index is
// the stage number 1..10 and whose click message "OnClickLevelSelecting" comes to this object, a
// child "anim" with a SkeletonAnimation playing "run" or "gray", and a child "rank", inactive until
// the stage is won, with a sprite.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace lw {

class MapController;
class TouchItem;

class LandController : public Component {
public:
    LandController();

    /// The stage buttons in stage order (element s is stage s + 1); empty entries are skipped.
    std::vector<Ref<GameObject>> Maps;
    /// The scene's map controller, found by its tag when the land map starts.
    Ref<MapController> scrMapController;

    /// Unlock effect, open and closed stages, ranks.
    void Start() override;
    /// A tap on an open stage: it becomes the chosen stage and the hero selection opens.
    void OnClickLevelSelecting(TouchItem* uiitem);

    /// The rank sprite of a won stage's rank 1..4, "" for any other value.
    static std::string RankSprite(int rank);

private:
    void PlayUnlockEffect(GameObject* stage);
};

}  // namespace lw
