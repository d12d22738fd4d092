#pragma once
// Hangs a piece of a screen from an edge or a corner. Screens are laid out for the 12.8 x 7.2
// design box around the camera; on a wider or taller screen the box stays centred and a piece
// with an anchor moves out with its edge, and in by the safe area's inset there (a phone's notch
// or rounded corners). `side` is -1 (left, bottom), 0 (centre) or 1 (right, top) on each axis:
// the six anchors are the four corners and the middles of the top and bottom edges.
//
// The piece's local position when the anchor is added is its place in the design box; it moves
// again whenever the screen changes shape. A piece standing on stretched scenery (BackgroundCover's
// stretch) keeps its spot on it instead: `stretchedOver` is the scenery's size.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace lw::content {

class ScreenAnchor : public Component {
public:
    static constexpr Vec2 kUpperLeft{-1, 1}, kUpperCenter{0, 1}, kUpperRight{1, 1};
    static constexpr Vec2 kLowerLeft{-1, -1}, kLowerCenter{0, -1}, kLowerRight{1, -1};

    ScreenAnchor() = default;
    explicit ScreenAnchor(Vec2 side, Vec2 stretchedOver = {0, 0}) : side(side), stretchedOver(stretchedOver) {}

    Vec2 side{0, 0};
    /// Zero, or the size (world units) of the stretched scenery the piece stands on.
    Vec2 stretchedOver{0, 0};

    void Awake() override;
    void Update() override;
    /// How far (world units) a piece on that side moves from its place in the design box now.
    static Vec2 OffsetFor(Vec2 side);

private:
    void Place();
    Vec3 mDesign{};
    std::uint32_t mPlacedFor = 0;
};

/// Adds an anchor to `obj` at its current place and returns `obj`.
GameObject* Anchored(GameObject* obj, Vec2 side);
/// Keeps `obj`, placed on the design box, on its spot of scenery of `size` stretched over the
/// screen; returns `obj`.
GameObject* StretchedWith(GameObject* obj, Vec2 size);

}  // namespace lw::content
