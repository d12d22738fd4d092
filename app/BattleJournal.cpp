/*
 * Records a battle as lines of text and plays such a recording back through the game's input
 * queue. The run loop calls BeforeFrame and AfterFrame around a frame; between them they keep
 * mFrame, the frame number that ties recorded input to played input. mWriter exists while a battle
 * is recorded and mPlayback while one is played, and the input filter and event handlers look at
 * both to choose what to do. A resume begins as a playback and, after the last recorded frame,
 * turns into a recording that appends to the same file.
 */
#include "app/BattleJournal.h"

#include <algorithm>
#include <cstdlib>
#include <unistd.h>
#include <ctime>
#include <span>
#include <vector>

#include "app/BattleEntry.h"
#include "engine/core/Engine.h"
#include "engine/core/Fnv1a.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/platform/AppPaths.h"
#include "engine/render/RenderModule.h"
#include "game/battle/BattleChecksum.h"
#include "game/battle/BattleEvents.h"
#include "game/data/DataConnector.h"
#include "game/meta/DialogResume.h"
#include "game/state/GameManager.h"
#include "game/state/GameStatic.h"

namespace lw {
namespace {

namespace fs = std::filesystem;
constexpr std::string_view kModule = "journal";
// Frames between flushes: one second of the fixed clock.
constexpr std::int64_t kFlushFrames = 60;
// The newest journals are kept for bug reports; older ones go when a battle starts.
constexpr std::size_t kJournalsKept = 20;

fs::path JournalFolder() { return AppPaths::DataFolder() / "journals"; }

// Opens at the end so that tellg gives the size, then rewinds and reads everything at once. An
// empty file gives an empty string, not nullopt.
std::optional<std::string> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(in.tellg()), '\0');
    in.seekg(0);
    if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return std::nullopt;
    return bytes;
}

// The database a battle reads: the data folder's copy, or the packaged file it is copied from.
std::string DatabaseVersion() {
    Fnv1a h;
    if (auto copy = ReadFile(AppPaths::DataFolder() / DataConnector::kDatabaseFileName)) {
        h.Words(copy->data(), copy->size());
    } else if (auto packaged = AppPaths::ReadPackagedFile(DataConnector::kDatabaseFileName)) {
        h.Words(packaged->data(), packaged->size());
    } else {
        // Compared like any other version, so a journal made without a database matches a run that
        // has none either.
        return "none";
    }
    return h.hex();
}

// The saved fields a battle depends on, by the names the save uses (a jagged field row by row),
// as ints both ways.
struct ProgressField {
    std::string name;
    // A view into the live GameStatic storage, not a copy: writing through it changes the game's
    // state.
    std::span<int> values;
};

// Names a row by its index, so row 3 of mSkillUnlock is stored as "mSkillUnlock3". The rows come
// by reference because the spans outlive this call.
template <std::size_t N>
void AddRows(std::vector<ProgressField>& fields, const std::string& name, std::array<std::array<int, N>, 12>& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) fields.push_back({name + std::to_string(i), rows[i]});
}

// The one list behind both CaptureProgress and ApplyProgress: a field added here is recorded and
// restored alike, under the same name.
std::vector<ProgressField> ProgressFields() {
    std::vector<ProgressField> fields{{"tutIndex", {&GameStatic::tutIndex, 1}},
                                      {"mLands", {&GameStatic::mLands, 1}},
                                      {"mStageLock", GameStatic::mStageLock},
                                      {"mStageUnlock", GameStatic::mStageUnlock},
                                      {"mHeroesUnlock", GameStatic::mHeroesUnlock},
                                      {"mSkillOnMap", GameStatic::mSkillOnMap}};
    AddRows(fields, "mSkillUnlock", GameStatic::mSkillUnlock);
    AddRows(fields, "mSkillDetail", GameStatic::mSkillDetail);
    for (std::size_t i = 0; i < GameStatic::mStageStar.size(); ++i)
        fields.push_back({"mStageStar" + std::to_string(i), GameStatic::mStageStar[i]});
    return fields;
}

std::map<std::string, std::vector<int>> CaptureProgress() {
    std::map<std::string, std::vector<int>> progress;
    for (const ProgressField& f : ProgressFields()) progress[f.name].assign(f.values.begin(), f.values.end());
    // The totals go through accessors and the hero pick varies in length, so these three cannot be
    // fixed spans and are handled by name here and in ApplyProgress.
    progress["TotalGold"] = {GameStatic::TotalGold()};
    progress["TotalTalent"] = {GameStatic::TotalTalent()};
    progress["mHeroesPicked"] = GameStatic::mHeroesPicked;
    return progress;
}

// A field the journal lacks keeps its current value. A recorded list shorter than the field
// changes just its first elements, and a longer one is cut to fit, so nothing is written past the
// storage.
void ApplyProgress(const std::map<std::string, std::vector<int>>& progress) {
    for (const ProgressField& f : ProgressFields())
        if (auto it = progress.find(f.name); it != progress.end())
            std::copy_n(it->second.begin(), std::min(it->second.size(), f.values.size()), f.values.begin());
    const auto one = [&progress](const char* name) -> std::optional<int> {
        const auto it = progress.find(name);
        if (it == progress.end() || it->second.empty()) return std::nullopt;
        return it->second.front();
    };
    if (auto gold = one("TotalGold")) GameStatic::SetTotalGold(*gold);
    if (auto talent = one("TotalTalent")) GameStatic::SetTotalTalent(*talent);
    if (auto it = progress.find("mHeroesPicked"); it != progress.end()) GameStatic::mHeroesPicked = it->second;
}

// A new file name for a battle starting now (UTC): journals sort by their start.
fs::path NewJournalPath(int land, int stage) {
    const std::time_t now = std::time(nullptr);
    // UTC: the same on every device, and no time-zone database to read at a battle's start.
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    const std::string base = std::string(stamp) + "-" + std::to_string(land) + "-" + std::to_string(stage);
    fs::path path = JournalFolder() / (base + ".journal");
    // A name already taken gets a number, ".2" and then ".3" before the extension, so a battle
    // started in the same second does not overwrite another's journal.
    for (int n = 2; fs::exists(path); ++n) path = JournalFolder() / (base + "." + std::to_string(n) + ".journal");
    return path;
}

// Names begin with the start time, largest unit first, so sorting them as text sorts them by time.
// A folder that does not exist yet gives an empty list through the error code.
std::vector<fs::path> JournalsOldestFirst() {
    std::vector<fs::path> paths;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(JournalFolder(), ec))
        if (entry.path().extension() == ".journal") paths.push_back(entry.path());
    std::sort(paths.begin(), paths.end());
    return paths;
}

void Prune() {
    std::vector<fs::path> paths = JournalsOldestFirst();
    std::error_code ec;
    // Written as a sum because the sizes are unsigned: size minus 20 would wrap around with fewer
    // than 20 journals. With 23 files, indexes 0, 1 and 2 go.
    for (std::size_t i = 0; i + kJournalsKept < paths.size(); ++i) fs::remove(paths[i], ec);
}

}  // namespace

struct BattleJournal::Writer {
    fs::path path;
    std::ofstream out;
    // A battle frame number, not a time; AfterFrame measures kFlushFrames from it.
    std::int64_t lastFlush = 0;
    // Set with the "end" line, so a later state change cannot write a second one, and
    // StopRecording then closes with "stop" even if the app quits from the battle.
    bool decided = false;
    std::string pending;  // lines not yet written
};

BattleJournal::BattleJournal(const AppOptions& options, std::shared_ptr<RenderModule> render)
    : mSeed(options.seed),
      mSpeed(options.speed.value_or(1)),
      mForceResume(options.resume),
      mDataDirGiven(!options.dataDir.empty()),
      mRender(std::move(render)) {
    Input::SetFilter([this](const InputEvent& e) {
        if (mPlayback) {
            // Only the recorded input reaches a battle being played; closing the window still works.
            if (mReplayPass > 0) {
                // BeforeFrame added one for each recorded event it queued; letting one through
                // uses one up, and what follows counts as live input.
                --mReplayPass;
                return true;
            }
            return !Journaled(e);
        }
        // Stamped with the current frame count, which is how playback knows when to queue the
        // event again. It waits in memory for the next flush, since input can be frequent.
        if (mWriter && mBattleActive && Journaled(e)) Write(FormatJournalInput(mFrame, e), false);
        return true;
    });
    mRoundHandle = BattleEvents::RoundStarted.Subscribe([this](int index, bool) {
        // No writer exists during a playback, so the rounds of a battle being caught up are not
        // written to its journal a second time.
        if (mWriter && mBattleActive) Write(std::to_string(mFrame) + " round " + std::to_string(index) + "\n", true);
    });
    // Subscribed before any battle controller, so the end is on disk before the win dialog pays.
    mAnswerHandle = DialogResume::Answered.Subscribe([this](bool yes) { mAnswer = yes; });
    mStateHandle = GameManager::Instance().OnStateChange.Subscribe([this] {
        const GameState state = GameManager::Instance().gameState;
        if (!mWriter || !mBattleActive || mWriter->decided) return;
        if (state != GameState::GameWiner && state != GameState::GameOver) return;
        mWriter->decided = true;
        Write(std::to_string(mFrame) + (state == GameState::GameWiner ? " end win\n" : " end lose\n"), true);
    });
}

// The journal is closed first, then the filter and the subscriptions go, because their lambdas
// hold this object's address. The replay's own folder is removed last, when nothing here writes to
// it.
BattleJournal::~BattleJournal() {
    Finish();
    Input::SetFilter({});
    BattleEvents::RoundStarted.Unsubscribe(mRoundHandle);
    GameManager::Instance().OnStateChange.Unsubscribe(mStateHandle);
    DialogResume::Answered.Unsubscribe(mAnswerHandle);
    if (!mOwnDataDir.empty()) {
        std::error_code ec;
        fs::remove_all(mOwnDataDir, ec);
    }
}

std::string BattleJournal::PrepareReplay(const std::string& path) {
    const std::optional<std::string> bytes = ReadFile(path);
    if (!bytes) return "cannot read the journal " + path;
    std::string error;
    std::optional<Journal> journal = ParseJournal(*bytes, error);
    if (!journal) return "journal " + path + ": " + error;
    if (journal->header.game != kGameVersion)
        return "journal " + path + " was recorded by game version " + journal->header.game +
               "; this is version " + std::string(kGameVersion);
    if (!mDataDirGiven) {
        // mkdtemp replaces the X's in this string with a unique name, in place, which is why it
        // needs a writable buffer.
        std::string pattern = (fs::temp_directory_path() / "lanewatch-replay-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return "cannot make a data folder for the replay";
        mOwnDataDir = pattern;
        AppPaths::SetDataFolder(mOwnDataDir);
    }
    // Taken after the data folder is switched: a fresh replay folder has no database copy, so the
    // packaged file is the one hashed, whatever copy the player's own folder holds.
    const std::string database = DatabaseVersion();
    if (journal->header.database != database)
        return "journal " + path + " was recorded with database " + journal->header.database +
               "; this game's database is " + database;
    // Set after all checks have passed, so a refused journal leaves the object in Record mode with
    // no playback.
    mMode = Mode::Replay;
    mPlayback = std::move(journal);
    mPlaybackPath = path;
    return {};
}

bool BattleJournal::OfferResume() {
    const std::vector<fs::path> paths = JournalsOldestFirst();
    // Only the newest battle can have been cut off: an older one was followed by another.
    if (paths.empty()) return false;
    const fs::path& path = paths.back();
    const std::optional<std::string> bytes = ReadFile(path);
    std::string error;
    std::optional<Journal> journal = bytes ? ParseJournal(*bytes, error) : std::nullopt;
    if (!journal) {
        Log::Warn(kModule, path.string() + " is not offered: " + (bytes ? error : "unreadable"));
        return false;
    }
    // A battle that was decided or left has nothing to go on with.
    if (journal->result || journal->stopped) return false;
    if (journal->header.game != kGameVersion || journal->header.database != DatabaseVersion()) {
        Log::Info(kModule, path.string() + " was recorded by another version of the game: not offered");
        return false;
    }

    // Both answers need the path: going on appends to this file, and declining deletes it.
    mPlaybackPath = path;
    if (mForceResume) {
        mMode = Mode::Resume;
        mPlayback = std::move(journal);
        return true;
    }
    // The title screen asks, once it stands (its first frame has chosen the language).
    mOffer = std::move(journal);
    return false;
}

// Needs mOffer to be set, which AfterFrame checks. On a yes, mPlayback must be filled before
// EnterBattle, which reads its header.
void BattleJournal::Answer(bool yes) {
    if (yes) {
        mMode = Mode::Resume;
        mPlayback = std::move(mOffer);
        EnterBattle();
    } else {
        std::error_code ec;
        fs::remove(mPlaybackPath, ec);
        Log::Info(kModule, "the cut-off battle was discarded: " + mPlaybackPath.string());
    }
    // Needed after a yes too: an optional that was moved from still holds a value, and the offer
    // would look open.
    mOffer.reset();
}

// Enter loads the saved progress, so the recorded progress has to be applied after it to win. It
// also brings the hero pick, which is why the entry options leave the heroes unset. The scene
// loads later, with all of this in place.
void BattleJournal::EnterBattle() {
    const JournalHeader& h = mPlayback->header;
    AppOptions entry;
    entry.land = h.land;
    entry.stage = h.stage;
    BattleEntry::Enter(entry);
    ApplyProgress(h.progress);
    if (CatchingUp() && mRender) Engine::RemoveModule(mRender.get());
}

bool BattleJournal::BeforeFrame() {
    if (!mBattleActive) return false;
    // Tested before counting, so the last frame is played in full: with lastFrame 600, the call
    // after frame 600 returns true and no frame 601 runs.
    if (mMode == Mode::Replay && mPlayback && mFrame >= mPlayback->lastFrame) return true;
    ++mFrame;
    if (!mPlayback) return false;
    const std::vector<JournalInput>& inputs = mPlayback->inputs;
    // Takes earlier frames as well as the equal one: input stamped 0, seen before the first count,
    // is queued ahead of frame 1. mNextInput moves forward past what was queued, so nothing is
    // queued twice.
    for (; mNextInput < inputs.size() && inputs[mNextInput].frame <= mFrame; ++mNextInput) {
        Input::Queue(inputs[mNextInput].event);
        ++mReplayPass;
    }
    return false;
}

void BattleJournal::AfterFrame(const std::string& sceneName, bool sceneChanged) {
    if (mOffer && !mOfferShown && sceneName == "menu" && !sceneChanged) {
        mOfferShown = true;
        DialogResume::Offer(mOffer->header.land, mOffer->header.stage);
    }
    if (mAnswer && mOffer) Answer(*mAnswer);
    // Dropped even when no offer was open, so a stale answer cannot settle a later question.
    mAnswer.reset();
    if (sceneChanged) {
        // A restart goes from "game" to "game": the old journal is closed here and the code below
        // opens a new one.
        if (mBattleActive) StopRecording(true);
        mBattleActive = sceneName == "game";
        if (!mBattleActive) return;
        mFrame = 0;
        if (mPlayback) {
            // The battle's first frame ends as it ended when it was recorded.
            Random::SetState(mPlayback->header.rng);
            Engine::RestoreClock(mPlayback->header.clock);
            mNextInput = 0;
        } else {
            StartRecording();
        }
    } else if (mBattleActive && mWriter && mFrame - mWriter->lastFlush >= kFlushFrames) {
        // Marks how far the battle has run even when no input came. Other flushes restart the
        // wait: after a round starting at frame 100, this is next due at frame 160.
        Write(std::to_string(mFrame) + " frame\n", true);
    }
    // Reached on the frame of the scene change too, so a journal cut off at frame 0 is caught up
    // at once.
    if (mBattleActive && CatchingUp() && mFrame >= mPlayback->lastFrame) Caught();
}

void BattleJournal::Finish() {
    // A battle still going when the app stops can be resumed; one decided or left cannot.
    if (mWriter) StopRecording(false);
}

bool BattleJournal::FixedClock() const { return mBattleActive || mPlayback.has_value(); }

void BattleJournal::StartRecording() {
    std::error_code ec;
    fs::create_directories(JournalFolder(), ec);
    // Runs before the new file exists, so the folder can hold 20 older journals plus the one being
    // started.
    Prune();
    JournalHeader h;
    h.game = std::string(kGameVersion);
    h.database = DatabaseVersion();
    h.seed = mSeed;
    h.land = GameStatic::mLandSelected;
    h.stage = GameStatic::mStageSelected;
    // Random state and clock are taken at the end of the battle's frame 0, the same point at which
    // AfterFrame puts them back in a playback. Moving either side would make the two runs drift
    // apart.
    h.rng = Random::GetState();
    h.clock = Engine::SaveClock();
    h.progress = CaptureProgress();
    mWriter = std::make_unique<Writer>();
    mWriter->path = NewJournalPath(h.land, h.stage);
    mWriter->out.open(mWriter->path, std::ios::binary | std::ios::trunc);
    if (!mWriter->out) {
        Log::Warn(kModule, "cannot write " + mWriter->path.string() + ": this battle is not journaled");
        // Without a writer the battle still runs; the handlers and AfterFrame test mWriter before
        // writing.
        mWriter.reset();
        return;
    }
    Write(FormatJournalHeader(h), true);
}

void BattleJournal::StopRecording(bool leftBattle) {
    if (!mWriter) return;
    const bool over = leftBattle || mWriter->decided;
    // Quitting an undecided battle at frame 750 writes "750 frame", which leaves it open to a
    // resume; leaving the scene writes "750 stop", which ends it.
    Write(std::to_string(mFrame) + (over ? " stop\n" : " frame\n"), true);
    mWriter.reset();
}

// Callers must make sure mWriter exists. A flush also writes the lines held back before it, so the
// order in the file is the order of the calls.
void BattleJournal::Write(const std::string& line, bool flush) {
    // Lines gather in memory and go to the file in one write when it is flushed.
    mWriter->pending += line;
    if (!flush) return;
    mWriter->out << mWriter->pending;
    mWriter->out.flush();
    mWriter->pending.clear();
    mWriter->lastFlush = mFrame;
}

void BattleJournal::Caught() {
    if (mRender) Engine::AddModule(mRender);
    // Recording goes on in the same journal, after its last whole line.
    std::error_code ec;
    // Cuts off a half-written last line before the file is opened for appending; otherwise the
    // next line would be joined to the fragment.
    fs::resize_file(mPlaybackPath, mPlayback->wholeBytes, ec);
    mWriter = std::make_unique<Writer>();
    mWriter->path = mPlaybackPath;
    mWriter->out.open(mPlaybackPath, std::ios::binary | std::ios::app);
    mWriter->lastFlush = mFrame;
    if (!mWriter->out) {
        Log::Warn(kModule, "cannot go on writing " + mPlaybackPath.string());
        mWriter.reset();
    }
    // Ends the catch-up: from here the filter lets live input through and records it. It comes
    // after wholeBytes was used, while mMode stays Resume so that Resumed() remains true.
    mPlayback.reset();
    if (onResumed) onResumed(mFrame, BattleChecksum::Hex());
}

}  // namespace lw
