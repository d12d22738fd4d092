/*
 * Keeps the current flow in one static slot: each booking saves the previous value and restores it
 * when destroyed, so bookings must end in reverse order.
 */
#include "game/battle/PowerBooking.h"

namespace lw {
namespace {
std::optional<PowerFlow>& current() {
    static std::optional<PowerFlow> flow;
    return flow;
}
}  // namespace

PowerBooking::PowerBooking(PowerFlow flow) : mOuter(current()) { current() = flow; }
PowerBooking::~PowerBooking() { current() = mOuter; }

std::optional<PowerFlow> PowerBooking::Current() { return current(); }

}  // namespace lw
