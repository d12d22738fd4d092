#pragma once
// The tween builders and the global tween controls. Every builder starts a tween bound to its
// object (it dies silently with it) and hands it to the TweenModule; settings are chained on it:
//
//   sequence = DOLocalJump(gameObject(), back, 0.5f, 1, 0.5f);
//   sequence->SetEase(Ease::Linear).OnComplete([this] { sequence = nullptr; });
//
// Tweens run on scaled game time unless SetUpdate(true), first advance in the frame after the one
// they were made in, and read their start value when they start (after any delay). The default
// ease is OutQuad. Bad arguments (no object, a colour target without owner or functions, no
// waypoints) are logged and give a tween that is already dead.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/tween/ColorTarget.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace lw {

/// Moves `obj` to the world position `to` in `duration` seconds.
TweenPtr DOMove(GameObject* obj, Vec3 to, float duration);
/// Moves the world x (or y) of `obj`; its other coordinates are left to anything else.
TweenPtr DOMoveX(GameObject* obj, float x, float duration);
TweenPtr DOMoveY(GameObject* obj, float y, float duration);
/// Moves `obj` to the local position `to` (relative to its parent).
TweenPtr DOLocalMove(GameObject* obj, Vec3 to, float duration);
/// Moves the local x (or y) of `obj`; its other coordinates are left to anything else.
TweenPtr DOLocalMoveX(GameObject* obj, float x, float duration);
TweenPtr DOLocalMoveY(GameObject* obj, float y, float duration);
/// Jumps `obj` to the world position `end`: `numJumps` hops (at least 1) of height `jumpPower`.
TweenPtr DOJump(GameObject* obj, Vec3 end, float jumpPower, int numJumps, float duration);
/// Jumps `obj` to the local position `end`: `numJumps` hops (at least 1) of height `jumpPower`.
TweenPtr DOLocalJump(GameObject* obj, Vec3 end, float jumpPower, int numJumps, float duration);
/// Moves `obj` in world space along a Catmull-Rom curve from where it starts through
/// `waypoints`; `resolution` pieces per span measure the curve for an even speed.
TweenPtr DOPath(GameObject* obj, std::vector<Vec3> waypoints, float duration, int resolution = 10);
/// Scales `obj` to the local scale `to`.
TweenPtr DOScale(GameObject* obj, Vec3 to, float duration);
/// Fades the alpha of `target` to `alpha`; its colour channels are left alone.
TweenPtr DOFade(const ColorTarget& target, float alpha, float duration);
/// Changes the colour of `target`, alpha included, to `to`.
TweenPtr DOColor(const ColorTarget& target, Color to, float duration);

class DOTween {
public:
    /// Kills every tween bound to `target`, those inside sequences included. With `complete`,
    /// top-level ones first jump to their end and run OnComplete. Returns how many were killed.
    /// Safe inside tween callbacks.
    static int Kill(const Object* target, bool complete = false);
};

}  // namespace lw
