// The catalogue of sprite names: each is painted (never the placeholder) and shows a picture,
// "_gray" forms come out grey, and the pieces of the catalogue that name the game's fixed
// sprites are all there.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>

#include "tests/content/art/ArtTestSupport.h"

using namespace lw;
using namespace lw::test;

namespace {

// Paints sprites straight to canvases through the registry, without opening a display, and checks
// the catalogue that names them. One test paints every entry and saves the results as one sheet
// per family, using OpaquePixels to spot empty pictures and SaveSheet to lay them out. Others
// check that a fixed list of names is present and that grey forms match their coloured originals
// in size and alpha. The last replaces the catalogue with a small broken one and registers again,
// to see which names remain painted.
class SpriteCatalogueTest : public ArtTest {};

// Looks at every second pixel in both directions, a quarter of the picture, and counts even faint
// ones, from alpha 0.05 up. The result tells empty from not empty and is no measure of area.
int OpaquePixels(const Canvas& c) {
    int n = 0;
    for (int y = 0; y < c.height(); y += 2)
        for (int x = 0; x < c.width(); x += 2)
            if (c.Pixel(x, y).a > 0.05f) ++n;
    return n;
}

// Writes canvases side by side into one PNG, wrapping rows at the sheet's width.
void SaveSheet(const std::vector<Canvas>& pictures, const std::string& file, int width = 1600) {
    int x = 0, y = 0, rowHeight = 0;
    struct Placed {
        // Points into the caller's list, which must stay unchanged until the sheet has been put
        // together.
        const Canvas* c;
        int x, y;
    };
    std::vector<Placed> placed;
    for (const Canvas& c : pictures) {
        // A picture wider than the sheet counts as exactly one row wide, so it gets a row to
        // itself.
        const int w = std::min(c.width(), width);
        // With a width of 1600 and pictures 700 wide, the first two go to x = 0 and 708; the third
        // would end at 1416 + 700 = 2116 and so starts a new row, 8 below the tallest picture of
        // this one.
        if (x + w > width) {
            x = 0;
            y += rowHeight + 8;
            rowHeight = 0;
        }
        placed.push_back({&c, x, y});
        x += w + 8;
        rowHeight = std::max(rowHeight, c.height());
    }
    // The height is known only after the layout: the top of the last row plus its tallest picture.
    // That is why positions are collected first and painting comes afterwards.
    Canvas sheet(width, y + rowHeight);
    sheet.Clear({0.42f, 0.48f, 0.45f, 1});
    for (const Placed& p : placed) sheet.Composite(*p.c, {static_cast<float>(p.x), static_cast<float>(p.y)});
    PixelImage image = sheet.ToImage();
    // The surface uses the image's pixels in place and does not copy them, so the image has to
    // outlive it. Freeing the surface leaves the pixels alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(image.pixels.data(), image.width, image.height, 32, image.width * 4,
                                                              SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    // A check that does not return, so the surface is freed even when saving fails.
    EXPECT_EQ(IMG_SavePNG(surface, file.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(surface);
}

TEST_F(SpriteCatalogueTest, EveryCatalogueNameIsPaintedWithAPicture) {
    const auto& entries = content::SpriteCatalogue::Get().entries();
    // Without a lower bound, a catalogue that failed to load would pass, as the loop below would
    // have nothing to do.
    ASSERT_GT(entries.size(), 250u);
    auto& registry = SpriteRegistry::Instance();
    std::map<std::string, std::vector<Canvas>> sheets;
    for (const auto& e : entries) {
        SCOPED_TRACE(e.name);
        // Stops the test at the first unpainted name, before it is painted; in that case no sheets
        // are written.
        ASSERT_TRUE(registry.IsPainted(e.name));
        Canvas c = registry.PaintToCanvas(e.name);
        // A painter that runs but leaves its sprite empty is as bad as none.
        EXPECT_GT(OpaquePixels(c), 0);
        // The canvas is moved away here, so it has to be measured before this line.
        sheets[e.family].push_back(std::move(c));
    }
    for (auto& [family, pictures] : sheets) SaveSheet(pictures, (PictureFolder() / ("sprites_" + family + ".png")).string());
    for (const auto& line : logLines) ADD_FAILURE() << line;
}

TEST_F(SpriteCatalogueTest, NamesTheGameAsksForAreCatalogued) {
    // The fixed names of the battle HUD, dialogs, map and home screens, hero galleries and shop.
    std::vector<std::string> names = {"level_jiasu", "level_jiasu2", "lv_up", "lv_up_black", "s1", "a1", "b1", "c1", "s", "a",
                                      "gif_icon_close", "gif_icon_open", "skill_pugong_00", "icon_1011"};
    for (int i = 1; i <= 10; ++i) names.push_back("bg_" + std::to_string(i));
    for (int i = 1; i <= 5; ++i) {
        names.push_back("homepage_on" + std::to_string(i));
        names.push_back("homepage_off" + std::to_string(i));
    }
    for (int i = 1; i <= 4; ++i) names.push_back("select_map_" + std::to_string(i));
    for (int i = 1; i <= 3; ++i) names.push_back("shop_skillicon" + std::to_string(i));
    // The tiles use the ids ending in 4, while the icons below use those ending in 1: tile1034
    // goes with icon_1031.
    for (const char* id : {"1034", "1024", "1044", "1054", "1064", "1074", "1084", "1094", "1124", "1134", "1144", "1164"})
        names.push_back(std::string("tile") + id);
    for (const char* id : {"1031", "1021", "1041", "1051", "1061", "1071", "1081", "1091", "1121", "1131", "1141", "1161"})
        names.push_back(std::string("icon_") + id);
    for (const char* key : {"hanbingsheshou", "demaxiya", "haidaochuanzhang", "shangjinlieren", "huanchaojiaoji", "amumu", "tanxianjia",
                            "morishizhe", "qinsexiannv", "huonan", "shengqiangyouxia", "pichengnvjing"})
        names.push_back(std::string("icon_") + key);
    // Not the same keys as in the icon list above: here it is tanxianjian and pichennvjing, there
    // tanxianjia and pichengnvjing. The two lists cannot be merged.
    for (const char* key : {"hanbingsheshou", "demaxiya", "haidaochuanzhang", "shangjinlieren", "huanchaojiaoji", "amumu", "tanxianjian",
                            "morishizhe", "qinsexiannv", "huonan", "shengqiangyouxia", "pichennvjing"})
        for (const char* tier : {"_03", "_04"}) names.push_back(std::string("skill_") + key + tier);
    for (const char* key : {"2001", "2004", "2006", "2008", "2009_2", "2010", "2014", "2017", "2017_1", "2019_1", "2020", "2021", "2023",
                            "2026_1", "2027_1", "2030", "2034", "2036_1", "2044", "Atk_Goddess"})
        names.push_back(std::string("Bullet_") + key);
    for (const char* v : {"vuno0", "vuno1", "vuno2", "vuno3", "vuno27", "vuno2006", "vuno2007"}) names.push_back(v);
    // Only asks whether the name is listed; that each listed name can be painted is the test
    // above.
    for (const auto& n : names) EXPECT_NE(content::SpriteCatalogue::Get().Find(n), nullptr) << n;
}

TEST_F(SpriteCatalogueTest, GrayFormsComeOutGrey) {
    auto& registry = SpriteRegistry::Instance();
    for (const char* name : {"icon_hanbingsheshou", "icon_1051", "icon_1011", "talent_101", "shop_skillicon2", "lv_up", "map_stage", "homepage_on3"}) {
        SCOPED_TRACE(name);
        const Canvas color = registry.PaintToCanvas(name);
        const Canvas gray = registry.PaintToCanvas(std::string(name) + "_gray");
        // Sizes must agree before the loop, which reads both canvases at the same coordinates.
        ASSERT_EQ(gray.width(), color.width());
        ASSERT_EQ(gray.height(), color.height());
        float spread = 0;  // how far the colour picture is from grey, to show the test has teeth
        for (int y = 0; y < color.height(); y += 3) {
            for (int x = 0; x < color.width(); x += 3) {
                const Color c = color.Pixel(x, y), g = gray.Pixel(x, y);
                // Pixels that are mostly transparent are skipped, as their colour hardly shows.
                if (c.a < 0.5f) continue;
                EXPECT_NEAR(g.r, g.g, 0.01f);
                EXPECT_NEAR(g.g, g.b, 0.01f);
                EXPECT_NEAR(g.a, c.a, 0.01f);
                // Keeps the largest gap between channels in the coloured picture: pure red gives 1
                // and any grey gives 0. If it stayed low, the grey checks would pass even with no
                // conversion.
                spread = std::max(spread, std::fabs(c.r - c.g) + std::fabs(c.g - c.b));
            }
        }
        EXPECT_GT(spread, 0.2f);
    }
}

TEST_F(SpriteCatalogueTest, UnreadableArgumentsLeaveTheNameUnpaintedAndSaySo) {
    // One good entry among four bad ones: an unknown family, a hero number out of range, an
    // unknown kind and an entry without a name.
    const std::string table = R"({"sprites": [
        {"name": "ok_button", "family": "button", "args": {"icon": "play", "color": "green"}},
        {"name": "no_family", "family": "nonsense"},
        {"name": "bad_hero", "family": "icon", "args": {"kind": "portrait", "hero": 40}},
        {"name": "bad_kind", "family": "hud", "args": {"kind": "teapot"}},
        {"family": "button"}
    ]})";
    // The registry is emptied before the new catalogue is set and registered, so that painters
    // from the full catalogue do not linger. The log is cleared before parsing, since complaints
    // may come from parsing as well as from registering.
    SpriteRegistry::Instance().Clear();
    logLines.clear();
    content::SpriteCatalogue::Set(content::ContentTables::ParseSpriteCatalogue(table, "test.json"));
    content::RegisterSprites();
    auto& registry = SpriteRegistry::Instance();
    // The good entry must survive its broken neighbours.
    EXPECT_TRUE(registry.IsPainted("ok_button"));
    for (const char* name : {"no_family", "bad_hero", "bad_kind"}) {
        EXPECT_FALSE(registry.IsPainted(name)) << name;
        EXPECT_TRUE(std::any_of(logLines.begin(), logLines.end(), [&](const std::string& l) { return l.find(name) != std::string::npos; }))
            << name;
    }
    // An entry without a name can only be reported by its position, counted from 0, so the fifth
    // one is sprites[4].
    EXPECT_TRUE(std::any_of(logLines.begin(), logLines.end(), [](const std::string& l) { return l.find("test.json: sprites[4]") != std::string::npos; }));
}

}  // namespace
