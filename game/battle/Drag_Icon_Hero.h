#pragma once
// The drag handler of a hero-bar icon: dragged onto a free tile, the icon pays its slot's price,
// puts the slot's hero (or the energy tower) on the tile and makes the next copy 10 dearer. While
// it is dragged across the grid a green marker shows over a free tile and a red one over a taken
// tile; the drag image (the icon's first child) shows only while the power can pay.
//
// A tap on the icon picks it for tap-then-tap placement instead (TapPlacement): the next tap on a
// free tile places the same unit for the same price, through the same PlaceOn.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/widgets/UIDragItemCustomHandlers.h"

namespace lw {

class TouchItem;

class Drag_Icon_Hero : public Component, public IOnBeginDragHandler, public IOnDragHandler, public IOnEndDragHandler {
public:
    /// Where markers wait out of sight.
    static constexpr Vec3 kHidden{-10, -10, 0};

    /// Where the icon rests on the bar (world), taken at the start.
    Vec3 startPos{};
    Ref<GameObject> child;
    /// The icon's own collider, on only while it is dragged.
    Ref<BoxCollider2D> box2D;
    Ref<GameObject> Tile_Green, Tile_Red;
    Ref<GameObject> zone;
    int Index = 0;
    std::string Id;
    /// Set by the first drag the power could pay for, and kept; every step checks the price again.
    bool isDrag = false;

    /// Finds the markers and takes the icon's place, drag image and collider.
    void Start() override;

    void OnBeginDrag(UIDragItemCustom& draggedItemHandler) override;
    void OnDrag(UIDragItemCustom& draggedItemHandler) override;
    void OnEndDragFailed(UIDragItemCustom& draggedItemHandler) override;
    void OnEndDragSucceeded(UIDragItemCustom& draggedItemHandler) override;
    void OnEnable() override;
    void OnDisable() override;

    /// Takes the slot and unit of the bar icon `item` stands for.
    void TakeSlotOf(const TouchItem* item);
    /// Pays the slot's price, puts its unit on the free tile `tileObj` and makes the next copy 10
    /// dearer, raising HeroPlaced and ending the tutorial's placement step: what a drop and a tap
    /// placement both do. False (nothing paid) when the tile is taken or the unit unknown.
    bool PlaceOn(GameObject* tileObj);
    bool CanPay() const;
    /// The tutorial's steps that refuse this icon: its placement step takes only the card under
    /// the pointer, and the Goddess's step nobody (logged).
    bool PlacingForbidden() const;

private:
    Vec3 mStartParentAt{};  // the bar's world position when startPos was taken
    EventHandle mClick = 0;
    Ref<TouchItem> mClickItem;
    /// Drag image and collider off, the icon back in the bar, both markers out of sight.
    void BackToBar();
    void HideMarkers();
};

}  // namespace lw
