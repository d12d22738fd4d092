#pragma once
// A mark that shows only in the colour-safe look (PlayerSettings::colourSafe): a shape or pattern
// beside a colour, so that what colour alone tells apart (a critical hit from a miss, a free tile
// from a taken one, a ready ultimate, a locked stage) stays apart for every eye. `when`, if set,
// must also hold (a stage's lock shows only while the stage is locked). The object's renderer is
// switched each frame.

#include <cstddef>
#include <functional>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"

namespace lw {
class Renderer2D;
}

namespace lw::content {

class ColourSafeMark : public Component {
public:
    ColourSafeMark() = default;
    explicit ColourSafeMark(std::function<bool()> when) : when(std::move(when)) {}

    std::function<bool()> when;

    void OnEnable() override { Update(); }
    void Update() override;

private:
    // Every component of the subtree as the last search for renderers met it, in walk order. While
    // the same components, of the same types and as live, are met again, the search would find the
    // same renderers, so the marks of a battle (switched every frame) skip its type tests.
    struct Seen {
        const Component* component;
        const std::type_info* type;
        bool live;
    };
    bool StillAsSeen(const GameObject& go, std::size_t& at) const;
    void See(const GameObject& go);

    std::vector<Seen> mSeen;
    std::vector<Renderer2D*> mRenderers;
};

}  // namespace lw::content
