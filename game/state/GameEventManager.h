#pragma once
// The hub of the three currency events. Every write of GameStatic's GamePower, TotalGold and
// TotalTalent fires one, and screens fire them again to paint their texts when they open.

#include "engine/core/Event.h"

namespace lw {

class GameEventManager {
public:
    using OnGoldChanged = Event<>;
    using OnTalentChanged = Event<>;
    using OnPowerChanged = Event<>;

    static inline OnGoldChanged GoldChangedHandler;
    static inline OnTalentChanged TalentChangedHandler;
    static inline OnPowerChanged PowerChangedHandler;

    /// Runs the subscribers in subscription order, synchronously. A handler may unsubscribe itself.
    static void FireOnGoldChanged();
    static void FireOnTalentChanged();
    static void FireOnPowerChanged();
};

}  // namespace lw
