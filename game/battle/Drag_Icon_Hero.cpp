/*
 * Turns a drag or a tap on a hero-bar icon into a paid placement. A drag runs from OnBeginDrag,
 * which reads the slot and arms isDrag, through OnDrag, which moves the two markers found by tag,
 * to one of the end handlers, which send the icon home first. A tap hands the icon to
 * TapPlacement. PlaceOn checks the tile, the price and the tutorial again by itself, so it does
 * not depend on what its caller has tested.
 */
#include "game/battle/Drag_Icon_Hero.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/TouchItem.h"
#include "game/battle/BattleEvents.h"
#include "game/battle/PowerBooking.h"
#include "game/battle/GameResources.h"
#include "game/battle/GameSpawner.h"
#include "game/battle/GridMap.h"
#include "game/battle/TapPlacement.h"
#include "game/battle/Tile.h"
#include "game/battle_ui/TutController.h"
#include "game/battle_ui/UI_Icon_Hero.h"
#include "game/state/GameStatic.h"
#include "game/widgets/UIDragItemCustom.h"

namespace lw {
namespace {

// The tutorial step at which the player must tap the Goddess, not place anyone.
constexpr int kTutorialGoddessStep = 22;
constexpr int kTutorialPlacementStep = 5;

void Park(const Ref<GameObject>& marker, Vec3 at) {
    if (GameObject* m = marker.get()) m->SetPosition(at);
}


}  // namespace

void Drag_Icon_Hero::Start() {
    Tile_Green = Engine::FindWithTag("Tile_Green");
    Tile_Red = Engine::FindWithTag("Tile_Red");
    startPos = gameObject()->position();
    // Recorded together with startPos: BackToBar needs both to work out where the icon belongs
    // once its parent has moved.
    if (const GameObject* bar = gameObject()->parent()) mStartParentAt = bar->position();
    const auto& children = gameObject()->children();
    child = children.empty() ? nullptr : children.front().get();
    if (!box2D) box2D = gameObject()->GetComponent<BoxCollider2D>();
}

bool Drag_Icon_Hero::CanPay() const {
    // The range test comes first, so an Index outside the price table means "cannot pay" and is
    // never used to read it. PlaceOn relies on this when it indexes the same table.
    return Index >= 0 && Index < static_cast<int>(GameStatic::mCostPower.size()) &&
           GameStatic::GamePower() >= GameStatic::mCostPower[static_cast<std::size_t>(Index)];
}

void Drag_Icon_Hero::HideMarkers() {
    Park(Tile_Green, kHidden);
    Park(Tile_Red, kHidden);
}

void Drag_Icon_Hero::BackToBar() {
    if (GameObject* image = child.get()) image->SetActive(false);
    if (BoxCollider2D* box = box2D.get()) box->SetEnabled(false);
    // The bar may have moved with its edge of the screen since.
    gameObject()->SetPosition(CarriedWithParent(startPos, mStartParentAt, gameObject()->parent()));
    HideMarkers();
}

void Drag_Icon_Hero::OnEnable() {
    if (TouchItem* item = gameObject()->GetComponent<TouchItem>()) {
        mClickItem = item;
        // The handler captures this, so the subscription has to end with the component's enabled
        // time; OnDisable does that through the item and handle stored here.
        mClick = item->OnClick.Subscribe([this](TouchItem&) {
            if (TapPlacement* taps = TapPlacement::Instance()) taps->Pick(*this);
        });
    }
}

void Drag_Icon_Hero::OnDisable() {
    if (TouchItem* item = mClickItem.get()) item->OnClick.Unsubscribe(mClick);
    mClickItem = nullptr;
    mClick = 0;
}

bool Drag_Icon_Hero::PlacingForbidden() const {
    // The placement step takes the card under its pointer alone: any other unit would leave the
    // steps after it (tap the hero, level it up) with nothing to point at.
    if (GameStatic::tutIndex == kTutorialPlacementStep) return !TutController::PointsAt(gameObject());
    if (GameStatic::tutIndex != kTutorialGoddessStep) return false;
    Log::Info("Drag_Icon_Hero", "Dang Tut22");
    return true;
}

void Drag_Icon_Hero::TakeSlotOf(const TouchItem* item) {
    // Without an item or an icon on it, the earlier Index and Id stay in force.
    if (const UI_Icon_Hero* icon = item ? item->gameObject()->GetComponent<UI_Icon_Hero>() : nullptr) {
        Index = icon->_index;
        Id = icon->Id;
    }
}

void Drag_Icon_Hero::OnBeginDrag(UIDragItemCustom& draggedItemHandler) {
    if (PlacingForbidden()) {
        // A drag paid for before this step must not carry over into this one either.
        isDrag = false;
        return;
    }
    if (TapPlacement* taps = TapPlacement::Instance()) taps->Cancel();  // a drag replaces a pick
    // Has to run before CanPay, which looks up the price by the Index taken here.
    TakeSlotOf(draggedItemHandler.GetTargetUIItem());
    if (!CanPay()) return;
    isDrag = true;
    if (GameObject* image = child.get()) image->SetActive(true);
    if (BoxCollider2D* box = box2D.get()) box->SetEnabled(true);
}

void Drag_Icon_Hero::OnDrag(UIDragItemCustom& draggedItemHandler) {
    if (!isDrag || !CanPay()) return;
    zone = draggedItemHandler.GetTargetZone();
    GameObject* target = zone.get();
    // Both the tag and the component are required; anything else under the pointer counts as no
    // tile and hides the markers.
    const Tile* tile = target && target->tag == "Tile" ? target->GetComponent<Tile>() : nullptr;
    if (!tile) {
        HideMarkers();
    } else if (tile->isTaken) {
        Park(Tile_Red, target->position());
        Park(Tile_Green, kHidden);
    } else {
        Park(Tile_Green, target->position());
        Park(Tile_Red, kHidden);
    }
}

void Drag_Icon_Hero::OnEndDragFailed(UIDragItemCustom&) {
    if (isDrag) BackToBar();
}

void Drag_Icon_Hero::OnEndDragSucceeded(UIDragItemCustom& draggedItemHandler) {
    // Settled before the icon goes home, while the drop zone is asked for afresh below rather than
    // taken from the last OnDrag.
    const bool pays = isDrag && CanPay();
    // Whatever happens next the icon goes home: a drop it cannot pay for would otherwise leave
    // it lying on the field.
    BackToBar();
    if (pays) PlaceOn(draggedItemHandler.GetTargetZone());
}

bool Drag_Icon_Hero::PlaceOn(GameObject* tileObj) {
    Tile* tile = tileObj ? tileObj->GetComponent<Tile>() : nullptr;
    if (!tile || tile->isTaken || !CanPay() || PlacingForbidden()) return false;
    const Prefab* unitTemplate = GameResources::Get(GameResources::Instance().Units, Id);
    if (!unitTemplate) {
        Log::WarnOnce("Drag_Icon_Hero", Id, "Drag_Icon_Hero: no unit template '" + Id + "': nothing placed or paid");
        return false;
    }
    // A reference into the shared price table, so raising it below raises the slot's price for
    // later copies. With a price of 50 and a power of 70, paid is 50, the power drops to 20 and
    // the next copy costs 60.
    auto& price = GameStatic::mCostPower[static_cast<std::size_t>(Index)];
    const int paid = price;
    {
        // The inner braces end the booking right after this one payment; the later SetGamePower
        // call falls outside it.
        const PowerBooking booking(PowerFlow::Heroes);
        GameStatic::SetGamePower(GameStatic::GamePower() - paid);
    }
    GameObject* unit = GameSpawner::Instance().Spawner(unitTemplate);
    unit->SendMessage("SetIndex", Index);
    unit->SendMessage("SetOnTile", tileObj);
    tile->Hero = unit;
    tile->isTaken = true;
    price += 10;
    // Sets the power to the amount it already has. It comes after the price rise, so anything that
    // reacts to the call finds the new price.
    GameStatic::SetGamePower(GameStatic::GamePower());
    // Without a grid the event carries row and column -1.
    const auto [row, column] = GridMap::Instance() ? GridMap::Instance()->CellOf(tileObj) : std::pair{-1, -1};
    BattleEvents::HeroPlaced.Raise(Index, Id, row, column, paid, unit);
    if (GameStatic::tutIndex == kTutorialPlacementStep) TutController::SetTutorialEnd();
    return true;
}

}  // namespace lw
