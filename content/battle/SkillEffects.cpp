#include "content/battle/SkillEffects.h"

#include <string>

#include "content/figures/FigureFactory.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/battle/SkillOnMap.h"

namespace lw::content {
namespace {

// The effects are not units: on the projectile layer neither heroes nor enemies take them for a
// target in their lane.
constexpr int kLayerBullet = 12;

// The harmful area is one tile wide and only as tall as the band every enemy of the lane
// covers (feet 0.05 to 0.5 below the tile's centre, bodies 0.8 tall), so it never reaches the
// enemies of the lanes above and below. Heights are from the tile's centre.
constexpr float kAreaWidth = 1.0f, kAreaBottom = -0.1f, kAreaTop = 0.3f;

struct SkillLook {
    int id;
    const char* figure;
    /// How far below the tile's centre the effect is dropped (skill 1 lands lower).
    float drop;
    /// A second figure under the first that stays for the effect's whole life, or none.
    const char* ground;
};

void BuildSkill(GameObject& root, const SkillLook& look) {
    // "Skill_1" .. "Skill_3" name the HUD buttons that scripted input looks for.
    root.name = "SkillEffect_" + std::to_string(look.id);
    root.layer = kLayerBullet;
    if (look.ground) {
        GameObject* ground = GameObject::Create("Ground", &root);
        ground->SetLocalPosition({0, look.drop + 0.1f, 0.01f});
        ground->SetLocalScale({0.7f, 0.7f, 1});
        BuildUnitFigure(*ground, look.ground);
    }
    BuildUnitFigure(root, look.figure);
    auto* box = root.AddComponent<BoxCollider2D>(Vec2{kAreaWidth, kAreaTop - kAreaBottom}, true);
    box->SetOffset({0, look.drop + (kAreaTop + kAreaBottom) / 2});
    box->SetEnabled(false);
    // A standing effect meets standing enemies only through a body of its own.
    root.AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
    auto* skill = root.AddComponent<SkillOnMap>();
    skill->idSkill = look.id;
    skill->animator = root.GetComponent<SkeletonAnimation>();
    skill->boxCollider2D = box;
}

}  // namespace

void SkillEffects::Register() {
    for (const SkillLook& look : {SkillLook{1, "skill1_fx", 0.25f, nullptr}, SkillLook{2, "skill2_fx", 0, nullptr},
                                  SkillLook{3, "skill3_fx", 0, "fx_freeze_patch"}})
        Resources::Register("Skill/Skill_" + std::to_string(look.id), [look](GameObject& root) { BuildSkill(root, look); });
}

}  // namespace lw::content
