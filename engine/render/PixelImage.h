#pragma once
// An image as the render back ends take it: 32-bit pixels 0xAARRGGBB with premultiplied alpha,
// rows top to bottom. Premultiplied, so filtering and blending need no division.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace lw {

struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    PixelImage() = default;
    PixelImage(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0) {}

    std::uint32_t& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)]; }
    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)]; }

    /// Every pixel has full alpha: drawn untinted, it covers what lies under it.
    bool IsOpaque() const;

    /// Packs a straight-alpha colour (channels clamped to 0..1) into a premultiplied pixel.
    static std::uint32_t Pack(Color c);
    /// The straight-alpha colour of a premultiplied pixel (transparent black for alpha 0).
    static Color Unpack(std::uint32_t pixel);
};

}  // namespace lw
