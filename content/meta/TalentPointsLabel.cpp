/*
 * Keeps a talent counter up to date through the change event, subscribed only between OnEnable and
 * OnDisable.
 */
#include "content/meta/TalentPointsLabel.h"

#include "engine/render/TextMesh.h"
#include "game/meta/MetaScreen.h"
#include "game/state/GameEventManager.h"
#include "game/state/GameStatic.h"

namespace lw::content {

void TalentPointsLabel::OnEnable() {
    mChanged = GameEventManager::TalentChangedHandler.Subscribe([this] { MetaScreen::ShowTotal(mText.get(), GameStatic::TotalTalent()); });
    // The event reports later changes only, so the present total is written at once.
    MetaScreen::ShowTotal(mText.get(), GameStatic::TotalTalent());
}

void TalentPointsLabel::OnDisable() {
    GameEventManager::TalentChangedHandler.Unsubscribe(mChanged);
    mChanged = 0;
}

}  // namespace lw::content
