#pragma once

namespace lw::content {

/// The shop's template path.
constexpr const char* kDialogShopPath = "UI/Dialog_Shop";

/// The shop "UI/Dialog_Shop": the tip on a map skill, and for each of the three skills its
/// picture, the charges held and a buy button with the price.
void RegisterDialogShop();

}  // namespace lw::content
