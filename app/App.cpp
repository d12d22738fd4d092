/*
 * Applies the process-wide options first (random seed, data folder, language), then hands the run
 * to one runner whose return value is the exit code. When several modes are set, demo wins over
 * prove, and prove over campaign.
 */
#include "app/AppOptions.h"
#include "app/Campaign.h"
#include "app/Demo.h"
#include "app/Prover.h"
#include "app/RunLoop.h"
#include "engine/core/Random.h"
#include "engine/platform/AppPaths.h"
#include "engine/platform/Localization.h"

namespace lw {

int RunApp(const AppOptions& options) {
    if (options.seed) Random::InitState(*options.seed);
    if (!options.dataDir.empty()) AppPaths::SetDataFolder(options.dataDir);
    if (options.language) Localization::ForceLanguage(options.language);
    if (options.demo) return RunDemo(options);
    if (options.prove) return RunProver(options);
    if (options.campaign) return RunCampaign(options);
    return RunGame(options);
}

}  // namespace lw
