#pragma once
// The CPU back end: rasterises into an ARGB8888 SDL_Surface of its own. Used headless (no window,
// no video driver needed, works under sanitizers) and for windows without a GPU. Quads drawn at
// their texture's size, unrotated, are copied texel for texel at whole pixels (crisp); any other
// quad is resampled bilinearly. Nothing allocates per draw.

#include <cstdint>
#include <vector>

#include <SDL.h>

#include "engine/render/RenderBackend.h"

namespace lw {

class SurfaceBackend final : public RenderBackend {
public:
    SurfaceBackend(int width, int height);
    ~SurfaceBackend() override;

    /// The frame being drawn; valid as long as the back end. Null when it could not be made.
    SDL_Surface* frame() const { return mFrame; }

    TextureHandle CreateTexture(PixelImage image) override;
    void DestroyTexture(TextureHandle texture) override;
    void Clear(Color color) override;
    void DrawQuad(TextureHandle texture, const TexturedQuad& quad) override;
    void FillRect(Rect screen, Color color) override;
    void SetScissor(const Rect* screen) override;
    bool ReadFrame(SDL_Surface* out) override;
    bool ResizeFrame(int width, int height) override;

private:
    struct Slot {
        PixelImage image;
        std::uint32_t generation = 0;
        bool used = false;
        bool opaque = false;  // every texel has full alpha: untinted copies are plain row copies
    };
    const Slot* Find(TextureHandle t) const;
    void CopyQuad(const Slot& tex, const TexturedQuad& q, bool flipX, bool flipY);
    void ResampleQuad(const PixelImage& tex, const TexturedQuad& q);

    SDL_Surface* mFrame = nullptr;
    std::vector<Slot> mSlots;
    std::vector<std::uint32_t> mFreeSlots;
    SDL_Rect mScissor{};  // always within the frame
};

}  // namespace lw
