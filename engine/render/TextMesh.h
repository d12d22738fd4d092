#pragma once
// A line (or lines) of UTF-8 text drawn at its object. The picture of the text is rendered only
// when what it shows changes (text, size, weight, outline, wrap, alignment or colour); fading
// the alpha alone does not re-render. Changes show at the next draw, or at once on Commit().
// The font size is in pixels at 720p: 100 pixels make one world unit, before the object's scale.

#include <string>

#include "engine/core/Math.h"
#include "engine/render/PixelImage.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/TextStyle.h"

namespace lw {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class TextMesh : public Renderer2D {
public:
    static constexpr float kPixelsPerUnit = 100;

    TextMesh() = default;
    explicit TextMesh(std::string text) : mText(std::move(text)) {}
    ~TextMesh() override;

    int fontSize = 24;
    bool bold = false;
    /// Which point of the text's box sits at the object; also how lines line up.
    TextAnchor anchor = TextAnchor::MiddleCenter;
    /// Outline in pixels around the glyphs; 0 for none.
    int outlineWidth = 0;
    Color outlineColor{0.08f, 0.07f, 0.1f, 1};
    /// Lines wrap at this width in pixels; 0 breaks only at '\n'.
    int wrapWidth = 0;

    const std::string& text() const { return mText; }
    void SetText(std::string text) { mText = std::move(text); }
    /// The text colour, alpha included (the renderer's tint).
    Color GetColor() const { return color; }
    void SetColor(Color c) { color = c; }
    /// Renders the text now if what it shows changed (needs an open display; otherwise at the
    /// first draw).
    void Commit();
    /// SetText and Commit on a mesh that may be gone (then nothing happens): how screens write
    /// their texts.
    static void Write(const Ref<TextMesh>& mesh, std::string text) {
        if (TextMesh* m = mesh.get()) {
            m->SetText(std::move(text));
            m->Commit();
        }
    }

    /// How many times the text's picture has been rendered.
    int renderCount() const { return mRenderCount; }
    /// Size of the rendered picture in pixels ((0, 0) before the first render or when empty).
    Vec2 pixelSize() const { return {static_cast<float>(mImageWidth), static_cast<float>(mImageHeight)}; }

    Color DrawTint() const override { return {1, 1, 1, color.a}; }
    void Draw(RenderContext& context) override;

private:
    TextStyle CurrentStyle() const;
    bool Changed(const TextStyle& style) const;
    void Render(RenderBackend& backend);

    std::string mText;
    // What the texture shows.
    std::string mRenderedText;
    TextStyle mRenderedStyle;
    bool mRendered = false;
    TextureHandle mTexture;
    int mImageWidth = 0, mImageHeight = 0;
    int mRenderCount = 0;
};

}  // namespace lw
