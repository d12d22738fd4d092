/*
 * Runs SoundController inside the engine and checks what it leaves behind: the surviving instance,
 * the clip, volume and mute flag of its music source, and the effect players it spawns. The
 * fixture registers an effect template with a counting component and two scenes that each create a
 * sound object, then loads the first and ticks once. The counter and the GameStatic fields are
 * static, so they are set back for each test. The rating tests answer RatePrompt and look at
 * m_isRate.
 */
#include "game/services/SoundController.h"

#include <gtest/gtest.h>

#include "engine/audio/SoundPlayer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/RatePrompt.h"
#include "engine/pool/PoolManager.h"
#include "game/data/GameDbFixture.h"
#include "game/state/GameStatic.h"
#include "game/state/SaveGameController.h"

namespace lw {
namespace {

constexpr float kFrame = 1.0f / 60;

// Counts the one-shot players that were spawned.
class SoundProbe : public Component {
public:
    static inline int spawned = 0;
    void OnEnable() override { ++spawned; }
};

class SoundControllerTest : public test::DataFolders {
protected:
    void SetUp() override {
        DataFolders::SetUp();
        Engine::Reset();
        GameStatic::mMusicOnOff = true;
        GameStatic::m_isRate = 0;
        SoundProbe::spawned = 0;
        // The probe sits on the same root as the player, so each activation of this template
        // raises the count by one.
        Resources::Register(SoundController::Player("audioClick"), [](GameObject& root) {
            root.AddComponent<SoundPlayer>()->clip = "audioClick";
            root.AddComponent<SoundProbe>();
        });
        // Both scenes build a service of their own, so loading "map" while the "home" service
        // lives makes the duplicate that the first test needs.
        for (const char* scene : {"home", "map"}) {
            SceneManager::Register(scene, [](SceneBuild&) {
                GameObject* obj = GameObject::Create("SoundController");
                obj->tag = "Sound";
                obj->AddComponent<SoundController>();
            });
        }
        SceneManager::LoadScene("home");
        Engine::Tick(kFrame);
    }
    void TearDown() override {
        Engine::Reset();
        GameStatic::mMusicOnOff = true;
        GameStatic::m_isRate = 0;
        DataFolders::TearDown();
    }
};

TEST_F(SoundControllerTest, TheFirstServiceLivesOnAndALaterOneRemovesItself) {
    SoundController* first = SoundController::Instance();
    ASSERT_NE(first, nullptr);
    first->PlayMusic(first->clipHomePage);
    SceneManager::LoadScene("map");
    Engine::Tick(kFrame);
    Engine::Tick(kFrame);
    EXPECT_EQ(SoundController::Instance(), first);
    EXPECT_EQ(Engine::FindGameObjectsWithTag("Sound").size(), 1u);
    // "home" and "map" both ask for the home theme: the music goes on as it was.
    first->audioSource->SetVolume(0.3f);
    first->PlayMusic(first->clipHomePage, 1.0f);
    EXPECT_FLOAT_EQ(first->audioSource->volume(), 0.3f);
    first->PlayMusic(first->clipGame_2, 0.8f);
    EXPECT_EQ(first->audioSource->clip(), "clipGame_2");
    EXPECT_FLOAT_EQ(first->audioSource->volume(), 0.8f);
}

TEST_F(SoundControllerTest, TheMusicSwitchSilencesEffectsAndMutesTheMusic) {
    SoundController* sound = SoundController::Instance();
    sound->PlayAudio(sound->audioClick);
    sound->PlayAudio(sound->audioClick);  // copies overlap
    EXPECT_EQ(SoundProbe::spawned, 2);

    GameStatic::mMusicOnOff = false;
    // Mute() takes no argument: it brings the source in line with mMusicOnOff, so the same call
    // mutes here and unmutes further down.
    sound->Mute();
    sound->PlayAudio(sound->audioClick);
    EXPECT_EQ(SoundProbe::spawned, 2);
    EXPECT_TRUE(sound->audioSource->mute());

    GameStatic::mMusicOnOff = true;
    sound->Mute();
    EXPECT_FALSE(sound->audioSource->mute());
    sound->PlayAudio(sound->audioClick, 0.5f);
    EXPECT_EQ(SoundProbe::spawned, 3);
}

TEST_F(SoundControllerTest, ChoosingToRateIsSavedAtOnce) {
    GameObject::Create("SaveGameController")->AddComponent<SaveGameController>();
    Engine::Tick(kFrame);
    int saves = 0;
    const EventHandle saved = SaveGameController::Saved.Subscribe([&] { ++saves; });
    RatePrompt::SetAsker([] { return true; });
    RatePrompt::Show("https://example.org/lanewatch");
    // The asker is global, so it is cleared before another test can meet it.
    RatePrompt::SetAsker(nullptr);
    SaveGameController::Saved.Unsubscribe(saved);
    EXPECT_EQ(GameStatic::m_isRate, 1);
    EXPECT_EQ(saves, 1);
}

TEST_F(SoundControllerTest, DecliningToRateChangesNothing) {
    RatePrompt::SetAsker([] { return false; });
    RatePrompt::Show("https://example.org/lanewatch");
    RatePrompt::SetAsker(nullptr);
    EXPECT_EQ(GameStatic::m_isRate, 0);
}

}  // namespace
}  // namespace lw
