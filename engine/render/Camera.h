#pragma once
// An orthographic camera. Screen coordinates are the logical pixels of the game (Screen: 1280 x
// 720 on a 16:9 screen, origin top left, y down); world coordinates have y up. The orthographic
// size is half the height of the 720-pixel design box: a screen of another shape shows more
// around it at the same scale. Cameras draw in ascending `depth`,
// each only the layers of its culling mask; the UI camera is the one with the highest depth.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Math.h"

namespace lw {

class Camera : public Component {
public:
    Camera();
    ~Camera() override;

    /// Half the design box's height in world units (the visible height on a 16:9 screen).
    float orthographicSize = 3.6f;
    /// Layers this camera draws.
    int cullingMask = LayerMask::AllLayers;
    /// Draw order among cameras; higher draws later (on top) and is asked first for touches.
    int depth = 0;
    /// Fill the screen with backgroundColor before drawing (the first camera usually does).
    bool clearBackground = false;
    Color backgroundColor{0.1f, 0.1f, 0.12f, 1};

    /// World units per logical pixel.
    float UnitsPerPixel() const { return 2 * orthographicSize / 720; }
    /// The world point under a screen pixel, at depth z.
    Vec3 ScreenToWorldPoint(Vec2 screen, float z = 0) const;
    /// The screen pixel of a world point.
    Vec2 WorldToScreenPoint(Vec3 world) const;
    /// The visible world rectangle.
    Rect WorldBounds() const;

    /// The camera tagged "MainCamera" (first found), or nullptr.
    static Camera* main();
    /// Every live, active camera of the active and persistent scenes, in ascending depth
    /// (cameras of equal depth in creation order).
    static std::vector<Camera*> AllCameras();
    /// The same into a caller's vector, so a frame can reuse its storage.
    static void AllCameras(std::vector<Camera*>& out);
};

}  // namespace lw
