#pragma once

namespace lw::content {

/// The stage map "map": the land map of the chosen land at the screen centre (its stage buttons
/// "btnStage1".."btnStage10"), the land's name, the back button "btnBack", the currency bar with
/// "btnAddCoin" and "btnAddTalent", and "btnSkills", "btnHeroes", "btnShop" bottom right.
void RegisterMapScene();

}  // namespace lw::content
