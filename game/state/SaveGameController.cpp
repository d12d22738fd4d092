/*
 * Moves the player's progress between GameStatic and the preferences store. On load, each field's
 * current value goes into a Get helper as the default, and what comes back passes a Fit function
 * that checks its range before touching the field, so a missing or damaged entry costs only that
 * entry. On save, the Set helpers hand each field to the store and one Save call ends the batch.
 * Awake has to create the store before it loads, because without one the Get helpers only echo
 * their defaults.
 */
#include "game/state/SaveGameController.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <clocale>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Preferences.h"
#include "game/services/PlayerSettings.h"
#include "game/state/GameStatic.h"

namespace lw {
namespace {

constexpr std::string_view kModule = "save";

// The saved keys, in the order they are written and read.
constexpr std::string_view kTutIndex = "tutIndex";
// Changing the text of a key cuts off values stored under the old text: the reader finds none and
// the field keeps its current value.
constexpr std::string_view kTotalGold = "TotalGold";
constexpr std::string_view kTotalTalent = "TotalTalent";
constexpr std::string_view kLands = "mLands";
constexpr std::string_view kStageLock = "mStageLock";
constexpr std::string_view kStageUnlock = "mStageUnlock";
constexpr std::string_view kHeroesUnlock = "mHeroesUnlock";
constexpr std::string_view kHeroesPicked = "mHeroesPicked";
constexpr std::string_view kSkillOnMap = "mSkillOnMap";
constexpr std::string_view kSkillUnlock = "mSkillUnlock";
constexpr std::string_view kSkillDetail = "mSkillDetail";
constexpr std::string_view kStageStar = "mStageStar";

// A function-local static is built on first use, so it does not depend on the initialization order
// of other globals; it stays empty until Awake fills it.
Ref<SaveGameController>& instance() {
    static Ref<SaveGameController> current;
    return current;
}

// Row 2 of "mSkillUnlock" gets "mSkillUnlock2". Writer and reader both build their row keys here,
// so they cannot drift apart.
std::string RowKey(std::string_view key, std::size_t row) { return std::string(key) + std::to_string(row); }

/// "'key' holds <count> <rest>", built by appending: GCC 12 at -O3 warns falsely (-Wrestrict) on a
/// literal followed by "+ std::string".
std::string Holds(std::string_view key, std::size_t count, std::string_view rest) {
    std::string line("'");
    line.append(key).append("' holds ").append(std::to_string(count)).append(" ").append(rest);
    return line;
}

// Shifting the unsigned form makes the byte order independent of the machine and keeps negative
// values intact: 300 becomes 44, 1, 0, 0 and -1 becomes four bytes of 255.
std::vector<std::uint8_t> Encode(std::span<const int> values) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(values.size() * 4);
    for (const int value : values) {
        const auto bits = static_cast<std::uint32_t>(value);
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
    }
    return bytes;
}

// Reverses Encode. A trailing partial int would be dropped by the division, so GetIntArray turns
// away such lengths first.
std::vector<int> Decode(const std::vector<std::uint8_t>& bytes) {
    std::vector<int> values(bytes.size() / 4);
    for (std::size_t i = 0; i < values.size(); ++i) {
        std::uint32_t bits = 0;
        // Starts at the most significant byte, so each shift makes room for the next lower one:
        // 44, 1, 0, 0 gives 0, 0, 1, then 1 * 256 + 44 = 300.
        for (int b = 3; b >= 0; --b) bits = (bits << 8) | bytes[i * 4 + static_cast<std::size_t>(b)];
        values[i] = static_cast<int>(bits);
    }
    return values;
}

template <std::size_t N>
std::vector<int> ToVector(const std::array<int, N>& field) {
    return {field.begin(), field.end()};
}

// Copies a fixed table into the nested vectors that the jagged-array helpers take, both as
// defaults and as values to write.
template <std::size_t Rows, std::size_t Columns>
std::vector<std::vector<int>> ToRows(const std::array<std::array<int, Columns>, Rows>& field) {
    std::vector<std::vector<int>> rows;
    rows.reserve(Rows);
    for (const auto& row : field) rows.push_back(ToVector(row));
    return rows;
}

// What a saved value may hold; anything else was not written by this game (or was damaged), so the
// field keeps its current value rather than taking one the rules never expect (negative gold, a
// sixth land, seven stars).
struct Bounds {
    // Both ends are allowed values.
    int lo;
    int hi;
};
constexpr int kMost = std::numeric_limits<int>::max();
constexpr Bounds kTutorialStep{0, 100};
constexpr Bounds kCurrency{0, kMost};
constexpr Bounds kLandCount{1, 5};
constexpr Bounds kOpenStages{1, 10};
constexpr Bounds kShownStages{0, 10};
constexpr Bounds kFlag{0, 1};
constexpr Bounds kHeroIndex{0, 11};
constexpr Bounds kCount{0, kMost};
constexpr Bounds kStars{0, 4};

/// The index of the first value outside `bounds`, if any.
std::optional<std::size_t> FirstOutside(std::span<const int> values, Bounds bounds) {
    // An empty span has nothing outside the bounds, so an empty stored array passes this check and
    // is left to the callers' size handling.
    for (std::size_t i = 0; i < values.size(); ++i)
        if (values[i] < bounds.lo || values[i] > bounds.hi) return i;
    return std::nullopt;
}

// Only logs. The field keeps its value because the callers return before assigning.
void RejectLine(std::string_view key, int value, Bounds bounds) {
    Log::Error(kModule, "'" + std::string(key) + "' holds " + std::to_string(value) + ", outside " +
                            std::to_string(bounds.lo) + " to " + std::to_string(bounds.hi) +
                            "; keeping its current value");
}

// The default takes this path too when nothing is stored, and then assigns the field its own
// value. A stored land count of 6 fails 1 to 5 and leaves the field alone.
void FitInt(std::string_view key, int stored, Bounds bounds, int& field) {
    if (stored < bounds.lo || stored > bounds.hi) return RejectLine(key, stored, bounds);
    field = stored;
}

// The fields have fixed sizes, the stored values whatever length was written. A stored value of
// another length fills what it covers; the rest of the field keeps its current value.
template <std::size_t N>
void Fit(std::string_view key, const std::vector<int>& stored, Bounds bounds, std::array<int, N>& field) {
    // The whole array is checked before anything is copied, so one bad value rejects all of it and
    // the field is never half filled. Values past the field's end count as well.
    if (const auto bad = FirstOutside(stored, bounds)) return RejectLine(key, stored[*bad], bounds);
    if (stored.size() != N) {
        Log::Warn(kModule,
                  Holds(key, stored.size(),
                        "values where " + std::to_string(N) + " are expected; the others keep their current values"));
    }
    // The smaller size guards both sides: with N = 5, three stored values fill indexes 0 to 2 and
    // leave 3 and 4, while seven stored values lose their last two.
    std::copy_n(stored.begin(), std::min(N, stored.size()), field.begin());
}

template <std::size_t Rows, std::size_t Columns>
void FitRows(std::string_view key, const std::vector<std::vector<int>>& stored, Bounds bounds,
             std::array<std::array<int, Columns>, Rows>& field) {
    if (stored.size() != Rows) {
        Log::Warn(kModule,
                  Holds(key, stored.size(),
                        "rows where " + std::to_string(Rows) + " are expected; the others keep their current values"));
    }
    // Rows are judged one by one, so a bad value costs its own row and the others still load.
    for (std::size_t i = 0; i < std::min(Rows, stored.size()); ++i) Fit(RowKey(key, i), stored[i], bounds, field[i]);
}

/// The pick: at most six distinct heroes.
void FitPicked(std::string_view key, const std::vector<int>& stored, std::vector<int>& field) {
    if (const auto bad = FirstOutside(stored, kHeroIndex)) return RejectLine(key, stored[*bad], kHeroIndex);
    // Sorting a copy brings duplicates side by side for adjacent_find (4, 9, 4 becomes 4, 4, 9)
    // while the stored order of the pick is kept.
    std::vector<int> sorted = stored;
    std::sort(sorted.begin(), sorted.end());
    if (stored.size() > 6 || std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) {
        Log::Error(kModule, Holds(key, stored.size(), "heroes, not a pick of up to 6 distinct ones; keeping its current value"));
        return;
    }
    // Replaces the whole pick instead of merging as Fit does, so a stored empty list clears it.
    field = stored;
}

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares
// Preferences, and unique_ptr needs the complete type to delete it.
SaveGameController::SaveGameController() = default;
SaveGameController::~SaveGameController() = default;

SaveGameController* SaveGameController::Instance() { return instance().get(); }

void SaveGameController::Awake() {
    // Decimal data (the game database) are read with "." as the decimal point whatever the device's
    // language; the game's own parsers ignore the locale, this covers the C library's.
    std::setlocale(LC_NUMERIC, "C");
    SDL_DisableScreenSaver();

    // A duplicate leaves before it gets a store or loads, so it cannot overwrite progress already
    // in GameStatic with older saved values.
    if (SaveGameController* current = Instance(); current != nullptr && current != this) {
        Engine::Destroy(gameObject());
        return;
    }
    // Set before LoadGame, so a listener to the gold or talent events raised there already finds
    // this controller through Instance.
    instance() = this;
    SceneManager::DontDestroyOnLoad(gameObject());
    mPrefs = std::make_unique<Preferences>();
    LoadGame();
}

void SaveGameController::OnApplicationPause(bool paused) {
    if (paused) SaveGame();
}

void SaveGameController::OnApplicationQuit() {
    // 100 is the upper end of kTutorialStep, so the next load accepts it. A save on pause skips
    // this step and stores the step actually reached.
    if (GameStatic::tutIndex != 100) GameStatic::tutIndex = 100;
    SaveGame();
}

void SaveGameController::LoadGame() {
    FitInt(kTutIndex, GetInt(kTutIndex, GameStatic::tutIndex), kTutorialStep, GameStatic::tutIndex);
    // The totals sit behind getters and setters, while FitInt needs an int to refer to, so locals
    // stand in. Both are checked before either setter runs, and a rejected value hands the current
    // total back to its setter.
    int gold = GameStatic::TotalGold(), talent = GameStatic::TotalTalent();
    FitInt(kTotalGold, GetInt(kTotalGold, gold), kCurrency, gold);
    FitInt(kTotalTalent, GetInt(kTotalTalent, talent), kCurrency, talent);
    GameStatic::SetTotalGold(gold);
    GameStatic::SetTotalTalent(talent);
    FitInt(kLands, GetInt(kLands, GameStatic::mLands), kLandCount, GameStatic::mLands);
    // With no stored entry, the field's own copy comes back at full size, so Fit rewrites the same
    // values and logs no size warning.
    Fit(kStageLock, GetIntArray(kStageLock, ToVector(GameStatic::mStageLock)), kOpenStages, GameStatic::mStageLock);
    Fit(kStageUnlock, GetIntArray(kStageUnlock, ToVector(GameStatic::mStageUnlock)), kShownStages,
        GameStatic::mStageUnlock);
    Fit(kHeroesUnlock, GetIntArray(kHeroesUnlock, ToVector(GameStatic::mHeroesUnlock)), kFlag,
        GameStatic::mHeroesUnlock);
    FitPicked(kHeroesPicked, GetIntList(kHeroesPicked, GameStatic::mHeroesPicked), GameStatic::mHeroesPicked);
    Fit(kSkillOnMap, GetIntArray(kSkillOnMap, ToVector(GameStatic::mSkillOnMap)), kCount, GameStatic::mSkillOnMap);
    FitRows(kSkillUnlock, GetIntJaggedArray2Dimensional(kSkillUnlock, ToRows(GameStatic::mSkillUnlock)), kFlag,
            GameStatic::mSkillUnlock);
    FitRows(kSkillDetail, GetIntJaggedArray2Dimensional(kSkillDetail, ToRows(GameStatic::mSkillDetail)), kCount,
            GameStatic::mSkillDetail);
    FitRows(kStageStar, GetIntJaggedArray2Dimensional(kStageStar, ToRows(GameStatic::mStageStar)), kStars,
            GameStatic::mStageStar);
    if (mPrefs) PlayerSettings::Current().Read(*mPrefs);
}

void SaveGameController::SaveGame() {
    if (!mPrefs) return;
    SetInt(kTutIndex, GameStatic::tutIndex);
    SetInt(kTotalGold, GameStatic::TotalGold());
    SetInt(kTotalTalent, GameStatic::TotalTalent());
    SetInt(kLands, GameStatic::mLands);
    SetIntArray(kStageLock, GameStatic::mStageLock);
    SetIntArray(kStageUnlock, GameStatic::mStageUnlock);
    SetIntArray(kHeroesUnlock, GameStatic::mHeroesUnlock);
    SetIntList(kHeroesPicked, GameStatic::mHeroesPicked);
    SetIntArray(kSkillOnMap, GameStatic::mSkillOnMap);
    SetIntJaggedArray2Dimensional(kSkillUnlock, ToRows(GameStatic::mSkillUnlock));
    SetIntJaggedArray2Dimensional(kSkillDetail, ToRows(GameStatic::mSkillDetail));
    SetIntJaggedArray2Dimensional(kStageStar, ToRows(GameStatic::mStageStar));
    // The settings share the store with the progress, so they are written ahead of Save to go out
    // in the same batch.
    PlayerSettings::Current().Write(*mPrefs);
    mPrefs->Save();
    Saved.Raise();
}

int SaveGameController::GetInt(std::string_view key, int defaultValue) const {
    return mPrefs ? mPrefs->GetInt(key, defaultValue) : defaultValue;
}

std::vector<int> SaveGameController::GetIntArray(std::string_view key, std::vector<int> defaultValue) const {
    const auto bytes = mPrefs ? mPrefs->GetBytes(key) : std::nullopt;
    // A missing key and an empty value differ: no bytes at all gives the default, while zero bytes
    // decode to an empty vector.
    if (!bytes) return defaultValue;
    if (bytes->size() % 4 != 0) {
        Log::Error(kModule, Holds(key, bytes->size(), "bytes, not a whole number of ints; keeping its current value"));
        return defaultValue;
    }
    return Decode(*bytes);
}

std::vector<int> SaveGameController::GetIntList(std::string_view key, std::vector<int> defaultValue) const {
    return GetIntArray(key, std::move(defaultValue));
}

std::vector<std::vector<int>> SaveGameController::GetIntJaggedArray2Dimensional(
    std::string_view key, std::vector<std::vector<int>> defaultValue) const {
    // Row 0 alone decides whether a table counts as stored.
    if (!mPrefs || !mPrefs->HasKey(RowKey(key, 0))) return defaultValue;
    std::vector<std::vector<int>> rows;
    // Ends at the first gap: with rows 0, 1 and 3 stored, two rows come back.
    for (std::size_t i = 0;; ++i) {
        const std::string rowKey = RowKey(key, i);
        if (!mPrefs->HasKey(rowKey)) break;
        // A damaged row falls back to the default row of the same index; past the defaults it
        // becomes an empty row.
        rows.push_back(GetIntArray(rowKey, i < defaultValue.size() ? defaultValue[i] : std::vector<int>{}));
    }
    return rows;
}

void SaveGameController::SetInt(std::string_view key, int value) {
    if (mPrefs) mPrefs->SetInt(key, value);
}

void SaveGameController::SetIntArray(std::string_view key, std::span<const int> value) {
    if (mPrefs) mPrefs->SetBytes(key, Encode(value));
}

void SaveGameController::SetIntList(std::string_view key, std::span<const int> value) { SetIntArray(key, value); }

void SaveGameController::SetIntJaggedArray2Dimensional(std::string_view key,
                                                       const std::vector<std::vector<int>>& value) {
    // Fewer rows than an earlier write would leave the old tail readable, since the reader runs on
    // to the first missing key. SaveGame passes fixed-size tables, so its row count stays the
    // same.
    for (std::size_t i = 0; i < value.size(); ++i) SetIntArray(RowKey(key, i), value[i]);
}

}  // namespace lw
