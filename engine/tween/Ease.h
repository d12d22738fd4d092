#pragma once
// Easing curves: each maps the linear progress t in [0, 1] of a tween loop to the eased progress,
// with 0 -> 0 and 1 -> 1 exactly so a finished tween lands on its end value.

namespace lw {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad };

/// The eased value of `t` (a pure function; t outside [0, 1] is clamped).
float Evaluate(Ease ease, float t);

}  // namespace lw
