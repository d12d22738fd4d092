#pragma once
// A named picture from the SpriteRegistry: its size, pixels per world unit and pivot, and its
// texture, painted on the back end the first time it is drawn there.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/RenderBackend.h"

namespace lw {

class Canvas;

/// Size and placement of a painted sprite.
struct SpriteDef {
    int width = 64;
    int height = 64;
    /// Canvas pixels per world unit; at 100 a sprite shows pixel for pixel through a camera of
    /// orthographic size 3.6 at 720p.
    float pixelsPerUnit = 100;
    /// The point the sprite is placed by, in 0..1 of its size from the bottom left.
    Vec2 pivot{0.5f, 0.5f};
};

class Sprite {
public:
    const std::string& name() const { return mName; }
    const SpriteDef& def() const { return mDef; }
    /// Size in world units (before any scale).
    Vec2 worldSize() const { return {static_cast<float>(mDef.width) / mDef.pixelsPerUnit, static_cast<float>(mDef.height) / mDef.pixelsPerUnit}; }
    /// True when nobody paints this name and the placeholder stands in.
    bool placeholder() const { return mPlaceholder; }

    /// The texture on `backend`, painted now when it is not there yet (Draw step only).
    TextureHandle Texture(RenderBackend& backend);
    /// The white silhouette used for hit flashes, made on first use.
    TextureHandle FlashTexture(RenderBackend& backend);
    /// Paints the next band of the picture before its first draw (about `pixels` of it, whole
    /// rows), so that a screen or dialog shown later finds it ready; true once the whole picture
    /// waits for its upload (or is up).
    bool PaintAhead(int pixels = kAheadBandPixels);
    /// True while the whole picture is painted ahead and waits for its upload.
    bool WaitsForUpload() const { return mStale && mAheadRows >= std::max(1, mDef.height); }
    /// The pixels of one band of `pixels` (whole rows, at least one).
    int BandPixels(int pixels) const { return BandRows(pixels) * std::max(1, mDef.width); }

    static constexpr int kAheadBandPixels = 1 << 15;

private:
    friend class SpriteRegistry;
    using PaintFn = std::function<void(Canvas&)>;
    void Bind(SpriteDef def, PaintFn paint, bool placeholder);
    TextureHandle Upload(RenderBackend& backend, TextureHandle& slot, bool whiten);
    PixelImage Paint(bool whiten) const;
    PixelImage PaintRows(int top, int rows, bool whiten) const;
    int BandRows(int pixels) const;


    std::string mName;
    SpriteDef mDef;
    PaintFn mPaint;
    bool mPlaceholder = false;
    bool mStale = true;
    bool mFlashStale = true;
    TextureHandle mTexture, mFlash;
    // The picture painted ahead, band by band: rows [0, mAheadRows) are done.
    PixelImage mAhead;
    int mAheadRows = 0;
    std::uint32_t mFailedOn = 0;  // serial of a back end that refused the texture
};

}  // namespace lw
