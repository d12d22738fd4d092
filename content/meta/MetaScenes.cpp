/*
 * Gathers the registrations of the dialogs, the land maps and the screens around the battle in one
 * call, so a caller need not know each scene's own header.
 */
#include "content/meta/DialogSettingsTemplate.h"
#include "content/meta/MetaScenes.h"

#include "content/meta/DialogTemplates.h"
#include "content/meta/HomeScene.h"
#include "content/meta/LandMapTemplates.h"
#include "content/meta/LoadingScene.h"
#include "content/meta/MapScene.h"
#include "content/meta/MenuScene.h"

namespace lw::content {

void RegisterMetaScenes() {
    RegisterMetaDialogs();
    RegisterMenuScene();
    RegisterDialogSettingsTemplate();
    RegisterHomeScene();
    RegisterLandMapTemplates();
    RegisterMapScene();
    RegisterLoadingScene();
}

}  // namespace lw::content
