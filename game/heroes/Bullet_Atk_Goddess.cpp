#include "game/heroes/Bullet_Atk_Goddess.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Ease.h"
#include "game/heroes/Goddess.h"

namespace lw {

void Bullet_Atk_Goddess::Start() {
    GameObject* goddess = target.get();
    if (!goddess) {
        // A Goddess already gone (the stage is over) has no HP left to take.
        Engine::Destroy(gameObject());
        return;
    }
    const Vec3 to = goddess->TransformPoint({0, 1, 0});
    const Vec3 from = gameObject()->position();
    const float dx = to.x - from.x, dy = to.y - from.y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    // The flight is bound to this object and ends with it.
    DOMove(gameObject(), to, distance / kSpeed)->SetEase(Ease::Linear).OnComplete([this] { OnArrival(); });
}

void Bullet_Atk_Goddess::OnArrival() {
    if (GameObject* goddess = target.get())
        if (auto* g = goddess->GetComponent<Goddess>()) g->HitDamage(1);
    Engine::Destroy(gameObject());
}

}  // namespace lw
