#pragma once
// Asking the player to rate the game, from the home screen's rate button and after a won stage: the
// rate prompt with the store's rating page of the settings (GameSettings::storeUrl).

namespace lw {

class RateService {
public:
    /// Shows the rate prompt; when the player chooses to rate, the store page opens and
    /// RatePrompt::OnUserAttemptToRate is raised (the sound service records and saves it).
    static void Show();
};

}  // namespace lw
