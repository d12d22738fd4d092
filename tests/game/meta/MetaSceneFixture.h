/*
 * Brings the engine, its modules and the game's static state to a known start before each test,
 * and registers empty scenes so that leaving a screen shows in the active scene's name alone. A
 * test calls Enter, which registers a builder over the empty scene, loads it and steps two frames;
 * it then moves time on with Run and looks at the scene, the recorded clicks and the logged lines.
 * The map fixture adds prefabs for lands, effect and dialog on top, and EnterMap must come before
 * its stage helpers, since they read the land map found there.
 */
#pragma once
// Screens of the meta game on small scenes built here: a data folder of their own (the settings and
// the database live there), the cloud transition, the sound service writing down its clicks, and a
// clock stepped by hand.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimModule.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Localization.h"
#include "engine/platform/RatePrompt.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenModule.h"
#include "engine/ui/TouchItem.h"
#include "game/battle_ui/TutController.h"
#include "game/data/GameDbFixture.h"
#include "game/meta/LandController.h"
#include "game/meta/MapController.h"
#include "game/meta/SceneTranstion.h"
#include "tests/game/meta/BareTransition.h"
#include "game/services/GameSettings.h"
#include "game/services/SocialNetwork.h"
#include "game/state/GameStatic.h"
#include "tests/game/services/SoundRecorder.h"

namespace lw::test {

// What the screens share is largely static and outlives a test, so the same resets run in SetUp
// and in TearDown: the first guards against other fixtures, the second leaves nothing for them.
class MetaSceneTest : public DataFolders {
protected:
    static constexpr float kFrame = 1.0f / 60;

    void SetUp() override {
        DataFolders::SetUp();
        Engine::Reset();
        // A module is added only when none of its kind is installed, because another fixture in
        // the same process may have left one behind and a second would double its work.
        if (!Engine::FindModule<TweenModule>()) Engine::AddModule(std::make_shared<TweenModule>());
        if (!Engine::FindModule<AnimModule>()) Engine::AddModule(std::make_shared<AnimModule>());
        if (!Engine::FindModule<InputModule>()) Engine::AddModule(std::make_shared<InputModule>());
        GameStatic::ResetToInitial();
        GameSettings::Reset();
        SocialNetwork::Reset();
        Localization::Reset();
        // The question is answered here in code, so no test waits for a player.
        RatePrompt::SetAsker([] { return false; });
        WriteGameDb(mPackaged / "gamedb_00.db", "");
        RegisterBareTransition();
        // A screen under test may leave for one of these names; each needs a registered scene, and
        // Enter later replaces the one it is given.
        for (const char* name : {"menu", "home", "map", "loading", "game"})
            SceneManager::Register(name, [](SceneBuild&) {});
        // The click sound's prefab is swapped for a recorder, which is what Clicks counts.
        Resources::Register(SoundController::Player("audioClick"),
                            [](GameObject& root) { root.AddComponent<SoundRecord>("click"); });
        Heard().clear();
        // Each line is kept in `lines`, and an error goes to mErrors as well; a warning is found
        // in `lines` only.
        Log::SetSink([this](LogLevel level, const std::string& line) {
            lines.push_back(line);
            if (level == LogLevel::Error) mErrors.push_back(line);
        });
    }
    void TearDown() override {
        Input::Reset();
        // A test may end with the game paused, and a scale of 0 would stop the clock of the next
        // one.
        Time::SetTimeScale(1);
        Engine::Reset();
        Engine::ClearModules();
        GameStatic::ResetToInitial();
        GameSettings::Reset();
        SocialNetwork::Reset();
        Localization::Reset();
        RatePrompt::SetAsker({});
        // The base goes last, in the reverse of SetUp, because the data folders have to outlast
        // what was using them.
        DataFolders::TearDown();
    }

    /// Makes `name` the active scene, built by `build` with the sound service in it, and starts it.
    static void Enter(const std::string& name, std::function<void()> build) {
        // `build` is captured by value because the scene is built later, during the frames below,
        // and again on any further load of that name.
        SceneManager::Register(name, [build](SceneBuild&) {
            GameObject::Create("SoundController")->AddComponent<SoundController>();
            build();
        });
        SceneManager::LoadScene(name);
        // LoadScene only asks for the change; the new scene comes in at the end of this frame.
        Engine::Tick(kFrame);
        Engine::Tick(kFrame);  // Start runs on the first frame after the scene came in
    }
    static void Run(float seconds) {
        // The added half rounds to the nearest whole frame, so a product just below a whole number
        // does not lose one: 3 s gives 180.5, cut to 180 frames.
        for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5f); i < n; ++i) Engine::Tick(kFrame);
    }
    static std::string Scene() { return SceneManager::ActiveScene()->name(); }
    static int Clicks() { return TimesHeard("click"); }
    /// Escape goes down in the next frame.
    static void PressEscape() {
        // The key is only queued here; the tick that follows lets the screen see it, so a caller
        // can check the result at once.
        Input::InjectKey(SDL_SCANCODE_ESCAPE);
        Engine::Tick(kFrame);
    }
    /// Live transition objects of the active scene.
    static int Transitions() {
        int n = 0;
        // An object may still be listed among the roots when it is no longer live, hence both
        // checks. A transition placed below another object would not be counted.
        for (const auto& root : SceneManager::ActiveScene()->roots())
            if (root->IsLive() && root->GetComponent<SceneTranstion>()) ++n;
        return n;
    }
    void WriteSettings(const std::string& json) const {
        // The folder may not exist yet, and opening a file in a missing folder would fail without
        // a word. An existing folder is no error.
        std::filesystem::create_directories(mData);
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // before the game reads it.
        std::ofstream(mData / GameSettings::kFileName, std::ios::trunc) << json;
    }
    bool Logged(const std::string& part) const {
        for (const auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }

    /// A tutorial controller in the scene, counting the steps begun and ended.
    void AddTutorial() {
        // Call this from within a scene's builder, so that the controller belongs to the new
        // scene. The counters are not cleared here and add up over several entries.
        auto* tut = GameObject::Create("Tutorial")->AddComponent<TutController>();
        tut->OnTutorialBegin.Subscribe([this] { ++tutorialBegun; });
        tut->OnTutorialEnd.Subscribe([this] { ++tutorialEnded; });
    }

    std::vector<std::string> lines;
    int tutorialBegun = 0, tutorialEnded = 0;
};

/// The map screen: land maps of ten stage buttons (a box collider, a TouchItem with the stage
/// number, an "anim" figure with "run" and "gray", an inactive "rank" sprite), an unlock effect
/// whose one clip lasts 1 s, and a stand-in for the hero selection dialog.
class MapSceneTest : public MetaSceneTest {
protected:
    // The base has to run first, since it resets the engine; the prefabs are registered
    // afterwards, and their builders run only when something loads them.
    void SetUp() override {
        MetaSceneTest::SetUp();
        // The five lands are alike, so a test can pick any of them through its path.
        for (int land = 1; land <= 5; ++land) {
            Resources::Register(MapController::MapPath(land), [](GameObject& root) {
                auto* lands = root.AddComponent<LandController>();
                // Stages count from 1 while the list counts from 0: stage 1 is Maps[0] and stage
                // 10 is Maps[9]. Stage relies on this order.
                for (int s = 1; s <= 10; ++s) {
                    GameObject* stage = GameObject::Create("btnStage" + std::to_string(s), &root);
                    // Each stage gets a spot of its own on a rising line, from (-4, 0.1) for the
                    // first to (5, 1) for the tenth.
                    stage->SetLocalPosition({static_cast<float>(s) - 5, 0.1f * static_cast<float>(s), 0});
                    stage->AddComponent<BoxCollider2D>(Vec2{1, 1});
                    auto* item = stage->AddComponent<TouchItem>();
                    item->index = s;
                    // The click is sent to the prefab's root, where the LandController sits, and
                    // not to the button itself.
                    item->messageTarget = &root;
                    item->clickMessage = "OnClickLevelSelecting";
                    GameObject::Create("anim", stage)->AddComponent<SkeletonAnimation>()->SetSkeletonData(Figure({"run", "gray"}, true));
                    GameObject* rank = GameObject::Create("rank", stage);
                    rank->AddComponent<SpriteRenderer>("template_rank");
                    // It starts hidden, so a rank seen in a test was shown by the screen.
                    rank->SetActive(false);
                    lands->Maps.emplace_back(stage);
                }
            });
        }
        Resources::Register("Effect/Effect_Unlock", [](GameObject& root) {
            root.name = "Effect_Unlock";
            auto* figure = root.AddComponent<SkeletonAnimation>();
            figure->SetSkeletonData(Figure({"play"}, false));
            // The clip does not loop, so it comes to an end that the map can wait for.
            figure->SetAnimation(0, "play", false);
        });
        Resources::Register(MapController::kDialogHeroSelectPath, [](GameObject& root) { root.name = "DialogHeroSelect"; });
    }

    // Each clip lasts one second and all share the same loop flag, which lets tests count time in
    // whole seconds.
    static std::shared_ptr<SkeletonData> Figure(const std::vector<std::string>& clips, bool loop) {
        auto data = std::make_shared<SkeletonData>("test");
        for (const std::string& clip : clips) data->AddClip(AnimationClip(clip, 1.0f, loop));
        return data;
    }

    /// The map of `land` as the home screen leaves it for.
    void EnterMap(int land) {
        // The chosen land travels through this static, so it has to be set before Enter runs the
        // frame in which the controller starts.
        GameStatic::mLandSelected = land;
        Enter("map", [this] {
            AddTutorial();
            GameObject* camera = GameObject::Create("Main Camera");
            camera->tag = "MainCamera";
            GameObject* obj = GameObject::Create("MapController");
            obj->tag = "_MapController";
            map = obj->AddComponent<MapController>();
            // Prefab and anchor are filled in by hand right after the component is added; Start
            // runs in a later frame and finds them set.
            map->Effect_Unlock = Resources::Load("Effect/Effect_Unlock");
            map->Anchor_MiddleCenter = GameObject::Create("Anchor_MiddleCenter", camera);
        });
        Engine::Tick(kFrame);  // the land map starts the frame after it was laid out
        // The search comes after the extra tick, because the land map is itself created while the
        // map screen starts. It gives null if no land was laid out.
        lands = FindInScene<LandController>();
    }

    template <typename T>
    static T* FindInScene() {
        // Roots are tried in order and the first match wins, so with two of a kind the later one
        // is never returned.
        for (const auto& root : SceneManager::ActiveScene()->roots())
            if (T* found = root->GetComponentInChildren<T>()) return found;
        return nullptr;
    }
    static std::vector<GameObject*> Named(const std::string& name) {
        std::vector<GameObject*> found;
        // This one looks at objects of any depth and leaves out those no longer live, so the size
        // of the result can serve as a count.
        SceneManager::ActiveScene()->ForEachObject([&](GameObject& o) {
            if (o.name == name && o.IsLive()) found.push_back(&o);
        });
        return found;
    }
    // `s` runs from 1 to 10; a 0 would become a huge index when cast. The pointer is only borrowed
    // from the scene.
    GameObject* Stage(int s) const { return lands->Maps[static_cast<std::size_t>(s - 1)].get(); }
    bool Tappable(int s) const { return Stage(s)->GetComponent<BoxCollider2D>()->enabled(); }
    std::string Clip(int s) const {
        return Stage(s)->FindChild("anim")->GetComponent<SkeletonAnimation>()->CurrentAnimationName();
    }
    GameObject* Rank(int s) const { return Stage(s)->FindChild("rank"); }
    // The tap goes straight to the TouchItem with no pointer position involved, so whether a stage
    // can be reached by a finger is a separate question for Tappable.
    void Tap(int s) const {
        auto* item = Stage(s)->GetComponent<TouchItem>();
        item->Press();
        item->Release(false, true);
    }

    // Both pointers are set by EnterMap and belong to that scene; they are not to be used once the
    // scene has been left.
    MapController* map = nullptr;
    LandController* lands = nullptr;
};

}  // namespace lw::test
