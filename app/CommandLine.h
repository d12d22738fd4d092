#pragma once
// The command line of the game: every option, read strictly. A wrong value is one line on stderr
// naming the option and the value, and exit code 2; --help prints the usage and exit code 0.

#include <optional>

#include "app/AppOptions.h"

namespace lw {

/// Fills `options` from argv; nullopt when the run can go ahead, else the exit code to end with
/// (after printing the usage or the one-line error).
std::optional<int> ParseCommandLine(int argc, const char* const* argv, AppOptions& options);

}  // namespace lw
