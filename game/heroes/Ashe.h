#pragma once
// Ashe, the archer: four arrows. "atk2" is a quick weak arrow that leaves from a slightly
// varying height; the arrow of "atk3" leaves a freezing patch where it lands.

#include "game/heroes/Hero.h"

namespace lw {

class Prefab;

class Ashe : public Hero {
public:
    Ashe();
    const Prefab* Bullet_0 = nullptr;
    const Prefab* Bullet_1 = nullptr;
    const Prefab* Bullet_2 = nullptr;
    const Prefab* Bullet_3 = nullptr;

protected:
    void OnAttackEvent(int branch) override;
    /// Her two special shots are announced as their clips begin.
    void OnAnimationStart(const std::string& name) override;
    /// The tutorial's levelling step is told by Ashe alone.
    void OnUpgraded() override;
};

}  // namespace lw
