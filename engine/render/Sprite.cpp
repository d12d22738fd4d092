#include "engine/render/Sprite.h"

#include <algorithm>

#include "engine/core/FrameProfile.h"
#include "engine/render/Canvas.h"

namespace lw {

void Sprite::Bind(SpriteDef def, PaintFn paint, bool placeholder) {
    mDef = def;
    mPaint = std::move(paint);
    mPlaceholder = placeholder;
    mStale = mFlashStale = true;
    mAhead = PixelImage();
    mAheadRows = 0;
}

namespace {
// The float canvas takes 16 bytes a pixel: a background painted whole would hold some 18 MB for
// a moment, so larger pictures are painted this many pixels' worth of rows at a time.
constexpr int kBandPixels = 1 << 18;
}  // namespace

PixelImage Sprite::PaintRows(int top, int rows, bool whiten) const {
    Canvas canvas(std::max(1, mDef.width), std::max(1, mDef.height), top, rows);
    if (mPaint) mPaint(canvas);
    if (whiten) canvas.Whiten();
    return canvas.ToImage();
}

int Sprite::BandRows(int pixels) const { return std::max(1, pixels / std::max(1, mDef.width)); }

PixelImage Sprite::Paint(bool whiten) const {
    const int w = std::max(1, mDef.width), h = std::max(1, mDef.height);
    const int band = BandRows(kBandPixels);
    if (band >= h) return PaintRows(0, h, whiten);
    PixelImage image(w, h);
    for (int top = 0; top < h; top += band) {
        const PixelImage rows = PaintRows(top, band, whiten);
        std::copy(rows.pixels.begin(), rows.pixels.end(), image.pixels.begin() + static_cast<std::ptrdiff_t>(top) * w);
    }
    return image;
}

bool Sprite::PaintAhead(int pixels) {
    const int w = std::max(1, mDef.width), h = std::max(1, mDef.height);
    if (!mStale || mAheadRows >= h) return true;
    const int band = BandRows(pixels);
    if (mAheadRows == 0 && band >= h) {
        mAhead = PaintRows(0, h, false);
    } else {
        if (mAheadRows == 0) mAhead = PixelImage(w, h);
        const PixelImage rows = PaintRows(mAheadRows, band, false);
        std::copy(rows.pixels.begin(), rows.pixels.end(), mAhead.pixels.begin() + static_cast<std::ptrdiff_t>(mAheadRows) * w);
    }
    mAheadRows = std::min(h, mAheadRows + band);
    return mAheadRows >= h;
}

TextureHandle Sprite::Upload(RenderBackend& backend, TextureHandle& slot, bool whiten) {
    backend.DestroyTexture(slot);  // ignored when it belongs to a back end that is gone
    FrameProfile::Note(mName);  // painted at its first draw: a name the warm-up could paint ahead
    PixelImage image;
    {
        const FrameProfile::Scope timing("paint");
        image = Paint(whiten);
    }
    slot = backend.CreateTexture(std::move(image));
    if (slot.empty()) mFailedOn = backend.serial();  // logged once by the back end; not retried
    return slot;
}

TextureHandle Sprite::Texture(RenderBackend& backend) {
    if (!mStale && (backend.Owns(mTexture) || mFailedOn == backend.serial())) return mTexture;
    if (mStale && mAheadRows > 0) {
        // Begun ahead: finish the bands left and upload that picture rather than paint anew.
        {
            const FrameProfile::Scope timing("paint");
            while (!PaintAhead(kBandPixels)) {
            }
        }
        mStale = false;
        mAheadRows = 0;
        backend.DestroyTexture(mTexture);
        mTexture = backend.CreateTexture(std::move(mAhead));
        mAhead = PixelImage();
        if (mTexture.empty()) mFailedOn = backend.serial();
        return mTexture;
    }
    mStale = false;
    return Upload(backend, mTexture, false);
}

TextureHandle Sprite::FlashTexture(RenderBackend& backend) {
    if (!mFlashStale && (backend.Owns(mFlash) || mFailedOn == backend.serial())) return mFlash;
    mFlashStale = false;
    return Upload(backend, mFlash, true);
}

}  // namespace lw
