#pragma once

namespace lw::content {

/// The strikes of the Goddess's five ultimates, "Goddess/Bullet_Goddess_1" .. "_5".
void RegisterGoddessStrikes();

}  // namespace lw::content
