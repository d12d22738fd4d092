#pragma once
// The rewarded videos: the one service that loads and shows them and pays the gift once a video
// has been watched. It works with two video-ad services (engine/platform/VideoAds): the primary,
// which always keeps one video requested, and the fallback, asked when the primary has none.
//
// The caller says what the next video pays for, then asks for it:
//
//   AdsController::typeDialog = 2;  // the win dialog's double reward
//   AdsController::ShowRewardedVideo();
//
// The first AdsController made lives for the whole run; any later one removes itself at once.
// Messages to the player are native alerts, in Vietnamese on a Vietnamese device.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace lw {

class AdsController : public Component {
public:
    ~AdsController() override;

    /// What a watched video pays for.
    enum Gift { kGoldGift = 0, kTalentGift = 1, kDoubleReward = 2 };
    static constexpr const char* kPlacement = "rewardedVideo";

    /// The fallback service's game identifier: a setting of the build.
    std::string gameId = BuildGameId();

    /// The live service, or nullptr before the first one is made.
    static AdsController* Instance();
    /// What the next watched video pays for (a Gift); it keeps its value until a caller sets it.
    static inline int typeDialog = kGoldGift;
    /// Gold paid for a gold gift, talent points for a talent gift (the gift box writes them).
    static inline int _goldRewad = 0;
    static inline int _goldTalentRewad = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// Shows a rewarded video now, or tells the player that none is available.
    static void ShowRewardedVideo();
    /// Asks the primary service for a video of the build's rewarded-video unit.
    static void RequestRewardedVideo();
    /// Pays the gift of `typeDialog` and says so to the player. Main thread only.
    static void GrantGift();

    /// The identifiers this build gives the services.
    static std::string BuildAppId();
    static std::string BuildVideoUnitId();
    static std::string BuildGameId();

private:
    EventHandle mLoaded = 0, mFailed = 0, mRewarded = 0, mClosed = 0;
};

}  // namespace lw
