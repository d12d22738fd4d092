/*
 * Checks how texts are looked up by term and language: the current language first, then English,
 * then the term itself. Localization and the log sink are static state shared by the whole
 * process, so each test starts from a reset table with three texts and puts both back afterwards.
 * Logged lines are collected to count the complaints about missing texts.
 */
#include "engine/platform/Localization.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace lw {
namespace {

class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Localization::Reset();
        Log::SetSink([this](LogLevel, const std::string& line) { logged.push_back(line); });
        Localization::AddTerm("tus_stage", "English", "Stage");
        Localization::AddTerm("tus_stage", "Vietnamese", "Màn");
        // This term has no Vietnamese text on purpose, to exercise the fallback to English.
        Localization::AddTerm("tus_map", "English", "Map");
    }
    void TearDown() override {
        // The sink captures this, so it must be gone before the fixture is destroyed.
        Log::SetSink(nullptr);
        Localization::Reset();
    }
    std::vector<std::string> logged;
};

TEST_F(LocalizationTest, TextFollowsTheCurrentLanguage) {
    EXPECT_EQ(Localization::CurrentLanguage(), "English");
    EXPECT_EQ(Localization::Get("tus_stage"), "Stage");
    Localization::SetCurrentLanguage("Vietnamese");
    EXPECT_EQ(Localization::Get("tus_stage"), "Màn");
    EXPECT_TRUE(logged.empty());
}

TEST_F(LocalizationTest, MissingTextsFallBackAndAreLoggedOncePerTerm) {
    Localization::SetCurrentLanguage("Vietnamese");
    EXPECT_EQ(Localization::Get("tus_map"), "Map");  // no Vietnamese text: the English one
    EXPECT_EQ(Localization::Get("no_such_term"), "no_such_term");
    EXPECT_EQ(Localization::Get("no_such_term"), "no_such_term");
    EXPECT_EQ(Localization::Get("tus_map"), "Map");
    // Four lookups of two incomplete terms give two lines, not four.
    EXPECT_EQ(logged.size(), 2u);
}

TEST_F(LocalizationTest, AForcedLanguageWinsOverLaterChoices) {
    Localization::ForceLanguage("Vietnamese");
    Localization::SetCurrentLanguage("English");  // what the menu would choose on this machine
    EXPECT_EQ(Localization::CurrentLanguage(), "Vietnamese");
    // An empty value lifts the force, after which an ordinary choice counts again.
    Localization::ForceLanguage(std::nullopt);
    Localization::SetCurrentLanguage("English");
    EXPECT_EQ(Localization::CurrentLanguage(), "English");
}

}  // namespace
}  // namespace lw
