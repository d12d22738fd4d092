#pragma once
// The behaviour half of the hero, tower and Goddess templates: which component a body gets, and
// the projectile templates the heroes and the Goddess fire. The bodies themselves (figure,
// collider, HP bar) come from BattleTemplates.

#include <string>

namespace lw {
class GameObject;
}

namespace lw::content {

class HeroBehaviours {
public:
    /// Gives a hero or tower body built for `figureId` (a unit id such as "1031") its behaviour
    /// and its upgrade marker; ids of classes not built yet are left alone.
    static void AttachUnit(GameObject& root, const std::string& figureId);
    /// Gives a Goddess body her behaviour, with her HP bar and the tap on her.
    static void AttachGoddess(GameObject& root);
    /// Registers the projectile and effect templates the heroes and the Goddess create.
    static void RegisterTemplates();
};

}  // namespace lw::content
