/*
 * Prices one slot of the hero bar and shows whether the player can afford it. Start works out the
 * discounted cost, stores it in the shared GameStatic::mCostPower and subscribes to power changes;
 * each change then repaints the price and picks the normal or gray sprite.
 */
#include "game/battle_ui/UI_Icon_Hero.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/data/DataConnector.h"
#include "game/data/DataService.h"
#include "game/data/NumberText.h"
#include "game/heroes/TalentDiscount.h"
#include "game/state/GameEventManager.h"
#include "game/state/GameStatic.h"

namespace lw {
namespace {

// The hero's upgrade-cost talent (percent) of the hero in bar slot `index`; 0 for the tower.
int DiscountOfSlot(int index) {
    if (index <= 0) return 0;
    // Slot 0 is the tower, so picks are one behind slots: slot 3 reads pick 2.
    const auto pick = static_cast<std::size_t>(index - 1);
    if (pick >= GameStatic::mHeroesPicked.size()) return 0;
    const int hero = GameStatic::mHeroesPicked[pick];
    if (hero < 0 || hero >= static_cast<int>(GameStatic::mSkillDetail.size())) return 0;
    return GameStatic::mSkillDetail[static_cast<std::size_t>(hero)][9];
}

}  // namespace

void UI_Icon_Hero::Start() {
    // Returning before the subscription means OnPowerChanged never runs for a bad slot, which is
    // why it can index mCostPower unchecked.
    if (_index < 0 || _index >= static_cast<int>(GameStatic::mCostPower.size())) {
        Log::Error("UI_Icon_Hero", "icon '" + Id + "' has slot " + std::to_string(_index) + ", not one of the hero bar's");
        return;
    }
    DataService* db = DataConnector::Instance().dbService();
    const auto record = db ? db->GetUnitById(Id) : std::nullopt;
    if (!record) Log::WarnOnce("UI_Icon_Hero", Id, "UI_Icon_Hero: no unit record '" + Id + "': the slot costs nothing");
    Cost = record ? NumberText::ToInt(record->costPower).value_or(0) : 0;
    Cost -= TalentDiscount::Reduction(DiscountOfSlot(_index), Cost);
    GameStatic::mCostPower[static_cast<std::size_t>(_index)] = Cost;
    if (!UI_Icon) UI_Icon = gameObject()->GetComponent<SpriteRenderer>();
    // Must be read before the first repaint, which may swap in the gray sprite and its name.
    name_normal = UI_Icon ? UI_Icon->spriteName() : std::string();
    name_gray = name_normal + "_gray";
    mPowerChanged = GameEventManager::PowerChangedHandler.Subscribe([this] { OnPowerChanged(); });
    GameEventManager::FireOnPowerChanged();
}

void UI_Icon_Hero::OnDestroy() {
    GameEventManager::PowerChangedHandler.Unsubscribe(mPowerChanged);
    mPowerChanged = 0;
}

void UI_Icon_Hero::OnPowerChanged() {
    const int price = GameStatic::mCostPower[static_cast<std::size_t>(_index)];
    if (TextMesh* text = TxtCost.get()) {
        text->SetText(std::to_string(price));
        text->Commit();
    }
    // Power equal to the price is enough: at a price of 50, 49 shows gray and 50 normal.
    if (SpriteRenderer* icon = UI_Icon.get()) icon->SetSprite(GameStatic::GamePower() < price ? name_gray : name_normal);
}

}  // namespace lw
