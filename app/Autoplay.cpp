#include "app/Autoplay.h"

#include "app/ScreenTargets.h"
#include "game/autoplay/BattleView.h"
#include "game/state/GameManager.h"

namespace lw {
namespace {

// A person takes a moment between two moves.
constexpr double kThinkSeconds = 0.25;
// A decided battle whose dialog never shows still ends the run.
constexpr double kDialogPatience = 20;

}  // namespace

ScriptCommand Autoplay::CommandFor(const AutoMove& move, double at, int line) {
    using Kind = ScriptCommand::Kind;
    ScriptCommand c;
    c.line = line;
    c.at = at;
    const auto whole = [](int n) { return static_cast<double>(n); };
    switch (move.kind) {
        case AutoMove::Kind::Place:
            c.kind = Kind::Place;
            c.numbers = {whole(move.slot), whole(move.row), whole(move.col)};
            break;
        case AutoMove::Kind::Upgrade:
            c.kind = Kind::Upgrade;
            c.numbers = {whole(move.row), whole(move.col)};
            break;
        case AutoMove::Kind::Skill:
            c.kind = Kind::Skill;
            c.numbers = {whole(move.slot), whole(move.row), whole(move.col)};
            break;
        case AutoMove::Kind::TapTimer: c.kind = Kind::TapTimer; break;
        case AutoMove::Kind::Ultimate: c.kind = Kind::Ultimate; break;
    }
    return c;
}

void Autoplay::Frame(ScriptRunner& runner, double clock, const std::string& sceneName,
                     ScriptRunner::FrameRequests& requests) {
    if (sceneName != "game" || !runner.Done()) return;
    // Looking at the whole screen costs more than a frame of the battle itself: the player looks
    // only when the battle may be decided or when it may move.
    const auto decided = [](GameState state) { return state == GameState::GameWiner || state == GameState::GameOver; };
    std::optional<BattleView> view;
    if (decided(GameManager::Instance().gameState)) {
        view = BattleView::Look();
        if (decided(view->state)) {
            if (!mDecidedAt) {
                mDecidedAt = clock;
                mWon = view->state == GameState::GameWiner;
            }
            // The win dialog pays and saves as it opens: the player has done once it shows.
            if (mWon && ScreenTargets::Named("btnFinish").point) mDialogShown = true;
            return;
        }
    }
    if (clock < mNextLook) return;
    mNextLook = clock + kThinkSeconds;
    if (!view) view = BattleView::Look();
    if (const std::optional<AutoMove> move = mPlayer.Decide(*view))
        runner.Push(CommandFor(*move, clock, ++mMoves), requests);
}

bool Autoplay::Finished(const std::string& sceneName, double clock) const {
    if (!mDecidedAt) return false;
    if (!mWon) return true;
    return mDialogShown || sceneName != "game" || clock - *mDecidedAt > kDialogPatience;
}

}  // namespace lw
