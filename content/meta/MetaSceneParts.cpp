/*
 * Builds the pieces the meta screens share out of UiButton's pictures, buttons and labels.
 * StartMetaScene has to come first, because the camera it returns is the parent the other pieces
 * hang on. The button builders take the controller object and the name of the message it gets on a
 * click, so the controller must exist before them. Positions are counted from the screen's centre
 * using kMetaScreen, and Anchored then ties a piece to a side or corner.
 */
#include "content/meta/MetaSceneParts.h"

#include "content/audio/SoundService.h"
#include "content/meta/LocalizedText.h"
#include "content/tutorial/TutorialContent.h"
#include "content/ui/BackgroundCover.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/TouchCamera.h"
#include "game/services/AdsController.h"
#include "game/state/SaveGameController.h"

namespace lw::content {

// The vertical axis flips, as the input counts downwards and the world upwards: {0, 0} becomes
// (-6.4, 3.6), {0.5, 0.5} the origin and {1, 1} becomes (6.4, -3.6).
Vec3 ScreenSpot(Vec2 fromTopLeft, float z) {
    return {(fromTopLeft.x - 0.5f) * kMetaScreen.x, (0.5f - fromTopLeft.y) * kMetaScreen.y, z};
}

GameObject* StartMetaScene() {
    // The save controller first: in the first scene it loads the progress before any screen
    // reads it.
    GameObject::Create("SaveGameController")->AddComponent<SaveGameController>();
    SoundService::AddTo();
    GameObject::Create("AdsController")->AddComponent<AdsController>();
    TutorialContent::AddController();
    GameObject* camera = GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    camera->AddComponent<Camera>()->clearBackground = true;
    camera->AddComponent<TouchCamera>();
    return camera;
}

SpriteRenderer* MetaBackground(GameObject& camera, const std::string& sprite, bool stretch) {
    SpriteRenderer* picture = UiButton::Picture(camera, "Background", {sprite, kMetaScreen, {0, 0, 1}, "BG", 0});
    picture->gameObject()->AddComponent<BackgroundCover>(kMetaScreen, stretch);
    return picture;
}

GameObject* MetaObject(const std::string& name, GameObject* parent, Vec3 local) {
    GameObject* obj = GameObject::Create(name, parent);
    obj->layer = UiButton::kLayerUI;
    obj->SetLocalPosition(local);
    return obj;
}

// The label is made with an empty text; the LocalizedText added to it fills in the term and
// rewrites it on a change of language.
TextMesh* MetaLabel(GameObject& parent, const std::string& name, Vec3 local, int fontSize, const std::string& term,
                    TextAnchor anchor) {
    TextMesh* label = UiButton::Label(parent, name, "", local, fontSize, 20, anchor, kMetaSorting);
    label->gameObject()->AddComponent<LocalizedText>(term);
    return label;
}

// Each row of the table holds the address of its field in `bar`, so one loop body makes both
// counters and stores each text where the caller will find it.
CurrencyBar BuildCurrencyBar(GameObject& parent, GameObject& controller) {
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
        GameObject* plate =
            UiButton::Picture(parent, std::string("Plate") + c.name, {c.plate, {2.2f, 0.6f}, {c.x, y, 0}, kMetaSorting, 5})
                ->gameObject();
        Anchored(plate, ScreenAnchor::kUpperRight);
        // Right of the plate's icon, clear of the plus button at its end.
        *c.text = UiButton::Label(*plate, std::string("text") + c.name, "0", {0.12f, 0.01f, -0.01f}, 28, 5,
                                  TextAnchor::MiddleCenter, kMetaSorting);
        // The plus sits across the plate's right end: for gold the plate ends at 1.75 + 1.1 = 2.85
        // and the plus spans 2.67 to 3.23. Its higher order, 10 against 5, keeps it on top.
        Anchored(UiButton::Add(parent, c.plus, {"btn_plus", {0.56f, 0.56f}, {c.x + 1.2f, y, -0.02f}, kMetaSorting, 10},
                               &controller, c.message),
                 ScreenAnchor::kUpperRight);
    }
    return bar;
}

void BuildBackButton(GameObject& parent, GameObject& controller) {
    const Vec3 at{-kMetaScreen.x / 2 + 0.55f, kMetaScreen.y / 2 - 0.5f, 0};
    Anchored(UiButton::Add(parent, "btnBack", {"btn_back", {0.8f, 0.8f}, at, kMetaSorting, 10}, &controller, "OnClickBack"),
             ScreenAnchor::kUpperLeft);
}

void BuildDialogButtons(GameObject& parent, GameObject& controller, Vec3 at, float scale, Vec2 side) {
    struct Entry {
        const char* name;
        const char* sprite;
        const char* message;
        const char* term;
    };
    const Vec2 size{2.2f * scale, 1.1f * scale};
    const float pitch = size.x + 0.3f * scale;
    // Starting at -1 puts the three buttons one pitch left of `at`, on it and one pitch right. At
    // scale 0.72 the pitch is 1.584 + 0.216 = 1.8, so at.x = 3.55 gives 1.75, 3.55 and 5.35.
    int i = -1;
    for (const Entry& e : {Entry{"btnSkills", "btn_skills", "OnClickDialogSkill", "home_skills"},
                           Entry{"btnHeroes", "btn_heroes", "OnClickDialogHero", "tus_heroes"},
                           Entry{"btnShop", "btn_shop", "OnClickShop", "home_shop"}}) {
        const Vec3 local{at.x + pitch * static_cast<float>(i++), at.y, at.z};
        GameObject* button =
            Anchored(UiButton::Add(parent, e.name, {e.sprite, size, local, kMetaSorting, 10}, &controller, e.message), side);
        // Across the button's lower edge, under its icon.
        MetaLabel(*button, "Label", {0, -size.y * 0.5f, -0.01f}, static_cast<int>(30 * scale), e.term);
    }
}

}  // namespace lw::content
