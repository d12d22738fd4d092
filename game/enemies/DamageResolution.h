#pragma once
// How every receiver of "HitDamage" (enemies, the special enemy, obstacles, heroes, the tower)
// turns a payload into lost HP, a floating number and its HP bar. Written once here; each
// receiver calls it from its handler and then runs its own death when it reports one.

#include "game/enemies/DamagePayload.h"

namespace lw {

class Component;
class GameObject;

/// How a receiver rounds the damage of a hit that lands.
enum class DamageRounding { Up, Down };

/// The HP values a receiver keeps; mCurrentHp is written.
struct DamageReceiverState {
    float hp = 1;
    float& mCurrentHp;
    float def = 0;
    /// The receiver's inactive HP bar (with a ClippedSprite in it), or nullptr.
    GameObject* BloodBar = nullptr;
};

class DamageResolution {
public:
    /// Resolves one hit on `receiver`. Returns true when the receiver's HP is at 0 or below after
    /// it (the receiver then dies its own way); false leaves the HP bar refreshed and shown for
    /// 1 s from the hit that showed it. The receiver must register a message "UnActiveBloodBar"
    /// that hides the bar: it is scheduled on the receiver with Invoke (scaled time).
    static bool HitDamage(Component& receiver, DamageReceiverState state, const DamagePayload& payload,
                          DamageRounding rounding = DamageRounding::Up);
    /// The damage-number template key of a hit type, or nullptr for a type that shows nothing.
    static const char* NumberKey(int type);
};

}  // namespace lw
