#pragma once
// Every battle keeps a journal (app/Journal.h) in the data folder's "journals" folder as it runs,
// so it can be played again exactly: `--replay FILE`, and the resume of a battle whose app was
// killed. The run loop tells it about each frame; everything else it learns from the game's
// events and the input it sees.
//
// While a battle is journaled or played back, frames run on the fixed 60 fps clock, in a window
// too (which holds itself to 60 frames a second): the frame count is then the battle's clock.
// Recording starts when the "game" scene has become active and stops when it is left; a new
// scene "game" (a restart) is a new journal. The journal is flushed every second, at each round's
// start and when the battle is decided, so a killed process loses at most the last second.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/AppOptions.h"
#include "app/Journal.h"
#include "engine/core/Event.h"

namespace lw {

class RenderModule;

class BattleJournal {
public:
    /// `render` is the run's drawing, left out while a resume catches up (none headless).
    BattleJournal(const AppOptions& options, std::shared_ptr<RenderModule> render);
    ~BattleJournal();
    BattleJournal(const BattleJournal&) = delete;
    BattleJournal& operator=(const BattleJournal&) = delete;

    /// --replay: reads the journal and checks it was made by this game and database; the reason
    /// when it cannot be played. A replay without --data-dir runs in a folder of its own, so what
    /// the battle pays never reaches the player's progress.
    std::string PrepareReplay(const std::string& path);
    /// A whole-game start: when the data folder's newest journal is of a battle that was cut off,
    /// the title screen asks the player (in their language) whether to go on with it; a yes
    /// enters it, a no deletes the journal. `--resume` answers yes at once: then true, and the
    /// caller enters the battle instead of the first scene.
    bool OfferResume();
    /// Loads the progress the journaled battle started from and its "game" scene.
    void EnterBattle();

    /// Before each frame: queues the recorded input of a playback's next frame; true when a
    /// replay has played its last frame and the run is over.
    bool BeforeFrame();
    /// After each frame, with the active scene's name and whether it changed this frame.
    void AfterFrame(const std::string& sceneName, bool sceneChanged);
    /// The run is over: the journal being written is closed.
    void Finish();

    /// Frames take the fixed 60 fps step (a journaled or replayed battle).
    bool FixedClock() const;
    /// A resume is catching up: no drawing, no waiting for the display.
    bool CatchingUp() const { return mMode == Mode::Resume && mPlayback; }
    /// How many times as fast as recorded a windowed replay plays.
    double Speed() const { return mMode == Mode::Replay ? mSpeed : 1.0; }
    /// This run goes on with a battle that was cut off.
    bool Resumed() const { return mMode == Mode::Resume; }
    /// Told once when a resume has caught up: the frame it reached and the battle's checksum.
    std::function<void(std::int64_t frame, const std::string& checksum)> onResumed;

private:
    enum class Mode { Record, Replay, Resume };
    struct Writer;

    void StartRecording();
    void StopRecording(bool leftBattle);
    void Write(const std::string& line, bool flush);
    void Caught();
    void Answer(bool yes);

    Mode mMode = Mode::Record;
    std::optional<unsigned long long> mSeed;
    double mSpeed = 1;
    bool mForceResume = false;
    bool mDataDirGiven = false;
    EventHandle mRoundHandle{};
    EventHandle mStateHandle{};
    EventHandle mAnswerHandle{};
    std::optional<Journal> mOffer;        // the cut-off battle the title screen asks about
    bool mOfferShown = false;
    std::optional<bool> mAnswer;          // told by the question, acted on after the frame
    std::shared_ptr<RenderModule> mRender;

    std::unique_ptr<Writer> mWriter;     // the journal being recorded
    std::optional<Journal> mPlayback;    // the journal being played, until it has been
    std::filesystem::path mPlaybackPath;
    std::filesystem::path mOwnDataDir;   // a replay's own data folder, removed at the end
    bool mBattleActive = false;          // the "game" scene is up and counted
    std::int64_t mFrame = 0;             // of the battle: 0 is the frame its scene became active
    std::size_t mNextInput = 0;
    int mReplayPass = 0;                 // recorded events queued for the frame about to run
};

}  // namespace lw
