#pragma once
// The damage payload under its record name: the same two values, attack and type.

#include "game/enemies/DamagePayload.h"

namespace lw {

using PushObject = DamagePayload;

}  // namespace lw
