#pragma once
// Tweens a colour: all four channels (a colour change) or the alpha alone (a fade, which leaves
// the colour channels to whoever else sets them).

#include "engine/core/Math.h"
#include "engine/tween/ColorTarget.h"
#include "engine/tween/Tween.h"

namespace lw {

class ColorTween final : public Tween {
public:
    enum class Channels { All, Alpha };
    /// `target` must have an owner and both functions (the builders check).
    ColorTween(ColorTarget target, Channels channels, Color to, float duration);

private:
    void Startup() override;
    void Render(double eased, int cycle) override;

    ColorTarget mColorTarget;
    Channels mChannels;
    Color mFrom{};
    Color mTo;
};

}  // namespace lw
