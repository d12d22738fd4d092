// Device queries and services as a headless run sees them: the language rule, and alerts and web
// pages that are logged rather than shown, with only web addresses accepted.

#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace lw {
namespace {

class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetSink([this](LogLevel, const std::string& line) { log.push_back(line); });
    }
    void TearDown() override {
        Log::SetSink({});
        // The hint belongs to the whole process and would otherwise carry one test's locales into
        // the next.
        SDL_ResetHint(SDL_HINT_PREFERRED_LOCALES);
    }
    std::vector<std::string> log;
};

// Only the first locale decides, so a Vietnamese entry in second place still gives English. The
// language part is compared whole and without regard to case: "VI-vn" matches and "vie" does not.
// No locale, or an empty one, gives English.
TEST_F(PlatformTest, VietnameseOnlyWhenThatIsTheFirstLanguage) {
    struct Case {
        std::vector<std::string> locales;
        const char* language;
    };
    const std::vector<Case> cases{
        {{"vi"}, "Vietnamese"},       {{"vi-VN"}, "Vietnamese"}, {{"vi_VN", "en_US"}, "Vietnamese"},
        {{"VI-vn"}, "Vietnamese"},    {{"en"}, "English"},       {{"fr"}, "English"},
        {{"fr_FR", "vi"}, "English"}, {{}, "English"},           {{""}, "English"},
        {{"vie"}, "English"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Platform::LanguageFor(c.locales), c.language) << (c.locales.empty() ? "(none)" : c.locales[0]);
}

// The same rule through SDL's own list of preferred locales (which the hint overrides).
TEST_F(PlatformTest, SystemLanguageReadsTheDevicesLocales) {
    SDL_SetHint(SDL_HINT_PREFERRED_LOCALES, "vi_VN,en_US");
    EXPECT_EQ(Platform::SystemLanguage(), "Vietnamese");
    SDL_SetHint(SDL_HINT_PREFERRED_LOCALES, "fr_FR,vi_VN");
    EXPECT_EQ(Platform::SystemLanguage(), "English");
}

// An accepted address is logged exactly as passed in, upper case included. The refused list covers
// other schemes, a missing scheme, a missing host, and spaces or line breaks within the address.
TEST_F(PlatformTest, OnlyWebAddressesAreOpened) {
    for (const char* url : {"https://www.facebook.com/lanewatch", "http://example.org", "HTTPS://EXAMPLE.ORG/a?b=1"}) {
        log.clear();
        EXPECT_TRUE(Platform::OpenURL(url)) << url;
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0], std::string("platform: would open ") + url);
    }
    for (const char* url : {"fb://page/123456", "javascript:alert(1)", "file:///etc/passwd", "", "https://",
                            "https:///path", "http://exa mple.org", "ftp://example.org", "httpx://example.org",
                            "https://example.org\n", "market://details?id=lanewatch", "//example.org"}) {
        log.clear();
        EXPECT_FALSE(Platform::OpenURL(url)) << url;
        ASSERT_EQ(log.size(), 1u) << url;
        // Searching backwards from position 0 can only match at the start, so this tests the
        // prefix.
        EXPECT_EQ(log[0].rfind("platform: refused to open '", 0), 0u) << log[0];
        // One refused address ends in a line break, which must not reach the log as it is, or one
        // message would spread over two lines.
        EXPECT_EQ(log[0].find('\n'), std::string::npos);
    }
}

TEST_F(PlatformTest, HeadlessAlertIsLogged) {
    Platform::NativeAlert("No video", "Try again later.", "OK");
    // An empty button label falls back to OK, as the second expected line shows.
    Platform::NativeAlert("Reward", "You got 50 gold.", "");
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], "platform: alert 'No video': Try again later. [OK]");
    EXPECT_EQ(log[1], "platform: alert 'Reward': You got 50 gold. [OK]");
}

}  // namespace
}  // namespace lw
