#include "engine/render/Sprite.h"

#include <algorithm>

#include "engine/render/Canvas.h"

namespace lw {

void Sprite::Bind(SpriteDef def, PaintFn paint, bool placeholder) {
    mDef = def;
    mPaint = std::move(paint);
    mPlaceholder = placeholder;
    mStale = mFlashStale = true;
}

namespace {
// The float canvas takes 16 bytes a pixel: a background painted whole would hold some 18 MB for
// a moment, so larger pictures are painted this many pixels' worth of rows at a time.
constexpr int kBandPixels = 1 << 18;
}  // namespace

PixelImage Sprite::Paint(bool whiten) const {
    const int w = std::max(1, mDef.width), h = std::max(1, mDef.height);
    auto paintRows = [&](int top, int rows) {
        Canvas canvas(w, h, top, rows);
        if (mPaint) mPaint(canvas);
        if (whiten) canvas.Whiten();
        return canvas.ToImage();
    };
    const int band = std::max(1, kBandPixels / w);
    if (band >= h) return paintRows(0, h);
    PixelImage image(w, h);
    for (int top = 0; top < h; top += band) {
        const PixelImage rows = paintRows(top, band);
        std::copy(rows.pixels.begin(), rows.pixels.end(), image.pixels.begin() + static_cast<std::ptrdiff_t>(top) * w);
    }
    return image;
}

TextureHandle Sprite::Upload(RenderBackend& backend, TextureHandle& slot, bool whiten) {
    backend.DestroyTexture(slot);  // ignored when it belongs to a back end that is gone
    slot = backend.CreateTexture(Paint(whiten));
    if (slot.empty()) mFailedOn = backend.serial();  // logged once by the back end; not retried
    return slot;
}

TextureHandle Sprite::Texture(RenderBackend& backend) {
    if (!mStale && (backend.Owns(mTexture) || mFailedOn == backend.serial())) return mTexture;
    mStale = false;
    return Upload(backend, mTexture, false);
}

TextureHandle Sprite::FlashTexture(RenderBackend& backend) {
    if (!mFlashStale && (backend.Owns(mFlash) || mFailedOn == backend.serial())) return mFlash;
    mFlashStale = false;
    return Upload(backend, mFlash, true);
}

}  // namespace lw
