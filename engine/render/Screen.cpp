/*
 * Keeps the one process-wide record of the screen's pixel size, logical size and safe insets.
 * SetPixelSize derives the logical size through LogicalFor, and both setters raise the version
 * that layouts compare.
 */
#include "engine/render/Screen.h"

#include <algorithm>
#include <cmath>

namespace lw {
namespace {
struct State {
    Vec2 pixels{Screen::kDesignWidth, Screen::kDesignHeight};
    Vec2 logical{Screen::kDesignWidth, Screen::kDesignHeight};
    ScreenInsets insets;
    std::uint32_t version = 0;
};
State& state() {
    static State s;
    return s;
}
}  // namespace

Vec2 Screen::PixelSize() { return state().pixels; }
Vec2 Screen::Size() { return state().logical; }
ScreenInsets Screen::SafeInsets() { return state().insets; }
std::uint32_t Screen::Version() { return state().version; }

Vec2 Screen::LogicalFor(int pixelWidth, int pixelHeight) {
    if (pixelWidth <= 0 || pixelHeight <= 0) return {kDesignWidth, kDesignHeight};
    // 1920 x 1200 has ratio 1.6, below the design's 1.78, so it becomes 1280 x 800. A square
    // screen is clamped to 4:3 and gives 1280 x 960.
    const float ratio = std::clamp(static_cast<float>(pixelWidth) / static_cast<float>(pixelHeight), kNarrowest, kWidest);
    if (ratio >= kDesignWidth / kDesignHeight) return {std::round(kDesignHeight * ratio), kDesignHeight};
    return {kDesignWidth, std::round(kDesignWidth / ratio)};
}

float Screen::CoverFactor(Vec2 size, Vec2 centre) {
    if (size.x <= 0 || size.y <= 0) return 1;
    const float halfW = Width() / 200, halfH = Height() / 200;
    // An offset centre leaves one edge farther away, so it adds to the reach needed. A centred
    // 12.8 x 7.2 picture on 1280 x 960 needs 4.8 / 3.6 = 1.33.
    const float needX = (halfW + std::fabs(centre.x)) / (size.x / 2), needY = (halfH + std::fabs(centre.y)) / (size.y / 2);
    return std::max({1.0f, needX, needY});
}

void Screen::SetPixelSize(int width, int height) {
    State& s = state();
    const Vec2 pixels{static_cast<float>(width), static_cast<float>(height)};
    if (width <= 0 || height <= 0 || (pixels.x == s.pixels.x && pixels.y == s.pixels.y)) return;
    s.pixels = pixels;
    s.logical = LogicalFor(width, height);
    ++s.version;
}

void Screen::SetSafeInsets(ScreenInsets insets) {
    state().insets = insets;
    ++state().version;
}

}  // namespace lw
