#pragma once
// Lucian, the gunner: shots, a line strike ("atk2") over his whole sight that no layer but
// heroes and tiles stops, and a scatter of weak shots ("atk3").

#include "game/heroes/Hero.h"

namespace lw {

class Lucian : public Hero {
public:
    Lucian();
    /// Holds Lucian's own shot; the field keeps the name the roster shares with Brand.
    const Prefab* Brand_Bullet0 = nullptr;

protected:
    void OnAttackEvent(int branch) override;
};

}  // namespace lw
