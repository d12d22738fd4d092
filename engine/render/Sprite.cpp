#include "engine/render/Sprite.h"

#include "engine/render/Canvas.h"

namespace lw {

void Sprite::Bind(SpriteDef def, PaintFn paint, bool placeholder) {
    mDef = def;
    mPaint = std::move(paint);
    mPlaceholder = placeholder;
    mStale = mFlashStale = true;
}

TextureHandle Sprite::Upload(RenderBackend& backend, TextureHandle& slot, bool whiten) {
    backend.DestroyTexture(slot);  // ignored when it belongs to a back end that is gone
    Canvas canvas(mDef.width, mDef.height);
    if (mPaint) mPaint(canvas);
    if (whiten) canvas.Whiten();
    slot = backend.CreateTexture(canvas.ToImage());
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
