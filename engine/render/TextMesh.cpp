/*
 * Keeps a texture of the text and draws it as a sprite. Draw and Commit both go through Render,
 * which compares the wanted style and text with those last rendered and rasterises again only on a
 * difference. Draw then places the texture by the object's transform, with the anchor as its
 * pivot.
 */
#include "engine/render/TextMesh.h"

#include <utility>

#include "engine/core/FrameProfile.h"
#include "engine/core/GameObject.h"
#include "engine/render/Affine2D.h"
#include "engine/render/RenderContext.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/Window.h"

namespace lw {
namespace {
TextAlignment alignmentOf(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperLeft:
        case TextAnchor::MiddleLeft:
        case TextAnchor::LowerLeft: return TextAlignment::Left;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight: return TextAlignment::Right;
        default: return TextAlignment::Center;
    }
}

// Pivot (0..1 from the bottom left) of an anchor.
Vec2 pivotOf(TextAnchor a) {
    // Relies on the enumerators running row by row from the top left: MiddleRight is 5, so column
    // 2 and row 1 give (1, 0.5).
    const int i = static_cast<int>(a);
    return {static_cast<float>(i % 3) * 0.5f, 1.0f - static_cast<float>(i / 3) * 0.5f};
}

bool sameColor(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
}  // namespace

TextMesh::~TextMesh() {
    if (Window* w = Window::Current()) w->backend().DestroyTexture(mTexture);
}

TextStyle TextMesh::CurrentStyle() const {
    TextStyle s;
    s.size = fontSize;
    s.bold = bold;
    s.color = {color.r, color.g, color.b, 1};  // alpha is applied when drawing
    s.outlineWidth = outlineWidth;
    s.outlineColor = outlineColor;
    s.alignment = alignmentOf(anchor);
    s.wrapWidth = wrapWidth;
    return s;
}

bool TextMesh::Changed(const TextStyle& s) const {
    const TextStyle& r = mRenderedStyle;
    // An outline colour counts only while there is an outline to show it.
    return !mRendered || mText != mRenderedText || s.size != r.size || s.bold != r.bold || !sameColor(s.color, r.color) ||
           s.outlineWidth != r.outlineWidth || (s.outlineWidth > 0 && !(s.outlineColor == r.outlineColor)) ||
           s.alignment != r.alignment || s.wrapWidth != r.wrapWidth;
}

void TextMesh::Render(RenderBackend& backend) {
    const TextStyle style = CurrentStyle();
    // Empty or failed text has width 0 and no texture, so it must not count as missing, or it
    // would be rendered again at each draw. A texture the given back end does not own is rebuilt.
    if (!Changed(style) && (backend.Owns(mTexture) || mImageWidth == 0)) return;
    const FrameProfile::Scope timing("text");
    backend.DestroyTexture(mTexture);
    mTexture = {};
    PixelImage image;
    const bool drawn = TextRasterizer::Rasterize(mText, style, image);
    mImageWidth = image.width;
    mImageHeight = image.height;
    if (drawn) mTexture = backend.CreateTexture(std::move(image));
    // Recorded even when nothing was drawn, so a failure is not retried until the text or style
    // changes.
    mRenderedText = mText;
    mRenderedStyle = style;
    mRendered = true;
    ++mRenderCount;
}

void TextMesh::Commit() {
    if (Window* w = Window::Current()) Render(w->backend());
}

void TextMesh::Draw(RenderContext& context) {
    Render(context.backend());
    if (mTexture.empty()) return;
    SpriteDef def;
    def.width = mImageWidth;
    def.height = mImageHeight;
    def.pixelsPerUnit = kPixelsPerUnit;
    def.pivot = pivotOf(anchor);
    SpriteDraw d;
    d.transform = Affine2D::Of(*gameObject());
    context.DrawTexture(mTexture, def, d);
}

}  // namespace lw
