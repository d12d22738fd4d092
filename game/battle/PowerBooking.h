#pragma once
// Where the power of a battle comes from and goes, for the after-battle report: the code that
// pays or charges power holds a booking while it does, and every change of the counter meanwhile
// belongs to that flow. No rule reads it.

#include <optional>

namespace lw {

enum class PowerFlow {
    Stage,        // the stage's starting power
    Timer,        // the stage timer's payment every 10 s
    Towers,       // energy tower seeds
    Kills,        // the awards of killed enemies
    TimerTaps,    // seeds of a next-round timer tapped early
    Heroes,       // heroes and towers placed from the hero bar
    Upgrades,     // level-ups
    GoddessTaps,  // taps on the Goddess
};

class PowerBooking {
public:
    explicit PowerBooking(PowerFlow flow);
    ~PowerBooking();
    PowerBooking(const PowerBooking&) = delete;
    PowerBooking& operator=(const PowerBooking&) = delete;

    /// The flow of the innermost booking held now, if any.
    static std::optional<PowerFlow> Current();

private:
    std::optional<PowerFlow> mOuter;
};

}  // namespace lw
