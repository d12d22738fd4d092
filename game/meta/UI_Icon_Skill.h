#pragma once
// A talent icon of the skill dialog: the slot it stands for (0..59) and the talent id of that
// slot. Its touch item tells the dialog; it has no behaviour of its own.

#include <string>

#include "engine/core/Component.h"

namespace lw {

class UI_Icon_Skill : public Component {
public:
    int index = 0;
    std::string id;
};

}  // namespace lw
