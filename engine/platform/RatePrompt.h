#pragma once
// The "rate this game" prompt: asks the player, and when they choose to rate, opens the store page
// and tells whoever listens. Headless runs ask no one (logged), so automation never blocks.

#include <functional>
#include <string>

#include "engine/core/Event.h"

namespace lw {

class RatePrompt {
public:
    /// Raised when the player chose to rate (after the store page was asked to open).
    static inline Event<> OnUserAttemptToRate;

    /// Asks the player (real time, blocking, main thread); on "rate" opens `storeUrl` with the
    /// platform's open-URL service and raises OnUserAttemptToRate. A failed open still counts as
    /// the player's choice: the page is theirs to reach.
    static void Show(const std::string& storeUrl);

    /// Replaces the question to the player (tests, automation): returns true for "rate".
    static void SetAsker(std::function<bool()> asker);
};

}  // namespace lw
