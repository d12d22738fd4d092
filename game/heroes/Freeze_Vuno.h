#pragma once
// The freezing patch an "atk3" arrow of Ashe leaves: every enemy that walks into it freezes. Its
// template gives it a ClipLifetime, so it lasts as long as its clip.

#include "engine/core/Component.h"

namespace lw {

class Freeze_Vuno : public Component {
public:
    void OnTriggerEnter2D(Collider2D* other) override;
};

}  // namespace lw
