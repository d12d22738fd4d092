#include "engine/platform/VideoAds.h"

#include "engine/core/Log.h"

namespace lw {
namespace {
constexpr const char* kModule = "ads";
constexpr const char* kNoNetwork = "no video-ad network in this build: no video will load";

// Without an ad network a load is never answered: answering each one with a failure would only
// make the caller ask again at once, for ever.
class NoRewardedVideo final : public RewardedVideoAd {
public:
    void Initialize(const std::string&) override {}
    void LoadAd(const std::string&) override {
        if (!mSaid) Log::Info(kModule, kNoNetwork);
        mSaid = true;
    }
    bool IsLoaded() const override { return false; }
    void Show() override {}

private:
    bool mSaid = false;
};

class NoPlacements final : public VideoPlacements {
public:
    void Initialize(const std::string&, bool) override {}
    bool IsReady(const std::string&) const override { return false; }
    // The handler is dropped uncalled; false is the caller's only answer.
    bool Show(const std::string&, std::function<void(ShowResult)>) override { return false; }
};

struct Services {
    std::unique_ptr<RewardedVideoAd> primary = std::make_unique<NoRewardedVideo>();
    std::unique_ptr<VideoPlacements> fallback = std::make_unique<NoPlacements>();
};
Services& services() {
    // Built on the first call, so the services exist however early another file asks.
    static Services s;
    return s;
}
}  // namespace

RewardedVideoAd& VideoAds::Primary() { return *services().primary; }

VideoPlacements& VideoAds::Fallback() { return *services().fallback; }

void VideoAds::Install(std::unique_ptr<RewardedVideoAd> primary, std::unique_ptr<VideoPlacements> fallback) {
    Services& s = services();
    // The assignment destroys the service held before, so a reference taken earlier from Primary
    // or Fallback must not be used afterwards.
    s.primary = primary ? std::move(primary) : std::make_unique<NoRewardedVideo>();
    s.fallback = fallback ? std::move(fallback) : std::make_unique<NoPlacements>();
}

}  // namespace lw
