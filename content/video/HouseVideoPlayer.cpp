/*
 * Plays the short and settles its result. Build lays out the scene and its buttons, Start swaps
 * the music, and Update counts the time, grants the reward and exchanges the skip button for the
 * close button. The close button, the skip button and the loss of the object all lead to End,
 * which lets one result through.
 */
#include "content/video/HouseVideoPlayer.h"

#include <cmath>

#include "content/figures/FigureFactory.h"
#include "content/meta/LocalizedText.h"
#include "content/video/HouseVideo.h"
#include "content/ui/BackgroundCover.h"
#include "content/ui/ScreenAnchor.h"
#include "content/ui/UiButton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/MusicPlayer.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Localization.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/time/Time.h"
#include "engine/tween/DOTween.h"
#include "game/services/SoundController.h"

namespace lw::content {
namespace {

// Over everything, the tutorial's hints included.
constexpr const char* kLayer = "Tutorial";
// The base of the stack: backdrop 40, shade 41, heroes 44, foes 45, captions 51, buttons 52.
constexpr int kOrder = 40;

// A figure of the game in the short, drawn over the backdrop.
GameObject* Actor(GameObject& root, const std::string& id, Vec3 at, float scale, int order) {
    // BuildUnitFigure supplies the renderer, so its sorting can be set after that call and not
    // before.
    GameObject* actor = GameObject::Create("Actor_" + id, &root);
    actor->layer = UiButton::kLayerUI;
    actor->SetLocalPosition(at);
    actor->SetLocalScale({scale, scale, 1});
    BuildUnitFigure(*actor, id);
    if (auto* look = actor->GetComponent<Renderer2D>()) {
        look->sortingLayerName = kLayer;
        look->sortingOrder = order;
    }
    return actor;
}

// With a term, a LocalizedText is put on the label. An empty term leaves it to the caller to write
// the text.
TextMesh* Caption(GameObject& root, const std::string& name, Vec3 at, int size, const std::string& term) {
    TextMesh* text = UiButton::Label(root, name, "", at, size, kOrder + 10, TextAnchor::MiddleCenter, kLayer);
    if (!term.empty()) text->gameObject()->AddComponent<LocalizedText>(term);
    return text;
}

}  // namespace

// These names must match the messages given to the two buttons in Build, which target the root and
// so reach this component.
HouseVideoPlayer::HouseVideoPlayer() {
    OnMessage("OnClickClose", &HouseVideoPlayer::OnClickClose);
    OnMessage("OnClickSkip", &HouseVideoPlayer::OnClickSkip);
}

void HouseVideoPlayer::Build(GameObject& root) {
    root.layer = UiButton::kLayerUI;
    auto* player = root.AddComponent<HouseVideoPlayer>();
    // The meadow of land 1, wider than any screen; no touch reaches the game under it.
    GameObject* backdrop =
        UiButton::Picture(root, "Backdrop", {"bg_1", {16.0f, 7.2f}, {0, 0, 0.2f}, kLayer, kOrder})->gameObject();
    // Larger than the picture, 30 x 18 against 16 x 7.2, so the edges of wide or tall screens are
    // covered as well.
    backdrop->AddComponent<BoxCollider2D>(Vec2{30, 18});
    backdrop->AddComponent<BackgroundCover>(Vec2{16.0f, 7.2f});
    UiButton::Picture(root, "Shade", {"dim", {30, 1.3f}, {0, 3.0f, 0.1f}, kLayer, kOrder + 1});

    // Ashe and Garen hold the lane; a slime and a troll come at them from the right.
    for (const auto& [id, at] : {std::pair{"1031", Vec3{-4.2f, -1.4f, 0}}, std::pair{"1021", Vec3{-2.9f, -2.5f, -0.05f}}}) {
        GameObject* hero = Actor(root, id, at, 1.5f, kOrder + 4);
        // Loops, so the heroes keep attacking for the whole short.
        if (auto* figure = hero->GetComponent<SkeletonAnimation>()) figure->SetAnimation(0, "atk0", true);
    }
    for (const auto& [id, from, to] : {std::tuple{"2000", Vec3{7.5f, -1.4f, 0}, 0.6f},
                                       std::tuple{"2006", Vec3{8.5f, -2.5f, -0.05f}, 1.6f}}) {
        GameObject* foe = Actor(root, id, from, 1.5f, kOrder + 5);
        // SetUpdate(true) runs the tween on unscaled time, in step with the count in Update, even
        // while the game is paused. The first foe walks from 7.5 to 0.6 in 3.6 seconds.
        DOLocalMoveX(foe, to, 3.6f)->SetEase(Ease::Linear).SetUpdate(true);
        player->foes.emplace_back(foe);
    }

    Caption(root, "Sponsor", {0, 3.0f, -0.1f}, 26, "video_sponsor");
    TextMesh* title = Caption(root, "Title", {0, 1.9f, -0.1f}, 84, "");
    title->SetText("LANEWATCH");
    title->SetColor({1.0f, 0.84f, 0.3f, 1});
    title->outlineWidth = 5;
    // The name grows in as the short opens.
    title->gameObject()->SetLocalScale({0.5f, 0.5f, 1});
    DOScale(title->gameObject(), {1, 1, 1}, 0.8f)->SetEase(Ease::OutQuad).SetUpdate(true);
    player->textCountdown = Caption(root, "Countdown", {4.3f, -3.1f, -0.1f}, 28, "");
    Anchored(player->textCountdown->gameObject(), ScreenAnchor::kLowerRight);

    GameObject* skip = UiButton::Add(root, "btnSkipVideo", {"btn_next", {0.7f, 0.7f}, {5.9f, 3.05f, -0.2f}, kLayer, kOrder + 12},
                                     &root, "OnClickSkip");
    // Anchored after it was placed, since the anchor takes the local position at that moment as
    // its design place.
    player->btnSkipVideo = Anchored(skip, ScreenAnchor::kUpperRight);
    GameObject* close = UiButton::Add(root, "btnCloseVideo",
                                      {"btn_video_close", {0.8f, 0.8f}, {5.9f, 3.05f, -0.2f}, kLayer, kOrder + 12}, &root,
                                      "OnClickClose");
    // Sits on the same spot as the skip button, so one of the two is active at a time. Update
    // makes the exchange.
    close->SetActive(false);
    player->btnCloseVideo = Anchored(close, ScreenAnchor::kUpperRight);
}

void HouseVideoPlayer::Start() {
    if (SoundController* sound = SoundController::Instance()) {
        // Must be read before PlayMusic below replaces the clip. End uses it to bring the screen's
        // music back.
        if (MusicPlayer* music = sound->audioSource.get()) mScreenMusic = music->clip();
        sound->PlayMusic(sound->clipGame_1);
    }
}

void HouseVideoPlayer::Update() {
    if (mEnded) return;
    mPlayed += Time::unscaledDeltaTime();
    if (!mRewarded) {
        // Rounded up, so 3.7 seconds left reads as 4 and the count reaches 0 when the time is up.
        const int left = static_cast<int>(std::ceil(kLength - mPlayed));
        // Writes the text when the whole second changes, not on each frame.
        if (left != mShownSecond) {
            mShownSecond = left;
            TextMesh::Write(textCountdown, Localization::Get("video_reward_in") + " " + std::to_string(left));
        }
        // The foes fall 1.2 seconds before the end. The name check keeps the animation from
        // starting over in each later frame, and a foe that no longer exists is passed over.
        if (mPlayed >= kLength - 1.2f)
            for (const Ref<GameObject>& foe : foes)
                if (auto* figure = foe ? foe->GetComponent<SkeletonAnimation>() : nullptr;
                    figure && figure->CurrentAnimationName() != "die")
                    figure->SetAnimation(0, "die", false);
    }
    // mRewarded latches, so the reward is reported once and the countdown above stops. The short
    // then stays open until it is closed.
    if (!mRewarded && mPlayed >= kLength) {
        mRewarded = true;
        HouseVideo::Report("rewarded");
        TextMesh::Write(textCountdown, Localization::Get("video_reward_done"));
        if (GameObject* skip = btnSkipVideo.get()) skip->SetActive(false);
        if (GameObject* close = btnCloseVideo.get()) close->SetActive(true);
    }
}

// After a normal end mEnded is already set and this does nothing. Otherwise the caller still gets
// its answer, and a reward already earned still counts.
void HouseVideoPlayer::OnDestroy() {
    // Its scene went while it played.
    if (!mEnded) End(mRewarded ? VideoPlacements::ShowResult::Finished : VideoPlacements::ShowResult::Skipped);
}

void HouseVideoPlayer::OnClickClose() {
    SoundController::Play(&SoundController::audioClick);
    End(mRewarded ? VideoPlacements::ShowResult::Finished : VideoPlacements::ShowResult::Skipped);
}

// Gives Skipped without looking at mRewarded, which fits because Update hides this button as soon
// as the reward is earned.
void HouseVideoPlayer::OnClickSkip() {
    SoundController::Play(&SoundController::audioClick);
    End(VideoPlacements::ShowResult::Skipped);
}

// The flag is set before anything else, so the OnDestroy that follows from Engine::Destroy, or a
// second tap, cannot report twice.
void HouseVideoPlayer::End(VideoPlacements::ShowResult result) {
    if (mEnded) return;
    mEnded = true;
    // With no remembered clip the music is left as it is.
    if (SoundController* sound = SoundController::Instance(); sound && !mScreenMusic.empty()) sound->PlayMusic(mScreenMusic);
    HouseVideo::Report("closed");
    // The callback is still taken from this component afterwards, so the component has to outlive
    // this call.
    Engine::Destroy(gameObject());
    // Last: what it pays may open or close screens.
    if (auto done = std::move(finished)) done(result);
}

}  // namespace lw::content
