#include "content/battle/GoddessStrikes.h"

#include <string>

#include "content/figures/FigureFactory.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/heroes/Bullet_Goddess.h"

namespace lw::content {
namespace {

constexpr int kLayerBullet = 12;
// A sweep crosses the whole row (about 12.6 units) in the 2.4 s left after its charge.
constexpr float kSweepSpeed = 6.0f;

struct Strike {
    Bullet_Goddess::Kind kind;
    Vec2 area;  // the harmful box: one lane for a sweep, about one tile for the others
};

void Register(int n, Strike strike) {
    Resources::Register("Goddess/Bullet_Goddess_" + std::to_string(n), [n, strike](GameObject& root) {
        root.layer = kLayerBullet;
        BuildUnitFigure(root, "god_bolt_" + std::to_string(n));
        root.AddComponent<BoxCollider2D>(strike.area, true);
        // Strikes also land on standing obstacles, which only a moving body of its own meets.
        root.AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
        auto* bullet = root.AddComponent<Bullet_Goddess>();
        bullet->kind = strike.kind;
        if (strike.kind == Bullet_Goddess::Kind::Sweep) {
            bullet->chargeClip = "atk0_god_" + std::to_string(n);
            bullet->sweepClip = "atk1_god_" + std::to_string(n);
            bullet->velocity = {kSweepSpeed, 0};
        }
    });
}

}  // namespace

void RegisterGoddessStrikes() {
    Register(1, {Bullet_Goddess::Kind::Sweep, {1.0f, 0.7f}});
    Register(2, {Bullet_Goddess::Kind::Sweep, {1.0f, 0.7f}});
    Register(3, {Bullet_Goddess::Kind::Burst, {1.0f, 0.9f}});
    Register(4, {Bullet_Goddess::Kind::Drop, {0.8f, 0.9f}});
    Register(5, {Bullet_Goddess::Kind::Burst, {1.0f, 0.9f}});
}

}  // namespace lw::content
