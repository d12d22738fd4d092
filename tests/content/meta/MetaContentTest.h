#pragma once
// The shipped game's screens and dialogs on a headless display, played with the finger: a suite
// gets the physics, input and tween steps, each test a new empty data folder, fresh settings and
// progress, the game's terms, and every line logged (the warnings and errors apart).

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/locale/TermTables.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/platform/Localization.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenModule.h"
#include "game/services/GameSettings.h"
#include "game/state/GameStatic.h"
#include "tests/content/ShippedContent.h"
#include "tests/content/art/ArtTestSupport.h"

namespace lw::test {

class MetaContentTest : public ArtTest {
protected:
    /// `what` names the test's data folder.
    explicit MetaContentTest(std::string what) : mWhat(std::move(what)) {}

    /// The shipped game and the steps a screen needs, for a suite; the steps an earlier suite left
    /// are kept rather than doubled.
    static void StartSuite(const std::string& what) {
        UseShippedGame(what);
        if (!Engine::FindModule<PhysicsModule>()) Engine::AddModule(std::make_shared<PhysicsModule>());
        if (!Engine::FindModule<InputModule>()) Engine::AddModule(std::make_shared<InputModule>());
        if (!Engine::FindModule<TweenModule>()) Engine::AddModule(std::make_shared<TweenModule>());
    }
    // The modules go with the suite: a second input module in the next suite would eat its keys.
    static void TearDownTestSuite() { Engine::ClearModules(); }

    void SetUp() override {
        ArtTest::SetUp();
        dataFolder = UseNewDataFolder(mWhat);
        GameSettings::Reset();
        GameStatic::ResetToInitial();
        Localization::Reset();
        content::TermTables::LoadAll();
        Log::SetSink([this](LogLevel level, const std::string& line) {
            if (level != LogLevel::Info) problems.push_back(line);
            lines.push_back(line);
        });
    }
    void TearDown() override {
        Input::Reset();
        ArtTest::TearDown();  // closes the saved progress before its folder goes
        GameStatic::ResetToInitial();
        GameSettings::Reset();
        Localization::Reset();
        std::error_code ec;
        std::filesystem::remove_all(dataFolder, ec);
    }

    /// The live objects of the active scene named `name`.
    static std::vector<GameObject*> Named(const std::string& name) {
        std::vector<GameObject*> found;
        SceneManager::ActiveScene()->ForEachObject([&](GameObject& o) {
            if (o.name == name && o.IsLive() && o.activeInHierarchy()) found.push_back(&o);
        });
        return found;
    }
    /// The one live object named `name` (a failure when there is none or more).
    static GameObject* One(const std::string& name) {
        const auto found = Named(name);
        EXPECT_EQ(found.size(), 1u) << name;
        return found.size() == 1 ? found.front() : nullptr;
    }
    /// A world point on the screen (the camera shows the origin at 100 pixels a unit).
    static Vec2 Screen(Vec2 world) { return {640 + 100 * world.x, 360 - 100 * world.y}; }
    /// A tap with the finger on the middle of the one live object's collider.
    static void Tap(const std::string& name) {
        GameObject* obj = One(name);
        ASSERT_NE(obj, nullptr) << name;
        const auto* collider = obj->GetComponent<Collider2D>();
        ASSERT_NE(collider, nullptr) << name;
        const Vec2 screen = Screen(collider->bounds().center);
        Input::InjectPointerDown(screen);
        Frames(1);
        Input::InjectPointerUp(screen);
        Frames(1);
    }
    /// What `root` shows that is not painted, as "object: sprite" lines.
    static std::vector<std::string> Unpainted(GameObject& root) {
        std::vector<std::string> out;
        for (SpriteRenderer* r : root.GetComponentsInChildren<SpriteRenderer>())
            if (!SpriteRegistry::Instance().IsPainted(r->spriteName())) out.push_back(r->gameObject()->name + ": " + r->spriteName());
        return out;
    }
    bool Logged(const std::string& part) const {
        for (const std::string& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    /// The frame as it stands, into the picture folder for a person to look at.
    void Picture(const std::string& name) {
        const std::filesystem::path file = PictureFolder() / name;
        EXPECT_TRUE(render->SaveScreenshot(file.string())) << file;
    }

    std::filesystem::path dataFolder;
    std::vector<std::string> lines, problems;

private:
    std::string mWhat;
};

}  // namespace lw::test
