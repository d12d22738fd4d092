/*
 * Runs an obstacle from placement to removal through messages: an id is stored, a level loads the
 * stats, and a tile gives the position. "SetId" has to come before "SetLevel", because the stats
 * are looked up by the stored id. Damage goes through the shared DamageResolution, and a true
 * result ends the obstacle, which frees its tile, is announced as dead and returns to the pool.
 */
#include "game/enemies/Obtacles.h"

#include <algorithm>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/pool/PoolManager.h"
#include "game/battle/BattleEvents.h"
#include "game/battle/GameController.h"
#include "game/battle/Tile.h"
#include "game/data/DataConnector.h"
#include "game/data/NumberText.h"
#include "game/enemies/DamageResolution.h"

namespace lw {
namespace {

// No database and no matching row both come back empty, and the callers then keep the values they
// already had.
std::optional<unit> Row(const std::string& id) {
    DataService* db = DataConnector::Instance().dbService();
    auto row = db ? db->GetUnitById(id) : std::nullopt;
    if (!row) Log::WarnOnce("Obtacles", id, "no unit row for '" + id + "'");
    return row;
}

}  // namespace

Obtacles::Obtacles() {
    OnMessage("SetId", &Obtacles::SetId);
    OnMessage("SetLevel", &Obtacles::SetLevel);
    OnMessage("SetOnTile", &Obtacles::SetOnTile);
    OnMessage("HitDamage", &Obtacles::HitDamage);
    OnMessage("HeroPickedHandler", &Obtacles::HeroPickedHandler);
    OnMessage("UnActiveBloodBar", &Obtacles::UnActiveBloodBar);
}

void Obtacles::Awake() { mBox = gameObject()->GetComponent<BoxCollider2D>(); }

// DeathAndDestroy switches the collider off, so an obstacle reused from the pool needs it switched
// on again here.
void Obtacles::OnEnable() {
    if (BoxCollider2D* box = mBox.get()) box->SetEnabled(true);
}

void Obtacles::SetId(const std::string& id) { mId = id; }

// The level does not scale the stats; it is kept for the panel. Current HP is refilled to hp even
// when no row was found.
void Obtacles::SetLevel(int level) {
    mCurrentLevel = level;
    if (const auto row = Row(mId)) {
        def = NumberText::ToFloat(row->def).value_or(0.0f);
        hp = NumberText::ToFloat(row->hp).value_or(0.0f);
    }
    mCurrentHp = hp;
}

void Obtacles::SetOnTile(GameObject* tile) {
    if (!tile) return;
    gameObject()->SetPosition(tile->TransformPoint({0, 0, tile->position().y}));
    onTile = tile;
}

void Obtacles::HeroPickedHandler(GameObject* panel) {
    if (const auto row = Row(mId)) nextCostPower = NumberText::ToInt(row->costPower).value_or(0);
    if (panel) panel->SendMessage("UpdateUI", std::tuple<int, int, float, float>{nextCostPower, mCurrentLevel, mCurrentHp, hp});
}

void Obtacles::HitDamage(const DamagePayload& payload) {
    if (DamageResolution::HitDamage(*this, {hp, mCurrentHp, def, BloodBar.get()}, payload)) DeathAndDestroy();
}

void Obtacles::UnActiveBloodBar() {
    if (GameObject* bar = BloodBar.get()) bar->SetActive(false);
}

void Obtacles::DeathAndDestroy() {
    if (BoxCollider2D* box = mBox.get()) box->SetEnabled(false);
    // Without this the tile would go on counting as taken after the obstacle has left it.
    if (GameObject* tile = onTile.get())
        if (auto* t = tile->GetComponent<Tile>()) {
            t->Hero.reset();
            t->isTaken = false;
        }
    GameObject* self = gameObject();
    BattleEvents::UnitDied.Raise(self, "obstacle");
    PoolManager::Pools("Spawn").Despawn(self);
    // The pool keeps the object for reuse, so its entry must leave the enemy list or the list
    // would still name it.
    auto& enemies = GameController::Enemies;
    enemies.erase(std::remove_if(enemies.begin(), enemies.end(),
                                 [self](const Ref<GameObject>& e) { return e.get() == self; }),
                  enemies.end());
}

}  // namespace lw
