/*
 * Gives enemy, special-enemy and obstacle bodies their components, and registers templates for
 * enemy projectiles, strikes and effects. AttachUnit picks the kind from the figure id and expects
 * a body whose animation and named children are already in place, because it only looks them up
 * and stores them. RegisterTemplates stores builders that run later, so what they capture must
 * outlive the call. The special enemy loads the freeze effect while being built, so the effects
 * have to be registered before that.
 */
#include "content/battle/EnemyBehaviours.h"

#include <string>

#include "content/figures/FigureFactory.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/enemies/Bullet_2004.h"
#include "game/enemies/EffectClip.h"
#include "game/enemies/EnemyBullet.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyKinds.h"
#include "game/enemies/Obtacles.h"
#include "game/enemies/e2003.h"

namespace lw::content {
namespace {

// GameScene finds this layer by the name "Bullet" to keep shots out of touches and needless
// contacts, so the number has to be that layer's.
constexpr int kLayerBullet = 12;
// Enemy projectiles fly left at this speed (units per second of game time).
constexpr float kBulletSpeed = 6.0f;

// `effect` is a name from the list in RegisterTemplates, without the "Effects/" prefix; a new
// effect has to be added there too.
struct StraightBullet {
    const char* key;
    bool passes;
    float lifetime;
    const char* effect;
};

constexpr StraightBullet kStraightBullets[] = {
    {"Bullet_2001", false, 1, "vuno0"},   {"Bullet_2008", false, 1, "vuno2"},   {"Bullet_2010", false, 1, "vuno2"},
    {"Bullet_2014", false, 1, "vuno2"},   {"Bullet_2020", false, 1, "vuno2"},   {"Bullet_2021", false, 1, "vuno2"},
    {"Bullet_2034", false, 1, "vuno2"},   {"Bullet_2030", false, 1, "vuno3"},   {"Bullet_2044", false, 1, "vuno3"},
    {"Bullet_2006", true, 1, "vuno2"},    {"Bullet_2017_1", true, 1, "vuno2"}, {"Bullet_2026_1", true, 1, "vuno2"},
    {"Bullet_2009_2", true, 3, "vuno2"},
};

constexpr const char* kStrikes[] = {"Bullet_2017", "Bullet_2019_1", "Bullet_2023", "Bullet_2027_1", "Bullet_2036_1"};

GameObject* Child(GameObject& root, const char* name) { return root.FindChild(name); }

// The children are found by name, so renaming one in the body's template breaks the link without a
// compile error.
void AttachEnemy(GameObject& root, const std::string& id) {
    auto* body = root.AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
    auto* enemy = root.AddComponent<EnemyController>();
    enemy->totalAnimationAttack = EnemyKinds::Find(id).AttackCount();
    enemy->rigid2D = body;
    enemy->animator = root.GetComponent<SkeletonAnimation>();
    enemy->RaycastOrigin = Child(root, "RaycastOrigin");
    enemy->AttackPosition = Child(root, "AttackPosition");
    enemy->BloodBar = Child(root, "BloodBar");
}

// Unlike AttachEnemy, this sets neither an attack count nor an attack position.
void AttachSpecial(GameObject& root) {
    auto* body = root.AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
    auto* enemy = root.AddComponent<e2003>();
    enemy->rigid2D = body;
    enemy->animator = root.GetComponent<SkeletonAnimation>();
    enemy->RaycastOrigin = Child(root, "RaycastOrigin");
    enemy->BloodBar = Child(root, "BloodBar");
    enemy->Effect_Freeze = Resources::Load("Effects/Freeze");
}

void AttachObstacle(GameObject& root) {
    auto* obstacle = root.AddComponent<Obtacles>();
    obstacle->BloodBar = Child(root, "BloodBar");
}

// The lambda copies `figure`, because the string behind the reference is often a temporary made
// from a literal and is gone once this call returns.
void RegisterEffect(const std::string& key, const std::string& figure) {
    Resources::Register("Effects/" + key, [figure](GameObject& root) {
        BuildUnitFigure(root, figure);
        root.AddComponent<EffectClip>();
    });
}

// Despite its name this registers nothing: it is called inside a template's builder and dresses
// the given root. The sprite takes the template's key as its name.
void RegisterBulletBody(const std::string& key, GameObject& root, bool collider) {
    root.layer = kLayerBullet;
    auto* sprite = root.AddComponent<SpriteRenderer>(key);
    sprite->size = {0.4f, 0.4f};
    if (collider) root.AddComponent<BoxCollider2D>(Vec2{0.3f, 0.3f}, true);
}

}  // namespace

void EnemyBehaviours::AttachUnit(GameObject& root, const std::string& figureId) {
    // "e2003" has five characters, so the tests below would miss it. They take four-character ids
    // by first digit: "2014" becomes an enemy, while an id starting with 5 becomes an obstacle.
    // Checking the length first also keeps an empty id from being indexed.
    if (figureId == "e2003") AttachSpecial(root);
    else if (figureId.size() == 4 && figureId[0] == '2') AttachEnemy(root, figureId);
    else if (figureId.size() == 4 && figureId[0] == '5') AttachObstacle(root);
}

void EnemyBehaviours::RegisterTemplates() {
    for (const char* key : {"vuno0", "vuno1", "vuno2", "vuno3", "vuno27", "vuno2006", "vuno2007"})
        RegisterEffect(key, key);
    RegisterEffect("Freeze", "fx_freeze");
    for (const StraightBullet& b : kStraightBullets)
        Resources::Register(std::string("Bullets/") + b.key, [b](GameObject& root) {
            // These shots get a collider and a kinematic body, so they take part in contacts;
            // Bullet_2004 and the strikes below get neither here.
            RegisterBulletBody(b.key, root, true);
            root.AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
            auto* bullet = root.AddComponent<EnemyBullet>();
            bullet->velocity_x = -kBulletSpeed;
            bullet->passes = b.passes;
            bullet->lifetime = b.lifetime;
            bullet->effect = b.effect;
        });
    Resources::Register("Bullets/Bullet_2004", [](GameObject& root) {
        RegisterBulletBody("Bullet_2004", root, false);
        root.AddComponent<Bullet_2004>();
    });
    for (const char* key : kStrikes)
        Resources::Register(std::string("Bullets/") + key, [key](GameObject& root) {
            RegisterBulletBody(key, root, false);
            // Replaces the 0.4 size that RegisterBulletBody has just set, so it must come after
            // that call, which also adds the SpriteRenderer fetched here.
            root.GetComponent<SpriteRenderer>()->size = {1.0f, 1.0f};
            root.AddComponent<EffectClip>();
        });
}

}  // namespace lw::content
