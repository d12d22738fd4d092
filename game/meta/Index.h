#pragma once
// The land number (1 to 5) a land button of the home screen stands for.

#include "engine/core/Component.h"

namespace lw {

class Index : public Component {
public:
    int m_Index = 0;
};

}  // namespace lw
