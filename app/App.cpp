#include <cstdio>

#include "app/AppOptions.h"
#include "app/Demo.h"
#include "engine/core/Random.h"
#include "engine/platform/AppPaths.h"

namespace lw {

int RunApp(const AppOptions& options) {
    if (options.seed) Random::InitState(*options.seed);
    if (!options.dataDir.empty()) AppPaths::SetDataFolder(options.dataDir);
    if (options.demo || options.scene.empty()) return RunDemo(options);
    std::fprintf(stderr, "lanewatch: unknown scene '%s'\n", options.scene.c_str());
    return 2;
}

}  // namespace lw
