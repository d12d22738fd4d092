#pragma once
// The look of a held button: darker and 2 px lower while the finger is down on it, back when it
// leaves or lifts. Runs every frame on real time, so paused screens press like any other.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace lw::content {

class PressedLook : public Component {
public:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void Apply(bool pressed);

    Vec3 mRest{};
    Color mTint{1, 1, 1, 1};
    bool mPressed = false;
};

}  // namespace lw::content
