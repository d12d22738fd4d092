/*
 * Plays the fifty stages in order and stops at the first one that cannot be won. For each stage
 * RunCampaign reloads the progress, lets Shopper spend and pick, saves, and starts the battle
 * through BattleProcess::Play. The data folder is the link between the two sides, so the order of
 * load, spend, save and play matters.
 */
#include "app/Campaign.h"

#include <cstdio>

#include "app/BattleProcess.h"
#include "app/Progress.h"
#include "engine/core/Log.h"
#include "engine/platform/AppPaths.h"
#include "game/autoplay/Shopper.h"
#include "game/state/GameStatic.h"

namespace lw {
namespace {

constexpr int kTries = 3;

}  // namespace

int RunCampaign(const AppOptions& options) {
    const std::filesystem::path dir = AppPaths::DataFolder();
    Log::SetMinimumLevel(LogLevel::Warning);  // the setting up of each folder is not news
    const unsigned long long seed = options.seed.value_or(1);
    for (int land = 1; land <= 5; ++land)
        for (int stage = 1; stage <= 10; ++stage) {
            // Read anew for each stage, since the battle before it ran as a child on the same
            // folder.
            Progress::Load(dir);
            // The autoplayer reads no hints: the tutorial counts as seen.
            GameStatic::tutIndex = 100;
            StoreRules store = Progress::Store();
            Shopper::Spend(store);
            GameStatic::mHeroesPicked = Shopper::PickHeroes();
            const std::string progression = Progress::Describe();
            // Must precede Play: the options handed over name the folder but carry no heroes or
            // purchases.
            Progress::Save();
            BattleOutcome outcome;
            // A retry does not load, spend or save again here; only the seed moves, so with seed 1
            // the tries use 1, 2 and 3.
            for (int attempt = 0; attempt < kTries && outcome.result != "win"; ++attempt) {
                outcome = BattleProcess::Play({.dataDir = dir,
                                               .land = land,
                                               .stage = stage,
                                               .seed = seed + static_cast<unsigned long long>(attempt),
                                               .autoplay = true,
                                               .headless = options.headless});
                std::printf("%d-%d try %d: %s, %d stars, Goddess %.1f, %.0f s left, %d power spent; %s\n", land, stage,
                            attempt + 1, outcome.result.c_str(), outcome.stars, outcome.goddessHp, outcome.timeLeft,
                            outcome.powerSpent, progression.c_str());
                // Shows each result as soon as its battle ends, even when stdout is a pipe.
                std::fflush(stdout);
            }
            if (outcome.result != "win") {
                std::printf("campaign stopped: %d-%d not won in %d tries\n", land, stage, kTries);
                return 1;
            }
        }
    std::printf("campaign won\n");
    return 0;
}

}  // namespace lw
