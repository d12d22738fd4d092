#pragma once
// The autoplayer's whole campaign on one data folder, as a player goes through it: before each
// stage it spends its gold and talent (Shopper) and picks its six heroes, then plays the stage
// (a child battle, in a window or headless); a lost stage is played again, as a player would,
// up to twice more with the next seeds. One line a stage: the result and the progress it had.

#include "app/AppOptions.h"

namespace lw {

/// 0 when every stage was won, 1 when one could not be.
int RunCampaign(const AppOptions& options);

}  // namespace lw
