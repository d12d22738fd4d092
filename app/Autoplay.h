#pragma once
// The autoplayer at the controls of a run: each frame it lets the player look at the battle and,
// when the pointer is free, hands its move to the script runner as the script command a person
// would have written (so it goes through the same pointer path as any script). A won battle is
// over for it once the win dialog shows (the dialog pays the win and saves as it opens).

#include <optional>
#include <string>

#include "app/ScriptRunner.h"
#include "game/autoplay/AutoPlayer.h"

namespace lw {

class Autoplay {
public:
    /// After the runner's own commands of the frame (`clock` as the runner's).
    void Frame(ScriptRunner& runner, double clock, const std::string& sceneName, ScriptRunner::FrameRequests& requests);
    /// The battle is decided and the player has done with its dialog.
    bool Finished(const std::string& sceneName, double clock) const;

    /// The script command that makes `move`.
    static ScriptCommand CommandFor(const AutoMove& move, double at, int line);

private:
    AutoPlayer mPlayer;
    double mNextLook = 0;
    int mMoves = 0;
    std::optional<double> mDecidedAt;
    bool mWon = false;
    bool mDialogShown = false;
};

}  // namespace lw
