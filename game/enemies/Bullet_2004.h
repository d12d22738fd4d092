#pragma once
// The lobbed projectile: it jumps to where its target stands at launch and hits on landing.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/enemies/DamagePayload.h"

namespace lw {

class Bullet_2004 : public Component {
public:
    Bullet_2004();

    Ref<GameObject> Target;
    DamagePayload objectValue;
    bool isTrigger = false;

    void OnEnable() override;
    /// Starts the lob (0.5 s of game time, height 1) to the target's position now.
    void Action();
    void ActionComplete();

private:
    void DespawnSelf();
};

}  // namespace lw
