#pragma once
// The saved progress of a data folder, opened and written outside a run of the game: what the
// campaign and the proof do between two battles (spend, pick heroes) and how they set a player's
// progress up before one.

#include <filesystem>
#include <string>

#include "game/autoplay/Spending.h"

namespace lw {

class Progress {
public:
    /// GameStatic holds the progress saved in `dir` (a fresh one when there is none).
    static void Load(const std::filesystem::path& dir);
    /// Writes GameStatic's progress to the folder last loaded and closes it.
    static void Save();

    /// The shop, gallery and skill rules on the game database of the folder last loaded.
    static StoreRules Store();

    /// GameStatic becomes the progress of a player who has won every stage before (land, stage)
    /// once, each win paid as the win dialog pays it, and spent after each as the autoplayer
    /// spends; the tutorial done; the six heroes picked.
    static void PlayerBefore(int land, int stage);
    /// One line of what the progress holds: heroes owned, talents bought, charges, gold, talent.
    static std::string Describe();
};

}  // namespace lw
