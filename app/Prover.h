#pragma once
// The proof that the campaign is a campaign: every stage played headless by child processes, as
// many at once as there are cores (each battle alone on its own data folder, so one core gives
// the same table), in three passes:
//   played     - the autoplayer with the progress a player has by then: every stage must be won;
//   undefended - nobody touches the screen: every stage must be lost;
//   less       - the autoplayer with one land less of progress: every land must lose somewhere.
// And the curve: across each land the Goddess's HP left and the share of the clock left shrink
// (the second half of a land ends lower than the first) and its last stage ends lowest.

#include "app/AppOptions.h"

namespace lw {

/// Prints the table and each broken rule; 0 when every rule holds, 1 otherwise.
int RunProver(const AppOptions& options);

}  // namespace lw
