#pragma once
// The hero selection before a stage, opened by the map over itself. Two tabs: the map tab
// previews the stage (its battle background with the units standing on the field when it
// begins, at half scale), the heroes tab shows the owned heroes four to a page and lets the
// player pick up to six, shown in a row of slots. GameStatic::mHeroesPicked is the pick list the
// battle's hero bar offers; play goes on to the "loading" scene.
//
// The template wires the taps as messages to this object, each with the tapped TouchItem*:
// "OnClickPickHero" (a hero box), "OnClickIconHero" (a slot), and the buttons "OnClickClose",
// "OnClickPlay", "OnClickSwitchMapAndHero", "OnClickNext", "OnClickPrev".

#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/data/Records.h"

namespace lw {

class Collider2D;
class GridMap;
class Prefab;
class SpriteRenderer;
class TextMesh;
class TouchItem;
class UISnapScrollableArea;

class DialogHeroSelect : public Component {
public:
    DialogHeroSelect();

    /// Icon sprite of each hero index.
    std::array<std::string, 12> strNameIcon;
    /// The map tab (shown first) and the heroes tab.
    Ref<GameObject> UI_Map_Box;
    Ref<GameObject> UI_Hero_Box;
    /// The heroes tab's paged list, one page per four boxes.
    Ref<UISnapScrollableArea> scroll;
    /// The preview's grid inside the map tab, shaped like the battle grid.
    Ref<GridMap> mGridMap;
    /// The twelve hero boxes, in page order. Each has a TouchItem whose index names the hero in
    /// it, and a child "checkin" (the check mark); the hero's figure becomes its child.
    std::vector<Ref<GameObject>> HeroesInBox;
    /// The slots of the picked heroes, in pick order; slot k's TouchItem has index k.
    std::vector<Ref<SpriteRenderer>> HeroesIcons;
    /// The figure shown in a box, by hero index.
    std::array<const Prefab*, 12> HeroesUnder{};
    Ref<TextMesh> textTitleStage;
    Ref<TextMesh> textButtonSwitch;
    /// Off until the dialog has started, so play cannot come before the preview is built.
    Ref<Collider2D> colliderBtnPlay;
    /// The figures put into the boxes, in box order.
    std::vector<Ref<GameObject>> listStorage;
    /// The preview's units.
    std::vector<Ref<GameObject>> mListEnemyCreater;
    gameLevel mGameLevel;
    /// The last page of boxes, and the page the page buttons have gone to.
    int mLayoutMax = 0;
    int mLayoutIndex = 0;
    /// The heroes tab is shown.
    bool isSwitch = false;

    /// Close button: the map shows again.
    void OnClickClose();
    /// Play button: the stage loads, with the picks as they are (none is fine).
    void OnClickPlay();
    void OnClickSwitchMapAndHero();
    void OnClickNext();
    void OnClickPrev();
    /// A hero box: picks or unpicks its hero; with six picked, a new one takes the sixth slot.
    void OnClickPickHero(TouchItem* uiitem);
    /// A slot: unpicks its hero, the later picks moving up.
    void OnClickIconHero(TouchItem* uiitem);
    /// The pick voice of a hero index; nothing for any other index.
    void PlayAudioCharacter(int index);
    /// Shows the slots and check marks of the pick list (it hides no check mark).
    void SetInitHeroPicked();
    /// The box holding hero `_index`, or nullptr.
    GameObject* GetTarget(int _index) const;
    /// Builds and removes the preview's units.
    void SpawnUnitCreater();
    void DeSpawnUnitCreater();

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    static void PlayClick();
    /// Leaves the map for the stage.
    static void LoadStage();
    static void SetCheck(GameObject* box, bool shown);
    /// The box's touch item index, -1 without one.
    static int HeroInBox(const GameObject& box);
    void FillBoxes();
    void SetSwitchText(const std::string& term);
};

}  // namespace lw
