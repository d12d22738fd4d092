#include "game/heroes/Freeze_Vuno.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace lw {

void Freeze_Vuno::OnTriggerEnter2D(Collider2D* other) {
    GameObject* target = other ? other->gameObject() : nullptr;
    if (target && target->tag == "Enemy") target->SendMessage("Freeze");
}

}  // namespace lw
