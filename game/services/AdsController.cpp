/*
 * Requests rewarded videos, shows them and pays for those watched. Start subscribes to the primary
 * service before making the first request, and its closed and failed events each lead to another
 * request. ShowRewardedVideo prefers the primary video and turns to the fallback when none is
 * loaded; both routes end in GrantGift. The kind and size of the gift are static values read at
 * payment, so a caller must set them before showing a video and leave them alone until it ends.
 */
#include "game/services/AdsController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RunService.h"
#include "engine/platform/Platform.h"
#include "engine/platform/VideoAds.h"
#include "game/battle_ui/DialogGameWin.h"
#include "game/state/GameStatic.h"

namespace lw {
namespace {
constexpr const char* kModule = "ads";
AdsController* sInstance = nullptr;

struct AlertText {
    const char* title;
    const char* message;
};

// The device's language decides here, not the one the player chose in the settings.
void Alert(const AlertText& vietnamese, const AlertText& other) {
    const AlertText& text = Platform::SystemLanguage() == "Vietnamese" ? vietnamese : other;
    Platform::NativeAlert(text.title, text.message, "Ok");
}

void NoVideoAlert() {
    Alert({"Lỗi", "Không thể nhận video. Xin quay lại sau!"}, {"Opps", "Faild to load ads! Please try again later!"});
}

void GiftGrantedAlert() {
    Alert({"Chúc mừng", "Chúc mừng bạn đã nhận quà thành công!"},
          {"Congratulations", "The Gift has been received successfully!"});
}
}  // namespace

// Also clears the pointer when the object goes without OnDestroy. The comparison keeps a surplus
// instance from clearing the pointer to the live one.
AdsController::~AdsController() {
    if (sInstance == this) sInstance = nullptr;
}

AdsController* AdsController::Instance() { return sInstance; }

void AdsController::Awake() { ClaimRunService(*this, sInstance); }

void AdsController::Start() {
    VideoAds::Fallback().Initialize(gameId, false);
    RewardedVideoAd& video = VideoAds::Primary();
    video.Initialize(BuildAppId());
    mLoaded = video.OnAdLoaded.Subscribe([] { Log::Info(kModule, "rewarded video loaded"); });
    mFailed = video.OnAdFailedToLoad.Subscribe([](const std::string& message) {
        Log::Info(kModule, "rewarded video failed to load: " + message);
        RequestRewardedVideo();
    });
    // The handlers capture nothing and call static methods, so they do not depend on this object's
    // address; the handles are kept for OnDestroy.
    mRewarded = video.OnAdRewarded.Subscribe([] { GrantGift(); });
    mClosed = video.OnAdClosed.Subscribe([] {
        Log::Info(kModule, "rewarded video closed");
        RequestRewardedVideo();
    });
    RequestRewardedVideo();
}

void AdsController::OnDestroy() {
    RewardedVideoAd& video = VideoAds::Primary();
    video.OnAdLoaded.Unsubscribe(mLoaded);
    video.OnAdFailedToLoad.Unsubscribe(mFailed);
    video.OnAdRewarded.Unsubscribe(mRewarded);
    video.OnAdClosed.Unsubscribe(mClosed);
    if (sInstance == this) sInstance = nullptr;
}

void AdsController::RequestRewardedVideo() { VideoAds::Primary().LoadAd(BuildVideoUnitId()); }

void AdsController::ShowRewardedVideo() {
    RewardedVideoAd& video = VideoAds::Primary();
    if (video.IsLoaded()) {
        // Returning from Show does not mean the video was watched, so nothing is paid at this
        // point.
        video.Show();  // the gift comes with its rewarded event
        return;
    }
    VideoPlacements& fallback = VideoAds::Fallback();
    // With neither service ready the player is told at once, and the primary is asked again so
    // that a later tap may find a video.
    if (!fallback.IsReady(kPlacement)) {
        NoVideoAlert();
        RequestRewardedVideo();
        return;
    }
    // Skipped or failed videos pay nothing and say nothing.
    fallback.Show(kPlacement, [](VideoPlacements::ShowResult result) {
        if (result == VideoPlacements::ShowResult::Finished) GrantGift();
    });
}

// The alert comes before the payment. With typeDialog 0 and _goldRewad 50, the player sees the
// message and 50 is added to the gold total.
void AdsController::GrantGift() {
    GiftGrantedAlert();
    switch (typeDialog) {
        case kGoldGift: GameStatic::AddTotalGold(_goldRewad); break;
        case kTalentGift: GameStatic::AddTotalTalent(_goldTalentRewad); break;
        case kDoubleReward:
            // The dialog may have gone while the video played: then the alert is all there is.
            if (auto* dialog = Engine::FindObjectOfType<DialogGameWin>()) dialog->X2RewardSuccess();
            break;
        default: break;
    }
}

// The three identifiers are build macros, so changing one takes a rebuild.
std::string AdsController::BuildAppId() { return LANEWATCH_ADS_APP_ID; }
std::string AdsController::BuildVideoUnitId() { return LANEWATCH_ADS_VIDEO_UNIT_ID; }
std::string AdsController::BuildGameId() { return LANEWATCH_ADS_GAME_ID; }

}  // namespace lw
