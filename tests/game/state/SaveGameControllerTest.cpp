/*
 * Exercises saving and loading of progress against a store in the test's own data folder. The
 * usual path starts a controller, fills GameStatic, saves through a direct call, a pause or a
 * quit, then restarts with a cleared engine and reset fields, so whatever returns must come from
 * the store. Other tests write the store by hand before the controller starts, to see how missing
 * rows, wrong lengths, refused values and an edited database are handled. A store opened by hand
 * does not overlap a running controller. The last test follows the controller through scene
 * changes.
 */
#include "game/state/SaveGameController.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <clocale>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "ProgressFixture.h"
#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Preferences.h"
#include "game/state/GameEventManager.h"

namespace lw::test {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Rows = std::vector<std::vector<int>>;

// Packs each int into four bytes, lowest first, the layout the store uses for arrays: 0x01020304
// becomes 4, 3, 2, 1. Shifting makes the result independent of the machine's byte order, and the
// cast to unsigned first turns -1 into four bytes of 255.
Bytes Little(std::initializer_list<int> values) {
    Bytes bytes;
    for (const int v : values)
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
    return bytes;
}

/// A played game: a value in every saved field that differs from a fresh start, the largest an int
/// holds among them.
Progress Played() {
    Progress p;
    // The values must stay inside the ranges the loader accepts, such as 1 to 10 for stageLock, 0
    // to 1 for skillUnlock and 0 to 4 for stageStar. Anything outside would be refused on load and
    // the round trip would fail.
    p.tutIndex = 7;
    p.totalGold = 1234;
    p.totalTalent = 2147483647;
    p.lands = 3;
    p.stageLock = {10, 7, 3, 1, 1};
    p.stageUnlock = {10, 7, 2, 0, 0};
    p.heroesUnlock = {1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1};
    p.heroesPicked = {3, 0, 11};
    p.skillOnMap = {0, 5, 12};
    for (std::size_t h = 0; h < 12; ++h) {
        // Neighbouring heroes get opposite patterns, so a row loaded into the wrong neighbour
        // shows.
        for (std::size_t s = 0; s < 60; ++s) p.skillUnlock[h][s] = static_cast<int>((h + s) % 2);
        // Each cell gets a number of its own: hero 11 holds 110 to 119 before the next statement
        // changes the last one.
        for (std::size_t t = 0; t < 10; ++t) p.skillDetail[h][t] = static_cast<int>(h * 10 + t);
    }
    // Four different bytes, so the order in which the store keeps them can be checked.
    p.skillDetail[11][9] = 0x01020304;
    for (std::size_t l = 0; l < 5; ++l)
        for (std::size_t s = 0; s < 10; ++s) p.stageStar[l][s] = static_cast<int>((l + s) % 5);
    return p;
}

TEST_F(SaveGameTest, AFirstRunKeepsTheInitialValuesAndStillAnnouncesGoldAndTalent) {
    int gold = 0, talent = 0;
    // Subscribed before StartApp because loading happens while the component is being added, with
    // no tick in between.
    const EventHandle g = GameEventManager::GoldChangedHandler.Subscribe([&] { ++gold; });
    const EventHandle t = GameEventManager::TalentChangedHandler.Subscribe([&] { ++talent; });
    SaveGameController* controller = StartApp();
    GameEventManager::GoldChangedHandler.Unsubscribe(g);
    GameEventManager::TalentChangedHandler.Unsubscribe(t);

    EXPECT_EQ(SaveGameController::Instance(), controller);
    EXPECT_EQ(Progress::Capture(), Progress::Initial());
    EXPECT_EQ(gold, 1);
    EXPECT_EQ(talent, 1);
    EXPECT_TRUE(mErrors.empty());
    EXPECT_TRUE(mWarnings.empty());
}

TEST_F(SaveGameTest, ASaveComesBackWholeWithTheStoredKeysAndEncodings) {
    StartApp();
    const Progress played = Played();
    played.Apply();
    // Not saved: these come back initial.
    GameStatic::m_isRate = 1;
    GameStatic::mMusicOnOff = false;
    GameStatic::mLandSelected = 3;
    GameStatic::mStageSelected = 4;
    GameStatic::SetGamePower(50);
    GameStatic::mCostPower[0] = 25;
    SaveGameController::Instance()->SaveGame();

    // No pause or quit is sent here, so what comes back was written by the SaveGame call alone.
    Restart();
    EXPECT_EQ(Progress::Capture(), played);
    EXPECT_EQ(GameStatic::m_isRate, 0);
    EXPECT_TRUE(GameStatic::mMusicOnOff);
    EXPECT_EQ(GameStatic::mLandSelected, 0);
    EXPECT_EQ(GameStatic::mStageSelected, 0);
    EXPECT_EQ(GameStatic::GamePower(), 0);
    EXPECT_EQ(GameStatic::mCostPower[0], 0);

    // Ends the controller first, so the store opened next reads what was left on disk.
    Engine::Reset();
    Preferences store(mData);
    EXPECT_EQ(store.GetInt("tutIndex"), 7);
    EXPECT_EQ(store.GetInt("TotalGold"), 1234);
    EXPECT_EQ(store.GetInt("TotalTalent"), 2147483647);
    EXPECT_EQ(store.GetInt("mLands"), 3);
    EXPECT_EQ(store.GetBytes("mStageLock"), Little({10, 7, 3, 1, 1}));
    // Spelled out byte by byte, so the encoding is also checked without the Little helper: three
    // ints make twelve bytes.
    EXPECT_EQ(store.GetBytes("mHeroesPicked"), (Bytes{3, 0, 0, 0, 0, 0, 0, 0, 11, 0, 0, 0}));
    EXPECT_EQ(store.GetBytes("mSkillOnMap"), Little({0, 5, 12}));
    // Each row of a table has its own key, the table's name followed by the row index.
    EXPECT_EQ(store.GetBytes("mSkillDetail11"), Little({110, 111, 112, 113, 114, 115, 116, 117, 118, 0x01020304}));
    const Bytes row = store.GetBytes("mSkillDetail11").value_or(Bytes{});
    EXPECT_EQ(Bytes(row.end() - 4, row.end()), (Bytes{4, 3, 2, 1}));  // least significant byte first
    // Ten ints of four bytes each.
    EXPECT_EQ(store.GetBytes("mStageStar4")->size(), 40u);
    // The bare table names must be absent because only numbered rows are stored. So must the index
    // just past the last row, since 12 heroes use 0 to 11 and 5 lands use 0 to 4, and the fields
    // that are not part of a save.
    for (const char* absent : {"mSkillUnlock", "mSkillDetail", "mStageStar", "mSkillUnlock12", "mSkillDetail12",
                               "mStageStar5", "m_isRate", "mGamePower", "mCostPower"})
        EXPECT_FALSE(store.HasKey(absent)) << absent;
    for (int i = 0; i < 12; ++i) EXPECT_TRUE(store.HasKey("mSkillUnlock" + std::to_string(i))) << i;
}

TEST_F(SaveGameTest, QuittingDuringTheTutorialStartsTheNextRunWithItFinished) {
    StartApp();
    GameStatic::tutIndex = 5;
    GameStatic::SetTotalGold(300);
    Engine::SendApplicationQuit();
    // The quit changes the index in memory as well as in the save, from 5 to 100.
    EXPECT_EQ(GameStatic::tutIndex, 100);

    Restart();
    EXPECT_EQ(GameStatic::tutIndex, 100);
    EXPECT_EQ(GameStatic::TotalGold(), 300);
}

TEST_F(SaveGameTest, PausingSavesAndResumingLoadsNothing) {
    StartApp();
    GameStatic::SetTotalGold(10);
    Engine::SendApplicationPause(true);
    GameStatic::SetTotalGold(20);  // spent after the pause ...
    // If resuming loaded the save, the gold would fall from 20 back to the 10 written by the
    // pause.
    Engine::SendApplicationPause(false);
    EXPECT_EQ(GameStatic::TotalGold(), 20);

    Restart();  // ... and lost when the app is killed before the next save
    EXPECT_EQ(GameStatic::TotalGold(), 10);
    // Unlike a quit, a pause leaves the tutorial index as it is.
    EXPECT_EQ(GameStatic::tutIndex, 0);
}

TEST_F(SaveGameTest, NoPickedHeroesAreStoredAsNoBytesAndReadBackAsAnEmptyList) {
    StartApp();
    // Two heroes are saved first, so the second save has to replace eight stored bytes with none;
    // skipping the write for an empty list would bring the old pick back.
    GameStatic::mHeroesPicked = {1, 2};
    SaveGameController::Instance()->SaveGame();
    GameStatic::mHeroesPicked.clear();
    SaveGameController::Instance()->SaveGame();

    SaveGameController* controller = Restart();
    EXPECT_TRUE(GameStatic::mHeroesPicked.empty());
    // The fallback {9} would be returned for a missing key, so an empty result shows that a key
    // with zero bytes counts as a stored, empty list.
    EXPECT_TRUE(controller->GetIntList("mHeroesPicked", {9}).empty());
    Engine::Reset();
    // GetBytes returns an optional, and one without a value does not equal Bytes{}, so this also
    // proves that the key exists.
    EXPECT_EQ(Preferences(mData).GetBytes("mHeroesPicked"), Bytes{});
}

TEST_F(SaveGameTest, JaggedRowsAreReadUntilTheFirstMissingIndex) {
    {
        // Lives in a block of its own so that it is closed before the controller opens the same
        // folder.
        Preferences store(mData);
        store.SetBytes("mStageStar0", Little({4, 4, 4, 4, 4, 4, 4, 4, 4, 4}));
        store.SetBytes("mStageStar1", Little({2, 1}));
        store.SetBytes("mStageStar3", Little({3, 3, 3, 3, 3, 3, 3, 3, 3, 3}));  // after the gap: never read
        store.SetBytes("mSkillDetail1", Little({50}));                          // no row 0: nothing is read
    }
    SaveGameController* controller = StartApp();
    // Reading stops at the missing row 2, so the result has two rows instead of the five in the
    // fallback, and row 1 keeps its stored length of 2.
    EXPECT_EQ(controller->GetIntJaggedArray2Dimensional("mStageStar", Rows(5)),
              (Rows{{4, 4, 4, 4, 4, 4, 4, 4, 4, 4}, {2, 1}}));
    // With no row 0 the fallback comes back unchanged, although a row 1 is stored.
    EXPECT_EQ(controller->GetIntJaggedArray2Dimensional("mSkillDetail", Rows{{7}}), Rows{{7}});

    // The field keeps its shape: what the store lacks keeps its initial value.
    std::array<std::array<int, 10>, 5> stars{};
    stars[0].fill(4);
    stars[1][0] = 2;
    stars[1][1] = 1;
    EXPECT_EQ(GameStatic::mStageStar, stars);
    EXPECT_EQ(GameStatic::mSkillDetail, (std::array<std::array<int, 10>, 12>{}));
    // Only mStageStar is reported. A table without row 0 gives no warning, and neither do the two
    // direct reads above.
    EXPECT_EQ(mWarnings,
              (std::vector<std::string>{
                  "save: 'mStageStar' holds 2 rows where 5 are expected; the others keep their current values",
                  "save: 'mStageStar1' holds 2 values where 10 are expected; the others keep their current values"}));
}

TEST_F(SaveGameTest, AnArrayOfTheWrongLengthChangesOnlyWhatItCovers) {
    struct Case {
        const char* name;
        Bytes stored;
        // The whole field after the start. Positions the stored bytes do not cover keep the
        // initial 1, so 9, 8, 7 gives {9, 8, 7, 1, 1}; a sixth value is dropped; and 7 bytes, not
        // a multiple of four, change nothing.
        std::array<int, 5> loaded;
        const char* logged;
    };
    const Case cases[] = {
        {"7 bytes: damaged",
         Bytes(7, 1),
         {1, 1, 1, 1, 1},
         "save: 'mStageLock' holds 7 bytes, not a whole number of ints; keeping its current value"},
        {"3 ints",
         Little({9, 8, 7}),
         {9, 8, 7, 1, 1},
         "save: 'mStageLock' holds 3 values where 5 are expected; the others keep their current values"},
        {"6 ints",
         Little({9, 8, 7, 6, 5, 4}),
         {9, 8, 7, 6, 5},
         "save: 'mStageLock' holds 6 values where 5 are expected; the others keep their current values"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Closes the previous case's store before the next value is written. The file itself can
        // stay, because each case overwrites the same key.
        Engine::Reset();
        GameStatic::ResetToInitial();
        { Preferences(mData).SetBytes("mStageLock", c.stored); }
        mErrors.clear();
        mWarnings.clear();
        StartApp();
        EXPECT_EQ(GameStatic::mStageLock, c.loaded);
        // Errors and warnings are joined so that a case needs to name only its text, and exactly
        // one message in total is accepted.
        std::vector<std::string> logged = mErrors;
        logged.insert(logged.end(), mWarnings.begin(), mWarnings.end());
        EXPECT_EQ(logged, std::vector<std::string>{c.logged});
    }
}

// A stored value the game never writes is refused, alone: its field keeps the value it had, the
// rest of the save loads.
TEST_F(SaveGameTest, AValueOutsideWhatTheGameWritesKeepsTheFieldAsItWas) {
    struct Case {
        const char* key;
        // The type held selects the setter below: an int for a single number, Bytes for an array.
        std::variant<int, Bytes> stored;
        const char* logged;
    };
    // One bad element refuses the whole array: {0, 12} must leave the picked heroes empty, so the
    // valid 0 goes too. The last two cases hold only valid indexes and fail as a list, one for
    // repeating a hero and the other for having seven where six are allowed.
    const Case cases[] = {
        {"TotalGold", -1, "save: 'TotalGold' holds -1, outside 0 to 2147483647; keeping its current value"},
        {"TotalTalent", std::numeric_limits<int>::min(),
         "save: 'TotalTalent' holds -2147483648, outside 0 to 2147483647; keeping its current value"},
        {"mLands", 0, "save: 'mLands' holds 0, outside 1 to 5; keeping its current value"},
        {"mLands", 6, "save: 'mLands' holds 6, outside 1 to 5; keeping its current value"},
        {"tutIndex", 101, "save: 'tutIndex' holds 101, outside 0 to 100; keeping its current value"},
        {"mStageLock", Little({1, 11, 1, 1, 1}), "save: 'mStageLock' holds 11, outside 1 to 10; keeping its current value"},
        {"mHeroesUnlock", Little({1, 2}), "save: 'mHeroesUnlock' holds 2, outside 0 to 1; keeping its current value"},
        {"mSkillOnMap", Little({3, -1, 3}), "save: 'mSkillOnMap' holds -1, outside 0 to 2147483647; keeping its current value"},
        {"mStageStar0", Little({0, 0, 5}), "save: 'mStageStar0' holds 5, outside 0 to 4; keeping its current value"},
        {"mSkillUnlock0", Little({0, -1}), "save: 'mSkillUnlock0' holds -1, outside 0 to 1; keeping its current value"},
        {"mHeroesPicked", Little({0, 12}), "save: 'mHeroesPicked' holds 12, outside 0 to 11; keeping its current value"},
        {"mHeroesPicked", Little({3, 3}),
         "save: 'mHeroesPicked' holds 2 heroes, not a pick of up to 6 distinct ones; keeping its current value"},
        {"mHeroesPicked", Little({0, 1, 2, 3, 4, 5, 6}),
         "save: 'mHeroesPicked' holds 7 heroes, not a pick of up to 6 distinct ones; keeping its current value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        Engine::Reset();
        GameStatic::ResetToInitial();
        {
            Preferences store(mData);
            store.SetInt("mLands", 3);  // a good value beside the bad one still loads
            // Written after the 3, so in the two mLands cases the bad value replaces the good one.
            if (const int* number = std::get_if<int>(&c.stored)) store.SetInt(c.key, *number);
            else store.SetBytes(c.key, std::get<Bytes>(c.stored));
        }
        GameStatic::ResetToInitial();
        mErrors.clear();
        StartApp();
        Progress expected = Progress::Initial();
        // In the mLands cases no good value is left in the store, so lands stays at its initial 1.
        if (std::string_view(c.key) != "mLands") expected.lands = 3;
        EXPECT_EQ(Progress::Capture(), expected);
        EXPECT_EQ(mErrors, std::vector<std::string>{c.logged});
        // The cases use different keys, so a file left behind would bring this bad value, and its
        // error, into the next case.
        std::filesystem::remove(mData / "prefs.db");
    }
}

TEST_F(SaveGameTest, AHandEditedGoldValueIsIgnoredAndTheRestLoads) {
    StartApp();
    Played().Apply();
    SaveGameController::Instance()->SaveGame();
    Engine::Reset();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((mData / "prefs.db").string().c_str(), &db), SQLITE_OK);
    // Writes past Preferences, so the check that Preferences keeps for the value no longer matches
    // it.
    ASSERT_EQ(sqlite3_exec(db, "UPDATE prefs SET value = 999999 WHERE key = 'TotalGold'", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    Restart();
    Progress expected = Played();
    // 999999 lies within the allowed range for gold, so the failed check alone refuses it. The
    // gold keeps its initial 0 and everything else loads as played.
    expected.totalGold = 0;
    EXPECT_EQ(Progress::Capture(), expected);
    EXPECT_EQ(mWarnings, std::vector<std::string>{"prefs: value of 'TotalGold' failed its check; ignored"});
}

/// Notes whether it woke, to show a root built after the controller in the same scene still does.
class WakeProbe : public Component {
public:
    void Awake() override { woke = true; }
    bool woke = false;
};

TEST_F(SaveGameTest, OneControllerSurvivesSceneChangesAndALaterCopyRemovesItself) {
    // A program starts in the "C" locale, so another one is requested first; otherwise the later
    // check for "C" would pass without anything having switched it back.
    std::setlocale(LC_NUMERIC, "C.UTF-8");
    SceneManager::Register("menu", [](SceneBuild& build) {
        GameObject::Create("SaveGameController")->AddComponent<SaveGameController>();
        GameObject::Create("Title")->AddComponent<WakeProbe>();
        (void)build;
    });
    SceneManager::Register("home", [](SceneBuild&) { GameObject::Create("Home"); });

    SceneManager::LoadScene("menu");
    Engine::Tick(1.0f / 60);
    SaveGameController* first = SaveGameController::Instance();
    ASSERT_NE(first, nullptr);
    // The object was created while "menu" was being built but belongs to the persistent scene,
    // which is why loading "home" does not take it away.
    EXPECT_EQ(first->gameObject()->scene(), SceneManager::PersistentScene());
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    GameObject* title = Engine::Find("Title");
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->GetComponent<WakeProbe>()->woke);

    SceneManager::LoadScene("home");
    Engine::Tick(1.0f / 60);
    SceneManager::LoadScene("menu");  // the first scene again: its copy must go
    Engine::Tick(1.0f / 60);
    // A further tick, so that the copy's removal is complete before controllers are counted.
    Engine::Tick(1.0f / 60);
    EXPECT_EQ(SaveGameController::Instance(), first);
    int copies = 0;
    // The survivor sits in the persistent scene and a leftover copy could be in either one, so
    // both are searched.
    for (Scene* scene : {SceneManager::ActiveScene(), SceneManager::PersistentScene()})
        scene->ForEachObject([&](GameObject& o) { copies += o.GetComponent<SaveGameController>() != nullptr; });
    EXPECT_EQ(copies, 1);
    // Only the copy's own object may go; the title built after it in the same load has to stay.
    EXPECT_NE(Engine::Find("Title"), nullptr);
}

}  // namespace
}  // namespace lw::test
