/*
 * Keeps two subscriptions on the object's touch item for as long as the tile is enabled.
 */
#include "game/battle/Tile.h"

#include "engine/ui/TouchItem.h"

namespace lw {

// Without a touch item this stays null, and enabling or disabling skips the subscriptions.
void Tile::Awake() { uiitem = gameObject()->GetComponent<TouchItem>(); }

void Tile::OnEnable() {
    if (TouchItem* item = uiitem.get()) {
        mPress = item->OnPress.Subscribe([this](TouchItem&) { OnPress(); });
        mRelease = item->OnRelease.Subscribe([this](TouchItem&) { OnRelease(); });
    }
}

void Tile::OnDisable() {
    if (TouchItem* item = uiitem.get()) {
        item->OnPress.Unsubscribe(mPress);
        item->OnRelease.Unsubscribe(mRelease);
    }
    mPress = mRelease = 0;
}

}  // namespace lw
