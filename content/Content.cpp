/*
 * Runs the registration step of each content area in one fixed sequence, and names the scene to
 * open afterwards; callers run it before they load a scene.
 */
#include "content/Content.h"

#include "content/art/RegisterSprites.h"
#include "content/video/HouseVideo.h"
#include "content/audio/GameSounds.h"
#include "content/audio/SoundService.h"
#include "content/battle/GameScene.h"
#include "content/locale/TermTables.h"
#include "content/meta/DialogHeroSelectTemplate.h"
#include "content/meta/DialogResumeTemplate.h"
#include "content/meta/DialogSkillsTemplate.h"
#include "content/meta/MetaScenes.h"
#include "content/meta/SceneTranstionTemplate.h"
#include "content/scenes/ShowcaseScene.h"
#include "content/tutorial/TutorialContent.h"
#include "engine/audio/ClipBank.h"

namespace lw::content {

void RegisterContent(bool prepareAudio) {
    RegisterSprites();
    TermTables::LoadAll();
    GameSounds::Register();
    SoundService::RegisterPlayers();
    // Comes after GameSounds::Register, so the sounds are registered before their clips are
    // prepared. The skill dialog benchmark passes false and goes without this step, while the
    // other registrations run either way.
    if (prepareAudio) ClipBank::Prepare(GameSounds::StartupClips());
    TutorialContent::Register();
    RegisterBattleContent();
    RegisterSceneTranstion();
    RegisterDialogHeroSelect();
    RegisterDialogResume();
    RegisterDialogSkills();
    RegisterMetaScenes();
    RegisterShowcaseScene();
    HouseVideo::Register();
}

// The title screen chooses the language and starts the social network, so every run begins there.
std::string FirstScene() { return "menu"; }

}  // namespace lw::content
