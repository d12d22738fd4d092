#pragma once
// Receivers that count what heroes and their projectiles send them.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/enemies/DamagePayload.h"

namespace lw::test {

class Target : public Component {
public:
    Target() {
        OnMessage("HitDamage", &Target::HitDamage);
        OnMessage("Freeze", &Target::Freeze);
    }
    std::vector<DamagePayload> hits;
    int freezes = 0;
    void HitDamage(const DamagePayload& p) { hits.push_back(p); }
    void Freeze() { ++freezes; }
};

/// A standing unit with a trigger box, on the layer of its tag.
inline Target* MakeTarget(Vec3 at, const char* tag = "Enemy") {
    GameObject* obj = GameObject::Create(tag);
    obj->tag = tag;
    obj->layer = std::string(tag) == "Hero" ? 8 : std::string(tag) == "Obtacle" ? 14 : 9;
    obj->SetPosition(at);
    obj->AddComponent<BoxCollider2D>(Vec2{0.4f, 1.2f}, true);
    return obj->AddComponent<Target>();
}

}  // namespace lw::test
