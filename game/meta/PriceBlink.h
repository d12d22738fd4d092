#pragma once
// Not enough currency looks the same on every screen: the price turns red, blinks three times and
// settles yellow. A second blink on the same screen kills the one still running.

#include "engine/tween/Tween.h"

namespace lw {

class TextMesh;

class PriceBlink {
public:
    /// Kills `twn`, then blinks `price` and keeps the new blink in `twn`. Nothing for no text.
    static void Start(TextMesh* price, TweenPtr& twn);
};

}  // namespace lw
