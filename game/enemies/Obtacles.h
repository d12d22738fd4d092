#pragma once
// An obstacle the stage places on a tile: it blocks the tile, stops enemies and projectiles of
// both sides, never moves or attacks, and frees its tile when its HP runs out.
//
// Messages: "SetId" std::string, "SetLevel" int, "SetOnTile" GameObject* (the tile), "HitDamage"
// DamagePayload, "HeroPickedHandler" GameObject* (the level-up panel, which gets "UpdateUI"
// std::tuple<int, int, float, float>: next cost, level, HP, maximum HP).

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/enemies/DamagePayload.h"

namespace lw {

class BoxCollider2D;

class Obtacles : public Component {
public:
    Obtacles();

    Ref<GameObject> BloodBar;
    Ref<GameObject> onTile;
    int mCurrentLevel = 1;
    float hp = 0;
    float def = 0;
    int nextCostPower = 0;
    std::string mId;
    float mCurrentHp = 0;

    void Awake() override;
    void OnEnable() override;

    void SetId(const std::string& id);
    void SetLevel(int level);
    void SetOnTile(GameObject* tile);
    void HeroPickedHandler(GameObject* panel);
    void HitDamage(const DamagePayload& payload);
    void UnActiveBloodBar();
    void DeathAndDestroy();

private:
    Ref<BoxCollider2D> mBox;
};

}  // namespace lw
