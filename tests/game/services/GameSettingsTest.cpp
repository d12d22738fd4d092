// The settings file of the data folder: written when missing, read when sound, and the defaults
// kept for whatever a damaged file cannot give.
#include "game/services/GameSettings.h"

#include <gtest/gtest.h>

#include <string>

#include "game/data/GameDbFixture.h"

namespace lw::test {
namespace {

// The folder is created up front because some tests write the file themselves before anything is
// loaded.
class GameSettingsTest : public DataFolders {
protected:
    void SetUp() override {
        DataFolders::SetUp();
        std::filesystem::create_directories(mData);
        file = mData / GameSettings::kFileName;
    }
    std::filesystem::path file;
    // A default-built object supplies the expected addresses, so a changed default needs no change
    // here.
    const GameSettings defaults;
};

TEST_F(GameSettingsTest, AMissingFileIsWrittenWithTheDefaultsWhichReadBackTheSame) {
    const GameSettings first = GameSettings::Load(file);
    EXPECT_EQ(first.storeUrl, defaults.storeUrl);
    EXPECT_EQ(first.socialPageUrl, defaults.socialPageUrl);
    ASSERT_TRUE(std::filesystem::exists(file));
    // Nothing may be left under the temporary name once the settings are written.
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
    std::string text = ReadBytes(file);
    // The address must stand in the file exactly as it is, since the next step finds and replaces
    // it as plain text.
    const std::size_t at = text.find(defaults.storeUrl);
    ASSERT_NE(at, std::string::npos) << text;
    // Only the address is exchanged and the rest stays as the game wrote it, so this load also
    // proves that the written form can be read back.
    WriteBytes(file, text.replace(at, defaults.storeUrl.size(), "https://store.example/x"));
    EXPECT_EQ(GameSettings::Load(file).storeUrl, "https://store.example/x");
    EXPECT_TRUE(mErrors.empty() && mWarnings.empty());
}

TEST_F(GameSettingsTest, ASoundFileGivesItsAddressesAndLeavesTheMissingOnesAtTheirDefaults) {
    // The unknown key is passed over without a log line, and the missing address is not a warning
    // either.
    WriteBytes(file, R"({"socialPageUrl": "https://social.example/page", "other": 3})");
    const GameSettings s = GameSettings::Load(file);
    EXPECT_EQ(s.socialPageUrl, "https://social.example/page");
    EXPECT_EQ(s.storeUrl, defaults.storeUrl);
    EXPECT_TRUE(mErrors.empty() && mWarnings.empty());
}

TEST_F(GameSettingsTest, ADamagedFileIsLoggedKeptAsItIsAndTheDefaultsStand) {
    struct Case {
        const char* text;
        bool error;
    };
    // Text that cannot be parsed, or whose top level is not an object, is an error and gives
    // nothing. In the last case only one value has the wrong type: that is a warning, and the
    // other address is still taken.
    for (const Case& c : {Case{"{\"storeUrl\": \"https://a", true}, Case{"", true}, Case{"[1, 2]", true},
                          Case{R"({"storeUrl": 42, "socialPageUrl": "https://social.example/p"})", false}}) {
        SCOPED_TRACE(c.text);
        mErrors.clear();
        mWarnings.clear();
        WriteBytes(file, c.text);
        const GameSettings s = GameSettings::Load(file);
        EXPECT_EQ(s.storeUrl, defaults.storeUrl);
        // The sum allows exactly one line per load, and the next check says of which kind.
        EXPECT_EQ(mErrors.size() + mWarnings.size(), 1u);
        EXPECT_EQ(mErrors.size(), c.error ? 1u : 0u);
        EXPECT_EQ(ReadBytes(file), c.text) << "the player's file is not overwritten";
        if (!c.error) {
            EXPECT_EQ(s.socialPageUrl, "https://social.example/p");
        }
    }
}

TEST_F(GameSettingsTest, GetReadsTheDataFolderOnceForTheRun) {
    // An earlier test may already have made Get keep its values, so they are dropped first.
    GameSettings::Reset();
    WriteBytes(file, R"({"storeUrl": "https://store.example/1"})");
    EXPECT_EQ(GameSettings::Get().storeUrl, "https://store.example/1");
    WriteBytes(file, R"({"storeUrl": "https://store.example/2"})");
    // The file has changed, but the kept values still answer; only the Reset below makes Get read
    // again.
    EXPECT_EQ(GameSettings::Get().storeUrl, "https://store.example/1");
    GameSettings::Reset();
    EXPECT_EQ(GameSettings::Get().storeUrl, "https://store.example/2");
    // Otherwise the following tests would see addresses from this test's folder.
    GameSettings::Reset();
}

}  // namespace
}  // namespace lw::test
