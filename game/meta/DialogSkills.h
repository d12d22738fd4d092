#pragma once
// The skill dialog of "home" and "map": talent points (GameStatic::mTotalTalent) are spent here on
// the permanent upgrades of each owned hero. Every hero has 60 talents, bought strictly in slot
// order; each adds its value to one of the hero's ten bonus columns (GameStatic::mSkillDetail),
// which the heroes apply to their statistics in the next battle.
//
// The screen's controller switches the dialog's object on; its back button switches it off. The
// owned heroes are listed on the left (a plain scrolling list); the 60 talent icons lie on four
// snapping pages (6, 12, 18 and 24 talents). Tapping an icon shows that talent in the detail
// panel, but the buy button always buys the hero's next talent in order: every selection step
// sets mIndexSkill to the next slot, whatever icon was tapped.
//
// The template wires the taps as messages to this object, each with the tapped TouchItem*:
// "OnClickSkillSelected" (a talent icon), "OnClickBuy", "OnClickBack", "OnClickSnapNext",
// "OnClickSnapPrev"; a hero of the list answers its own tap (UI_Icon_Hero_Red). The tutorial
// sends "DisableScroll" and "EnableScroll".

#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/data/Records.h"

namespace lw {

class Prefab;
class ScrollView;
class SpriteRenderer;
class TextMesh;
class TouchItem;
class UISnapScrollableArea;

class DialogSkills : public Component {
public:
    static constexpr int kSlots = 60;
    static constexpr int kLastSlot = kSlots - 1;

    DialogSkills();

    /// Shown on a talent the moment it is bought, for 1 s.
    const Prefab* Effect_UnlockSkill = nullptr;
    /// The name plate of the selected hero.
    Ref<SpriteRenderer> spriteTileName;
    /// The content of the hero list; the heroes' items are made under it.
    Ref<GameObject> tranContainer;
    Ref<GameObject> btnPrev, btnNext;
    /// The talent pages, and the hero list.
    Ref<UISnapScrollableArea> scrollSnap;
    Ref<ScrollView> scroll;
    /// The 60 talent icons in slot order: each with a UI_Icon_Skill, a SpriteRenderer (its
    /// "_gray" form while the talent cannot be bought yet) and, as first child, the mark shown
    /// once it is bought.
    std::vector<Ref<GameObject>> icons;
    /// The hero list item of each hero index (each carries a UI_Icon_Hero_Red).
    std::array<const Prefab*, 12> IconRed{};
    /// The frame on the selected hero (a child of tranContainer) and on the selected talent.
    Ref<GameObject> SelectedLight, SkillSelectedLight;
    /// The detail panel of the selected talent.
    Ref<TextMesh> textName, textCost, textValue, textDesc;
    std::vector<talentDetail> listTalentDetail;
    /// The hero list items made when the dialog opened.
    std::vector<Ref<GameObject>> listStorage;
    /// The selected hero, and the slot the buy button buys.
    int mIndexHero = 0;
    int mIndexSkill = 0;
    /// The name plate of each hero index.
    std::array<std::string, 12> tileName;
    /// The running blink of the cost text.
    TweenPtr twn;

    /// Reads the talent table, once.
    void Awake() override;
    /// Lists the owned heroes and shows hero 0 with its next talent.
    void OnEnable() override;
    /// The list items go; the selection frame hides.
    void OnDisable() override;

    void OnClickBack();
    /// Selects a hero of the list: its plate, the frame on `target`, its talents.
    void SetHeroSelected(GameObject* target, int index, const std::string& id);
    /// A talent icon: its frame and details; the buy button still buys the next slot.
    void OnClickSkillSelected(TouchItem* uiitem);
    /// Buys the selected hero's next talent with talent points; too few make the cost blink.
    void OnClickBuy();
    void OnClickSnapNext();
    void OnClickSnapPrev();
    /// The talent pages came to rest on a page: the page buttons that lead somewhere show.
    void OnSnapUILayoutItem(UISnapScrollableArea& snap);

    /// mIndexSkill := the next slot (whatever `index` is); the talent frame goes to icons[index].
    void SetSkillSelected(int index);
    /// The detail panel shows the talent `id`.
    void SetSkillDetailSelected(const std::string& id);
    /// The next talent shows in colour once the points pay for it (it is never grayed again here).
    void CheckAndSetSkillReady();
    /// The talent pages go to the page of the next slot.
    void SetSnapTarget();
    /// The selected hero's highest bought slot, -1 when none is bought.
    int GetIndexLastUnlock() const;
    /// The selected hero's next slot: one after the last bought, 59 once all are bought.
    int NextSlot() const;
    /// Adds `value` to the selected hero's bonus column of talent type "101".."110".
    void IncreaseSkillDetail(const std::string& type, int value);

    /// The page (0..3) that shows talent slot `slot`.
    static int PageOfSlot(int slot);

    /// Messages "DisableScroll" / "EnableScroll" of the tutorial: both lists stop following the
    /// finger and their windows stop taking touches, or start again.
    void DisableScroll();
    void EnableScroll();

private:
    static void PlayClick();
    const talentDetail* GetTalentById(const std::string& id) const;
    /// The talent id of icons[slot], empty without one.
    std::string IdOfIcon(int slot) const;
    void BuildHeroList();
    /// Icons of the selected hero: bought ones in colour with their mark, the rest gray.
    void ShowUnlocked();
    /// The next talent selected, shown, and its page brought to the window.
    void SelectNext();
    void SetScrolling(bool on);
    void BlinkCost();

    EventHandle mSnapped = 0;
};

}  // namespace lw
