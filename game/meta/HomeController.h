#pragma once
// The home screen "home": the five land buttons, the gold and talent counters with their plus
// buttons, the skill, hero and shop dialogs, rating, the maker's page, and the way back to "menu".
//
// The scene wires its buttons as messages to this object, each with the tapped TouchItem*: the land
// buttons press "OnDownLand" and release "OnUpLand"; the others click "OnClickBack",
// "OnClickDialogSkill", "OnClickDialogHero", "OnClickShop", "OnClickAddCoin", "OnClickAddTalent",
// "OnclickRate" and "OnclickSocialPage". Escape does what the back button does.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

namespace lw {

class SpriteRenderer;
class TextMesh;
class TouchItem;

class HomeController : public Component {
public:
    HomeController();

    /// Scene objects, inactive until opened; a dialog left unset is logged when asked for.
    Ref<GameObject> Dialog_Skill, Dialog_Hero, Dialog_Shop;
    Ref<TextMesh> textTotalGolds, textTotalTalents;
    /// The land number of the land button held now.
    int index = 0;
    /// The highlight of that button (its first child) and its sprite.
    Ref<GameObject> lands;
    Ref<SpriteRenderer> sprite;

    /// Opens the database and the clouds over the home screen.
    void Awake() override;
    /// Home music (going on from the menu); the tutorial's step while it runs.
    void Start() override;
    /// Both counters follow the totals, shown at once.
    void OnEnable() override;
    void OnDisable() override;
    /// Escape goes back, as the back button does.
    void Update() override;

    /// Back to "menu" through the clouds.
    void OnClickBack();
    /// A land button pressed: its highlight, lit for an open land and locked for a closed one.
    void OnDownLand(TouchItem* uiitem);
    /// Released: the highlight goes; an open land opens its map, a closed one does nothing more.
    void OnUpLand(TouchItem* uiitem);
    void OnClickDialogSkill();
    /// Without a hero dialog in the scene the button does nothing, not even its click.
    void OnClickDialogHero();
    void OnClickShop();
    void OnClickAddCoin();
    void OnClickAddTalent();
    /// The shop, with the hero and skill dialogs closed.
    void OpenShop();
    /// The rate prompt; the player counts as having been asked to rate in any case.
    void OnclickRate();
    /// The maker's page on the social network.
    void OnclickSocialPage();
    void OnGoldChanged();
    void OnTalentChanged();

private:
    EventHandle mGold = 0, mTalent = 0;
};

}  // namespace lw
