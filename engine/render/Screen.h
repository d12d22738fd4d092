#pragma once
// The shape of the screen the game draws on. Layouts are made for 1280 x 720 logical pixels;
// a screen of another shape extends that box on one axis instead of letterboxing it: 720 tall and
// wider on a wide screen (2560 x 1080 is 1707 x 720), 1280 wide and taller on a narrow one
// (1024 x 768 is 1280 x 960). Shapes beyond 4:3 and 64:27 (2560 x 1080) keep the nearest of
// those and are letterboxed. World cameras show 100 logical pixels per unit at orthographic size
// 3.6 whatever the shape, so the 12.8 x 7.2 design box is always whole and centred.
//
// The safe area is the part of the screen no notch or rounded corner covers, as insets in logical
// pixels; zero where the platform reports none.

#include <cstdint>

#include "engine/core/Math.h"

namespace lw {

struct ScreenInsets {
    float left = 0, top = 0, right = 0, bottom = 0;
};

class Screen {
public:
    static constexpr float kDesignWidth = 1280;
    static constexpr float kDesignHeight = 720;
    static constexpr float kNarrowest = 4.0f / 3.0f;
    static constexpr float kWidest = 64.0f / 27.0f;

    /// The screen's pixels (the window's, or the picture's when headless).
    static Vec2 PixelSize();
    /// Logical pixels of the whole picture.
    static Vec2 Size();
    static float Width() { return Size().x; }
    static float Height() { return Size().y; }
    static ScreenInsets SafeInsets();
    /// Changes with every change of size or safe area, so layouts know when to move.
    static std::uint32_t Version();

    /// The least factor (never below 1) by which a picture of `size` world units, centred `centre`
    /// from the screen's centre, must grow to reach every edge of the screen (100 logical pixels
    /// a unit).
    static float CoverFactor(Vec2 size, Vec2 centre = {0, 0});
    /// The logical size for a screen of that many pixels.
    static Vec2 LogicalFor(int pixelWidth, int pixelHeight);
    /// Sets the screen (the window does on opening; tests for a shape).
    static void SetPixelSize(int width, int height);
    static void SetSafeInsets(ScreenInsets insets);
};

}  // namespace lw
