#include "app/RunLoop.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <thread>

#include "app/Autoplay.h"
#include "app/BattleEntry.h"
#include "app/BattleJournal.h"
#include "app/EventLog.h"
#include "app/FrameStats.h"
#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "content/Content.h"
#include "content/art/PaintAhead.h"
#include "content/video/HouseVideo.h"
#include "engine/anim/AnimModule.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameProfile.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/platform/AppPaths.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteWarmup.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenModule.h"
#include "game/battle/BattleEvents.h"
#include "game/services/GameSettings.h"
#include "game/state/GameManager.h"

namespace lw {
namespace {
constexpr float kHeadlessFrame = 1.0f / 60;
// Painting ahead stops this long after a frame began, leaving the rest of 16.7 ms to spare.
constexpr std::chrono::milliseconds kWarmupUntil{12};
using WallClock = std::chrono::steady_clock;

// Modules run in the order added: physics syncs before input picks, tweens and animation after
// the routines, drawing last. A headless run draws only the frames it takes pictures of.
std::shared_ptr<RenderModule> AddModules(const AppOptions& options) {
    Engine::AddModule(std::make_shared<PhysicsModule>());
    Engine::AddModule(std::make_shared<InputModule>());
    Engine::AddModule(std::make_shared<TweenModule>());
    Engine::AddModule(std::make_shared<AnimModule>());
    if (options.headless) return nullptr;
    auto render = std::make_shared<RenderModule>(
        WindowOptions{.headless = options.headless,
                      .forceSoftware = options.softwareRenderer,
                      .width = options.windowWidth,
                      .height = options.windowHeight});
    Engine::AddModule(render);
    return render;
}

void Shutdown() {
    Engine::SendApplicationQuit();
    Engine::Reset();
    Engine::ClearModules();
    AudioDevice::Close();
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

// Holds a window to 60 frames a second where presenting does not wait for the display, so the
// game does not spin a core for frames nobody sees. A late frame starts the count afresh rather
// than hurrying the next ones.
class FramePacer {
public:
    /// `speed` above 1 shortens the frames (a fast replay).
    void Wait(double speed = 1) {
        const WallClock::time_point now = WallClock::now();
        const auto period = std::chrono::duration_cast<WallClock::duration>(kPeriod / speed);
        mNext = mNext == WallClock::time_point{} ? now + period : mNext + period;
        if (mNext < now) mNext = now;
        else std::this_thread::sleep_until(mNext);
    }

private:
    static constexpr std::chrono::duration<double, std::nano> kPeriod{16'666'667};
    WallClock::time_point mNext{};
};

// A headless drawing at the run's screen shape as it is now: a display of another would lay the
// screens out anew.
WindowOptions HeadlessAtScreenShape() {
    const Vec2 pixels = Screen::PixelSize();
    return {.headless = true, .width = static_cast<int>(pixels.x), .height = static_cast<int>(pixels.y)};
}

// The final picture. A headless run has drawn nothing so far: the last frame is drawn now, once,
// from the state the run ended in, instead of drawing every frame of the run for it.
bool SaveLastFrame(const std::shared_ptr<RenderModule>& render, const std::string& path) {
    if (render) return render->SaveScreenshot(path);
    RenderModule drawing(HeadlessAtScreenShape());
    drawing.Draw();
    return drawing.SaveScreenshot(path);
}

// A scripted resize: the window's edge dragged, or the phone turned. Headless there is only the
// screen's shape.
void Resize(const std::shared_ptr<RenderModule>& render, int width, int height) {
    if (render && render->window()) {
        render->window()->Resize(width, height);
    } else {
        Screen::SetPixelSize(width, height);
    }
}

bool BattleInProgress(const std::string& sceneName) {
    const GameState state = GameManager::Instance().gameState;
    return sceneName == "game" && state != GameState::GameWiner && state != GameState::GameOver;
}

struct Outputs {
    std::optional<Script> script;
    std::ofstream eventsFile;
    std::ostream* events = nullptr;
};

// Everything that can be wrong with the command line, found before anything runs: the reason, or
// empty when the run can go ahead.
std::string Prepare(const AppOptions& options, Outputs& out) {
    if (BattleEntry::Requested(options))
        if (std::string why = BattleEntry::Check(options); !why.empty()) return why;
    if (!options.replay.empty() && (BattleEntry::Requested(options) || !options.scene.empty() ||
                                    !options.script.empty() || options.autoplay))
        return "--replay plays its journal's own battle and input: no --land, --stage, --scene, --script or --autoplay";
    if (std::string why = AppPaths::CheckDataFolder(); !why.empty()) return why;
    if (!options.script.empty()) {
        std::string error;
        out.script = Script::Load(options.script, error);
        if (!out.script) return error;
    }
    if (options.events == "-") {
        out.events = &std::cout;
    } else if (!options.events.empty()) {
        out.eventsFile.open(options.events, std::ios::trunc);
        if (!out.eventsFile) return "cannot write the events file " + options.events;
        out.events = &out.eventsFile;
    }
    return {};
}

// Frames until the run is over; false when a screenshot could not be written.
bool PlayFrames(const AppOptions& options, const std::shared_ptr<RenderModule>& render, EventLog& log,
                ScriptRunner* runner, Autoplay* autoplay, BattleJournal& journal, FrameStats& stats,
                const std::string& stageProblem) {
    bool ok = true;
    FramePacer pacer;
    const Scene* activeScene = SceneManager::ActiveScene();
    std::string sceneName;
    std::optional<double> sceneStart;  // unscaled time the first scene started at: the script's 0
    for (;;) {
        ScriptRunner::FrameRequests requests;
        if (runner && sceneStart) requests = runner->BeforeFrame(Time::unscaledTime() - *sceneStart);
        if (autoplay && sceneStart) autoplay->Frame(*runner, Time::unscaledTime() - *sceneStart, sceneName, requests);
        if (requests.quit || journal.BeforeFrame()) return ok;
        if (requests.resize) Resize(render, requests.resize->first, requests.resize->second);
        // A headless run draws the frames it takes pictures of, and only those.
        std::shared_ptr<RenderModule> drawing = render;
        if (!requests.screenshots.empty() && !drawing) {
            drawing = std::make_shared<RenderModule>(HeadlessAtScreenShape());
            Engine::AddModule(drawing);
        }

        stats.FrameBegun();
        const auto frameBegun = SpriteWarmup::Clock::now();
        // Headless runs on an exact clock so a seed and a script always give the same game; so
        // does a journaled battle in a window.
        const float realDelta = RealDelta();
        Engine::Tick(options.headless || journal.FixedClock() ? kHeadlessFrame : realDelta);
        // What the frame leaves of its 16.7 ms paints pictures ahead of their first showing.
        if (render && !journal.CatchingUp()) {
            const FrameProfile::Scope timing("warmup");
            SpriteWarmup::Instance().Step(frameBegun + kWarmupUntil);
        }
        const Scene* shown = SceneManager::ActiveScene();
        stats.FrameDone(shown ? shown->name() : std::string());

        for (const std::string& path : requests.screenshots) {
            if (drawing->SaveScreenshot(path)) continue;
            std::fprintf(stderr, "lanewatch: could not write the screenshot %s\n", path.c_str());
            ok = false;
        }
        if (drawing != render) Engine::RemoveModule(drawing.get());
        // A scene that loads again (a restarted battle) is a new scene too: a new Scene object,
        // made while the one it replaces still stood, so never at the same address.
        const bool sceneChanged = SceneManager::ActiveScene() != activeScene;
        if (sceneChanged) {
            activeScene = SceneManager::ActiveScene();
            sceneName = activeScene ? activeScene->name() : std::string();
            log.SceneChanged(sceneName);
            if (!sceneStart) sceneStart = Time::unscaledTime();
        }
        journal.AfterFrame(sceneName, sceneChanged);
        if (!options.headless && !journal.CatchingUp()) pacer.Wait(journal.Speed());

        if (Input::QuitRequested()) return ok;
        if (!stageProblem.empty()) return ok;
        // Unscaled, so that a run held in a pause or a tutorial wait still ends.
        if (options.maxTime && Time::unscaledTime() >= *options.maxTime) return ok;
        if (runner) {
            const bool played = !autoplay || autoplay->Finished(sceneName, Time::unscaledTime() - sceneStart.value_or(0));
            if (runner->Done() && !BattleInProgress(sceneName) && played) return ok;
        } else if ((BattleEntry::Requested(options) || journal.Resumed()) && options.headless &&
                   !BattleInProgress(sceneName)) {
            return ok;
        }
    }
}

// The videos this run plays: the command line's choice, else the data folder's setting. A setting
// the game does not know is logged and the house video plays.
void InstallVideos(const AppOptions& options) {
    const std::string choice = options.videos.value_or(GameSettings::Get().videos);
    auto mode = content::HouseVideo::ParseMode(choice);
    if (!mode) Log::Warn("settings", "videos \"" + choice + "\" is not none, fail or house; the house video plays");
    content::HouseVideo::Install(mode.value_or(content::HouseVideo::Mode::House));
}

}  // namespace

int RunGame(const AppOptions& options) {
    Outputs out;
    if (const std::string why = Prepare(options, out); !why.empty()) {
        std::fprintf(stderr, "lanewatch: %s\n", why.c_str());
        return 2;
    }

    if (options.headless) Log::SetMinimumLevel(LogLevel::Warning);
    // Scenes lay out for the screen's shape from their first frame, drawn or not.
    Screen::SetPixelSize(options.windowWidth, options.windowHeight);
    const std::shared_ptr<RenderModule> render = AddModules(options);
    if (!options.headless) AudioDevice::Open();  // silent when there is no device
    content::RegisterContent(!options.headless && AudioDevice::IsOpen());
    if (render) content::PaintAhead::Start(BattleEntry::Requested(options) ? options.land.value_or(0) : 0);
    InstallVideos(options);
    BattleJournal journal(options, render);
    if (!options.replay.empty()) {
        if (const std::string why = journal.PrepareReplay(options.replay); !why.empty()) {
            std::fprintf(stderr, "lanewatch: %s\n", why.c_str());
            Shutdown();
            return 2;
        }
    }
    if (!options.replay.empty() || (!BattleEntry::Requested(options) && options.scene.empty() && journal.OfferResume())) {
        journal.EnterBattle();
    } else if (BattleEntry::Requested(options)) {
        BattleEntry::Enter(options);
    } else {
        const std::string first = options.scene.empty() ? content::FirstScene() : options.scene;
        if (!SceneManager::Has(first)) {
            std::fprintf(stderr, "lanewatch: unknown scene '%s'\n", first.c_str());
            Shutdown();
            return 2;
        }
        SceneManager::LoadScene(first);
    }

    int code = 0;
    {
        EventLog log(out.events);
        std::optional<ScriptRunner> runner;
        std::optional<Autoplay> autoplay;
        if (options.autoplay) {
            autoplay.emplace();
            if (!out.script) out.script = Script{};
        }
        if (out.script)
            runner.emplace(std::move(*out.script), [&log](const ScriptCommand& c, const std::string& why) {
                Log::Warn("script", "line " + std::to_string(c.line) + " " + Script::NameOf(c.kind) + ": " + why);
                log.Missed(c.line, Script::NameOf(c.kind), why);
            });
        journal.onResumed = [&log](std::int64_t frame, const std::string& checksum) { log.Resumed(frame, checksum); };
        FrameStats stats;
        FrameProfile::SetEnabled(!options.frameStats.empty());
        // A battle that cannot be set up would only be lost at its timer: the run ends instead.
        std::string stageProblem;
        const EventHandle stageWatch =
            BattleEvents::StageNotLoaded.Subscribe([&stageProblem](const std::string& why) { stageProblem = why; });
        const WallClock::time_point wallStart = WallClock::now();
        if (!PlayFrames(options, render, log, runner ? &*runner : nullptr, autoplay ? &*autoplay : nullptr, journal,
                        stats, stageProblem))
            code = 1;
        const double wallTime = std::chrono::duration<double>(WallClock::now() - wallStart).count();
        BattleEvents::StageNotLoaded.Unsubscribe(stageWatch);
        if (!stageProblem.empty()) {
            std::fprintf(stderr, "lanewatch: %s\n", stageProblem.c_str());
            code = 1;
        }

        if (!options.screenshot.empty() && !SaveLastFrame(render, options.screenshot)) {
            std::fprintf(stderr, "lanewatch: could not write the screenshot %s\n", options.screenshot.c_str());
            code = 1;
        }
        journal.Finish();
        log.WriteSummary(wallTime);
        if (log.WriteFailed()) {
            std::fprintf(stderr, "lanewatch: could not write the events file %s\n", options.events.c_str());
            code = 1;
        }
        if (!options.frameStats.empty() && !stats.Write(options.frameStats)) {
            std::fprintf(stderr, "lanewatch: could not write the frame statistics %s\n", options.frameStats.c_str());
            code = 1;
        }
    }  // what quitting saves is not part of the run's log, which ends with its summary
    Shutdown();
    return code;
}

}  // namespace lw
