/*
 * Scales an object so its picture fills the screen, once in Awake and again when Screen::Version
 * has moved on. Each pass starts from the scale kept in Awake, so repeated screen changes do not
 * multiply up.
 */
#include "content/ui/BackgroundCover.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"

namespace lw::content {

Vec2 BackgroundCover::StretchFor(Vec2 size) {
    if (size.x <= 0 || size.y <= 0) return {1, 1};
    // A 1600 x 720 screen over a 12.8 x 7.2 picture gives 16 / 12.8 = 1.25 and 1.
    return {std::max(1.0f, Screen::Width() / 100 / size.x), std::max(1.0f, Screen::Height() / 100 / size.y)};
}

void BackgroundCover::Awake() {
    mDesignScale = gameObject()->localScale();
    Cover();
}

void BackgroundCover::Update() {
    if (mCoveredFor != Screen::Version()) Cover();
}

void BackgroundCover::Cover() {
    mCoveredFor = Screen::Version();
    GameObject& self = *gameObject();
    const Vec3 s = mDesignScale;
    if (stretch) {
        const Vec2 k = StretchFor(size);
        self.SetLocalScale({s.x * k.x, s.y * k.y, s.z});
        return;
    }
    const Vec3 at = self.localPosition();
    const float k = Screen::CoverFactor(size, {at.x, at.y});
    self.SetLocalScale({s.x * k, s.y * k, s.z});
}

}  // namespace lw::content
