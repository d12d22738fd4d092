#pragma once
// Where a step point wants its hint: beside the element on the side the pointer finds best, or
// always below, above or right of it (the level-up panel keeps its level and HP readable above
// its buttons; the first drag keeps its path to the tile clear).

#include "engine/core/Component.h"

namespace lw::content {

class TutHintSide : public Component {
public:
    enum class Side { Auto, Below, Above, Right };
    explicit TutHintSide(Side side = Side::Auto) : side(side) {}
    Side side;
};

}  // namespace lw::content
