#include "content/ui/ColourSafeMark.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer2D.h"
#include "game/services/PlayerSettings.h"

namespace lw::content {

void ColourSafeMark::Update() {
    const bool shown = PlayerSettings::Current().colourSafe && (!when || when());
    for (Renderer2D* r : gameObject()->GetComponentsInChildren<Renderer2D>())
        if (r->enabled() != shown) r->SetEnabled(shown);
}

}  // namespace lw::content
