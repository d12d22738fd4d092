#include "content/art/PaintAhead.h"

#include <set>

#include "content/art/SpriteCatalogue.h"
#include "content/figures/FigureFactory.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/render/SpriteWarmup.h"

namespace lw::content {
namespace {
// In the order a new player meets them; the largest (backgrounds, dialog frames) cost 30-90 ms
// each and come first on their screen.
const char* const kMet[] = {
    "home_bg", "hud_gold", "hud_talent", "home_land1", "home_land2", "home_land3",
    "home_land4", "home_land5", "btn_back", "btn_skills", "btn_heroes", "btn_shop", "btn_rate", "btn_social",
    "btn_settings", "btn_plus", "home_land2_gray", "home_land3_gray", "home_land4_gray", "home_land5_gray",
    "tut_bubble", "tut_ripple", "tut_hand", "homepage_on1", "ribbon_title", "gif_icon_close", "panel_well",
    "map_bg_1", "map_stage", "map_stage_gray", "dim", "panel_heroselect", "bg_1", "tile_1_light", "tile_1_dark",
    "bg_1_fg", "btn_close", "btn_hero_switch", "slot_empty", "panel_card", "btn_prev", "btn_next", "loading_bg",
    "loading_bar_back", "loading_bar_fill", "panel_levelup", "tile_green", "tile_red", "shrine_1",
    "panel_dialog", "ribbon_win", "ribbon_lose", "panel_row", "dim_screen", "panel_gallery", "well_gallery_stage",
    "well_gallery_list", "card_gallery_avatar", "panel_skills", "well_skills_heroes", "well_skills_talents",
    "well_skills_detail", "panel_shop", "panel_gift",
};
// The title's pictures, and the scene change's clouds that its one button brings on.
const char* const kTitle[] = {"menu_bg", "logo", "btn_play", "cloud_left", "cloud_right"};
// The battle's own HUD, the same in every land; the hero-bar icons are added to it.
const char* const kBattleHud[] = {
    "hero_slot", "bar_ultimate_frame", "bar_ultimate_fill", "skill_mask", "shop_skillicon1", "shop_skillicon2",
    "shop_skillicon3", "shop_skillicon1_gray", "shop_skillicon2_gray", "shop_skillicon3_gray", "icon_power",
    "panel_levelup", "tile_green", "tile_red", "lv_up", "btn_remove", "bar_frame", "bar_fill",
};

bool& started() {
    static bool on = false;
    return on;
}

bool LaterLandBackground(const SpriteEntry& e) {
    return (e.family == "background" || e.family == "foreground") && e.name != "bg_1" && e.name != "bg_1_fg";
}
}  // namespace

std::vector<std::string> PaintAhead::FirstScreen() { return {std::begin(kTitle), std::end(kTitle)}; }

std::vector<std::string> PaintAhead::Later() {
    const SpriteRegistry& registry = SpriteRegistry::Instance();
    std::set<std::string> seen(std::begin(kTitle), std::end(kTitle));
    std::vector<std::string> out;
    auto add = [&](const std::string& name) {
        if (registry.IsPainted(name) && seen.insert(name).second) out.push_back(name);
    };
    for (const char* name : kMet) add(name);
    const std::vector<SpriteEntry>& entries = SpriteCatalogue::Get().entries();
    for (const SpriteEntry& e : entries)
        if (!LaterLandBackground(e)) add(e.name);
    // Locked heroes and talents show their icons grey in the gallery and the skill dialog.
    for (const SpriteEntry& e : entries)
        if (e.family == "icon") add(e.name + "_gray");
    return out;
}

std::vector<std::string> PaintAhead::Land(int land) {
    const std::string n = std::to_string(land), first = std::to_string(2 * land - 1), second = std::to_string(2 * land);
    std::vector<std::string> names{"bg_" + first, "bg_" + first + "_fg", "tile_" + n + "_light", "tile_" + n + "_dark",
                                   "shrine_" + n, "bg_" + second, "bg_" + second + "_fg"};
    if (const FigureRig* goddess = FigureFactory::Rig("Goddess_" + n))
        for (const FigurePart& part : goddess->parts) names.push_back(part.sprite);
    names.insert(names.end(), std::begin(kBattleHud), std::end(kBattleHud));
    // The hero bar's icons, grey while their price is out of reach.
    for (const SpriteEntry& e : SpriteCatalogue::Get().entries())
        if (e.family == "icon" && e.name.starts_with("icon_1")) {
            names.push_back(e.name);
            names.push_back(e.name + "_gray");
        }
    const SpriteRegistry& registry = SpriteRegistry::Instance();
    std::erase_if(names, [&](const std::string& name) { return !registry.IsPainted(name); });
    return names;
}

void PaintAhead::Start(int battleLand) {
    SpriteWarmup& warmup = SpriteWarmup::Instance();
    warmup.Queue(battleLand > 0 ? Land(battleLand) : FirstScreen());
    warmup.Step(SpriteWarmup::Clock::time_point::max());
    // Straight into a battle, its skills' and shots' pictures are the next to show.
    if (battleLand > 0)
        for (const SpriteEntry& e : SpriteCatalogue::Get().entries())
            if (e.family == "effect" || e.family == "projectile") warmup.Queue({e.name});
    warmup.Queue(Later());
    started() = true;
}

void PaintAhead::QueueLand(int land) {
    if (started()) SpriteWarmup::Instance().QueueFirst(Land(land));
}

}  // namespace lw::content
