#pragma once
// What a slot shows: one sprite, placed in its bone's frame.

#include <string>

#include "engine/core/Math.h"

namespace lw {

struct Attachment {
    /// A sprite name of the sprite registry.
    std::string sprite;
    /// Size in world units before the bone's scale; 0 x 0 takes the sprite's own size.
    float width = 0;
    float height = 0;
    /// Centre of the sprite in the bone's frame.
    Vec2 offset{};
    /// Degrees relative to the bone.
    float rotation = 0;
};

}  // namespace lw
