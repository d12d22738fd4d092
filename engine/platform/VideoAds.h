#pragma once
// The two kinds of rewarded-video ad service the game works with, as the game sees them:
//
// - RewardedVideoAd, the primary kind: one video object, loaded ahead for an ad unit and shown
//   when the player asks; it answers with events (loaded, failed to load, rewarded, closed).
// - VideoPlacements, the fallback kind: named placements that are ready or not, shown with a
//   handler that learns whether the video was watched to its end.
//
// A phone build binds them to the ad networks' SDKs (VideoAds::Install). This desktop build has no
// ad network: the services it installs by itself never have a video, and say so once in the log.
// Answers are delivered on the main thread.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"

namespace lw {

class RewardedVideoAd {
public:
    virtual ~RewardedVideoAd() = default;

    virtual void Initialize(const std::string& appId) = 0;
    /// Asks for a video of `unitId`; one of OnAdLoaded / OnAdFailedToLoad answers, when the
    /// service knows.
    virtual void LoadAd(const std::string& unitId) = 0;
    virtual bool IsLoaded() const = 0;
    /// Shows the loaded video: OnAdRewarded when it has been watched, then OnAdClosed.
    virtual void Show() = 0;

    Event<> OnAdLoaded;
    Event<const std::string&> OnAdFailedToLoad;  ///< the service's error message
    Event<> OnAdRewarded;
    Event<> OnAdClosed;
};

class VideoPlacements {
public:
    enum class ShowResult { Finished, Skipped, Failed };

    virtual ~VideoPlacements() = default;

    virtual void Initialize(const std::string& gameId, bool testMode) = 0;
    virtual bool IsReady(const std::string& placement) const = 0;
    /// Shows the placement's content when it is a video ad; false (nothing shown, the handler not
    /// called) when it is not.
    virtual bool Show(const std::string& placement, std::function<void(ShowResult)> finished) = 0;
};

class VideoAds {
public:
    /// The services in use; the platform's own unless Install replaced them.
    static RewardedVideoAd& Primary();
    static VideoPlacements& Fallback();
    /// Puts other services in place (an SDK binding, or tests); nullptr restores the platform's.
    static void Install(std::unique_ptr<RewardedVideoAd> primary, std::unique_ptr<VideoPlacements> fallback);

    /// What a service says about its videos, for logs and automation: "loaded", "failed",
    /// "rewarded" or "closed". Raised on the main thread by the services that report so.
    static inline Event<const std::string&> Reported;
};

}  // namespace lw
