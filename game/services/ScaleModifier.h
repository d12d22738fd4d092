#pragma once
// Corrects its sprite's size for a screen whose shape is not that of the 1280 x 720 design: when
// it starts, the object's x and y scale are multiplied by (1280 x screen height) / (720 x screen
// width) - 1 on a 16:9 screen, less on a wider one, more on a narrower one.

#include "engine/core/Component.h"
#include "engine/render/SpriteRenderer.h"

namespace lw {

class ScaleModifier : public Component {
public:
    static constexpr int BASE_WIDTH = 1280;
    static constexpr int BASE_HEIGHT = 720;

    Ref<SpriteRenderer> mSprite;
    float baseRatio = 1;

    void Start() override { setScale(); }
    void setScale();
    /// The ratio for a screen of that many pixels.
    static float RatioFor(float screenWidth, float screenHeight);
};

}  // namespace lw
