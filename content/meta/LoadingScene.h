#pragma once

namespace lw::content {

/// The loading scene "loading": a night sky with the power crystal and the bar of the battle's load.
void RegisterLoadingScene();

}  // namespace lw::content
