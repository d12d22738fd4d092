#pragma once
// Which object a finger is on. Cameras are asked from the highest depth down (the UI camera
// first); the first camera under which any collider lies at the finger decides, so a UI panel
// shields the world behind it. Among that camera's colliders the one drawn on top wins, by the
// draw order of the Renderer2D on the collider's object (none counts as layer "Default", order 0):
//   1. the later sorting layer (SortingLayers), 2. the higher sorting order,
//   3. the lower world z (nearer the camera; units lower on screen are in front),
//   4. the renderer created later, as the renderer draws it; where either object has no renderer,
//      the one visited later in the scene: a child before its parent, a later sibling before an
//      earlier one, the active scene before the persistent one.
// A collider takes part when it is enabled, its object active, its layer is in the camera's
// touch mask (TouchCamera::TouchMaskOf), and the finger is inside any ClipRegion above it. Any
// collider can be picked, touch item or not.

#include "engine/core/Math.h"

namespace lw {

class Camera;
class Collider2D;
class GameObject;

struct PickResult {
    Collider2D* collider = nullptr;
    /// The camera the collider was found through.
    Camera* camera = nullptr;
    /// The finger in that camera's world, at z 0.
    Vec3 worldPoint;
    GameObject* object() const;
    explicit operator bool() const { return collider != nullptr; }
};

class TouchPicker {
public:
    /// The topmost collider under a screen point (logical pixels). Physics positions are those
    /// of the last sync (the start of the frame). Must not be called from a Box2D callback.
    static PickResult Pick(Vec2 screen);
    /// Whether `a` is drawn over `b` by the rules above (both seen through the same camera).
    static bool DrawsOver(const Collider2D& a, const Collider2D& b);
    /// The camera that shows `object`: the highest-depth active camera whose culling mask holds
    /// its layer, or nullptr. Widgets use it to bring the finger into their own frame.
    static Camera* CameraFor(const GameObject& object);
};

}  // namespace lw
