#pragma once

namespace lw::content {

/// The home screen "home": the five land buttons "btnLand1".."btnLand5" on their islands, the
/// back button "btnBack", the currency bar with "btnAddCoin" and "btnAddTalent", the dialog
/// buttons "btnSkills", "btnHeroes", "btnShop", and "btnRate" and "btnSocial" in the lower corners.
void RegisterHomeScene();

}  // namespace lw::content
