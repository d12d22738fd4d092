/*
 * Gives each currency a named function that raises its own event for the subscribers.
 */
#include "game/state/GameEventManager.h"

namespace lw {

void GameEventManager::FireOnGoldChanged() { GoldChangedHandler.Raise(); }
void GameEventManager::FireOnTalentChanged() { TalentChangedHandler.Raise(); }
void GameEventManager::FireOnPowerChanged() { PowerChangedHandler.Raise(); }

}  // namespace lw
