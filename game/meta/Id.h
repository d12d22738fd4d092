#pragma once
// The unit id an avatar of the hero gallery stands for: the hero's highest-level unit.

#include <string>

#include "engine/core/Component.h"

namespace lw {

class Id : public Component {
public:
    std::string _Id;
};

}  // namespace lw
