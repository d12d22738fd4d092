/*
 * Keeps a table from family name to the factory that turns a catalogue entry into a sized,
 * paintable sprite. The shared table is filled once, when All first runs, by letting each art
 * class add its own factories; Find then looks families up in it.
 */
#include "content/art/PainterFamilies.h"

#include "content/art/BackgroundArt.h"
#include "content/art/EffectArt.h"
#include "content/art/HudArt.h"
#include "content/art/IconArt.h"
#include "content/art/MapArt.h"
#include "content/art/PanelArt.h"
#include "content/art/StyleSheet.h"
#include "content/art/TileArt.h"
#include "content/art/TutorialArt.h"

namespace lw::content {

// A second Add under the same name replaces the first.
void PainterFamilies::Add(const std::string& family, Factory factory) { mFactories[family] = std::move(factory); }

const PainterFamilies::Factory* PainterFamilies::Find(const std::string& family) const {
    auto it = mFactories.find(family);
    // The pointer stays good because the shared table is const once built.
    return it == mFactories.end() ? nullptr : &it->second;
}

const PainterFamilies& PainterFamilies::All() {
    static const PainterFamilies all = [] {
        PainterFamilies f;
        BackgroundArt::Register(f);
        TileArt::Register(f);
        HudArt::Register(f);
        IconArt::Register(f);
        EffectArt::Register(f);
        PanelArt::Register(f);
        MapArt::Register(f);
        TutorialArt::Register(f);
        return f;
    }();
    return all;
}

SpriteDef SizedDef(int w, int h, Vec2 pivot) {
    SpriteDef def;
    def.width = w;
    def.height = h;
    def.pixelsPerUnit = StyleSheet::Get().pixelsPerUnit;
    def.pivot = pivot;
    return def;
}

}  // namespace lw::content
