/*
 * Switches the renderers of a whole subtree on or off by the colour-safe setting and the optional
 * condition. Update first walks the subtree against the remembered list and searches again on a
 * difference, so the kept renderer pointers are used after that check.
 */
#include "content/ui/ColourSafeMark.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer2D.h"
#include "game/services/PlayerSettings.h"

namespace lw::content {

void ColourSafeMark::Update() {
    const bool shown = PlayerSettings::Current().colourSafe && (!when || when());
    // The size test catches components missing from the end, where the walk itself meets no
    // mismatch.
    if (std::size_t at = 0; !StillAsSeen(*gameObject(), at) || at != mSeen.size()) {
        mSeen.clear();
        mRenderers.clear();
        See(*gameObject());
    }
    for (Renderer2D* r : mRenderers)
        if (r->enabled() != shown) r->SetEnabled(shown);
}

// The walk of GetComponentsInChildren: the object's own components, then each child's, depth first.
bool ColourSafeMark::StillAsSeen(const GameObject& go, std::size_t& at) const {
    for (const auto& c : go.components()) {
        if (at == mSeen.size()) return false;
        const Seen& seen = mSeen[at++];
        // The type is compared too, since a new component can occupy a freed one's address.
        if (seen.component != c.get() || seen.type != &typeid(*c) || seen.live != c->IsLive()) return false;
    }
    for (const auto& child : go.children())
        if (!StillAsSeen(*child, at)) return false;
    return true;
}

void ColourSafeMark::See(const GameObject& go) {
    for (const auto& c : go.components()) {
        mSeen.push_back({c.get(), &typeid(*c), c->IsLive()});
        if (auto* r = dynamic_cast<Renderer2D*>(c.get()); r && c->IsLive()) mRenderers.push_back(r);
    }
    for (const auto& child : go.children()) See(*child);
}

}  // namespace lw::content
