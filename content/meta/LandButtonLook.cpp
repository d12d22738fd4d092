/*
 * Picks the land's medal at Start: with GameStatic::mLands at 2, lands 1 and 2 get the coloured
 * sprite and land 3 the grey.
 */
#include "content/meta/LandButtonLook.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/state/GameStatic.h"

namespace lw::content {

void LandButtonLook::Start() {
    auto* look = gameObject()->GetComponent<SpriteRenderer>();
    if (!look) return;
    const std::string medal = "home_land" + std::to_string(mLand);
    look->SetSprite(mLand <= GameStatic::mLands ? medal : medal + "_gray");
}

}  // namespace lw::content
