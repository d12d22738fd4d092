#pragma once
// A headless display with a world camera, solid test sprites, and pixel reads of the frame.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SurfaceBackend.h"

namespace lw {
// Found by argument lookup when a test prints a colour.
inline std::ostream& operator<<(std::ostream& os, Color c) {
    return os << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}
}  // namespace lw

namespace lw::test {

inline bool Near(Color a, Color b, float tolerance = 0.02f) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance && std::fabs(a.b - b.b) <= tolerance;
}

constexpr Color kBackground{0.1f, 0.2f, 0.3f, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Log::ResetOnce();
        SpriteRegistry::Instance().Clear();
        Log::SetSink([this](LogLevel, const std::string& line) { logLines.push_back(line); });
        module = std::make_shared<RenderModule>(WindowOptions{.headless = true});
        ASSERT_NE(module->window(), nullptr);
        Engine::AddModule(module);
    }
    void TearDown() override {
        Engine::RemoveModule(module.get());
        Engine::Reset();
        module.reset();
        SpriteRegistry::Instance().Clear();
        Log::SetSink({});
    }

    /// A camera at `x, y` (orthographic size 3.6: 100 screen pixels a world unit).
    Camera* AddCamera(float x = 0, float y = 0, int depth = 0, int mask = LayerMask::AllLayers, bool clear = true) {
        GameObject* o = GameObject::Create("camera");
        o->SetPosition({x, y, -10});
        auto* cam = o->AddComponent<Camera>();
        cam->depth = depth;
        cam->cullingMask = mask;
        cam->clearBackground = clear;
        cam->backgroundColor = kBackground;
        return cam;
    }

    /// A sprite of one colour, `w` x `h` pixels (100 pixels a unit).
    static void SolidSprite(const std::string& name, Color c, int w = 100, int h = 100) {
        SpriteRegistry::Instance().RegisterPainter(name, {w, h}, [c](Canvas& canvas) { canvas.Clear(c); });
    }

    SpriteRenderer* AddSprite(const std::string& name, Vec3 at, GameObject* parent = nullptr) {
        GameObject* o = GameObject::Create(name, parent);
        if (parent) {
            o->SetLocalPosition(at);
        } else {
            o->SetPosition(at);
        }
        return o->AddComponent<SpriteRenderer>(name);
    }

    static void Frame() { Engine::Tick(1.0f / 60); }

    /// The straight colour of a frame pixel.
    Color Pixel(int x, int y) const {
        SDL_Surface* f = static_cast<SurfaceBackend&>(module->window()->backend()).frame();
        return PixelImage::Unpack(reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(f->pixels) + y * f->pitch)[x]);
    }
    /// The screen pixel of a world point through the default camera.
    static Vec2 Screen(float wx, float wy) { return {640 + 100 * wx, 360 - 100 * wy}; }
    Color PixelAtWorld(float wx, float wy) const {
        const Vec2 s = Screen(wx, wy);
        return Pixel(static_cast<int>(s.x), static_cast<int>(s.y));
    }

    std::shared_ptr<RenderModule> module;
    std::vector<std::string> logLines;
};

}  // namespace lw::test
