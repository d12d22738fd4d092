#pragma once
// The hero bar's icons and the markers of hero placement.
//
// An icon ("UI/Icon_Hero/icon_" + unit id) is the slot's card with its price written in the card's
// price band. Its first child is the drag image: a see-through copy of the unit standing where
// the unit will stand on the tile under the icon. The card is pressed through a hit box child
// (the icon's own collider is the drag's, on only while dragging). A "_lock" icon is the grey card
// under a padlock: it shows the price but cannot be dragged.

namespace lw::content {

class HeroBarTemplates {
public:
    /// Registers the icons of the tower and of every hero, normal and locked.
    static void Register();
    /// The green and red tile markers of the battle scene, out of sight until a drag shows one.
    static void BuildPlacementMarkers();
};

}  // namespace lw::content
