#pragma once
// Video-ad services that answer as a test tells them, installed for the life of the object.

#include <optional>
#include <string>

#include "engine/platform/VideoAds.h"

namespace lw::test {

class FakeRewardedVideo : public RewardedVideoAd {
public:
    void Initialize(const std::string& id) override { appId = id; }
    void LoadAd(const std::string& unit) override {
        ++loads;
        unitId = unit;
    }
    bool IsLoaded() const override { return loaded; }
    void Show() override {
        ++shows;
        loaded = false;
    }
    /// What the service reports of a video watched to its end.
    void Watch() {
        OnAdRewarded.Raise();
        OnAdClosed.Raise();
    }

    std::string appId, unitId;
    bool loaded = false;
    int loads = 0, shows = 0;
};

class FakePlacements : public VideoPlacements {
public:
    void Initialize(const std::string& id, bool test) override {
        gameId = id;
        testMode = test;
    }
    bool IsReady(const std::string& placement) const override { return ready && placement == "rewardedVideo"; }
    bool Show(const std::string& placement, std::function<void(ShowResult)> finished) override {
        if (!showable || placement != "rewardedVideo") return false;
        ++shows;
        if (result) finished(*result);
        return true;
    }

    std::string gameId = "(not initialised)";
    bool testMode = true;
    bool ready = false, showable = true;
    std::optional<ShowResult> result;  ///< how the next video ends; none: it does not end
    int shows = 0;
};

struct InstalledVideoAds {
    InstalledVideoAds() {
        auto p = std::make_unique<FakeRewardedVideo>();
        auto f = std::make_unique<FakePlacements>();
        primary = p.get();
        fallback = f.get();
        VideoAds::Install(std::move(p), std::move(f));
    }
    ~InstalledVideoAds() { VideoAds::Install(nullptr, nullptr); }
    InstalledVideoAds(const InstalledVideoAds&) = delete;
    InstalledVideoAds& operator=(const InstalledVideoAds&) = delete;

    FakeRewardedVideo* primary;
    FakePlacements* fallback;
};

}  // namespace lw::test
