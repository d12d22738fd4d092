#pragma once
// The GPU back end: the same calls as SurfaceBackend, sent to an accelerated SDL_Renderer. The
// frame is drawn into a target texture of the logical size, so a screenshot reads exactly the
// picture of the logical size whatever the window's size; Present scales it into the window.

#include <vector>

#include <SDL.h>

#include "engine/render/RenderBackend.h"

namespace lw {

class SdlRendererBackend final : public RenderBackend {
public:
    /// Draws through `renderer` (not owned; it must outlive this back end).
    SdlRendererBackend(SDL_Renderer* renderer, int width, int height);
    ~SdlRendererBackend() override;

    /// False when the frame target could not be made (logged); nothing is drawn then.
    bool ready() const { return mTarget != nullptr; }
    /// Shows the frame in the window, letterboxed, and starts the next one (real time; call
    /// once per frame after drawing).
    void Present();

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
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        std::uint32_t generation = 0;
        bool opaque = false;  // every texel has full alpha: drawn without blending where the tint allows
    };
    const Slot* Find(TextureHandle t) const;

    SDL_Renderer* mRenderer;
    SDL_Texture* mTarget = nullptr;
    int mWidth, mHeight;
    std::vector<Slot> mSlots;
    std::vector<std::uint32_t> mFreeSlots;
};

}  // namespace lw
