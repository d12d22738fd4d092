/*
 * Builds the stage preview and the hero boxes when enabled, then turns taps into changes of the
 * pick list. OnEnable loads the stage record, fills the boxes, marks the earlier picks and sets
 * out the preview units; Start adds the background and title and only then enables play. The picks
 * live in GameStatic::mHeroesPicked, so they outlast the dialog and closing undoes nothing. A tap
 * edits that list and its check mark, then SetInitHeroPicked redraws the slots from the list. A
 * box is tied to its hero by the index in its TouchItem, which GetTarget searches.
 */
#include "game/meta/DialogHeroSelect.h"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Localization.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/TouchItem.h"
#include "engine/ui/UIGrid.h"
#include "game/battle/GameSpawner.h"
#include "game/battle/GridMap.h"
#include "game/battle_ui/TutController.h"
#include "game/data/DataConnector.h"
#include "game/data/NumberText.h"
#include "game/data/TextSplit.h"
#include "game/enemies/EnemyController.h"
#include "game/heroes/Hero.h"
#include "game/services/SoundController.h"
#include "game/state/GameStatic.h"
#include "game/widgets/UISnapScrollableArea.h"

namespace lw {
namespace {

constexpr const char* kModule = "DialogHeroSelect";
// Has to match the number of boxes under one page of the template: the last page number is worked
// out from it, while the hiding of empty pages goes by the boxes' actual parents.
constexpr int kBoxesPerPage = 4;
constexpr std::size_t kMaxPicks = 6;

bool IsHeroIndex(int index) { return index >= 0 && index < static_cast<int>(GameStatic::mHeroesUnlock.size()); }

// Lands and stages count from 1, and OnEnable subtracts 1 from both to index mMapsId, so this
// check has to come first there: land 0 would turn into a huge unsigned index.
bool ValidStage(int land, int stage) { return land >= 1 && land <= 5 && stage >= 1 && stage <= 10; }

// The battle background of a stage: two per land, the second for stages 6 to 10.
std::string BackgroundPath(int land, int stage) {
    // Land 3 gives bg_5 for stages 1 to 5 and bg_6 for 6 to 10; the five lands together use bg_1
    // to bg_10.
    return "UI/bg/bg_" + std::to_string(stage < 6 ? 2 * land - 1 : 2 * land);
}

bool Picked(int hero) {
    const auto& picks = GameStatic::mHeroesPicked;
    return std::find(picks.begin(), picks.end(), hero) != picks.end();
}

// Erasing closes the gap, so the later picks keep their order and move up one place. A hero not in
// the list changes nothing.
void Unpick(int hero) {
    auto& picks = GameStatic::mHeroesPicked;
    if (auto at = std::find(picks.begin(), picks.end(), hero); at != picks.end()) picks.erase(at);
}

}  // namespace

DialogHeroSelect::DialogHeroSelect()
    : strNameIcon{"icon_hanbingsheshou", "icon_demaxiya",     "icon_haidaochuanzhang", "icon_shangjinlieren",
                  "icon_huanchaojiaoji", "icon_amumu",        "icon_tanxianjia",       "icon_morishizhe",
                  "icon_qinsexiannv",    "icon_huonan",       "icon_shengqiangyouxia", "icon_pichengnvjing"} {
    OnMessage("OnClickClose", &DialogHeroSelect::OnClickClose);
    OnMessage("OnClickPlay", &DialogHeroSelect::OnClickPlay);
    OnMessage("OnClickSwitchMapAndHero", &DialogHeroSelect::OnClickSwitchMapAndHero);
    OnMessage("OnClickNext", &DialogHeroSelect::OnClickNext);
    OnMessage("OnClickPrev", &DialogHeroSelect::OnClickPrev);
    OnMessage("OnClickPickHero", &DialogHeroSelect::OnClickPickHero);
    OnMessage("OnClickIconHero", &DialogHeroSelect::OnClickIconHero);
}

// --- Lifecycle --------------------------------------------------------------------------------

void DialogHeroSelect::OnEnable() {
    if (Collider2D* play = colliderBtnPlay.get()) play->SetEnabled(false);
    const int land = GameStatic::mLandSelected, stage = GameStatic::mStageSelected;
    if (ValidStage(land, stage)) {
        const std::string& id = GameStatic::mMapsId[static_cast<std::size_t>(land - 1)][static_cast<std::size_t>(stage - 1)];
        DataService* db = DataConnector::Instance().dbService();
        if (auto level = db ? db->GetGameLevelById(id) : std::nullopt) {
            mGameLevel = *level;
        } else {
            Log::Error(kModule, "stage '" + id + "' is not in the game database; the preview stays empty");
        }
    } else {
        Log::Error(kModule, "no stage for land " + std::to_string(land) + " stage " + std::to_string(stage));
    }
    // The boxes come first: SetInitHeroPicked finds the box to check through the hero index that
    // FillBoxes writes into it.
    FillBoxes();
    SetInitHeroPicked();
    SpawnUnitCreater();
}

// Packs the owned heroes into the boxes without gaps. With heroes 0, 3 and 7 owned, box 0 gets
// hero 0, box 1 hero 3 and box 2 hero 7; the other boxes are hidden.
void DialogHeroSelect::FillBoxes() {
    for (int i = 0; i < static_cast<int>(GameStatic::mHeroesUnlock.size()); ++i) {
        if (GameStatic::mHeroesUnlock[static_cast<std::size_t>(i)] == 0) continue;
        // listStorage grows by one entry per filled box, so its size is the next free box. It has
        // to be empty when the filling starts.
        const std::size_t b = listStorage.size();
        GameObject* box = b < HeroesInBox.size() ? HeroesInBox[b].get() : nullptr;
        if (!box) break;
        if (auto* item = box->GetComponent<TouchItem>()) item->index = i;
        GameObject* figure = GameSpawner::Instance().Spawner(HeroesUnder[static_cast<std::size_t>(i)], {0, 0, 0}, box);
        listStorage.emplace_back(figure);
    }
    const std::size_t count = listStorage.size();
    for (std::size_t b = 0; b < HeroesInBox.size(); ++b)
        if (GameObject* box = HeroesInBox[b].get()) box->SetActive(b < count);
    // Page numbers count from 0: 9 heroes give 8 / 4 = 2, and 8 give 7 / 4 = 1. The count is
    // unsigned, so 0 needs its own case, as 0 - 1 would wrap to a huge number.
    mLayoutMax = count == 0 ? 0 : static_cast<int>((count - 1) / kBoxesPerPage);

    // A page shows while it holds a box, so a swipe never lands on an empty page.
    std::set<GameObject*> pages;
    for (const Ref<GameObject>& box : HeroesInBox)
        if (box && box->parent()) pages.insert(box->parent());
    for (GameObject* page : pages) {
        bool holds = false;
        // activeSelf is the box's own switch, set just above, so the answer does not depend on
        // whether the page or the whole tab is hidden at the moment.
        for (const Ref<GameObject>& box : HeroesInBox) holds = holds || (box && box->parent() == page && box->activeSelf());
        page->SetActive(holds);
    }
    if (UISnapScrollableArea* list = scroll.get())
        if (UIGrid* layout = list->contentLayoutContainer.get()) layout->Reposition();
}

void DialogHeroSelect::Start() {
    const int land = GameStatic::mLandSelected, stage = GameStatic::mStageSelected;
    GameObject* background = nullptr;
    if (land >= 1 && land <= 5)
        background = GameSpawner::Instance().Spawner(Resources::Load(BackgroundPath(land, stage)), {0, 0.05f, 0}, UI_Map_Box.get());
    if (background) {
        // The foreground is a child of the background and shrinks with it.
        background->SetLocalScale({0.42f, 0.52f, 1});
        // Within layer UI_0 the background has order 2, the preview units 3 and the foreground 4,
        // so the units stand between the two.
        if (auto* look = background->GetComponent<Renderer2D>()) {
            look->sortingLayerName = "UI_0";
            look->sortingOrder = 2;
        }
        GameObject* fg = background->FindChild("fg");
        if (auto* look = fg ? fg->GetComponent<Renderer2D>() : nullptr) {
            look->sortingLayerName = "UI_0";
            look->sortingOrder = 4;
        }
    }
    if (TextMesh* title = textTitleStage.get()) {
        title->SetText(Localization::Get("tus_stage") + " " + std::to_string(land) + "-" + std::to_string(stage));
        title->Commit();
    }
    // The button names the tab it leads to, and the map tab is the one shown first.
    SetSwitchText("tus_heroes");
    if (Collider2D* play = colliderBtnPlay.get()) play->SetEnabled(true);
    if (GameStatic::tutIndex == 2) TutController::SetTutorialBegin();
}

void DialogHeroSelect::OnDisable() {
    listStorage.clear();  // the figures stay in their boxes and go with them
    DeSpawnUnitCreater();
}

// --- Stage preview ----------------------------------------------------------------------------

void DialogHeroSelect::SpawnUnitCreater() {
    GridMap* grid = mGridMap.get();
    DataService* db = DataConnector::Instance().dbService();
    // A piece reads row, column, unit id, split by commas. One that names no tile or no unit is
    // logged and passed over, so the rest of the preview still appears.
    for (const std::string& piece : SplitToStrings(mGameLevel.unitcreater, ';')) {
        if (piece.empty()) continue;
        const auto fields = SplitToStrings(piece, ',');
        const auto row = fields.size() > 0 ? NumberText::ToInt(fields[0]) : std::nullopt;
        const auto column = fields.size() > 1 ? NumberText::ToInt(fields[1]) : std::nullopt;
        GameObject* tile = grid && row && column ? grid->TileAt(*row, *column) : nullptr;
        const std::string unitId = fields.size() > 2 ? fields[2] : std::string();
        const auto record = db && !unitId.empty() ? db->GetUnitById(unitId) : std::nullopt;
        const Prefab* unitTemplate = record ? Resources::Load("Units/" + record->resourceId) : nullptr;
        if (!tile || !unitTemplate) {
            Log::Error(kModule, "pre-placed unit '" + piece + "' of stage " + mGameLevel.id + " names no tile or no unit");
            continue;
        }
        // The tile's y goes in as z, so units in different rows get different depths, the lower
        // tile the smaller z.
        GameObject* copy = GameSpawner::Instance().Spawner(unitTemplate, {0.1f, -0.1f, tile->position().y}, tile);
        if (!copy) continue;
        // The preview stands still: enemies take their id (and with it their stance) and stop,
        // heroes never look for a target.
        if (auto* enemy = copy->GetComponent<EnemyController>()) {
            copy->SendMessage("SetId", std::pair<std::string, std::string>{unitId, record->resourceId});
            enemy->SetEnabled(false);
        }
        if (auto* hero = copy->GetComponent<Hero>()) hero->SetEnabled(false);
        if (auto* look = copy->GetComponent<Renderer2D>()) {
            look->sortingLayerName = "UI_0";
            look->sortingOrder = 3;
        }
        copy->SetLocalScale(copy->localScale() * 0.5f);
        mListEnemyCreater.emplace_back(copy);
    }
}

void DialogHeroSelect::DeSpawnUnitCreater() {
    for (const Ref<GameObject>& unit : mListEnemyCreater)
        if (unit) Engine::Destroy(unit.get());
    mListEnemyCreater.clear();
}

// --- Picks ------------------------------------------------------------------------------------

int DialogHeroSelect::HeroInBox(const GameObject& box) {
    const auto* item = box.GetComponent<TouchItem>();
    return item ? item->index : -1;
}

// Returns the first match. FillBoxes fills from the front, so a filled box is found before an
// unused one that carries the same index. The result may be nullptr, which SetCheck accepts.
GameObject* DialogHeroSelect::GetTarget(int _index) const {
    for (const Ref<GameObject>& box : HeroesInBox)
        if (box && HeroInBox(*box) == _index) return box.get();
    return nullptr;
}

void DialogHeroSelect::SetCheck(GameObject* box, bool shown) {
    if (GameObject* check = box ? box->FindChild("checkin") : nullptr) check->SetActive(shown);
}

// Hides all slots, then lets slot k show pick k. After hero 7 leaves the list 4, 7, 2, slot 1
// changes to hero 2 and slot 2 stays hidden. Check marks are only switched on here, so a caller
// that removes a pick has to clear its mark itself.
void DialogHeroSelect::SetInitHeroPicked() {
    for (const Ref<SpriteRenderer>& slot : HeroesIcons)
        if (slot) slot->gameObject()->SetActive(false);
    const auto& picks = GameStatic::mHeroesPicked;
    for (std::size_t k = 0; k < picks.size() && k < HeroesIcons.size(); ++k) {
        const int hero = picks[k];
        SpriteRenderer* slot = HeroesIcons[k].get();
        // A pick list from a damaged save may name no hero; that slot stays empty.
        if (!slot || !IsHeroIndex(hero)) continue;
        slot->gameObject()->SetActive(true);
        slot->SetSprite(strNameIcon[static_cast<std::size_t>(hero)]);
        SetCheck(GetTarget(hero), true);
    }
}

// A picked hero leaves the list, a new one is appended while there is room, and otherwise it
// replaces the last pick. With heroes 0 to 5 picked, a tap on hero 8 clears the mark of hero 5 and
// leaves 0, 1, 2, 3, 4, 8.
void DialogHeroSelect::OnClickPickHero(TouchItem* uiitem) {
    if (!uiitem) return;
    const int h = uiitem->index;
    GameObject* box = uiitem->gameObject();
    auto& picks = GameStatic::mHeroesPicked;
    if (Picked(h)) {
        PlayClick();
        Unpick(h);
        SetCheck(box, false);
    } else if (picks.size() < kMaxPicks) {
        PlayAudioCharacter(h);
        picks.push_back(h);
        SetCheck(box, true);
    } else {
        // A full list: the newcomer takes the sixth slot.
        PlayAudioCharacter(h);
        // The old sixth hero's mark goes before the entry is overwritten; afterwards nothing would
        // tell which box to clear.
        SetCheck(GetTarget(picks[kMaxPicks - 1]), false);
        SetCheck(box, true);
        picks[kMaxPicks - 1] = h;
    }
    SetInitHeroPicked();
    if (GameStatic::tutIndex == 3 || GameStatic::tutIndex == 20) TutController::SetTutorialEnd();
}

void DialogHeroSelect::OnClickIconHero(TouchItem* uiitem) {
    PlayClick();
    auto& picks = GameStatic::mHeroesPicked;
    // The slot's index is a place in the pick list, not a hero index, so it is checked against the
    // list's present length.
    const int k = uiitem ? uiitem->index : -1;
    if (k < 0 || k >= static_cast<int>(picks.size())) return;
    const int hero = picks[static_cast<std::size_t>(k)];
    SetCheck(GetTarget(hero), false);
    Unpick(hero);
    SetInitHeroPicked();
}

void DialogHeroSelect::PlayAudioCharacter(int index) {
    SoundController* sound = SoundController::Instance();
    if (!sound) return;
    const std::string& voice = sound->AttackSound(index);
    if (!voice.empty()) sound->PlayAudio(voice);
}

// --- Buttons ----------------------------------------------------------------------------------

void DialogHeroSelect::PlayClick() {
    SoundController::Play(&SoundController::audioClick);
}

void DialogHeroSelect::LoadStage() { SceneManager::LoadScene("loading"); }

void DialogHeroSelect::OnClickClose() {
    PlayClick();
    Engine::Destroy(gameObject());
}

void DialogHeroSelect::OnClickPlay() {
    PlayClick();
    LoadStage();
    if (GameStatic::tutIndex == 4 || GameStatic::tutIndex == 21) TutController::SetTutorialEnd();
}

void DialogHeroSelect::SetSwitchText(const std::string& term) {
    if (TextMesh* text = textButtonSwitch.get()) {
        text->SetText(Localization::Get(term));
        text->Commit();
    }
}

void DialogHeroSelect::OnClickSwitchMapAndHero() {
    PlayClick();
    // exchange flips isSwitch and returns its old value, so heroesShown tells what was on screen
    // before the tap. On the first tap it is false: the map goes off, the heroes come on and the
    // button now reads tus_map.
    const bool heroesShown = std::exchange(isSwitch, !isSwitch);
    if (GameObject* map = UI_Map_Box.get()) map->SetActive(heroesShown);
    if (GameObject* heroes = UI_Hero_Box.get()) heroes->SetActive(!heroesShown);
    SetSwitchText(heroesShown ? "tus_heroes" : "tus_map");
    if (GameStatic::tutIndex == 2 || GameStatic::tutIndex == 19) TutController::SetTutorialEnd();
}

void DialogHeroSelect::OnClickNext() {
    PlayClick();
    // On the last page the index stays, yet the list is still sent to it, which brings back a list
    // that was swiped elsewhere.
    if (mLayoutIndex < mLayoutMax) ++mLayoutIndex;
    if (UISnapScrollableArea* list = scroll.get()) list->GoToUILayoutItemIndex(mLayoutIndex);
}

void DialogHeroSelect::OnClickPrev() {
    PlayClick();
    if (mLayoutIndex > 0) --mLayoutIndex;
    if (UISnapScrollableArea* list = scroll.get()) list->GoToUILayoutItemIndex(mLayoutIndex);
}

}  // namespace lw
