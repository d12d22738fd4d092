#include "content/ui/BackgroundCover.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"

namespace lw::content {

float BackgroundCover::FactorFor(Vec2 size, Vec2 centre) {
    if (size.x <= 0 || size.y <= 0) return 1;
    // Half the screen in world units, at 100 logical pixels a unit.
    const float halfW = Screen::Width() / 200, halfH = Screen::Height() / 200;
    const float needX = (halfW + std::fabs(centre.x)) / (size.x / 2), needY = (halfH + std::fabs(centre.y)) / (size.y / 2);
    return std::max({1.0f, needX, needY});
}

Vec2 BackgroundCover::StretchFor(Vec2 size) {
    if (size.x <= 0 || size.y <= 0) return {1, 1};
    return {std::max(1.0f, Screen::Width() / 100 / size.x), std::max(1.0f, Screen::Height() / 100 / size.y)};
}

void BackgroundCover::Awake() {
    GameObject& self = *gameObject();
    if (stretch) {
        const Vec2 k = StretchFor(size);
        const Vec3 s = self.localScale();
        self.SetLocalScale({s.x * k.x, s.y * k.y, s.z});
        return;
    }
    const Vec3 at = self.localPosition();
    const float k = FactorFor(size, {at.x, at.y});
    const Vec3 s = self.localScale();
    self.SetLocalScale({s.x * k, s.y * k, s.z});
}

}  // namespace lw::content
