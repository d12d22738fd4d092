/*
 * Offers the house short through the interface of a video-ad service. Install puts it in the
 * fallback slot, Show places the template under the main camera, and the result callback then
 * belongs to the player, which calls it when the short ends. Register must have run before Show
 * can load the template.
 */
#include "content/video/HouseVideo.h"

#include "content/video/HouseVideoPlayer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace lw::content {
namespace {

constexpr const char* kModule = "ads";
constexpr const char* kPlacement = "rewardedVideo";

// The player in the scene is itself the record of a running short, so no flag has to be reset.
bool Showing() { return Engine::FindObjectOfType<HouseVideoPlayer>() != nullptr; }

}  // namespace

std::optional<HouseVideo::Mode> HouseVideo::ParseMode(const std::string& text) {
    if (text == "none") return Mode::None;
    if (text == "fail") return Mode::Fail;
    if (text == "house") return Mode::House;
    return std::nullopt;
}

void HouseVideo::Install(Mode mode) {
    // The first slot, the primary, stays empty in each mode.
    VideoAds::Install(nullptr, mode == Mode::None ? nullptr : std::make_unique<HouseVideo>(mode));
}

void HouseVideo::Report(const std::string& what) {
    Log::Info(kModule, "house video " + what);
    VideoAds::Reported.Raise(what);
}

void HouseVideo::Register() { Resources::Register(kPath, HouseVideoPlayer::Build); }

void HouseVideo::Initialize(const std::string&, bool) {
    // The short is part of the game: it is there as soon as it is asked for.
    if (mMode != Mode::None) Report("loaded");
}

bool HouseVideo::IsReady(const std::string& placement) const {
    return mMode != Mode::None && placement == kPlacement && !Showing();
}

bool HouseVideo::Show(const std::string& placement, std::function<void(ShowResult)> finished) {
    // False means not shown, and the callback is not called. The failures below return true,
    // because they have already answered through the callback.
    if (!IsReady(placement)) return false;
    if (mMode == Mode::Fail) {
        Report("failed");
        if (finished) finished(ShowResult::Failed);
        return true;
    }
    const Prefab* short_ = Resources::Load(kPath);
    GameObject* camera = Engine::FindWithTag("MainCamera");
    if (!short_ || !camera) {
        Report("failed");
        if (finished) finished(ShowResult::Failed);
        return true;
    }
    // A child of the camera, so it moves with the view.
    GameObject* shown = short_->InstantiateLocal(camera, {0, 0, -4});
    if (auto* player = shown->GetComponent<HouseVideoPlayer>()) player->finished = std::move(finished);
    return true;
}

}  // namespace lw::content
