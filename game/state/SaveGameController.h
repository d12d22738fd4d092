#pragma once
// Keeps the player's progress across runs: loads it into GameStatic when the first scene starts, and
// writes it to the preferences store when the app is paused or quits, after a won battle and when
// the player goes to rate the app. Every save is one transaction of the store, so a save cut short
// by a killed process leaves the previous save whole.
//
// Encodings: integers as the store's integers; int arrays and lists as byte arrays of 4 bytes per
// int, least significant first; a jagged array as one int array per row under the key followed by
// the row index ("mStageStar0" ..), and nothing under the bare key.

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace lw {

class Preferences;

class SaveGameController : public Component {
public:
    SaveGameController();
    ~SaveGameController() override;

    /// The controller that owns the progress, or nullptr before the first scene made one.
    static SaveGameController* Instance();

    /// Sets the "C" number format and keeps the screen awake; then either removes this object (a
    /// controller already exists) or becomes Instance, survives scene changes and loads the progress.
    void Awake() override;
    /// Going to the background saves; coming back loads nothing.
    void OnApplicationPause(bool paused) override;
    /// The tutorial counts as finished from the next run on; then saves.
    void OnApplicationQuit() override;

    /// Replaces each saved GameStatic field with its stored value where the store has one.
    /// TotalGold and TotalTalent go through their setters, so their events fire.
    void LoadGame();
    /// Writes every saved field, in one transaction.
    void SaveGame();
    /// Raised after each SaveGame has written the store, for the event log and tests.
    static inline Event<> Saved;

    /// The stored integer, or `defaultValue` when the key has none.
    int GetInt(std::string_view key, int defaultValue) const;
    /// The stored ints, as many as the value holds; `defaultValue` when the key has none, or when
    /// its length is not a whole number of ints (damaged: logged).
    std::vector<int> GetIntArray(std::string_view key, std::vector<int> defaultValue) const;
    std::vector<int> GetIntList(std::string_view key, std::vector<int> defaultValue) const;
    /// Rows key + "0", key + "1", ... up to the first missing index; `defaultValue` when there is
    /// no row 0. The number of rows is what the store holds.
    std::vector<std::vector<int>> GetIntJaggedArray2Dimensional(std::string_view key,
                                                                std::vector<std::vector<int>> defaultValue) const;

    // The writers reach the file with the next SaveGame.
    void SetInt(std::string_view key, int value);
    void SetIntArray(std::string_view key, std::span<const int> value);
    void SetIntList(std::string_view key, std::span<const int> value);
    /// Writes key + i for every row i, and nothing else (rows beyond them are left as they are).
    void SetIntJaggedArray2Dimensional(std::string_view key, const std::vector<std::vector<int>>& value);

private:
    // Null on a copy that removed itself: its helpers then read defaults and write nothing.
    std::unique_ptr<Preferences> mPrefs;
};

}  // namespace lw
