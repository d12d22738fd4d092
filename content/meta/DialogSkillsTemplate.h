#pragma once
// The skill dialog "UI/Dialog_Skill" with its hero list items "UI/Skills/IconRed_0".."_11" (by
// hero index) and the effect "Effect/Effect_UnlockSkill" played on a talent as it is bought.

namespace lw {
class GameObject;
}  // namespace lw

namespace lw::content {

constexpr const char* kDialogSkillsPath = "UI/Dialog_Skill";

void RegisterDialogSkills();

/// Puts the skill dialog into a home or map scene under `camera`, in front of the screen and
/// inactive until its button opens it; nullptr without the template.
GameObject* AddDialogSkills(GameObject& camera);

}  // namespace lw::content
