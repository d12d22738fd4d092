#include "game/heroes/Gangplank_Vuno.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Ease.h"
#include "game/battle/GameSpawner.h"
#include "game/services/SoundController.h"

namespace lw {
namespace {

Vec2 InsideUnitCircle() {
    for (;;) {
        const Vec2 p{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
        if (p.x * p.x + p.y * p.y <= 1) return p;
    }
}

}  // namespace

void Gangplank_Vuno::Start() {
    Engine::Destroy(gameObject(), 5);
    StartCoroutine(boom_rain());
}

Routine Gangplank_Vuno::boom_rain() {
    for (int i = 0; i < 10; ++i) {
        Drop();
        co_await WaitForSeconds(0.5f);
    }
}

void Gangplank_Vuno::Drop() const {
    const Vec3 here = gameObject()->position();
    const Vec2 offset = InsideUnitCircle();
    const Vec3 p{here.x + offset.x, here.y + offset.y, here.z};
    GameObject* bomb = GameSpawner::Instance().Spawner(Boom_Bullet, p);
    if (!bomb) return;
    Engine::Destroy(bomb, 0.55f);
    bomb->SetPosition({p.x, here.y + 7, p.z});
    // The landing belongs to the bomb, not to the field: it still goes off after the field ends.
    DOMoveY(bomb, p.y, 0.5f)->SetEase(Ease::Linear).OnComplete([p, payload = objectValue, vuno = Boom_Vuno] {
        if (GameObject* blast = GameSpawner::Instance().Spawner(vuno, p)) Engine::Destroy(blast, 0.5f);
        for (Collider2D* collider : Physics2D::OverlapCircleAll({p.x, p.y}, 0.25f))
            if (GameObject* enemy = collider->gameObject(); enemy && enemy->tag == "Enemy")
                enemy->SendMessage("HitDamage", payload);
    });
}

void Gangplank_Vuno::OnTriggerEnter2D(Collider2D* other) {
    GameObject* target = other ? other->gameObject() : nullptr;
    if (!target || target->tag != "Enemy") return;
    target->SendMessage("Gangplank_Slow");
    SoundController::Play(&SoundController::audioHitIce);
}

}  // namespace lw
