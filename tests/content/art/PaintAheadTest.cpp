// The pictures a window paints ahead of their first showing: the same bytes on screen as painted
// on demand, for the game's largest and busiest pictures, and the order names only painted ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "content/art/PaintAhead.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteWarmup.h"
#include "tests/content/art/ArtTestSupport.h"

using namespace lw;
using namespace lw::test;

namespace {

class PaintAheadTest : public ArtTest {
protected:
    // The frame with `name` drawn at the centre, as bytes.
    std::vector<std::uint8_t> Shot(const std::string& name) {
        GameObject::Create(name)->AddComponent<SpriteRenderer>(name);
        Frames(1);
        SDL_Surface* f = static_cast<SurfaceBackend&>(render->window()->backend()).frame();
        const auto* bytes = static_cast<const std::uint8_t*>(f->pixels);
        return {bytes, bytes + static_cast<std::size_t>(f->pitch) * static_cast<std::size_t>(f->h)};
    }
};

TEST_F(PaintAheadTest, PicturesPaintedAheadShowTheSameBytesAsPaintedOnDemand) {
    // Backgrounds, the scene change's cloud, dialog frames, a grey form and a small button.
    for (const char* name : {"menu_bg", "home_bg", "cloud_left", "panel_heroselect", "home_land2_gray", "btn_play"}) {
        SCOPED_TRACE(name);
        Engine::Reset();
        OpenDisplay({0, 0, 0, 1});
        const std::vector<std::uint8_t> onDemand = Shot(name);

        // A fresh registry, as at start-up, with the picture painted ahead before the draw.
        Engine::Reset();
        SpriteRegistry::Instance().Clear();
        content::RegisterSprites();
        SpriteWarmup& warmup = SpriteWarmup::Instance();
        warmup.Clear();
        warmup.Queue({name});
        EXPECT_FALSE(warmup.Step(SpriteWarmup::Clock::time_point::max()));
        OpenDisplay({0, 0, 0, 1});
        const std::vector<std::uint8_t> ahead = Shot(name);
        ASSERT_EQ(onDemand.size(), ahead.size());
        EXPECT_EQ(std::memcmp(onDemand.data(), ahead.data(), ahead.size()), 0);
    }
}

TEST_F(PaintAheadTest, TheOrderHoldsEveryMetaPictureOnceAndNoLaterLandBackground) {
    const std::vector<std::string> later = content::PaintAhead::Later();
    const std::vector<std::string> first = content::PaintAhead::FirstScreen();
    EXPECT_NE(std::find(first.begin(), first.end(), "cloud_right"), first.end());
    for (const char* name : {"home_bg", "map_bg_1", "panel_heroselect", "panel_skills", "bg_1", "talent_102_gray"})
        EXPECT_NE(std::find(later.begin(), later.end(), name), later.end()) << name;
    for (const char* name : {"menu_bg", "cloud_left", "bg_2", "bg_10_fg"})
        EXPECT_EQ(std::find(later.begin(), later.end(), name), later.end()) << name;
    std::vector<std::string> sorted = later;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
}

// The pictures of a land's battles, queued when its map opens: its two backgrounds, tiles, shrine
// and Goddess, and the battle's HUD with the hero bar's grey icons; none of another land's.
TEST_F(PaintAheadTest, ALandListsItsBattlesPicturesWithItsGoddessAndTheHud) {
    const std::vector<std::string> land = content::PaintAhead::Land(5);
    for (const char* name : {"bg_9", "bg_10", "bg_10_fg", "tile_5_dark", "shrine_5", "fig_Goddess_5_wing", "hero_slot",
                             "bar_ultimate_fill", "icon_1031", "icon_1031_gray", "shop_skillicon2_gray"})
        EXPECT_NE(std::find(land.begin(), land.end(), name), land.end()) << name;
    for (const char* name : {"bg_1", "bg_8_fg", "shrine_1", "fig_Goddess_1_wing", "map_bg_5"})
        EXPECT_EQ(std::find(land.begin(), land.end(), name), land.end()) << name;
    // Headless (no warm-up started), opening a map queues nothing.
    SpriteWarmup::Instance().Clear();
    content::PaintAhead::QueueLand(5);
    EXPECT_TRUE(SpriteWarmup::Instance().Done());
}

}  // namespace
