#include "content/meta/MetaSceneParts.h"

#include "content/audio/SoundService.h"
#include "content/meta/LocalizedText.h"
#include "content/meta/PressedLook.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/TouchCamera.h"
#include "engine/ui/TouchItem.h"
#include "game/state/SaveGameController.h"

namespace lw::content {

Vec3 ScreenSpot(Vec2 fromTopLeft, float z) {
    return {(fromTopLeft.x - 0.5f) * kMetaScreen.x, (0.5f - fromTopLeft.y) * kMetaScreen.y, z};
}

GameObject* StartMetaScene() {
    // The save controller first: in the first scene it loads the progress before any screen
    // reads it.
    GameObject::Create("SaveGameController")->AddComponent<SaveGameController>();
    SoundService::AddTo();
    GameObject* camera = GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    auto* cam = camera->AddComponent<Camera>();
    cam->clearBackground = true;
    camera->AddComponent<TouchCamera>();
    return camera;
}

GameObject* MetaObject(const std::string& name, GameObject* parent, Vec3 local) {
    GameObject* obj = GameObject::Create(name, parent);
    obj->layer = kMetaLayerUI;
    obj->SetLocalPosition(local);
    return obj;
}

SpriteRenderer* MetaPicture(GameObject& obj, const std::string& sprite, Vec2 size, const char* sortingLayer, int order) {
    auto* look = obj.AddComponent<SpriteRenderer>(sprite);
    look->size = size;
    look->sortingLayerName = sortingLayer;
    look->sortingOrder = order;
    return look;
}

TextMesh* MetaText(GameObject* parent, const std::string& name, Vec3 local, int fontSize, const std::string& text,
                   TextAnchor anchor) {
    GameObject* obj = MetaObject(name, parent, local);
    auto* label = obj->AddComponent<TextMesh>(text);
    label->fontSize = fontSize;
    label->bold = true;
    label->outlineWidth = 3;
    label->anchor = anchor;
    label->sortingLayerName = "Default";
    label->sortingOrder = 20;
    return label;
}

TextMesh* MetaLabel(GameObject* parent, const std::string& name, Vec3 local, int fontSize, const std::string& term,
                    TextAnchor anchor) {
    TextMesh* label = MetaText(parent, name, local, fontSize, "", anchor);
    label->gameObject()->AddComponent<LocalizedText>(term);
    return label;
}

TouchItem* MetaButton(GameObject* parent, GameObject& target, const std::string& name, const std::string& sprite,
                      Vec3 local, Vec2 size, const std::string& message) {
    GameObject* button = MetaObject(name, parent, local);
    MetaPicture(*button, sprite, size, "Default", 10);
    button->AddComponent<BoxCollider2D>(size);
    auto* item = button->AddComponent<TouchItem>();
    item->messageTarget = &target;
    item->clickMessage = message;
    button->AddComponent<PressedLook>();
    return item;
}

CurrencyBar BuildCurrencyBar(GameObject* parent, GameObject& controller) {
    CurrencyBar bar;
    struct Counter {
        const char* name;
        const char* plate;
        const char* plus;
        const char* message;
        float x;
        TextMesh** text;
    };
    const float y = kMetaScreen.y / 2 - 0.48f;
    for (const Counter& c : {Counter{"Gold", "hud_gold", "btnAddCoin", "OnClickAddCoin", 1.75f, &bar.gold},
                             Counter{"Talent", "hud_talent", "btnAddTalent", "OnClickAddTalent", 4.5f, &bar.talent}}) {
        GameObject* plate = MetaObject(std::string("Plate") + c.name, parent, {c.x, y, 0});
        MetaPicture(*plate, c.plate, {2.2f, 0.6f}, "Default", 5);
        // Right of the plate's icon, clear of the plus button at its end.
        *c.text = MetaText(plate, std::string("text") + c.name, {0.12f, 0.01f, -0.01f}, 28, "0");
        MetaButton(parent, controller, c.plus, "btn_plus", {c.x + 1.2f, y, -0.02f}, {0.56f, 0.56f}, c.message);
    }
    return bar;
}

void BuildBackButton(GameObject* parent, GameObject& controller) {
    MetaButton(parent, controller, "btnBack", "btn_back", {-kMetaScreen.x / 2 + 0.55f, kMetaScreen.y / 2 - 0.5f, 0},
               {0.8f, 0.8f}, "OnClickBack");
}

void BuildDialogButtons(GameObject* parent, GameObject& controller, Vec3 at, float scale) {
    struct Entry {
        const char* name;
        const char* sprite;
        const char* message;
        const char* term;
    };
    const Vec2 size{2.2f * scale, 1.1f * scale};
    const float pitch = size.x + 0.3f * scale;
    int i = -1;
    for (const Entry& e : {Entry{"btnSkills", "btn_skills", "OnClickDialogSkill", "home_skills"},
                           Entry{"btnHeroes", "btn_heroes", "OnClickDialogHero", "tus_heroes"},
                           Entry{"btnShop", "btn_shop", "OnClickShop", "home_shop"}}) {
        const Vec3 local{at.x + pitch * static_cast<float>(i++), at.y, at.z};
        TouchItem* button = MetaButton(parent, controller, e.name, e.sprite, local, size, e.message);
        // Across the button's lower edge, under its icon.
        MetaLabel(button->gameObject(), "Label", {0, -size.y * 0.5f, -0.01f}, static_cast<int>(30 * scale), e.term);
    }
}

}  // namespace lw::content
