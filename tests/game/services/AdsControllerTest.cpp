// The rewarded videos: one video always requested from the primary service, the fallback asked
// when the primary has none, the alerts in the device's language, and each gift paid once.
#include "game/services/AdsController.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/state/GameStatic.h"
#include "tests/game/services/FakeVideoAds.h"

namespace lw {
namespace {

using ShowResult = VideoPlacements::ShowResult;

// The fake services are a member and so installed before SetUp builds the scene, and they are
// removed only after TearDown has let go of the controller.
class AdsControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        // The sink writes into this fixture's `log`, so TearDown has to take it away before the
        // fixture is gone.
        Log::SetSink([this](LogLevel, const std::string& line) { log.push_back(line); });
        SDL_SetHint(SDL_HINT_PREFERRED_LOCALES, "en_US");
        // These statics outlive a test; the sums expected below start from 100 gold and 10 talent.
        GameStatic::mTotalGold = 100;
        GameStatic::mTotalTalent = 10;
        AdsController::typeDialog = AdsController::kGoldGift;
        AdsController::_goldRewad = AdsController::_goldTalentRewad = 0;
        SceneManager::Register("home", [](SceneBuild&) { GameObject::Create("AdsController")->AddComponent<AdsController>(); });
        SceneManager::LoadScene("home");
        Engine::Tick(1.0f / 60);  // the scene comes in at the end of the frame, and starts in the next
        Engine::Tick(1.0f / 60);
    }
    void TearDown() override {
        // The engine is reset first, while the services and the log sink that the controller uses
        // are still in place.
        Engine::Reset();
        SDL_SetHint(SDL_HINT_PREFERRED_LOCALES, nullptr);
        Log::SetSink({});
    }

    std::vector<std::string> Alerts() const {
        std::vector<std::string> out;
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test; 16 is the length of that prefix.
        for (const std::string& line : log)
            if (line.rfind("platform: alert ", 0) == 0) out.push_back(line.substr(16));
        return out;
    }

    test::InstalledVideoAds ads;  // in place before the controller starts
    std::vector<std::string> log;
};

// The alert is compared whole, with title, text and button, so these strings must match the
// controller's letter for letter.
const char* const kNoVideo = "'Opps': Faild to load ads! Please try again later! [Ok]";
const char* const kGranted = "'Congratulations': The Gift has been received successfully! [Ok]";

TEST_F(AdsControllerTest, StartingSetsUpBothServicesAndAVideoIsAlwaysRequested) {
    ASSERT_NE(AdsController::Instance(), nullptr);
    // The fake starts with a placeholder id and test mode on, so these checks fail if Initialize
    // was never called.
    EXPECT_EQ(ads.fallback->gameId, AdsController::BuildGameId());
    EXPECT_FALSE(ads.fallback->testMode);
    EXPECT_EQ(ads.primary->appId, AdsController::BuildAppId());
    EXPECT_EQ(ads.primary->loads, 1);
    EXPECT_EQ(ads.primary->unitId, AdsController::BuildVideoUnitId());

    // A loaded video asks for nothing more, while a failure and a closed video each ask for one:
    // the count goes 1, 1, 2, 3.
    ads.primary->OnAdLoaded.Raise();
    EXPECT_EQ(ads.primary->loads, 1);
    ads.primary->OnAdFailedToLoad.Raise("no fill");
    EXPECT_EQ(ads.primary->loads, 2);  // again at once
    EXPECT_NE(std::find(log.begin(), log.end(), "ads: rewarded video failed to load: no fill"), log.end());
    ads.primary->OnAdClosed.Raise();
    EXPECT_EQ(ads.primary->loads, 3);

    // A second service removes itself and answers nothing.
    AdsController* first = AdsController::Instance();
    // The first controller outlives the change of scene, so loading the same scene again builds a
    // second one beside it.
    SceneManager::LoadScene("home");
    Engine::Tick(1.0f / 60);
    Engine::Tick(1.0f / 60);
    EXPECT_EQ(AdsController::Instance(), first);
    const int loads = ads.primary->loads;
    ads.primary->OnAdFailedToLoad.Raise("no fill");
    // A second controller still listening would have asked too, and the count would have risen by
    // 2.
    EXPECT_EQ(ads.primary->loads, loads + 1);
}

TEST_F(AdsControllerTest, WithNoVideoAnywhereTheAlertSpeaksTheDevicesLanguageAndNothingIsPaid) {
    // The third case has Vietnamese in second place and still gets English, since only the first
    // preference counts.
    struct Case {
        const char* locales;
        const char* alert;
    } cases[] = {
        {"vi_VN,en_US", "'Lỗi': Không thể nhận video. Xin quay lại sau! [Ok]"},
        {"en_GB", kNoVideo},
        {"fr_FR,vi_VN", kNoVideo},
    };
    // A gift is waiting, so a wrong payment would show as 340 gold instead of 100.
    AdsController::_goldRewad = 240;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locales);
        log.clear();
        // The controller started under en_US, so a Vietnamese alert shows that the language is
        // looked up when the alert is shown.
        SDL_SetHint(SDL_HINT_PREFERRED_LOCALES, c.locales);
        const int loads = ads.primary->loads;
        AdsController::ShowRewardedVideo();
        EXPECT_EQ(Alerts(), std::vector<std::string>{c.alert});
        EXPECT_EQ(ads.primary->loads, loads + 1);  // a new video is asked for
        EXPECT_EQ(ads.primary->shows + ads.fallback->shows, 0);
        EXPECT_EQ(GameStatic::TotalGold(), 100);
    }
}

TEST_F(AdsControllerTest, AGoldGiftWatchedOnThePrimaryIsPaidOnceAndTheNextVideoRequested) {
    AdsController::_goldRewad = 240;
    ads.primary->loaded = true;
    ads.fallback->ready = true;  // not asked: the primary has a video
    AdsController::ShowRewardedVideo();
    EXPECT_EQ(ads.primary->shows, 1);
    EXPECT_EQ(ads.fallback->shows, 0);
    EXPECT_EQ(GameStatic::TotalGold(), 100);  // the gift comes with the rewarded event
    // Noted after the show and before the watching, so the one request counted below is the one
    // that follows the closed video.
    const int loads = ads.primary->loads;
    // The fake reports the reward and then the closing, within this call: 100 + 240 gives 340
    // gold, and the closing must not pay again.
    ads.primary->Watch();
    EXPECT_EQ(GameStatic::TotalGold(), 340);
    EXPECT_EQ(GameStatic::TotalTalent(), 10);
    EXPECT_EQ(Alerts(), std::vector<std::string>{kGranted});
    EXPECT_EQ(ads.primary->loads, loads + 1);
}

TEST_F(AdsControllerTest, TheFallbackPaysOnlyForAVideoWatchedToItsEnd) {
    AdsController::typeDialog = AdsController::kTalentGift;
    AdsController::_goldTalentRewad = 15;
    // The primary has no video in this test, which is what sends the request on to the fallback.
    ads.fallback->ready = true;
    struct Case {
        // The fake reports the result from inside Show, so no frame has to pass before the checks.
        // With no result the callback is not called at all.
        std::optional<ShowResult> result;
        // When this is false, Show returns false before it reaches the callback, so the Finished
        // of that case is never reported.
        bool showable;
        int talent;
    } cases[] = {
        {ShowResult::Skipped, true, 10},
        {ShowResult::Failed, true, 10},
        {ShowResult::Finished, false, 10},  // not video-ad content: not shown
        {std::nullopt, true, 10},           // still playing
        {ShowResult::Finished, true, 25},
    };
    for (const Case& c : cases) {
        log.clear();
        // Set anew for each case, so a payment cannot carry over; only the last one reaches 10 +
        // 15 = 25.
        GameStatic::mTotalTalent = 10;
        ads.fallback->result = c.result;
        ads.fallback->showable = c.showable;
        AdsController::ShowRewardedVideo();
        EXPECT_EQ(GameStatic::TotalTalent(), c.talent);
        EXPECT_EQ(Alerts().size(), c.talent == 25 ? 1u : 0u);
    }
    EXPECT_EQ(GameStatic::TotalGold(), 100);
}

TEST_F(AdsControllerTest, ADoubleRewardWithNoWinDialogLeftOnlyShowsTheAlert) {
    // The braces make the constant an int like the 7 beside it, because the list's elements must
    // share one type.
    for (int type : {int{AdsController::kDoubleReward}, 7}) {
        SCOPED_TRACE(type);
        log.clear();
        AdsController::typeDialog = type;
        AdsController::_goldRewad = 50;
        // The gift is granted directly, without a video, and the scene built here holds no win
        // dialog. The 50 gold must therefore stay unpaid while the alert still appears.
        AdsController::GrantGift();
        EXPECT_EQ(Alerts(), std::vector<std::string>{kGranted});
        EXPECT_EQ(GameStatic::TotalGold(), 100);
        EXPECT_EQ(GameStatic::TotalTalent(), 10);
    }
}

}  // namespace
}  // namespace lw
