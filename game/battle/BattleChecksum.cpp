/*
 * Hashes the current battle into one FNV-1a value. Clock, random state, power and game state go in
 * first; round, Goddess and timer values follow only when the tagged controller and its components
 * are found; then each active unit adds its name, x, y and HP. The hash depends on feeding order,
 * so reordering these calls changes the result and breaks comparison with checksums taken before.
 */
#include "game/battle/BattleChecksum.h"


#include "engine/core/Engine.h"
#include "engine/core/Fnv1a.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/time/Time.h"
#include "game/battle/GameController.h"
#include "game/battle_ui/UIController.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/Obtacles.h"
#include "game/enemies/e2003.h"
#include "game/heroes/Goddess.h"
#include "game/heroes/Hero.h"
#include "game/state/GameManager.h"
#include "game/state/GameStatic.h"

namespace lw {
namespace {

// The HP of a unit, whichever kind of unit it is; none for other objects.
const float* HpOf(GameObject& obj) {
    // The first match wins. A pointer is returned so that a unit at 0 HP still counts, while null
    // means the object is no unit.
    if (auto* c = obj.GetComponent<Hero>()) return &c->mCurrentHp;
    if (auto* c = obj.GetComponent<EnemyController>()) return &c->mCurrentHp;
    if (auto* c = obj.GetComponent<e2003>()) return &c->mCurrentHp;
    if (auto* c = obj.GetComponent<Obtacles>()) return &c->mCurrentHp;
    if (auto* c = obj.GetComponent<Goddess>()) return &c->mCurrentHp;
    return nullptr;
}

Fnv1a Checksum() {
    Fnv1a h;
    h.Value(Time::time());
    h.Value(Time::frameCount());
    for (const std::uint32_t s : Random::GetState()) h.Value(s);
    h.Value(GameStatic::GamePower());
    h.Value(static_cast<int>(GameManager::Instance().gameState));
    if (GameObject* host = Engine::FindWithTag("_GameController")) {
        if (const auto* game = host->GetComponent<GameController>()) {
            h.Value(game->mRoundIndex);
            h.Value(game->mEnemyCounter);
            h.Value(game->mGoddessHp);
            h.Value(game->mGoddessPoint);
            h.Value(game->RoundOrGameFinished);
        }
        if (const auto* hud = host->GetComponent<UIController>()) h.Value(hud->mCurrentTime);
    }
    // Units are hashed in visiting order, so the same units met in another order give another
    // value.
    Engine::VisitActive([&h](GameObject& obj) {
        const float* hp = HpOf(obj);
        if (!hp) return;
        h.Text(obj.name);
        const Vec3 p = obj.position();
        h.Value(p.x);
        h.Value(p.y);
        h.Value(*hp);
    });
    return h;
}

}  // namespace

std::uint64_t BattleChecksum::Compute() { return Checksum().hash(); }
std::string BattleChecksum::Hex() { return Checksum().hex(); }

}  // namespace lw
