#pragma once
// The stone pad of a stage button greys out with its runner: a closed stage reads as closed as a
// whole, and the pad lights up again the moment its figure runs.

#include "engine/core/Component.h"

namespace lw::content {

class StagePadLook : public Component {
public:
    void Update() override;
};

}  // namespace lw::content
