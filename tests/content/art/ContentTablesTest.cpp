// Reading the content tables: what a good table gives, and that a broken one never stops the
// game: each problem is one log line naming the table and the place, and the value falls back.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/art/Colors.h"
#include "content/art/ContentTables.h"
#include "engine/core/Log.h"
#include "engine/platform/AppPaths.h"
#include "tests/content/art/ArtTestSupport.h"

using namespace lw;
using namespace lw::content;

namespace {

// Feeds good and deliberately broken tables to the content parsers and checks both the values that
// come back and the log lines written on the way. The fixture routes the log into a list for the
// length of each test, and Logged searches that list for a fragment of a message. Tests with
// several phases clear the list in between, so that a line from an earlier phase cannot satisfy a
// later check. Most cases parse text held in the test; the others read the shipped files or point
// the packaged folder at a path that does not exist.
class ContentTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetSink([this](LogLevel, const std::string& line) { lines.push_back(line); });
    }
    // The sink holds a pointer to this fixture, so it must be dropped before the fixture goes
    // away.
    void TearDown() override { Log::SetSink({}); }
    bool Logged(const std::string& part) const {
        // Matches any part of a line, so an expectation may leave out the leading "content: " or
        // the file name.
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }
    std::vector<std::string> lines;
};

TEST_F(ContentTablesTest, TheShippedTablesReadWithoutAComplaint) {
    lw::test::LoadGameTables();
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(lines.empty()) << lines.front();
    const StyleSheet& style = StyleSheet::Get();
    EXPECT_EQ(style.heroes.size(), 12u);
    EXPECT_EQ(style.lands.size(), 5u);
    EXPECT_EQ(style.mapPath.size(), 10u);
    EXPECT_EQ(style.HeroByPrefix("116")->name, "Caitlin");
    // 12 heroes, the tower, 5 Goddesses, 50 enemy kinds, the special enemy, 5 obstacles, the
    // marker and 36 effects.
    EXPECT_EQ(FigureCatalog::Get().designs().size(), 12u + 1 + 5 + 50 + 1 + 5 + 1 + 36);
    // The boss skin belongs to kinds whose last digit is 6 to 9, hence 2039 has it and 2035 does
    // not. Enemies face left and heroes do not.
    const FigureDesign* boss = FigureCatalog::Get().Find("2039");
    ASSERT_NE(boss, nullptr);
    EXPECT_TRUE(boss->bossSkin);
    EXPECT_TRUE(boss->facesLeft);
    EXPECT_FALSE(FigureCatalog::Get().Find("2035")->bossSkin);
    EXPECT_FALSE(FigureCatalog::Get().Find("1031")->facesLeft);
}

TEST_F(ContentTablesTest, ColoursParseOnlyFromHex) {
    const Color fallback{0.5f, 0.5f, 0.5f, 1};
    bool ok = false;
    const Color c = ParseHexColor("#ff8000", fallback, &ok);
    EXPECT_TRUE(ok);
    EXPECT_NEAR(c.r, 1, 1e-4f);
    EXPECT_NEAR(c.g, 128 / 255.0f, 1e-4f);
    EXPECT_NEAR(c.b, 0, 1e-4f);
    // Eight digits carry alpha in the last pair: 0x80 is 128, so alpha is about 0.502.
    EXPECT_NEAR(ParseHexColor("#00000080", fallback).a, 128 / 255.0f, 1e-4f);
    // In turn: no hash sign, four digits, letters that are not hex, nothing at all, and ten
    // digits. The flag is still true from the first parse, so the parser has to write false
    // itself.
    for (const char* bad : {"ff8000", "#ff80", "#gg0000", "", "#ff8000ff00"}) {
        EXPECT_EQ(ParseHexColor(bad, fallback, &ok), fallback) << bad;
        EXPECT_FALSE(ok) << bad;
    }
}

TEST_F(ContentTablesTest, BrokenStyleSheetFallsBackPieceByPiece) {
    // Text that is not JSON at all still yields a usable sheet with all five lands.
    const StyleSheet broken = ContentTables::ParseStyleSheet("{ not json", "style.json");
    EXPECT_EQ(broken.lands.size(), 5u);
    EXPECT_TRUE(Logged("content: style.json: not a JSON object"));
    lines.clear();

    // Each entry mixes good and bad fields, to show that a bad field falls back alone and its good
    // neighbours are kept.
    const StyleSheet s = ContentTables::ParseStyleSheet(R"({
        "pixelsPerUnit": 5000,
        "lands": [ {"land": 2, "tileLight": "green", "tileDark": "#102030"}, {"land": 9} ],
        "heroes": [ {"index": 3, "name": "Missfortune", "prefix": "105", "primary": 7}, {"index": 44} ],
        "ui": { "gold": "#ffd000" },
        "mapPath": [[0, 0], [1, 1]]
    })", "style.json");
    // 5000 is refused and replaced by 100, not cut down to the nearest allowed value.
    EXPECT_EQ(s.pixelsPerUnit, 100);
    EXPECT_TRUE(Logged("style.json: pixelsPerUnit: out of range"));
    EXPECT_TRUE(Logged("style.json: lands[2].tileLight: is not a colour"));
    // The bad tileLight in the same entry does not cost the land its tileDark: 0x30 is 48, so blue
    // is about 0.188.
    EXPECT_NEAR(s.Land(2).tileDark.b, 0x30 / 255.0f, 1e-4f);
    EXPECT_TRUE(Logged("style.json: lands: an entry has no land number"));
    EXPECT_TRUE(Logged("style.json: heroes[3].primary: is not a colour"));
    EXPECT_TRUE(Logged("style.json: heroes: an entry has no hero index"));
    ASSERT_NE(s.HeroByPrefix("105"), nullptr);
    // An entry with an unusable index is dropped, and asking for that index gives null. Land
    // numbers behave differently: they are clamped into 1 to 5, as checked below.
    EXPECT_EQ(s.Hero(44), nullptr);
    EXPECT_NEAR(s.Ui("gold").g, 0xd0 / 255.0f, 1e-4f);
    // A path of the wrong length is replaced as a whole; the two points given are not filled up to
    // ten.
    EXPECT_EQ(s.mapPath.size(), 10u);
    EXPECT_TRUE(Logged("style.json: mapPath: needs 10 points"));
    // Lookups outside the table stay inside it.
    EXPECT_EQ(s.Land(0).land, 1);
    EXPECT_EQ(s.Land(12).land, 5);
    lines.clear();
    // Messages logged once are remembered beyond a single call, so that memory is emptied first.
    // The two lookups below then have to give magenta twice but only one line.
    Log::ResetOnce();
    EXPECT_EQ(s.Ui("nothing"), (Color{1, 0, 1, 1}));
    EXPECT_EQ(s.Ui("nothing"), (Color{1, 0, 1, 1}));
    EXPECT_EQ(lines.size(), 1u);
}

TEST_F(ContentTablesTest, BrokenFigureTableKeepsWhatItCan) {
    const StyleSheet style = StyleSheet::Neutral();
    // The "boss" clip set is the only one here with an "atk1", which lets the check on 2007 show
    // which set it drew from.
    const FigureCatalog c = ContentTables::ParseFigureCatalog(R"({
        "clipSets": {
            "enemy": { "run": {"duration": 0.5, "loop": true}, "atk0": {"duration": 0.6, "events": [0.3, 2.0]}, "die": {"duration": -1} },
            "boss": { "run": {"duration": 0.5, "loop": true}, "atk0": {"duration": 0.6, "events": [0.3]}, "atk1": {"duration": 0.6, "events": [0.4]} }
        },
        "enemies": [
            {"id": "2003", "archetype": "dragonish", "height": 0.8, "attacks": ["bite"]},
            {"id": "2007", "archetype": "brute", "height": 90, "attacks": ["slam", "summon"]},
            {"id": "3003", "archetype": "blob"},
            {"id": "2005", "archetype": "blob", "attacks": []}
        ]
    })", "figures.json", style);
    const FigureDesign* d = c.Find("2003");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->archetype, Archetype::Humanoid);
    EXPECT_TRUE(Logged("figures.json: enemies[2003].archetype: unknown archetype 'dragonish'"));
    ASSERT_NE(d->Clip("atk0"), nullptr);
    // The event at 2.0 is pulled back to the clip's end at 0.6 and not removed, so it is still the
    // last one.
    EXPECT_EQ(d->Clip("atk0")->events.back(), 0.6f);
    EXPECT_TRUE(Logged("figures.json: clipSets.enemy.atk0.events: an event lies outside the clip"));
    EXPECT_EQ(d->Clip("die")->duration, 1);
    EXPECT_TRUE(Logged("clipSets.enemy.die.duration: must be above 0"));
    const FigureDesign* big = c.Find("2007");
    ASSERT_NE(big, nullptr);
    // A height of 90 is replaced by 0.8, and the rest of the entry, with its two attacks, still
    // counts.
    EXPECT_FLOAT_EQ(big->height, 0.8f);
    EXPECT_TRUE(Logged("enemies[2007].height: out of range"));
    EXPECT_NE(big->Clip("atk1"), nullptr);
    // "3003" is a Goddess's unit id: the stray enemy entry did not take her place.
    EXPECT_EQ(c.Find("3003")->archetype, Archetype::Goddess);
    EXPECT_TRUE(Logged("figures.json: enemies: an entry has no enemy id"));
    EXPECT_TRUE(Logged("enemies[2005].attacks: empty"));
    // The designs that come from the style sheet alone are built even from this table.
    EXPECT_NE(c.Find("Goddess_3"), nullptr);
    EXPECT_NE(c.Find("1011"), nullptr);
}

TEST_F(ContentTablesTest, MissingFilesGiveNeutralTablesAndOneLineEach) {
    // The packaged folder is shared by the whole process, so it is put back right after the two
    // loads and before any check.
    const std::filesystem::path before = AppPaths::PackagedFolder();
    AppPaths::SetPackagedFolder("/nonexistent/lanewatch/assets");
    const StyleSheet s = ContentTables::LoadStyleSheet("content/style.json");
    const SpriteCatalogue catalogue = ContentTables::LoadSpriteCatalogue("content/sprites.json");
    AppPaths::SetPackagedFolder(before);
    EXPECT_EQ(s.lands.size(), 5u);
    EXPECT_TRUE(catalogue.entries().empty());
    // One line for each missing file. The style sheet still has its lands, while the sprite
    // catalogue is simply empty.
    EXPECT_EQ(lines.size(), 2u);
    EXPECT_TRUE(Logged("content: cannot read content/style.json"));
}

}  // namespace
