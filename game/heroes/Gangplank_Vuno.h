#pragma once
// Gangplank's bomb field: for 5 s (scaled time) it slows every enemy that walks in, and rains ten
// bombs, one each 0.5 s, on random points within a unit of its centre. A bomb lands 0.5 s after
// it is dropped and hits every enemy within 0.25 of where it lands, even after the field is gone.

#include "engine/core/Component.h"
#include "engine/time/Routine.h"
#include "game/enemies/DamagePayload.h"

namespace lw {

class Prefab;

class Gangplank_Vuno : public Component {
public:
    const Prefab* Boom_Bullet = nullptr;
    const Prefab* Boom_Vuno = nullptr;
    DamagePayload objectValue;

    void Start() override;
    void OnTriggerEnter2D(Collider2D* other) override;
    Routine boom_rain();

private:
    void Drop() const;
};

}  // namespace lw
