/*
 * Checks the term tables from two sides. One test feeds small JSON texts to the parser and reads
 * the results back through Localization; the other loads the shipped tables, then walks the
 * packaged locale folder as raw JSON to look at each language by itself. Localization is global,
 * so the fixture resets it before and after each test.
 */
#include "content/locale/TermTables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/AppPaths.h"
#include "engine/platform/Localization.h"

namespace lw::content {
namespace {

class TermTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Localization::Reset();
        Log::SetSink([](LogLevel, const std::string&) {});
    }
    void TearDown() override {
        Log::SetSink(nullptr);
        Localization::Reset();
    }
};

TEST_F(TermTablesTest, AMalformedEntryIsSkippedAndTheRestLoads) {
    const int added = TermTables::Parse(R"({
        "ok": { "English": "Fine", "Vietnamese": "Tốt" },
        "bad": "not an object",
        "half": { "English": 3, "Vietnamese": "Nửa" }
    })", "test");
    // The count is of texts, not terms: two from ok, none from bad, and one from half, whose
    // English is a number.
    EXPECT_EQ(added, 3);
    EXPECT_EQ(Localization::Get("ok"), "Fine");
    EXPECT_FALSE(Localization::HasTerm("bad"));
    Localization::SetCurrentLanguage("Vietnamese");
    EXPECT_EQ(Localization::Get("half"), "Nửa");
    EXPECT_EQ(TermTables::Parse("[1, 2", "broken"), 0);
}

// Every shipped term has both languages, so no player ever sees a fallback.
TEST_F(TermTablesTest, EveryShippedTermHasBothLanguages) {
    ASSERT_GT(TermTables::LoadAll(), 0);
    int terms = 0;
    for (const auto& entry : std::filesystem::directory_iterator(AppPaths::PackagedFolder() / "locale")) {
        std::ifstream in(entry.path());
        // With exceptions off, a broken file comes back as a discarded value, which is no object,
        // so the next check names the file.
        const auto table = nlohmann::json::parse(in, nullptr, false);
        ASSERT_TRUE(table.is_object()) << entry.path();
        for (const auto& [term, texts] : table.items()) {
            ++terms;
            for (const char* language : {"English", "Vietnamese"})
                EXPECT_TRUE(texts.contains(language) && texts[language].is_string() && !texts[language].get<std::string>().empty())
                    << entry.path().filename() << ": " << term << " lacks " << language;
        }
    }
    // An empty folder would otherwise pass.
    EXPECT_GT(terms, 0);
    for (const char* term : {"tus_stage", "tus_heroes", "tus_map", "pause_music_off", "pause_music_on"})
        EXPECT_TRUE(Localization::HasTerm(term)) << term;
}

}  // namespace
}  // namespace lw::content
