#pragma once

namespace lw::content {

/// The gift box's template path.
constexpr const char* kDialogGiftPath = "UI/Dialog_Gift";

/// The gift box "UI/Dialog_Gift" of a screen and its panel (inactive) with the gold and talent
/// gifts and their watch buttons.
void RegisterDialogGift();

}  // namespace lw::content
