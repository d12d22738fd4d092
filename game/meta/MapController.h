#pragma once
// The stage map "map" of the land chosen on the home screen: the land's map (a template carrying a
// LandController, with the ten stage buttons) under the screen centre, the gold and talent
// counters, the skill, hero and shop dialogs, and the way back to "home". A stage button opens the
// hero selection dialog over the map.
//
// Its object carries the tag "_MapController". The scene wires its buttons as click messages to
// this object: "OnClickBack", "OnClickDialogSkill", "OnClickDialogHero", "OnClickShop",
// "OnClickAddCoin", "OnClickAddTalent". Escape does what the back button does.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

namespace lw {

class Prefab;
class TextMesh;

class MapController : public Component {
public:
    MapController();

    /// The effect played once over a newly opened stage.
    const Prefab* Effect_Unlock = nullptr;
    /// Scene objects, inactive until opened; a dialog left unset is logged when asked for.
    Ref<GameObject> Dialog_Skill, Dialog_Hero, Dialog_Shop;
    /// The screen centre, parent of the land map and of the hero selection dialog.
    Ref<GameObject> Anchor_MiddleCenter;
    Ref<TextMesh> textTotalGolds, textTotalTalents;
    /// The land map of the selected land ("UI/Map/map_bg_0" for land 1 .. "_4" for land 5).
    const Prefab* map = nullptr;
    /// The hero selection dialog ("UI/DialogHeroSelect").
    const Prefab* DialogHeroSelect = nullptr;

    /// Opens the database and the clouds over the map.
    void Awake() override;
    /// Loads the templates, goes on with the home music and lays the land's map out.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Leaving the map empties the battle resources' cache of unit templates.
    void OnDestroy() override;
    void Update() override;

    /// Back to "home" through the clouds, without a click.
    void OnClickBack();
    /// One hero selection dialog at the screen centre, in front of the map.
    void OpenDialogHeroSelect();
    void OnClickDialogSkill();
    void OnClickDialogHero();
    void OnClickShop();
    void OnClickAddCoin();
    void OnClickAddTalent();
    /// The shop, with the hero and skill dialogs closed.
    void OpenShop();
    void OnGoldChanged();
    void OnTalentChanged();

    /// Path of the land map of land 1..5.
    static std::string MapPath(int land);
    /// The hero selection dialog's template path.
    static constexpr const char* kDialogHeroSelectPath = "UI/DialogHeroSelect";

private:
    EventHandle mGold = 0, mTalent = 0;
};

}  // namespace lw
