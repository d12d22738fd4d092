/*
 * Turns one attack payload into lost HP and tells the player and the battle about it. HitDamage
 * computes the damage, writes the receiver's HP through the reference in the state, shows the
 * number and raises both events. Only then does it look at the remaining HP: a survivor gets its
 * bar refreshed, while a receiver at 0 or below is reported to the caller, which runs its own
 * death.
 */
#include "game/enemies/DamageResolution.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/pool/PoolManager.h"
#include "engine/render/ClippedSprite.h"
#include "game/battle/BattleEvents.h"
#include "game/battle/GameResources.h"

namespace lw {
namespace {

// A whole number prints without a decimal point.
std::string DecimalText(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}

void ShowNumber(const GameObject& at, int type, float damage) {
    const char* key = DamageResolution::NumberKey(type);
    if (!key) return;
    const Prefab* number = GameResources::Get(GameResources::Instance().UI, key);
    if (!number) return;
    if (GameObject* obj = PoolManager::Pools("Spawn").Spawn(number, at.TransformPoint({0, 0.5f, 0})))
        obj->SendMessage("SetText", DecimalText(damage));
}

void RefreshBloodBar(Component& receiver, const DamageReceiverState& state) {
    GameObject* bar = state.BloodBar;
    if (!bar) return;
    // The clip offset is the HP fraction minus 1: 75 of 100 HP gives -0.25, full HP gives 0.
    if (auto* clip = bar->GetComponentInChildren<ClippedSprite>())
        clip->clipRect = {state.mCurrentHp / state.hp - 1, 0, 1, 1};
    if (bar->activeSelf()) return;
    // The bar stays for 1 s from the hit that showed it, however many hits follow.
    receiver.CancelInvoke("UnActiveBloodBar");
    bar->SetActive(true);
    receiver.Invoke("UnActiveBloodBar", 1.0f);
}

}  // namespace

const char* DamageResolution::NumberKey(int type) {
    switch (type) {
        case 0: return "HitHp_Orange";
        case 1: return "HitHp_Pink";
        case 2: return "HitHp_Miss";
        default: return nullptr;
    }
}

bool DamageResolution::HitDamage(Component& receiver, DamageReceiverState state, const DamagePayload& payload,
                                 DamageRounding rounding) {
    // The type stays outside the damage branch because a miss (2) also shows its number and raises
    // both events, with damage 0.
    const int type = payload.typeAtk;
    float damage = 0;
    if (type == 0 || type == 1) {
        const float u = Random::Range(0.8f, 1.0f);
        // Defence shrinks the hit without cancelling it: with def 100 the factor is 100 / 200 =
        // 0.5, so an attack of 200 and a roll of 0.9 give 90.
        const float raw = u * ((100.0f / (state.def + 100.0f)) * payload.dmgAtk);
        // Rounding up makes a landed hit with any positive attack cost at least 1 HP; rounding
        // down can turn a weak one into 0.
        damage = rounding == DamageRounding::Up ? std::ceil(raw) : std::floor(raw);
        state.mCurrentHp -= damage;
    }
    GameObject& self = *receiver.gameObject();
    ShowNumber(self, type, damage);
    BattleEvents::DamageTaken.Raise(&self, damage, type, state.mCurrentHp);
    BattleEvents::DamageDealt.Raise(payload.attacker, damage);
    if (state.mCurrentHp > 0) {
        RefreshBloodBar(receiver, state);
        return false;
    }
    return true;
}

}  // namespace lw
