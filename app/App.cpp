#include "app/AppOptions.h"
#include "app/Demo.h"
#include "app/RunLoop.h"
#include "engine/core/Random.h"
#include "engine/platform/AppPaths.h"

namespace lw {

int RunApp(const AppOptions& options) {
    if (options.seed) Random::InitState(*options.seed);
    if (!options.dataDir.empty()) AppPaths::SetDataFolder(options.dataDir);
    if (options.demo) return RunDemo(options);
    return RunGame(options);
}

}  // namespace lw
