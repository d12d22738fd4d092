#pragma once
// The resting picture of a home-screen land button: the land's medal, or its grey form while the
// land is still closed. Chosen when the screen starts, after the saved progress is in.

#include "engine/core/Component.h"

namespace lw::content {

class LandButtonLook : public Component {
public:
    explicit LandButtonLook(int land) : mLand(land) {}
    void Start() override;

private:
    int mLand;
};

}  // namespace lw::content
