/*
 * Assembles screen pieces as child objects: Picture makes a sprite, Add turns such a sprite into a
 * button, and Label makes text. All of them land on the touch layer and return what they made, so
 * callers can adjust it further.
 */
#include "content/ui/UiButton.h"

#include "content/ui/PressedLook.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/TouchItem.h"

namespace lw::content {

SpriteRenderer* UiButton::Picture(GameObject& parent, const std::string& name, const Look& look) {
    GameObject* obj = GameObject::Create(name, &parent);
    obj->layer = kLayerUI;
    obj->SetLocalPosition(look.local);
    auto* picture = obj->AddComponent<SpriteRenderer>(look.sprite);
    picture->size = look.size;
    picture->sortingLayerName = look.sortingLayer;
    picture->sortingOrder = look.sortingOrder;
    return picture;
}

GameObject* UiButton::Add(GameObject& parent, const std::string& name, const Look& look, GameObject* target,
                          const std::string& message) {
    // The box sits on the object that draws the button, so a finger finds it by the button's own
    // draw order, above whatever the button lies on.
    GameObject* obj = Picture(parent, name, look)->gameObject();
    // The touch area equals the drawn size, so a larger look.size also widens what a finger can
    // hit.
    obj->AddComponent<BoxCollider2D>(look.size);
    auto* item = obj->AddComponent<TouchItem>();
    item->messageTarget = target;
    item->clickMessage = message;
    // Has to share the object with the TouchItem and the renderer, because PressedLook looks both
    // up on its own object.
    obj->AddComponent<PressedLook>();
    return obj;
}

TextMesh* UiButton::Label(GameObject& parent, const std::string& name, const std::string& text, Vec3 local, int fontSize,
                          int sortingOrder, TextAnchor anchor, const char* sortingLayer) {
    GameObject* obj = GameObject::Create(name, &parent);
    obj->layer = kLayerUI;
    obj->SetLocalPosition(local);
    auto* label = obj->AddComponent<TextMesh>(text);
    label->fontSize = fontSize;
    label->bold = true;
    label->outlineWidth = 3;
    label->anchor = anchor;
    label->sortingLayerName = sortingLayer;
    // One above the given order, so a caller can pass its button's order: 12 puts the text at 13,
    // over the picture.
    label->sortingOrder = sortingOrder + 1;
    return label;
}

}  // namespace lw::content
