#pragma once
// The behaviour half of the enemy, special-enemy and obstacle templates, and the projectiles,
// strikes and hit effects the enemies use. The bodies themselves (figure, collider, HP bar) come
// from BattleTemplates.

#include <string>

namespace lw {
class GameObject;
}

namespace lw::content {

class EnemyBehaviours {
public:
    /// Gives an enemy, special-enemy or obstacle body built for `figureId` its behaviour; other
    /// ids are left alone.
    static void AttachUnit(GameObject& root, const std::string& figureId);
    /// Registers the enemy projectiles and strikes ("Bullets/...") and the hit and freeze effects
    /// ("Effects/...").
    static void RegisterTemplates();
};

}  // namespace lw::content
