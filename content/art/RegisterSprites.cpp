/*
 * Walks the sprite catalogue, lets each entry's painter family build its art, and hands the
 * resulting painter to the sprite registry under the entry's name; the figures' body parts follow
 * last.
 */
#include "content/art/RegisterSprites.h"

#include "content/art/PainterFamilies.h"
#include "content/figures/FigureFactory.h"
#include "engine/core/Log.h"

namespace lw::content {

void RegisterSprites() {
    auto& registry = SpriteRegistry::Instance();
    const PainterFamilies& families = PainterFamilies::All();
    for (const SpriteEntry& entry : SpriteCatalogue::Get().entries()) {
        const PainterFamilies::Factory* factory = families.Find(entry.family);
        // One unpaintable entry is skipped, so the rest still register.
        if (!factory) {
            Log::Warn("art", "sprite '" + entry.name + "' names painter family '" + entry.family + "', which nobody paints");
            continue;
        }
        SpriteArt art = (*factory)(entry);
        // A family that cannot paint these arguments has said why; the name stays unpainted.
        if (art.paint) registry.RegisterPainter(entry.name, art.def, std::move(art.paint));
    }
    FigureFactory::RegisterPartSprites();
}

}  // namespace lw::content
