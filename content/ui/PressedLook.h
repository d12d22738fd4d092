#pragma once
// The pressed look of a button: while the finger holds it, the button's picture is darker and
// sits 2 px lower, and comes back when the finger lets go or slides off.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/TouchItem.h"

namespace lw::content {

class PressedLook : public Component {
public:
    /// Off, the button only darkens: a list item a selection frame is put on stays where it is.
    bool drop = true;

    void Update() override;
    void OnDisable() override { Show(false); }

private:
    void Show(bool pressed);
    bool mShown = false;
    Color mRestColor;
    Ref<TouchItem> mItem;  // looked up once: every button of every screen asks each frame
};

}  // namespace lw::content
