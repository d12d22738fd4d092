#include "content/tutorial/TutHand.h"

#include <algorithm>
#include <cmath>

#include "content/tutorial/TutHintSide.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Localization.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/time/Time.h"
#include "engine/ui/TouchPicker.h"
#include "game/battle_ui/TutController.h"
#include "game/state/GameStatic.h"

namespace lw::content {
namespace {

constexpr float kTapPeriod = 1.1f;      // real seconds of one tap
constexpr float kTilt = 24;             // degrees the hand leans off the upright
constexpr float kHandLength = 1.0f;     // fingertip to wrist, world units
constexpr float kLift = 0.25f;          // how far the fingertip rises between taps
constexpr float kEdge = 1.3f;           // nearer an edge than this, the hand comes from the other side
constexpr Vec2 kHintSize{4.6f, 1.05f};  // the bubble's size (the template's)
constexpr float kGap = 0.1f;

// The element's box in the world: its own collider, else the first one among its parts, else a
// small square at its place.
Bounds2D ElementBox(const GameObject& element) {
    const Collider2D* box = element.GetComponent<Collider2D>();
    if (!box) box = element.GetComponentInChildren<Collider2D>();
    if (box) return box->bounds();
    const Vec3 p = element.position();
    return {{p.x, p.y}, {0.6f, 0.6f}};
}

float Smooth(float t) { return t * t * (3 - 2 * t); }

}  // namespace

TutHand::TutHand() { OnMessage("Initialize", &TutHand::Initialize); }

void TutHand::Initialize(TutPointerTarget target) {
    mPoint = target.point;
    mDragging = target.dragTo != nullptr;
    mStarted = Time::unscaledTime();
    if (GameObject* bubble = hint.get())
        if (auto* text = bubble->GetComponentInChildren<TextMesh>())
            TextMesh::Write(text, Localization::Get(HintTerm(GameStatic::tutIndex)));
    if (GameObject* glow = dropGlow.get()) {
        glow->SetActive(mDragging);
        if (mDragging) mGlowAt = target.dragTo->position();
    }
    if (!target.point) return;
    GameObject* element = target.point->parent() ? target.point->parent() : target.point;
    const Camera* camera = TouchPicker::CameraFor(*element);
    const Rect view = camera ? camera->WorldBounds() : Rect{-6.4f, -3.6f, 12.8f, 7.2f};
    Orient(target.point->position(), view);
    PlaceHint(*target.point, view);
    Update();
}

void TutHand::Orient(Vec3 tip, const Rect& view) {
    const bool fromLeft = tip.x > view.x + view.width - kEdge;
    const bool fromAbove = tip.y < view.y + kEdge;
    // Upright, the wrist is straight below the tip; the tilt turns it off to the chosen side.
    float degrees = fromAbove ? 180 - kTilt : kTilt;
    if (fromLeft) degrees = -degrees;
    const float radians = degrees * 3.14159265f / 180;
    mReach = Vec2{std::sin(radians), -std::cos(radians)} * kHandLength;
    GameObject* picture = hand ? hand->FindChild("Picture") : nullptr;
    if (!picture) return;
    picture->SetLocalRotation(degrees);
    if (auto* look = picture->GetComponent<SpriteRenderer>()) look->flipX = fromLeft;
}

void TutHand::PlaceHint(GameObject& point, const Rect& view) {
    GameObject* element = point.parent() ? point.parent() : &point;
    const Bounds2D box = ElementBox(*element);
    const Vec3 tip = point.position();
    const float halfW = kHintSize.x / 2, halfH = kHintSize.y / 2;
    const float handLow = std::min(tip.y, tip.y + mReach.y), handHigh = std::max(tip.y, tip.y + mReach.y);
    const float below = std::min(box.min().y, handLow) - kGap - halfH;
    const float above = std::max(box.max().y, handHigh) + kGap + halfH;
    const bool fitsBelow = below - halfH >= view.y, fitsAbove = above + halfH <= view.y + view.height;
    const auto* wish = point.GetComponent<TutHintSide>();
    const TutHintSide::Side side = wish ? wish->side : TutHintSide::Side::Auto;
    // On its own, the hint takes the roomier half of the screen, away from the element.
    bool useBelow = box.center.y > view.y + view.height / 2;
    if (side != TutHintSide::Side::Auto) useBelow = side == TutHintSide::Side::Below;
    if (useBelow && !fitsBelow && fitsAbove) useBelow = false;
    if (!useBelow && !fitsAbove && fitsBelow) useBelow = true;
    float y = useBelow ? below : above;
    float x = box.center.x;
    if (side == TutHintSide::Side::Right) {
        x = box.max().x + kGap + halfW;
        y = box.center.y;
    }
    y = std::clamp(y, view.y + halfH, view.y + view.height - halfH);
    x = std::clamp(x, view.x + halfW + kGap, view.x + view.width - halfW - kGap);
    mHintAt = {x, y, tip.z - 0.2f};
}

void TutHand::Update() {
    if (!mDragging)
        if (GameObject* point = mPoint.get()) gameObject()->SetPosition(point->position());
    if (GameObject* bubble = hint.get()) bubble->SetPosition(mHintAt);

    const float seconds = static_cast<float>(Time::unscaledTime() - mStarted);
    const float phase = std::fmod(seconds, kTapPeriod) / kTapPeriod;
    // In to the element, a short press, and back out; a drag holds the press all the way.
    float in = 1;
    if (!mDragging) {
        if (phase < 0.35f) in = Smooth(phase / 0.35f);
        else if (phase >= 0.5f) in = 1 - Smooth((phase - 0.5f) / 0.5f);
    }
    const bool pressed = mDragging || (phase >= 0.35f && phase < 0.5f);
    if (GameObject* picture = hand.get()) {
        const Vec2 lift = mReach * (kLift / kHandLength * (1 - in));
        picture->SetLocalPosition({lift.x, lift.y, 0});
        const float squash = pressed ? 0.92f : 1.0f;
        picture->SetLocalScale({squash, squash, 1});
    }
    if (GameObject* ring = ripple.get()) {
        const bool shown = !mDragging && phase >= 0.35f && phase < 0.9f;
        const float t = shown ? (phase - 0.35f) / 0.55f : 0;
        ring->SetLocalScale({0.3f + 0.8f * t, 0.3f + 0.8f * t, 1});
        if (auto* look = ring->GetComponent<SpriteRenderer>()) look->color.a = shown ? 0.9f * (1 - t) : 0;
    }
    if (GameObject* glow = dropGlow.get(); glow && mDragging) {
        glow->SetPosition(mGlowAt);
        if (auto* look = glow->GetComponent<SpriteRenderer>())
            look->color.a = 0.55f + 0.45f * std::sin(seconds * 5.0f);
    }
}

}  // namespace lw::content
