#pragma once
// The short of the house video while it plays: on real time, so a paused game does not stop it.
// At five seconds the reward is earned and the close button "btnCloseVideo" shows; until then
// the skip button "btnSkipVideo" ends it without the reward. Gone for any other reason (its scene
// left), it counts as skipped. The music of the screen comes back when it ends.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/platform/VideoAds.h"

namespace lw {
class TextMesh;
}

namespace lw::content {

class HouseVideoPlayer : public Component {
public:
    HouseVideoPlayer();

    static constexpr float kLength = 5;

    /// Builds the short under `root` (the template of HouseVideo::kPath).
    static void Build(GameObject& root);

    /// Told once how the showing ended.
    std::function<void(VideoPlacements::ShowResult)> finished;
    Ref<GameObject> btnCloseVideo, btnSkipVideo;
    Ref<TextMesh> textCountdown;
    /// The enemies of the short, which fall when the reward is near.
    std::vector<Ref<GameObject>> foes;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnClickClose();
    void OnClickSkip();

    bool rewarded() const { return mRewarded; }

private:
    void End(VideoPlacements::ShowResult result);

    float mPlayed = 0;
    bool mRewarded = false;
    bool mEnded = false;
    int mShownSecond = -1;
    std::string mScreenMusic;
};

}  // namespace lw::content
