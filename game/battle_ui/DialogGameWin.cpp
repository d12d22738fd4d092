/*
 * Turns a won battle into grades, stars, currency and unlocks in one pass from Awake. The grading
 * steps read the battle controller, its HUD and the Goddess's unit row, and leave their results in
 * fields for the later steps. Best stars, open stages and lands, and the selected stage are shared
 * through GameStatic, so the save has to follow every change to them. The video payout relies on
 * the gold and talent that PayRewards left in the fields.
 */
#include "game/battle_ui/DialogGameWin.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/TouchCamera.h"
#include "game/battle/BattleEvents.h"
#include "game/battle/GameController.h"
#include "game/battle_ui/UIController.h"
#include "game/data/DataConnector.h"
#include "game/data/NumberText.h"
#include "game/data/TextSplit.h"
#include "game/enemies/Utility.h"
#include "game/meta/SceneTranstion.h"
#include "game/services/AdsController.h"
#include "game/services/RateService.h"
#include "game/services/SoundController.h"
#include "game/state/GameStatic.h"
#include "game/state/SaveGameController.h"

namespace lw {
namespace {

constexpr const char* kModule = "DialogGameWin";


// Prints up to nine significant digits without trailing zeros: 87.5 stays "87.5" and 100.0 becomes
// "100".
std::string Decimal(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", value);
    return text;
}

// The sprite is set before the object is activated, so a hidden picture never appears with its old
// image.
void Show(const Ref<SpriteRenderer>& picture, const char* sprite) {
    if (SpriteRenderer* r = picture.get()) {
        r->SetSprite(sprite);
        r->gameObject()->SetActive(true);
    }
}

// Lands and stages count from 1; callers check here before subtracting 1 to index the star and
// lock tables.
bool ValidStage(int land, int stage) { return land >= 1 && land <= 5 && stage >= 1 && stage <= 10; }

// The int in the second field of entry `index` of an award list ("1,40;2,3"); 0 when the entry
// or its field is missing or not a number, which a stage without that reward may leave out.
int AwardField(const std::vector<std::string>& entries, std::size_t index, const std::string& stageId) {
    // For "1,40;2,3", index 0 splits "1,40" and returns 40, and index 1 returns 3. The first field
    // is not read.
    if (index < entries.size()) {
        const auto fields = SplitToStrings(entries[index], ',');
        if (fields.size() > 1)
            if (const auto value = NumberText::ToInt(fields[1])) return *value;
    }
    Log::WarnOnce(kModule, stageId + ":" + std::to_string(index),
                  "stage " + stageId + ": award entry " + std::to_string(index) + " names no amount; 0 is paid");
    return 0;
}

}  // namespace

DialogGameWin::DialogGameWin() {
    OnMessage("X2Reward", &DialogGameWin::X2Reward);
    OnMessage("OnClickFinish", &DialogGameWin::OnClickFinish);
}

// The bounds are inclusive: out of 200, 150 gives 4, 100 gives 3, 50 gives 2 and 49 gives 1. With
// a full value of 0, any value from 0 up gives 4.
int DialogGameWin::Grade(double value, double full) {
    if (value >= 0.75 * full) return 4;
    if (value >= 0.5 * full) return 3;
    if (value >= 0.25 * full) return 2;
    return 1;
}

const char* DialogGameWin::GradeSprite(int grade) {
    switch (grade) {
        case 4: return "s1";
        case 3: return "a1";
        case 2: return "b1";
        default: return "c1";
    }
}


void DialogGameWin::Awake() {
    BattleEvents::DialogOpened.Raise("win");
    // The tutorial may have narrowed touches to its own layer; the dialog's buttons must answer.
    if (Camera* camera = Camera::main())
        if (auto* touch = camera->gameObject()->GetComponent<TouchCamera>()) touch->eventMask = LayerMask::AllLayers;
    if (GameObject* controller = Engine::FindWithTag("_GameController"))
        scrGameController = controller->GetComponent<GameController>();
    Time::SetTimeScale(1);
    // Touches and speed are already restored at this point; grading, payment, unlocking and saving
    // are all skipped.
    if (!scrGameController) {
        Log::Error(kModule, "no battle controller: nothing to grade or pay");
        return;
    }
    // The order matters: CalcSum needs both grades, and SaveGame must come after the stars, the
    // reward and the unlock to store them.
    CalcTime();
    CalcHp();
    CalcSum();
    PayRewards();
    UnlockNext();
    SoundController::Play(&SoundController::audioWin);
    if (SaveGameController* save = SaveGameController::Instance()) save->SaveGame();
    if (GameObject* button = _btnAdsX2.get()) button->SetActive(true);
}

void DialogGameWin::CalcTime() {
    const double full = NumberText::ToDouble(scrGameController->currentGameLevel.time).value_or(0);
    const UIController* hud = scrGameController->scrUIController;
    // The HUD's clock is the time left, so the text shows the difference: with 180 seconds in full
    // and 150 left it shows 30 seconds, and the grade is 4. Without a HUD, the whole time counts
    // as used.
    const double left = hud ? hud->mCurrentTime : 0;
    TextMesh::Write(txtBattleTime, Utility::FormatTimeMinutes(full - left));
    _rankTime = Grade(left, full);
    Show(rankTime, GradeSprite(_rankTime));
}

void DialogGameWin::CalcHp() {
    const std::string& goddessId = scrGameController->currentGameLevel.goddessId;
    DataService* db = DataConnector::Instance().dbService();
    const std::optional<unit> goddess = db ? db->GetUnitById(goddessId) : std::nullopt;
    if (!goddess) Log::Warn(kModule, "no unit row for the Goddess '" + goddessId + "': her health grades against 0");
    const double full = goddess ? NumberText::ToDouble(goddess->hp).value_or(0) : 0;
    const double left = scrGameController->mGoddessHp;
    TextMesh::Write(txtGodHealth, Decimal(left));
    _rankHp = Grade(left, full);
    Show(rankHp, GradeSprite(_rankHp));
}

void DialogGameWin::CalcSum() {
    // The mean of the two grades is rounded up: 4 and 3 give 3.5 and so 4 stars, 1 and 2 give 2.
    // As each grade is 1 to 4, so is the result.
    stars = static_cast<int>(std::ceil((_rankTime + _rankHp) * 0.5));
    Show(rankSum, stars > 3 ? "s" : "a");
    for (std::size_t i = 0; i < starIcons.size(); ++i)
        if (SpriteRenderer* star = starIcons[i].get()) star->SetSprite(static_cast<int>(i) < stars ? "icon_star" : "icon_star_gray");
    const int land = GameStatic::mLandSelected, stage = GameStatic::mStageSelected;
    if (!ValidStage(land, stage)) {
        Log::Error(kModule, "land " + std::to_string(land) + " stage " + std::to_string(stage) + " is no stage: stars not kept");
        return;
    }
    // A reference into the shared table, so the assignment below changes the kept record. It only
    // ever rises, and the event carries this best rather than the stars just won.
    int& best = GameStatic::mStageStar[static_cast<std::size_t>(land - 1)][static_cast<std::size_t>(stage - 1)];
    if (stars > best) best = stars;
    BattleEvents::StarsEarned.Raise(land, stage, best);
}

void DialogGameWin::PayRewards() {
    const gameLevel& stage = scrGameController->currentGameLevel;
    const std::vector<std::string> entries = SplitToStrings(stage.awardlist, ';');
    // A stage with no award entries pays nothing and leaves the reward texts and fields as they
    // were.
    if (std::none_of(entries.begin(), entries.end(), [](const std::string& e) { return !e.empty(); })) return;
    const Reward reward = RewardOf(stage);
    gold = reward.gold;
    goldBonus = reward.goldBonus;
    talent = reward.talent;
    talentBonus = reward.talentBonus;
    // Widened to 64 bits before adding, so reward plus bonus cannot overflow an int.
    GameStatic::AddTotalGold(std::int64_t{gold} + goldBonus);
    GameStatic::AddTotalTalent(std::int64_t{talent} + talentBonus);
    TextMesh::Write(txtGoldReward, std::to_string(gold));
    TextMesh::Write(txtGeniusReward, std::to_string(talent));
    TextMesh::Write(txtGoldBonus, std::to_string(goldBonus));
    TextMesh::Write(txtGeniusBonus, std::to_string(talentBonus));
}

// The gold bonus is 60 % rounded to nearest and the talent bonus a third rounded down: 40 gold
// adds 24, 3 talent adds 1, and 2 talent adds none.
DialogGameWin::Reward DialogGameWin::RewardOf(const gameLevel& stage) {
    const std::vector<std::string> entries = SplitToStrings(stage.awardlist, ';');
    Reward reward;
    reward.gold = AwardField(entries, 0, stage.id);
    reward.goldBonus = static_cast<int>(std::lround(reward.gold * 0.6));
    reward.talent = AwardField(entries, 1, stage.id);
    reward.talentBonus = reward.talent / 3;
    return reward;
}

void DialogGameWin::UnlockNext() {
    const int land = GameStatic::mLandSelected, stage = GameStatic::mStageSelected;
    if (!ValidStage(land, stage)) return;
    int& open = GameStatic::mStageLock[static_cast<std::size_t>(land - 1)];
    // Only the newest open stage of a land opens something; replays open nothing.
    if (open != stage) return;
    // Winning stage 4 while 4 is the newest makes it 5. At 10 the counter stays put and the next
    // land opens instead, up to the fifth: land 2 won with two lands open makes three.
    if (open < 10) {
        ++open;
    } else if (GameStatic::mLands < 5 && land + 1 > GameStatic::mLands) {
        // An old land's tenth stage replayed never closes the lands opened since.
        GameStatic::mLands = land + 1;
    }
}

// Nothing is paid here; the payment waits for X2RewardSuccess. The dialog type is set before the
// video is requested.
void DialogGameWin::X2Reward() {
    SoundController::Play(&SoundController::audioClick);
    AdsController::typeDialog = AdsController::kDoubleReward;
    AdsController::ShowRewardedVideo();
}

// Awake has already paid the base once, so the texts show double but only one more base is added:
// 40 gold reads 80 and pays another 40. Hiding the button then prevents a second request.
void DialogGameWin::X2RewardSuccess() {
    TextMesh::Write(txtGoldReward, std::to_string(gold * 2));
    TextMesh::Write(txtGeniusReward, std::to_string(talent * 2));
    // The next save stores it; the bonus is not doubled.
    GameStatic::AddTotalGold(gold);
    GameStatic::AddTotalTalent(talent);
    if (GameObject* button = _btnAdsX2.get()) button->SetActive(false);
}

void DialogGameWin::OnClickFinish() {
    SoundController::Play(&SoundController::audioClick);
    const int cleared = GameStatic::mLandSelected;
    // The selection changes before the transition to the map is started, and the rating test below
    // reads the changed land.
    if (cleared >= 1 && cleared <= 5 && GameStatic::mStageLock[static_cast<std::size_t>(cleared - 1)] == 10)
        GameStatic::mLandSelected = GameStatic::mLands;  // the map opens on the newest land
    if (SceneTranstion* transition = SceneTranstion::Create()) transition->DoLoadIn("map");
    const int land = GameStatic::mLandSelected, stage = GameStatic::mStageSelected;
    if (land == 1 && stage <= 3) return;
    // Desktop builds have no reachability service: the prompt is asked for as if online, and a
    // store page that cannot open is only logged.
    if (GameStatic::m_isRate == 0 && stage % 5 == 0) RateService::Show();
}

}  // namespace lw
