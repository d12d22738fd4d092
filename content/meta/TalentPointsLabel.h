#pragma once
// Shows the player's talent points in a text while its object is enabled, following every change:
// the skill dialog covers the screen's own counter.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

namespace lw {
class TextMesh;
}  // namespace lw

namespace lw::content {

class TalentPointsLabel : public Component {
public:
    explicit TalentPointsLabel(TextMesh* text) : mText(text) {}
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<TextMesh> mText;
    EventHandle mChanged = 0;
};

}  // namespace lw::content
