// A battle of each land as the game would lay it out, taken headless: background, grid, the
// Goddess before her shrine, heroes, the tower, enemies, an obstacle and HUD pieces. The units
// show where they stand, and the pictures land in the build folder to be looked at.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/content/art/ArtTestSupport.h"

using namespace lw;
using namespace lw::test;

namespace {

// Builds each of the five battle scenes twice from the same code and compares the two pictures at
// the spots where heroes and enemies stand. Field lays the background and tiles in both passes,
// and Unit and Sprite add the figures and HUD only in the second. The first pass fills the spots
// and their empty colours, so it has to run before the second, which saves the picture and reads
// the same pixels again. Each pass starts with an engine reset and runs the same number of frames,
// so the units and HUD are what differs.
class BattleScreenTest : public ArtTest {
protected:
    // Tile size and the centre of tile (0, 0) in world units. Tile (4, 12), the last one, is
    // centred at x = -5.8 + 0.92 * 12 = 5.24 and y = -2.9 + 0.86 * 4 = 0.54.
    static constexpr float kCellW = 0.92f, kCellH = 0.86f, kLeft = -5.8f, kBottom = -2.9f;

    static Vec2 TileAt(int row, int col) { return {kLeft + kCellW * static_cast<float>(col), kBottom + kCellH * static_cast<float>(row)}; }

    // The sorting orders used here form layers: -10 for the background, -5 for tiles, 20 for HUD
    // frames and 21 for what lies on those frames.
    static SpriteRenderer* Sprite(const std::string& name, Vec3 at, Vec2 size = {0, 0}, int order = 0) {
        GameObject* o = GameObject::Create(name);
        o->SetPosition(at);
        auto* r = o->AddComponent<SpriteRenderer>(name);
        r->size = size;
        r->sortingOrder = order;
        return r;
    }

    /// A unit standing on a tile, in front of what stands above it (depth follows height).
    static GameObject* Unit(const std::string& id, Vec2 at, const std::string& clip) {
        GameObject* o = GameObject::Create(id);
        // The feet go 0.3 of a tile (0.258) below the given point, while z takes the unshifted
        // height.
        o->SetPosition({at.x, at.y - kCellH * 0.3f, at.y});
        EXPECT_TRUE(content::BuildUnitFigure(*o, id)) << id;
        // A clip the figure lacks is skipped and the figure keeps the pose it was built with. The
        // clip tables differ by kind: FigureClipsTest expects "atk" for 1011, not "atk0".
        if (auto* a = o->GetComponent<SkeletonAnimation>(); a && a->skeletonData().FindClip(clip)) a->SetAnimation(0, clip, true);
        return o;
    }

    void Field(int land) {
        // Of a land's two backgrounds this takes the odd one: land 3 gives bg_5.
        Sprite("bg_" + std::to_string(2 * land - 1), {-0.8f, 0, 50}, {20, 7.2f}, -10);
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 13; ++col)
                Sprite("tile_" + std::to_string(land) + ((row + col) % 2 ? "_dark" : "_light"), {TileAt(row, col).x, TileAt(row, col).y, 40},
                       {kCellW - 0.04f, kCellH - 0.04f}, -5);
    }
};

TEST_F(BattleScreenTest, EachLandsBattleShowsItsUnitsWhereTheyStand) {
    // Indexed by land - 1, then by row, so there must be a list for each of the five lands and
    // four ids in each.
    const std::vector<std::string> heroesByLand[] = {
        {"1031", "1021", "1011", "1061"}, {"1041", "1051", "1071", "1011"}, {"1081", "1091", "1121", "1011"},
        {"1131", "1141", "1161", "1011"}, {"1031", "1071", "1131", "1161"}};
    for (int land = 1; land <= 5; ++land) {
        SCOPED_TRACE(land);
        // The empty field first, then the same field with its units: where a unit stands, the
        // picture must change.
        std::vector<Vec2> spots;
        std::vector<Color> empty;
        for (int pass = 0; pass < 2; ++pass) {
            Engine::Reset();
            OpenDisplay({0, 0, 0, 1}, {-0.8f, 0});
            Field(land);
            if (pass == 1) {
                // Unit lowers what it places by 0.3 of a tile, so the same amount is added here
                // and her feet land at exactly y = -1.
                Unit("Goddess_" + std::to_string(land), {-7.15f, -1 + kCellH * 0.3f}, "stay");
                for (int i = 0; i < 4; ++i) Unit(heroesByLand[land - 1][i], TileAt(i, 1 + i % 2), i % 2 ? "atk0" : "stay");
                const int decade = land - 1;
                for (int i = 0; i < 5; ++i) {
                    // Rows 0 to 3 take the land's first four kinds; row 4 takes one whose last
                    // digit is 6 to 9, because those have the "boss" skin set below. Land 3 gives
                    // 2020 to 2023 and then 2020 + 6 + 3 = 2029; land 4 ends with 2036.
                    const std::string id = std::to_string(2000 + decade * 10 + (i == 4 ? 6 + land % 4 : i));
                    GameObject* e = Unit(id, TileAt(i, 7 + i % 4), i % 2 ? "run" : "atk0");
                    if (i == 4) e->GetComponent<SkeletonAnimation>()->SetSkin("boss");
                }
                Unit("500" + std::to_string(land), TileAt(4, 5), "stay");
                Sprite("hud_power", {-6.2f, 3.2f, 0}, {2.3f, 0.64f}, 20);
                Sprite("hud_timer", {-0.8f, 3.25f, 0}, {2.0f, 0.56f}, 20);
                Sprite("hud_heart", {4.3f, 3.25f, 0}, {1.7f, 0.56f}, 20);
                Sprite("btn_pause", {5.2f, 3.25f, 0}, {0.8f, 0.8f}, 20);
                Sprite("bar_ultimate_frame", {-6.7f, 0.8f, 0}, {0.64f, 2.3f}, 20);
                Sprite("bar_ultimate_fill", {-6.7f, 0.8f, 0}, {0.64f, 2.3f}, 21);
                for (int i = 0; i < 5; ++i) {
                    Sprite("hero_slot", {-6.6f + 1.05f * i, -3.2f, 0}, {1, 1}, 20);
                    // Slot 0 shows 1011, slots 1 to 3 the land's first three heroes, and slot 4
                    // the first hero again, so the index stays within the list.
                    Sprite(i == 0 ? "icon_1011" : "icon_" + heroesByLand[land - 1][i - 1 < 3 ? i - 1 : 0].substr(0, 3) + "1", {-6.6f + 1.05f * i, -3.2f, 0}, {0.9f, 0.9f}, 21);
                }
                for (int i = 1; i <= 3; ++i) Sprite("shop_skillicon" + std::to_string(i), {2.5f + 1.05f * i, -3.2f, 0}, {0.95f, 0.95f}, 20);
            }
            Frames(20);
            // A patch around the middle of each unit's body (the figures stand 0.3 of a tile below
            // the tile's centre).
            auto patch = [&](Vec2 at) {
                // Takes 25 samples, 0.12 to either side and from 0.15 below to 0.25 above the
                // tile's centre. The order is fixed, so sample k is the same point in both passes.
                std::vector<Color> out;
                for (int dy = -2; dy <= 2; ++dy)
                    for (int dx = -2; dx <= 2; ++dx) out.push_back(PixelAtWorld(at.x + 0.06f * dx, at.y + 0.05f + 0.1f * dy));
                return out;
            };
            if (pass == 0) {
                for (int i = 0; i < 4; ++i) spots.push_back(TileAt(i, 1 + i % 2));
                for (int i = 0; i < 5; ++i) spots.push_back(TileAt(i, 7 + i % 4));
                for (Vec2 s : spots)
                    for (Color c : patch(s)) empty.push_back(c);
            } else {
                ASSERT_TRUE(render->SaveScreenshot((PictureFolder() / ("battle_land" + std::to_string(land) + ".png")).string()));
                for (std::size_t i = 0; i < spots.size(); ++i) {
                    const std::vector<Color> now = patch(spots[i]);
                    int changed = 0;
                    for (std::size_t k = 0; k < now.size(); ++k) {
                        // The empty colours lie in one flat list, 25 per spot: sample 3 of spot 2
                        // is entry 53.
                        const Color a = now[k], b = empty[i * now.size() + k];
                        if (std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b) > 0.1f) ++changed;
                    }
                    // Four of 25 samples are enough, as a figure need not fill the patch.
                    EXPECT_GE(changed, 4) << "unit " << i;
                }
            }
        }
    }
    for (const auto& line : logLines) ADD_FAILURE() << line;
}

}  // namespace
