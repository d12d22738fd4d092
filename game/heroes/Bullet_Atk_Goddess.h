#pragma once
// Sent by an enemy that reached the Goddess: flies to her chest at 2 units a second (scaled game
// time) and takes 1 HP on arrival. Its creator sets `target` right after creating it; the flight
// starts on its first frame.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace lw {

class Bullet_Atk_Goddess : public Component {
public:
    static constexpr float kSpeed = 2.0f;
    /// The Goddess (her position object).
    Ref<GameObject> target;

    void Start() override;

private:
    void OnArrival();
};

}  // namespace lw
