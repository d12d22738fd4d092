#pragma once
// A mark that shows only in the colour-safe look (PlayerSettings::colourSafe): a shape or pattern
// beside a colour, so that what colour alone tells apart (a critical hit from a miss, a free tile
// from a taken one, a ready ultimate, a locked stage) stays apart for every eye. `when`, if set,
// must also hold (a stage's lock shows only while the stage is locked). The object's renderer is
// switched each frame.

#include <functional>

#include "engine/core/Component.h"

namespace lw::content {

class ColourSafeMark : public Component {
public:
    ColourSafeMark() = default;
    explicit ColourSafeMark(std::function<bool()> when) : when(std::move(when)) {}

    std::function<bool()> when;

    void OnEnable() override { Update(); }
    void Update() override;
};

}  // namespace lw::content
