#pragma once
// A sprite from the SpriteRegistry, set by name, drawn at its object's transform.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Renderer2D.h"

namespace lw {

class Sprite;

class SpriteRenderer : public Renderer2D {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::string_view spriteName) { SetSprite(spriteName); }

    /// Size in world units before the object's scale; (0, 0) for the sprite's own size.
    Vec2 size{0, 0};
    /// Mirrors the sprite left to right about its pivot.
    bool flipX = false;
    /// Overrides the sprite's pivot (0..1 from its bottom left).
    std::optional<Vec2> pivot;

    /// Shows another sprite; painted the first time it is drawn.
    void SetSprite(std::string_view spriteName);
    const std::string& spriteName() const { return mSpriteName; }
    /// The sprite now shown (its placeholder when the name is unpainted).
    Sprite& sprite();

    void Draw(RenderContext& context) override;

protected:
    /// The part of the sprite shown, 0..1 from its bottom left (all of it here).
    virtual Rect VisibleRect() const { return {0, 0, 1, 1}; }

private:
    std::string mSpriteName;
    Sprite* mSprite = nullptr;
    std::uint64_t mGeneration = 0;  // of the registry when mSprite was looked up
};

}  // namespace lw
