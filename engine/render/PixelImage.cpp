/*
 * Converts between straight-alpha float colours and premultiplied 32-bit pixels.
 */
#include "engine/render/PixelImage.h"

#include <algorithm>

namespace lw {
namespace {
std::uint32_t channel(float v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
}  // namespace

bool PixelImage::IsOpaque() const {
    // An image without pixels counts as opaque.
    return std::all_of(pixels.begin(), pixels.end(), [](std::uint32_t p) { return (p >> 24) == 255; });
}

std::uint32_t PixelImage::Pack(Color c) {
    const float a = std::clamp(c.a, 0.0f, 1.0f);
    // Red at alpha 0.5 packs to 0x80800000.
    return channel(a) << 24 | channel(c.r * a) << 16 | channel(c.g * a) << 8 | channel(c.b * a);
}

Color PixelImage::Unpack(std::uint32_t p) {
    const float a = static_cast<float>(p >> 24) / 255.0f;
    if (a <= 0) return {0, 0, 0, 0};
    // Dividing by alpha undoes the premultiplication; a channel larger than its alpha is capped at
    // 1.
    auto ch = [&](int shift) { return std::min(1.0f, static_cast<float>((p >> shift) & 0xffu) / 255.0f / a); };
    return {ch(16), ch(8), ch(0), a};
}

}  // namespace lw
