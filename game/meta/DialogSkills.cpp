/*
 * Shows one hero's 60 talents and sells them in slot order, with GameStatic as the only record of
 * what is bought. Opening the dialog, picking a hero and a successful purchase all end in
 * SelectNext, which works out the next slot afresh from mSkillUnlock and updates the icon colour,
 * the frame, the detail panel and the page. The icons must be redrawn for the hero before
 * SelectNext runs, because redrawing grays every talent not yet bought, including one SelectNext
 * has just coloured. mIndexHero picks the row for nearly every step, so it is set before any of
 * them.
 */
#include "game/meta/DialogSkills.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Localization.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TouchItem.h"
#include "game/battle/GameSpawner.h"
#include "game/battle_ui/TutController.h"
#include "game/data/DataConnector.h"
#include "game/data/NumberText.h"
#include "game/meta/PriceBlink.h"
#include "game/meta/UI_Icon_Hero_Red.h"
#include "game/meta/UI_Icon_Skill.h"
#include "game/services/SoundController.h"
#include "game/state/GameStatic.h"
#include "game/widgets/UISnapScrollableArea.h"

namespace lw {
namespace {

constexpr const char* kModule = "DialogSkills";
constexpr std::string_view kGray = "_gray";
// Where the first hero of the list stands in its container; each next one a unit lower.
constexpr Vec3 kFirstHeroItem{0.6f, -0.6f, 0};
// Length of one hero item in the list.
constexpr float kHeroItemLength = 1.02f;
// The talent's bought effect stays this long.
constexpr float kUnlockEffectSeconds = 1;
constexpr Color kCostYellow{1, 1, 0, 1};  // the cost at rest, as a blink leaves it

// The colour form of a sprite name: every "_gray" taken out.
std::string WithoutGray(std::string name) {
    // The search restarts from the beginning after each cut, so "sword_gray_gray" becomes "sword"
    // and a name without the suffix comes back unchanged.
    for (auto at = name.find(kGray); at != std::string::npos; at = name.find(kGray)) name.erase(at, kGray.size());
    return name;
}

bool IsGray(const std::string& name) { return name.find(kGray) != std::string::npos; }

// Both directions are needed because the same icons serve every hero: switching heroes must also
// take colour and mark away. Checking the present form first keeps the suffix from being added
// twice.
void ShowBought(GameObject* icon, bool bought) {
    if (!icon) return;
    if (auto* look = icon->GetComponent<SpriteRenderer>()) {
        const std::string& name = look->spriteName();
        if (bought && IsGray(name)) look->SetSprite(WithoutGray(name));
        if (!bought && !IsGray(name)) look->SetSprite(name + std::string(kGray));
    }
    // The mark is found by position, so it has to stay the icon's first child.
    if (!icon->children().empty()) icon->children().front()->SetActive(bought);
}

// The text before the first "_" of a talent name, and the one between the first and the second.
std::pair<std::string, std::string> KeyAndLevel(const std::string& name) {
    const auto first = name.find('_');
    if (first == std::string::npos) return {name, ""};
    const auto second = name.find('_', first + 1);
    // For "atk_2_x" the underscores are at 3 and 5, so the key is "atk" and the level is substr(4,
    // 1), "2". For "atk_2" there is no second underscore and the level runs to the end.
    return {name.substr(0, first), name.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1)};
}

}  // namespace

// tileName is indexed by hero, and its size is also the bound SetHeroSelected checks against, so
// the order and number of its entries matter.
DialogSkills::DialogSkills()
    : tileName{"tile1034", "tile1024", "tile1044", "tile1054", "tile1064", "tile1074",
               "tile1084", "tile1094", "tile1124", "tile1134", "tile1144", "tile1164"} {
    OnMessage("OnClickBack", &DialogSkills::OnClickBack);
    OnMessage("OnClickSkillSelected", &DialogSkills::OnClickSkillSelected);
    OnMessage("OnClickBuy", &DialogSkills::OnClickBuy);
    OnMessage("OnClickSnapNext", &DialogSkills::OnClickSnapNext);
    OnMessage("OnClickSnapPrev", &DialogSkills::OnClickSnapPrev);
    OnMessage("DisableScroll", &DialogSkills::DisableScroll);
    OnMessage("EnableScroll", &DialogSkills::EnableScroll);
}

// --- Lifecycle --------------------------------------------------------------------------------

void DialogSkills::Awake() {
    // Without a database service the list stays empty, every talent lookup then fails, and
    // OnClickBuy ends in its error branch without spending points.
    DataService* db = DataConnector::Instance().dbService();
    if (db) listTalentDetail = db->GetAllTalent();
    if (listTalentDetail.empty()) Log::Error(kModule, "the game database has no talents; nothing can be bought");
    // Each icon shows the picture its talent names, gray until the hero's progress colours it.
    for (int i = 0; i < static_cast<int>(icons.size()); ++i) {
        // An icon leads to its talent through the id on its UI_Icon_Skill, not through its slot
        // number. An icon whose id finds no talent, or whose talent names no picture, keeps the
        // sprite it came with.
        const talentDetail* talent = GetTalentById(IdOfIcon(i));
        auto* look = icons[static_cast<std::size_t>(i)] ? icons[static_cast<std::size_t>(i)]->GetComponent<SpriteRenderer>() : nullptr;
        if (talent && look && !talent->icon.empty()) look->SetSprite(talent->icon + std::string(kGray));
    }
}

void DialogSkills::OnEnable() {
    if (UISnapScrollableArea* snap = scrollSnap.get())
        mSnapped = snap->OnSnapUILayoutItem.Subscribe([this](UISnapScrollableArea& s) { OnSnapUILayoutItem(s); });
    // Reset before BuildHeroList, whose last two calls already read the hero's row of bought
    // talents.
    mIndexHero = 0;
    if (SpriteRenderer* plate = spriteTileName.get()) plate->SetSprite(tileName[0]);
    BuildHeroList();
    if (GameObject* light = SelectedLight.get()) {
        light->SetLocalPosition(kFirstHeroItem);
        light->SetActive(true);
    }
}

void DialogSkills::OnDisable() {
    // Pairs with the Subscribe in OnEnable, so each opening holds a single subscription.
    if (UISnapScrollableArea* snap = scrollSnap.get()) snap->OnSnapUILayoutItem.Unsubscribe(mSnapped);
    mSnapped = 0;
    for (const Ref<GameObject>& item : listStorage)
        if (item) Engine::Destroy(item.get());
    // BuildHeroList places items by the size of this list, so entries left over from the last
    // opening would push the new ones down.
    listStorage.clear();
    if (GameObject* light = SelectedLight.get()) light->SetActive(false);
    // A blink cut short by closing would leave the cost red or faded for the next opening.
    if (twn) twn->Kill();
    twn = nullptr;
    if (TextMesh* cost = textCost.get()) cost->SetColor(kCostYellow);
}

void DialogSkills::BuildHeroList() {
    // IconRed is read with the same index, so mHeroesUnlock must not be longer than its twelve
    // entries.
    for (std::size_t i = 0; i < GameStatic::mHeroesUnlock.size(); ++i) {
        if (GameStatic::mHeroesUnlock[i] == 0) continue;
        // Counts the items made so far, not the heroes passed, so locked heroes and failed spawns
        // leave no gap. With heroes 0, 2 and 5 owned, the items stand at y = -0.6, -1.6 and -2.6.
        const float n = static_cast<float>(listStorage.size());
        GameObject* item =
            GameSpawner::Instance().Spawner(IconRed[i], {kFirstHeroItem.x, -n + kFirstHeroItem.y, -0.1f}, tranContainer.get());
        if (!item) {
            Log::Error(kModule, "no hero list item for hero " + std::to_string(i));
            continue;
        }
        if (auto* red = item->GetComponent<UI_Icon_Hero_Red>()) red->scrDialogSkills = this;
        listStorage.emplace_back(item);
    }
    // Three items give a content length of 3 * 1.02 = 3.06.
    if (ScrollView* list = scroll.get()) list->SetContentLength(static_cast<float>(listStorage.size()) * kHeroItemLength);
    ShowUnlocked();
    SelectNext();
}

// --- Selection --------------------------------------------------------------------------------

void DialogSkills::SetHeroSelected(GameObject* target, int index, const std::string&) {
    // Checked before mIndexHero changes, because ShowUnlocked and OnClickBuy index the hero arrays
    // with it and do no check of their own. A refused index leaves the former hero selected.
    if (index < 0 || index >= static_cast<int>(tileName.size())) {
        Log::Error(kModule, "hero " + std::to_string(index) + " is not one of the twelve");
        return;
    }
    mIndexHero = index;
    if (SpriteRenderer* plate = spriteTileName.get()) plate->SetSprite(tileName[static_cast<std::size_t>(index)]);
    // The local position can be copied as it is, since the frame and the list items share
    // tranContainer as parent.
    if (GameObject* light = SelectedLight.get(); light && target) light->SetLocalPosition(target->localPosition());
    ShowUnlocked();
    SelectNext();
}

void DialogSkills::ShowUnlocked() {
    const auto& bought = GameStatic::mSkillUnlock[static_cast<std::size_t>(mIndexHero)];
    // Stops at the shorter of the 60 slots and the icons actually wired, so a scene with fewer
    // icons still works.
    for (int i = 0; i < kSlots && i < static_cast<int>(icons.size()); ++i)
        ShowBought(icons[static_cast<std::size_t>(i)].get(), bought[static_cast<std::size_t>(i)] != 0);
}

// Run this only after mSkillUnlock holds the latest purchase: each step derives the next slot from
// it.
void DialogSkills::SelectNext() {
    CheckAndSetSkillReady();
    const int next = NextSlot();
    SetSkillSelected(next);
    SetSkillDetailSelected(IdOfIcon(next));
    SetSnapTarget();
}

// Scans from the top, so the highest bought slot decides and gaps below it are ignored: with 0, 1
// and 4 bought the result is 4. A hero index outside 0..11 is clamped to the nearest valid one.
int DialogSkills::LastBoughtSlot(int hero) {
    const auto& bought = GameStatic::mSkillUnlock[static_cast<std::size_t>(std::clamp(hero, 0, 11))];
    for (int i = kLastSlot; i >= 0; --i)
        if (bought[static_cast<std::size_t>(i)] != 0) return i;
    return -1;
}

// With nothing bought, -1 + 1 gives slot 0; a last slot of 4 gives 5. Both 58 and 59 give 59, so a
// result of 59 alone does not tell whether the last talent is still for sale.
int DialogSkills::NextSlotOf(int hero) {
    const int last = LastBoughtSlot(hero);
    return last < kLastSlot ? last + 1 : kLastSlot;
}

int DialogSkills::GetIndexLastUnlock() const { return LastBoughtSlot(mIndexHero); }

int DialogSkills::NextSlot() const { return NextSlotOf(mIndexHero); }

std::string DialogSkills::IdOfIcon(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(icons.size()) || !icons[static_cast<std::size_t>(slot)]) return {};
    const auto* icon = icons[static_cast<std::size_t>(slot)]->GetComponent<UI_Icon_Skill>();
    return icon ? icon->id : std::string();
}

// The first record with the id wins. The pointer leads into listTalentDetail, so it holds only as
// long as that vector is not changed.
const talentDetail* DialogSkills::GetTalentById(const std::string& id) const {
    for (const talentDetail& t : listTalentDetail)
        if (t.id == id) return &t;
    return nullptr;
}

void DialogSkills::CheckAndSetSkillReady() {
    const int next = NextSlot();
    const talentDetail* talent = GetTalentById(IdOfIcon(next));
    // NextSlot stays within 0..59, so only the upper bound needs checking here.
    GameObject* icon = next < static_cast<int>(icons.size()) ? icons[static_cast<std::size_t>(next)].get() : nullptr;
    auto* look = icon ? icon->GetComponent<SpriteRenderer>() : nullptr;
    if (!talent || !look) return;
    const auto cost = NumberText::ToInt(talent->cost);
    // Having exactly the cost is enough, matching OnClickBuy, which refuses only when the total is
    // lower. A cost that is not a whole number leaves the icon gray.
    if (cost && GameStatic::mTotalTalent >= *cost && IsGray(look->spriteName())) look->SetSprite(WithoutGray(look->spriteName()));
}

void DialogSkills::SetSkillSelected(int index) {
    // Set before the early return, so the slot to buy is right even when `index` has no icon and
    // the frame cannot move.
    mIndexSkill = NextSlot();
    GameObject* light = SkillSelectedLight.get();
    if (!light || index < 0 || index >= static_cast<int>(icons.size()) || !icons[static_cast<std::size_t>(index)]) return;
    light->SetActive(true);
    light->SetPosition(icons[static_cast<std::size_t>(index)]->position());
}

void DialogSkills::SetSkillDetailSelected(const std::string& id) {
    const talentDetail* talent = GetTalentById(id);
    // An unknown id leaves the panel with the texts of the talent shown before.
    if (!talent) {
        Log::Error(kModule, "no talent '" + id + "' in the game database");
        return;
    }
    Log::Info(kModule, talent->name);
    // A talent named "atk_2" is titled with the translation of "upgrade_atk" followed by " 2". The
    // key and the type must therefore have matching entries in the localization table.
    const auto [key, level] = KeyAndLevel(talent->name);
    TextMesh::Write(textName, Localization::Get("upgrade_" + key) + " " + level);
    TextMesh::Write(textCost, talent->cost);
    TextMesh::Write(textDesc, Localization::Get("des_" + talent->type));
    TextMesh::Write(textValue, talent->values + "%");
}

void DialogSkills::OnClickSkillSelected(TouchItem* uiitem) {
    PlayClick();
    const auto* icon = uiitem ? uiitem->gameObject()->GetComponent<UI_Icon_Skill>() : nullptr;
    if (icon) {
        SetSkillSelected(icon->index);
        SetSkillDetailSelected(icon->id);
    }
    // This tutorial step ends on the tap itself, even when the tapped item carries no
    // UI_Icon_Skill.
    if (GameStatic::tutIndex == 15) TutController::SetTutorialEnd();
}

// --- Pages ------------------------------------------------------------------------------------

int DialogSkills::PageOfSlot(int slot) {
    // The limits are running totals of the page sizes: 6, 6 + 12 = 18 and 18 + 18 = 36, with the
    // last 24 slots on page 3. Slot 17 is thus on page 1 and slot 18 on page 2.
    if (slot < 6) return 0;
    if (slot < 18) return 1;
    if (slot < 36) return 2;
    return 3;
}

void DialogSkills::SetSnapTarget() {
    const int next = NextSlot();
    const auto* icon = next < static_cast<int>(icons.size()) && icons[static_cast<std::size_t>(next)]
                           ? icons[static_cast<std::size_t>(next)]->GetComponent<UI_Icon_Skill>()
                           : nullptr;
    // The page follows the index stored on the icon, so that index has to agree with the icon's
    // place in `icons`.
    if (UISnapScrollableArea* snap = scrollSnap.get(); snap && icon) snap->GoToUILayoutItemIndex(PageOfSlot(icon->index));
}

void DialogSkills::OnClickSnapNext() {
    PlayClick();
    UISnapScrollableArea* snap = scrollSnap.get();
    if (!snap) return;
    const int p = snap->snappedUILayoutItemIndex;
    // The target stays within 1..3: anything up to 0 goes to 1, and page 3 asks for itself again.
    snap->GoToUILayoutItemIndex(p <= 0 ? 1 : p == 1 ? 2 : 3);
}

void DialogSkills::OnClickSnapPrev() {
    PlayClick();
    UISnapScrollableArea* snap = scrollSnap.get();
    if (!snap) return;
    const int p = snap->snappedUILayoutItemIndex;
    // The mirror of the step forward: 3 goes to 2, 2 to 1, and 1 or lower to 0.
    snap->GoToUILayoutItemIndex(p <= 1 ? 0 : p == 2 ? 1 : 2);
}

void DialogSkills::OnSnapUILayoutItem(UISnapScrollableArea& snap) {
    const int p = snap.snappedUILayoutItemIndex;
    // For an index outside the four pages both buttons keep their present state.
    if (p < 0 || p > 3) return;
    if (GameObject* next = btnNext.get()) next->SetActive(p != 3);
    if (GameObject* prev = btnPrev.get()) prev->SetActive(p != 0);
}

// --- Buying -----------------------------------------------------------------------------------

void DialogSkills::OnClickBuy() {
    // The checks run from state to data to price, and nothing is changed until all have passed.
    // Cost and value are both parsed beforehand, so a talent whose bonus could not be added never
    // takes points.
    const int a = NextSlot();
    const auto& bought = GameStatic::mSkillUnlock[static_cast<std::size_t>(mIndexHero)];
    const talentDetail* talent = GetTalentById(IdOfIcon(a));
    const auto cost = talent ? NumberText::ToInt(talent->cost) : std::nullopt;
    const auto value = talent ? NumberText::ToInt(talent->values) : std::nullopt;
    // NextSlot answers 59 both before and after the final purchase, so the last slot's own flag is
    // tested to keep it from being sold twice.
    if (a != mIndexSkill || bought[kLastSlot] != 0) {
        Log::Info(kModule, "no buy");
    } else if (!cost || !value) {
        Log::Error(kModule, "talent '" + IdOfIcon(a) + "' of slot " + std::to_string(a) + " has no whole cost or value; nothing is bought");
    } else if (GameStatic::mTotalTalent < *cost) {
        BlinkCost();
    } else {
        SoundController::Play(&SoundController::audioSuccess);
        GameStatic::SetTotalTalent(GameStatic::mTotalTalent - *cost);
        // Must come before SelectNext, which moves mIndexSkill on. With 50 points and a cost of 30
        // for slot 4, 20 points remain, slot 4 is marked, and SelectNext then arrives at slot 5.
        GameStatic::mSkillUnlock[static_cast<std::size_t>(mIndexHero)][static_cast<std::size_t>(mIndexSkill)] = 1;
        // The slot is in range and its icon exists here, because the talent was found through
        // IdOfIcon for the same slot.
        GameObject* icon = icons[static_cast<std::size_t>(mIndexSkill)].get();
        GameSpawner::Instance().Spawner(Effect_UnlockSkill, {0, 0, 0}, icon, kUnlockEffectSeconds);
        IncreaseSkillDetail(talent->type, *value);
        ShowBought(icon, true);
        // Judges the following talent by the reduced total, so its icon takes colour only if the
        // remaining points cover it.
        SelectNext();
    }
    // The step ends after any tap on the buy button, whether or not something was bought.
    if (GameStatic::tutIndex == 16) TutController::SetTutorialEnd();
}

void DialogSkills::AddTalentBonus(int hero, const std::string& type, int value) {
    const auto kind = NumberText::ToInt(type);
    // Types 101 to 110 map to columns 0 to 9, so type "103" with value 5 adds 5 to column 2. Any
    // other type, or a hero outside 0..11, is ignored without a log entry.
    if (!kind || *kind < 101 || *kind > 110 || hero < 0 || hero > 11) return;
    GameStatic::mSkillDetail[static_cast<std::size_t>(hero)][static_cast<std::size_t>(*kind - 101)] += value;
}

void DialogSkills::IncreaseSkillDetail(const std::string& type, int value) { AddTalentBonus(mIndexHero, type, value); }

// The tween is kept in twn so that OnDisable can stop it.
void DialogSkills::BlinkCost() { PriceBlink::Start(textCost.get(), twn); }

// --- Buttons and the tutorial -----------------------------------------------------------------

void DialogSkills::PlayClick() { SoundController::Play(&SoundController::audioClick); }

void DialogSkills::OnClickBack() {
    PlayClick();
    gameObject()->SetActive(false);
    if (GameStatic::tutIndex == 17) TutController::SetTutorialEnd();
}

// Each list is held in two ways, its own scrolling switch and the collider of its window, and both
// must change together. A list or collider missing from the scene is passed over.
void DialogSkills::SetScrolling(bool on) {
    if (UISnapScrollableArea* snap = scrollSnap.get()) {
        snap->allowSwipeScrolling = on;
        if (auto* window = snap->gameObject()->GetComponent<Collider2D>()) window->SetEnabled(on);
    }
    if (ScrollView* list = scroll.get()) {
        if (on) {
            list->EnableScroll();
        } else {
            list->DisableScroll();
        }
        if (auto* window = list->gameObject()->GetComponent<Collider2D>()) window->SetEnabled(on);
    }
}

void DialogSkills::DisableScroll() { SetScrolling(false); }

void DialogSkills::EnableScroll() { SetScrolling(true); }

}  // namespace lw
