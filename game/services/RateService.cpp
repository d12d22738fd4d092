/*
 * Hands the settings' store address, looked up at each call, to the rate prompt.
 */
#include "game/services/RateService.h"

#include "engine/platform/RatePrompt.h"
#include "game/services/GameSettings.h"

namespace lw {

void RateService::Show() { RatePrompt::Show(GameSettings::Get().storeUrl); }

}  // namespace lw
