/*
 * Places heroes by two taps, first on an icon and then on a tile. Pick lifts the card and lights
 * the free tiles, OnTileTapped places the hero if the tile is free, and Cancel lowers the card and
 * darkens the tiles. mPicked ties these together: while it is empty, tile taps do nothing.
 */
#include "game/battle/TapPlacement.h"

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/TouchItem.h"
#include "game/battle/Drag_Icon_Hero.h"
#include "game/battle/GridMap.h"
#include "game/battle/Tile.h"
#include "game/services/SoundController.h"

namespace lw {
namespace {
Ref<TapPlacement>& instance() {
    static Ref<TapPlacement> live;
    return live;
}
}  // namespace

TapPlacement* TapPlacement::Instance() { return instance().get(); }

Drag_Icon_Hero* TapPlacement::picked() const { return mPicked.get(); }

void TapPlacement::Awake() { instance() = this; }

void TapPlacement::OnDestroy() {
    // The tile callbacks capture this, so they must not outlive it. Items already destroyed are
    // skipped.
    for (auto& [item, handle] : mTileTaps)
        if (TouchItem* i = item.get()) i->OnClick.Unsubscribe(handle);
    mTileTaps.clear();
    // Awake of a newer object may have taken the slot already, and that one must stay.
    if (instance().get() == this) instance() = nullptr;
}

void TapPlacement::Start() {
    const GridMap* grid = GridMap::Instance();
    // The grid has to be registered by now; without one no tile tap is ever heard.
    if (!grid) return;
    for (const TileMap& row : grid->gridMap)
        for (const Ref<GameObject>& tileRef : row.tileMap)
            if (auto* item = tileRef ? tileRef->GetComponent<TouchItem>() : nullptr)
                mTileTaps.emplace_back(item, item->OnClick.Subscribe([this, tileRef](TouchItem&) {
                    if (GameObject* t = tileRef.get()) OnTileTapped(*t);
                }));
}

void TapPlacement::MakeLights() {
    const GridMap* grid = GridMap::Instance();
    // The lights are built once and reused by later picks.
    if (!grid || !mLights.empty()) return;
    for (const TileMap& row : grid->gridMap) {
        for (const Ref<GameObject>& tileRef : row.tileMap) {
            GameObject* tile = tileRef.get();
            if (!tile) continue;
            // Over the tile's picture, under the units standing on the field.
            GameObject* light = GameObject::Create("OpenTile", tile);
            light->layer = tile->layer;
            light->SetLocalPosition({0, 0, -0.001f});
            auto* look = light->AddComponent<SpriteRenderer>(openTileSprite);
            look->size = {1.0f, 0.9f};
            look->sortingLayerName = "BG";
            look->sortingOrder = 3;
            // Starts dark; LightFreeTiles decides right after which ones show.
            light->SetActive(false);
            mLights.emplace_back(light);
        }
    }
}

void TapPlacement::Update() {
    Drag_Icon_Hero* icon = mPicked.get();
    if (mPicked && (!icon || !icon->CanPay())) Cancel();
}

void TapPlacement::Pick(Drag_Icon_Hero& icon) {
    // Compared before Cancel empties mPicked. Tapping the picked icon again therefore only puts it
    // down.
    const bool again = mPicked.get() == &icon;
    Cancel();
    if (again || icon.PlacingForbidden()) return;
    icon.TakeSlotOf(icon.gameObject()->GetComponent<TouchItem>());
    if (!icon.CanPay()) return;
    SoundController::Play(&SoundController::audioClick);
    mPicked = &icon;
    GameObject& card = *icon.gameObject();
    // Saved before the lift, as Cancel returns the card here. The Cancel above has already lowered
    // any earlier card, so its position is no longer needed.
    mRestPosition = card.localPosition();
    card.SetLocalPosition({mRestPosition.x, mRestPosition.y + kLift, mRestPosition.z});
    LightFreeTiles(true);
}

void TapPlacement::Cancel() {
    // Also fine with nothing picked: no card moves and the lights simply go dark.
    if (Drag_Icon_Hero* icon = mPicked.get()) icon->gameObject()->SetLocalPosition(mRestPosition);
    mPicked = nullptr;
    LightFreeTiles(false);
}

int TapPlacement::litTiles() const {
    int n = 0;
    for (const Ref<GameObject>& light : mLights) n += light && light->activeSelf();
    return n;
}

void TapPlacement::OnTileTapped(GameObject& tile) {
    Drag_Icon_Hero* icon = mPicked.get();
    if (!icon) return;
    const Tile* t = tile.GetComponent<Tile>();
    if (t && !t->isTaken) icon->PlaceOn(&tile);
    // A tap on a taken tile ends the pick as well, without placing anything.
    Cancel();
}

void TapPlacement::LightFreeTiles(bool on) {
    // Made on the first pick: a battle played by dragging alone never has them.
    if (on) MakeLights();
    for (const Ref<GameObject>& lightRef : mLights) {
        GameObject* light = lightRef.get();
        if (!light) continue;
        GameObject* tileObj = light->parent();
        const Tile* tile = tileObj ? tileObj->GetComponent<Tile>() : nullptr;
        // A tile with its collider off takes no tap (the tutorial leaves one on): it stays dark.
        const auto* box = tileObj ? tileObj->GetComponent<BoxCollider2D>() : nullptr;
        // Lights are set at pick and cancel, not while a pick lasts, which is why OnTileTapped
        // tests isTaken again.
        light->SetActive(on && tile && !tile->isTaken && box && box->enabled());
    }
}

}  // namespace lw
