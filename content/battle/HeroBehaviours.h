#pragma once
// The behaviour half of the hero, tower and Goddess templates: which component a body gets, and
// the projectile templates the heroes and the Goddess fire. The bodies themselves (figure,
// collider, HP bar) come from BattleTemplates.

namespace lw {
class GameObject;
}

namespace lw::content {

class HeroBehaviours {
public:
    /// Gives a Goddess body her behaviour, with her HP bar and the tap on her.
    static void AttachGoddess(GameObject& root);
    /// Registers the projectile and effect templates the heroes and the Goddess create.
    static void RegisterTemplates();
};

}  // namespace lw::content
