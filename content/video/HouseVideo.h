#pragma once
// The game's own rewarded video, for a build without an ad network: a five-second short of the
// game's figures to its music, full screen, that reports as a video-ad service does. It stands in
// as the fallback service (VideoPlacements); the primary stays without a network.
//
// What the desktop plays is chosen per run (GameSettings "videos", or --videos):
// - "house": the short is always ready; watched to the end it pays, skipped it does not;
// - "fail":  ready, but every showing fails at once (nothing paid, nothing said);
// - "none":  never ready, so the player gets the no-video alert.

#include <functional>
#include <optional>
#include <string>

#include "engine/platform/VideoAds.h"

namespace lw::content {

class HouseVideo final : public VideoPlacements {
public:
    enum class Mode { None, Fail, House };

    explicit HouseVideo(Mode mode) : mMode(mode) {}

    /// "none", "fail" or "house"; nothing for anything else.
    static std::optional<Mode> ParseMode(const std::string& text);
    /// Puts the services of `mode` in place (VideoAds::Install): the house video as the fallback,
    /// or none at all.
    static void Install(Mode mode);
    /// The template of the short, "UI/HouseVideo".
    static void Register();
    static constexpr const char* kPath = "UI/HouseVideo";
    /// Says what the house video did ("loaded", "failed", "rewarded", "closed"), as a network's
    /// service would: in the log and to VideoAds::Reported.
    static void Report(const std::string& what);

    void Initialize(const std::string& gameId, bool testMode) override;
    bool IsReady(const std::string& placement) const override;
    bool Show(const std::string& placement, std::function<void(ShowResult)> finished) override;

private:
    Mode mMode;
};

}  // namespace lw::content
