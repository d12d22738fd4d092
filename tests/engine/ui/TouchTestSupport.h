#pragma once
// Shared set-up of the touch tests: physics and input modules, a camera whose world maps to the
// screen at 100 px per unit (screen 640, 360 is the world origin), boxes built in one line, and
// fingers driven through injected input and whole frames.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/TouchItem.h"

namespace lw::touchtest {

/// The screen pixel of a world point under a camera at the origin with the default size.
inline Vec2 ScreenOf(Vec2 world) { return {640 + world.x * 100, 360 - world.y * 100}; }

/// Writes down every event of the touch items it is attached to, as "name.Event".
inline std::vector<std::string>& TouchJournal() {
    static std::vector<std::string> journal;
    return journal;
}

/// The journal without its hover entries.
inline std::vector<std::string> WithoutHover(std::vector<std::string> journal) {
    std::erase_if(journal, [](const std::string& e) { return e.find(".Hover") != std::string::npos; });
    return journal;
}

struct BoxSetup {
    Vec2 position{};
    float z = 0;
    Vec2 size{1, 1};
    int layer = 0;
    bool item = true;  // give it a touch item that logs its events
    GameObject* parent = nullptr;
};

inline TouchItem* Journaled(TouchItem* item) {
    const std::string name = item->gameObject()->name;
    auto log = [name](const char* what) { return [name, what](TouchItem&) { TouchJournal().push_back(name + "." + what); }; };
    item->OnPress.Subscribe(log("Press"));
    item->OnRelease.Subscribe(log("Release"));
    item->OnClick.Subscribe(log("Click"));
    item->OnHoverOver.Subscribe(log("HoverOver"));
    item->OnHoverOut.Subscribe(log("HoverOut"));
    return item;
}

inline GameObject* MakeBox(const std::string& name, const BoxSetup& setup) {
    GameObject* obj = GameObject::Create(name, setup.parent);
    obj->layer = setup.layer;
    obj->SetPosition({setup.position.x, setup.position.y, setup.z});
    obj->AddComponent<BoxCollider2D>(setup.size);
    if (setup.item) Journaled(obj->AddComponent<TouchItem>());
    return obj;
}

inline Camera* MakeCamera(const std::string& name, int depth, int cullingMask = LayerMask::AllLayers) {
    GameObject* obj = GameObject::Create(name);
    auto* camera = obj->AddComponent<Camera>();
    camera->depth = depth;
    camera->cullingMask = cullingMask;
    return camera;
}

class TouchTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Engine::ClearModules();
        Engine::AddModule(std::make_shared<PhysicsModule>());
        Engine::AddModule(std::make_shared<InputModule>());
        Input::Reset();
        Time::SetTimeScale(1);
        TouchJournal().clear();
        camera = MakeCamera("MainCamera", 0);
        camera->gameObject()->tag = "MainCamera";
    }
    void TearDown() override {
        Engine::Reset();
        Engine::ClearModules();
        Input::Reset();
        TouchJournal().clear();
    }
    static void Frame() { Engine::Tick(1.0f / 60); }
    static void Down(Vec2 screen) {
        Input::InjectPointerDown(screen);
        Frame();
    }
    static void Move(Vec2 screen) {
        Input::InjectPointerMove(screen);
        Frame();
    }
    static void Up(Vec2 screen) {
        Input::InjectPointerUp(screen);
        Frame();
    }
    static void Tap(Vec2 screen) {
        Down(screen);
        Up(screen);
    }
    static std::vector<std::string> TakeJournal() { return std::exchange(TouchJournal(), {}); }

    Camera* camera = nullptr;
};

}  // namespace lw::touchtest
