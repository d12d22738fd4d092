#pragma once
// Builds the figure of a resource id from its design, with the rig of its archetype, and keeps it:
// every unit of a kind shares one skeleton. Also hands the body-part sprites of every figure to
// the sprite registry.

#include <memory>
#include <string>

#include "content/figures/FigureDesign.h"
#include "content/figures/FigureRig.h"

namespace lw {
class GameObject;
}

namespace lw::content {

class FigureFactory {
public:
    /// The rig of the figure for `resourceId` (see FigureCatalog::CanonicalId for the ids it
    /// takes), built on first use; nullptr (logged once) for an id without a design.
    static const FigureRig* Rig(const std::string& resourceId);
    /// Builds a rig from a design without keeping it (tests, tools).
    static FigureRig BuildRig(const FigureDesign& design);
    /// Registers the painter of every body-part sprite of every figure in the catalogue.
    static void RegisterPartSprites();
    /// Forgets the rigs built so far (after the catalogue was replaced).
    static void Clear();
};

/// Gives `root` its posed figure for `resourceId`: the skeleton, its animation state (playing
/// "stay", or "run" for units that walk in; an effect its first clip) and the renderer that draws
/// it. A unit stands with its feet at `root`'s position; an effect is centred there (strikes from
/// the sky and eruptions stand on it). Returns false (logged once) for an unknown id, leaving
/// `root` without a figure. Call while the object is being built (a template factory).
bool BuildUnitFigure(GameObject& root, const std::string& resourceId);

}  // namespace lw::content
