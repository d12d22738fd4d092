#pragma once
// Shared set-up of the physics tests: a clean engine with the physics module, objects with box
// colliders built in one line, and a component that writes down the trigger callbacks it gets.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"

namespace lw::physics_test {

/// Every trigger callback of the objects that carry a TriggerLog, in delivery order:
/// "enter A B" means A's OnTriggerEnter2D with B's collider as the other.
inline std::vector<std::string>& TriggerJournal() {
    static std::vector<std::string> journal;
    return journal;
}

class TriggerLog : public Component {
public:
    int enters = 0;
    int exits = 0;
    std::vector<Collider2D*> others;
    /// Runs inside OnTriggerEnter2D (after the entry is written down).
    std::function<void(Collider2D*)> onEnter;

    void OnTriggerEnter2D(Collider2D* other) override {
        ++enters;
        others.push_back(other);
        TriggerJournal().push_back("enter " + gameObject()->name + " " + other->gameObject()->name);
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit2D(Collider2D* other) override {
        ++exits;
        TriggerJournal().push_back("exit " + gameObject()->name + " " + other->gameObject()->name);
    }
};

struct Box {
    GameObject* object = nullptr;
    BoxCollider2D* collider = nullptr;
    Rigidbody2D* body = nullptr;
    TriggerLog* log = nullptr;
};

struct BoxSpec {
    Vec2 position{};
    Vec2 size{1, 1};
    bool trigger = false;
    int layer = 0;
    std::optional<RigidbodyType2D> body;  // none: a static collider
    Vec2 velocity{};
    GameObject* parent = nullptr;
};

inline Box MakeBox(const std::string& name, const BoxSpec& spec) {
    Box b;
    b.object = GameObject::Create(name, spec.parent);
    b.object->layer = spec.layer;
    b.object->SetPosition(Vec3(spec.position.x, spec.position.y, 0));
    b.collider = b.object->AddComponent<BoxCollider2D>(spec.size, spec.trigger);
    if (spec.body) {
        b.body = b.object->AddComponent<Rigidbody2D>(*spec.body);
        b.body->SetVelocity(spec.velocity);
    }
    b.log = b.object->AddComponent<TriggerLog>();
    return b;
}

class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Engine::ClearModules();
        Engine::AddModule(std::make_shared<PhysicsModule>());
        Physics2D::SetAutoSyncTransforms(false);
        Time::SetTimeScale(1);
        TriggerJournal().clear();
    }
    void TearDown() override {
        Engine::Reset();
        Engine::ClearModules();
        TriggerJournal().clear();
    }
    /// Runs `frames` frames of exactly one physics step each.
    static void Steps(int frames = 1) {
        for (int i = 0; i < frames; ++i) Engine::Tick(Time::fixedDeltaTime);
    }
};

}  // namespace lw::physics_test
