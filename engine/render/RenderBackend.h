#pragma once
// What draws the frame: textures, textured quads, filled rectangles, in logical screen pixels
// (Screen::Size, origin top left, y down). Two back ends: SurfaceBackend rasterises on the CPU
// into an SDL_Surface (headless, and windows without a GPU); SdlRendererBackend sends the same
// calls to an accelerated SDL_Renderer.

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/render/PixelImage.h"

struct SDL_Surface;

namespace lw {

/// A texture of one back end. Handles of a back end that is gone (or of a destroyed texture)
/// are recognised and ignored, so owners may outlive the window.
struct TextureHandle {
    std::uint32_t device = 0;
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
    bool empty() const { return device == 0; }
};

/// A texture rectangle mapped onto a screen parallelogram: the source's top-left texel corner
/// lands on `origin`, its top-right on origin + axisX, its bottom-left on origin + axisY.
struct TexturedQuad {
    Rect source;  ///< texels, from the texture's top left
    Vec2 origin;
    Vec2 axisX;
    Vec2 axisY;
    Color tint{1, 1, 1, 1};  ///< multiplies the texels, alpha included
};

class RenderBackend {
public:
    RenderBackend();
    virtual ~RenderBackend();
    RenderBackend(const RenderBackend&) = delete;
    RenderBackend& operator=(const RenderBackend&) = delete;

    /// Identifies this back end in the handles it makes; never 0.
    std::uint32_t serial() const { return mSerial; }
    bool Owns(TextureHandle t) const { return t.device == mSerial; }

    /// Uploads an image (taken by value: a temporary moves in, the back end may keep or reuse it);
    /// an empty handle when that fails (logged).
    virtual TextureHandle CreateTexture(PixelImage image) = 0;
    /// Frees a texture; handles that are empty, stale or of another back end are ignored.
    virtual void DestroyTexture(TextureHandle texture) = 0;

    /// Fills the whole frame (the scissor does not apply).
    virtual void Clear(Color color) = 0;
    virtual void DrawQuad(TextureHandle texture, const TexturedQuad& quad) = 0;
    /// Blends a colour over the pixels whose centres lie in `screen`.
    virtual void FillRect(Rect screen, Color color) = 0;
    /// Restricts drawing to a screen rectangle; nullptr lifts the restriction.
    virtual void SetScissor(const Rect* screen) = 0;
    /// Copies the frame drawn so far into `out` (ARGB8888 of the frame's size).
    virtual bool ReadFrame(SDL_Surface* out) = 0;
    /// Draws the next frames at another logical size (the screen changed shape); textures stay.
    /// False (logged) when the new frame cannot be made: the old one stays.
    virtual bool ResizeFrame(int width, int height) = 0;

private:
    std::uint32_t mSerial;
};

}  // namespace lw
