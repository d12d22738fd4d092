#pragma once

namespace lw::content {

/// The scene "showcase": every unit figure playing its clips (heroes through their skins), texts
/// in English and Vietnamese, a clipped bar, a button and a draggable icon.
void RegisterShowcaseScene();

}  // namespace lw::content
