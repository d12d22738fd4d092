#include "app/RunLoop.h"

#include <SDL.h>

#include <cstdio>

#include "content/Content.h"
#include "engine/anim/AnimModule.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/RenderModule.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenModule.h"

namespace lw {
namespace {
constexpr float kHeadlessFrame = 1.0f / 60;

// Modules run in the order added: physics syncs before input picks, tweens and animation after
// the routines, drawing last.
RenderModule* AddModules(bool headless) {
    Engine::AddModule(std::make_shared<PhysicsModule>());
    Engine::AddModule(std::make_shared<InputModule>());
    Engine::AddModule(std::make_shared<TweenModule>());
    Engine::AddModule(std::make_shared<AnimModule>());
    auto render = std::make_shared<RenderModule>(WindowOptions{.headless = headless});
    Engine::AddModule(render);
    return render.get();
}

// Real seconds since the last call (the first call gives one 60 fps frame).
float RealDelta() {
    static Uint64 last = 0;
    const Uint64 now = SDL_GetPerformanceCounter();
    const float dt = last == 0 ? kHeadlessFrame
                               : static_cast<float>(now - last) / static_cast<float>(SDL_GetPerformanceFrequency());
    last = now;
    return dt;
}
}  // namespace

int RunGame(const AppOptions& options) {
    RenderModule* render = AddModules(options.headless);
    if (!options.headless) AudioDevice::Open();  // silent when there is no device
    content::RegisterContent(!options.headless && AudioDevice::IsOpen());

    const std::string first = options.scene.empty() ? content::FirstScene() : options.scene;
    if (!SceneManager::Has(first)) {
        std::fprintf(stderr, "lanewatch: unknown scene '%s'\n", first.c_str());
        return 2;
    }
    SceneManager::LoadScene(first);

    for (;;) {
        // Headless runs on an exact clock so a seed and a script always give the same game.
        Engine::Tick(options.headless ? kHeadlessFrame : RealDelta());
        if (Input::QuitRequested()) break;
        if (options.maxTime && Time::time() >= *options.maxTime) break;
    }

    int code = 0;
    if (!options.screenshot.empty() && !(render && render->SaveScreenshot(options.screenshot))) {
        std::fprintf(stderr, "lanewatch: could not write the screenshot %s\n", options.screenshot.c_str());
        code = 1;
    }
    Engine::SendApplicationQuit();
    Engine::Reset();
    Engine::ClearModules();
    AudioDevice::Close();
    return code;
}

}  // namespace lw
