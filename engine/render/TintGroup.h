#pragma once
// A colour multiplied into every renderer of this object and its children (a whole dialog or
// figure fading together). Nested groups multiply.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace lw {

class TintGroup : public Component {
public:
    TintGroup();
    ~TintGroup() override;

    Color color{1, 1, 1, 1};

    /// How many groups exist (the render module skips the parent walk when none do).
    static int Count();
};

}  // namespace lw
