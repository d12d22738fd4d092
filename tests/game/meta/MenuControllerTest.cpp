// The title screen: the language of the device, the social network's start, and play.
#include "game/meta/MenuController.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Platform.h"
#include "tests/game/meta/MetaSceneFixture.h"

namespace lw::test {
namespace {

// The tests below change the process's language variables, which outlive a test, so the fixture
// notes them before the first change and puts them back afterwards.
class MenuControllerTest : public MetaSceneTest {
protected:
    // SDL reads the device's languages from LANG, then LANGUAGE.
    void SetUp() override {
        MetaSceneTest::SetUp();
        // An optional tells a variable that was not set from one that was set to nothing: TearDown
        // removes the first and writes the second back.
        for (const char* name : {"LANG", "LANGUAGE"}) {
            const char* value = std::getenv(name);
            saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
        // With LANGUAGE gone, LANG alone decides the language, whatever the machine running the
        // tests prefers.
        unsetenv("LANGUAGE");
    }
    void TearDown() override {
        for (const auto& [name, value] : saved) {
            if (value) setenv(name, value->c_str(), 1);
            else unsetenv(name);
        }
        MetaSceneTest::TearDown();
    }
    void EnterMenu() {
        // The pointer is taken anew each time the scene is built, so after a second EnterMenu it
        // belongs to the new scene and not to the one that was left.
        Enter("menu", [this] { menu = GameObject::Create("MenuController")->AddComponent<MenuController>(); });
    }

    MenuController* menu = nullptr;
    std::vector<std::pair<const char*, std::optional<std::string>>> saved;
};

TEST_F(MenuControllerTest, TheGameSpeaksVietnameseOnAVietnameseDeviceAndEnglishOnAnyOther) {
    struct Case {
        std::vector<std::string> locales;
        const char* language;
    };
    // Only the first locale counts: French before Vietnamese still gives English, and so does an
    // empty list.
    for (const Case& c : {Case{{"vi_VN"}, "Vietnamese"}, Case{{"vi"}, "Vietnamese"}, Case{{"fr_FR", "vi_VN"}, "English"},
                          Case{{"fr"}, "English"}, Case{{}, "English"}}) {
        // Each case starts from the other language, so a ChooseLanguage that changed nothing would
        // fail.
        Localization::SetCurrentLanguage(c.language == std::string("English") ? "Vietnamese" : "English");
        MenuController::ChooseLanguage(Platform::LanguageFor(c.locales));
        EXPECT_EQ(Localization::CurrentLanguage(), c.language) << ::testing::PrintToString(c.locales);
    }
}

TEST_F(MenuControllerTest, TheMenuTakesTheLanguageTheDeviceIsSetTo) {
    setenv("LANG", "vi_VN.UTF-8", 1);
    EnterMenu();
    EXPECT_EQ(Localization::CurrentLanguage(), "Vietnamese");
    // A second entry with another LANG shows that the language is chosen at each entry, not once
    // per process.
    setenv("LANG", "fr_FR.UTF-8", 1);
    EnterMenu();
    EXPECT_EQ(Localization::CurrentLanguage(), "English");
}

TEST_F(MenuControllerTest, TheSocialNetworkStartsOnceAndEachReturnToTheMenuIsAnActivation) {
    EnterMenu();
    EXPECT_TRUE(SocialNetwork::IsInitialized());
    EXPECT_EQ(SocialNetwork::ActivationCount(), 1);
    EXPECT_TRUE(std::filesystem::exists(mData / GameSettings::kFileName)) << "the defaults are written down";
    // Nothing is reset between the two entries, so the count goes from 1 to 2 while the start
    // itself is not repeated.
    EnterMenu();
    EXPECT_EQ(SocialNetwork::ActivationCount(), 2);
}

TEST_F(MenuControllerTest, ASocialNetworkThatCannotStartIsOneLogLineAndTheGameGoesOn) {
    // The file has to be there before the menu is entered, because the settings are read once and
    // then kept.
    WriteSettings(R"({"socialPageUrl": ""})");
    EnterMenu();
    EXPECT_FALSE(SocialNetwork::IsInitialized());
    EXPECT_EQ(SocialNetwork::ActivationCount(), 0);
    int failures = 0;
    for (const auto& l : lines) failures += l.find("social network SDK failed") != std::string::npos;
    EXPECT_EQ(failures, 1);
    menu->OnClickPlay();
    Engine::Tick(kFrame);
    EXPECT_EQ(Scene(), "home");
}

TEST_F(MenuControllerTest, TheGameWaitsWhileTheSocialNetworksScreensCoverIt) {
    EnterMenu();
    // The engine's time scale is what stops and resumes here; the base TearDown sets it back to 1
    // should the test end halfway.
    SocialNetwork::SetGameShown(false);
    EXPECT_EQ(Time::timeScale(), 0);
    SocialNetwork::SetGameShown(true);
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(MenuControllerTest, PlayGoesHomeAtOnceAfterTheClickAndEscapeDoesNothing) {
    EnterMenu();
    PressEscape();
    // Three seconds outlast the two a transition needs before it loads, so one begun by Escape
    // would show in the scene's name.
    Run(3);
    EXPECT_EQ(Scene(), "menu");
    EXPECT_EQ(Transitions(), 0);
    menu->gameObject()->SendMessage("OnClickPlay");
    // The click is checked before the tick because it sounds during the call itself, while the
    // scene changes with the frame.
    EXPECT_EQ(Clicks(), 1);
    Engine::Tick(kFrame);
    EXPECT_EQ(Scene(), "home");
}

}  // namespace
}  // namespace lw::test
