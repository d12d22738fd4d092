#pragma once
// The "loading" scene between the map and a battle: it loads "game" asynchronously and shows how
// far the load has come on a bar that fills from the left. The engine switches to "game" when the
// load is done.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace lw {

class ClippedSprite;
class CiclularProgress;

class Loading : public Component {
public:
    /// The bar: nothing of it shows until the load reports progress.
    Ref<ClippedSprite> progress;
    /// The same as a circular fill, where the screen has one.
    Ref<CiclularProgress> progressCircle;

    void Awake() override;
    void Start() override;

private:
    Routine LoadGame();
    void ShowProgress(float value);
};

}  // namespace lw
