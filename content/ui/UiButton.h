#pragma once
// The pieces the HUD, the dialogs and the meta screens are made of: buttons that tell an object
// by message when they are tapped, labels, and plain pictures, all on the touch layer "UI".

#include <string>

#include "engine/core/Math.h"
#include "engine/render/TextMesh.h"

namespace lw {
class GameObject;
class SpriteRenderer;
}  // namespace lw

namespace lw::content {

class UiButton {
public:
    static constexpr int kLayerUI = 5;

    struct Look {
        std::string sprite;
        Vec2 size;
        /// Where the button sits in its parent.
        Vec3 local;
        const char* sortingLayer = "UI";
        int sortingOrder = 0;
    };

    /// A button named `name` under `parent`: a tap on it sends `message` (with its TouchItem*) to
    /// `target`. It looks pressed while held.
    static GameObject* Add(GameObject& parent, const std::string& name, const Look& look, GameObject* target,
                           const std::string& message);
    /// A line of bold, outlined text under `parent`, drawn just above `sortingOrder`.
    static TextMesh* Label(GameObject& parent, const std::string& name, const std::string& text, Vec3 local, int fontSize,
                           int sortingOrder, TextAnchor anchor = TextAnchor::MiddleCenter, const char* sortingLayer = "UI");
    /// A picture under `parent`.
    static SpriteRenderer* Picture(GameObject& parent, const std::string& name, const Look& look);
};

}  // namespace lw::content
