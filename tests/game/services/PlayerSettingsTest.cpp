// The player's settings: kept in the preferences store when they change, back after a restart,
// and the store's values that make no sense left out.
#include "game/services/PlayerSettings.h"

#include <gtest/gtest.h>

#include "engine/platform/Localization.h"
#include "engine/platform/Preferences.h"
#include "tests/game/state/ProgressFixture.h"

namespace lw::test {
namespace {

// The current settings and the language are static, so they are put back on both sides of a test;
// the language has a state of its own and needs its own reset.
class PlayerSettingsTest : public SaveGameTest {
protected:
    void SetUp() override {
        SaveGameTest::SetUp();
        PlayerSettings::Current() = {};
        Localization::Reset();
    }
    void TearDown() override {
        PlayerSettings::Current() = {};
        Localization::Reset();
        SaveGameTest::TearDown();
    }
};

TEST_F(PlayerSettingsTest, AChangeIsSavedAtOnceAndComesBackAfterARestart) {
    StartApp();
    PlayerSettings::Change([](PlayerSettings& s) {
        // Volumes start at 100 and move in steps of 10: three down give 70. Twelve down would give
        // -20, which Stepped holds at 0.
        s.musicVolume = PlayerSettings::Stepped(s.musicVolume, -3);
        s.effectsVolume = PlayerSettings::Stepped(s.effectsVolume, -12);
        // From the device's language two steps reach Vietnamese; the third, taken further below,
        // comes round to the device's language again.
        s.language = PlayerSettings::NextLanguage(PlayerSettings::NextLanguage(s.language));
        s.colourSafe = true;
        s.fastSpeed = true;
    });
    EXPECT_EQ(Localization::CurrentLanguage(), "Vietnamese") << "the language changes at once";

    // Killed: nothing but what Change saved survives.
    PlayerSettings::Current() = {};
    // Memory was wiped just before, so the values checked next can only have come from the store.
    Restart();
    const PlayerSettings& s = PlayerSettings::Current();
    EXPECT_EQ(s.musicVolume, 70);
    EXPECT_EQ(s.effectsVolume, 0);
    EXPECT_EQ(s.language, "Vietnamese");
    EXPECT_TRUE(s.colourSafe);
    EXPECT_TRUE(s.fastSpeed);

    // The store still holds Vietnamese at this point, so a change that was not saved would bring
    // Vietnamese back after the restart.
    PlayerSettings::Change([](PlayerSettings& x) { x.language = PlayerSettings::NextLanguage(x.language); });
    PlayerSettings::Current() = {};
    Restart();
    EXPECT_EQ(PlayerSettings::Current().language, "") << "back to the device's language";
}

TEST_F(PlayerSettingsTest, ValuesOutOfRangeInTheStoreLeaveTheDefaults) {
    {
        // The inner block closes this Preferences object before StartApp reads the same folder.
        std::filesystem::create_directories(mData);
        Preferences prefs(mData);
        prefs.SetInt("settingsMusicVolume", 250);
        // This value tells leaving out from clamping: a clamped -1 would give 0, but the default
        // of 100 is expected. For 250 both would give 100.
        prefs.SetInt("settingsEffectsVolume", -1);
        prefs.SetInt("settingsLanguage", 7);
        prefs.Save();
    }
    StartApp();
    const PlayerSettings& s = PlayerSettings::Current();
    EXPECT_EQ(s.musicVolume, 100);
    EXPECT_EQ(s.effectsVolume, 100);
    EXPECT_EQ(s.language, "");
}

}  // namespace
}  // namespace lw::test
