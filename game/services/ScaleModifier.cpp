/*
 * Stretches an object once, at start, to suit the screen's shape.
 */
#include "game/services/ScaleModifier.h"

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"

namespace lw {

// On 1024 x 768: (1280 x 768) / (720 x 1024) = 1.333.
float ScaleModifier::RatioFor(float screenWidth, float screenHeight) {
    return (static_cast<float>(BASE_WIDTH) * screenHeight) / (static_cast<float>(BASE_HEIGHT) * screenWidth);
}

void ScaleModifier::setScale() {
    mSprite = gameObject()->GetComponent<SpriteRenderer>();
    const Vec2 screen = Screen::PixelSize();
    baseRatio = RatioFor(screen.x, screen.y);
    // Multiplies the present scale, so a second call would compound the correction.
    GameObject& self = *gameObject();
    const Vec3 s = self.localScale();
    self.SetLocalScale({s.x * baseRatio, s.y * baseRatio, 1});
}

}  // namespace lw
