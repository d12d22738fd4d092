// A headless picture of every figure of the game: each stands where it is drawn, and the
// pictures land in the build folder for a person to look at.
#include <gtest/gtest.h>

#include "content/figures/FigureCatalog.h"
#include "content/figures/FigureFactory.h"
#include "engine/anim/SkeletonAnimation.h"
#include "tests/content/art/ArtTestSupport.h"

using namespace lw;
using namespace lw::test;

namespace {

// Draws the figures on seven contact sheets, saves each as a picture and checks that something was
// painted at each figure's place. Pose builds the figures in a grid and records where each one
// stands; the test then runs frames up to the moment to be shown and samples the pixels around
// those places. The engine is reset before each sheet, so figures from one do not appear on the
// next.
class FigureGalleryTest : public ArtTest {};

// Both the clear colour of a sheet and the colour that samples are compared with, so the two
// cannot drift apart.
constexpr Color kSheet{0.42f, 0.48f, 0.45f, 1};

// Lays out `ids` in rows of `perRow`, each playing `clip`.
void Pose(const std::vector<std::string>& ids, int perRow, const std::string& clip, float cell,
          std::vector<std::pair<std::string, Vec2>>& placed) {
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const int col = static_cast<int>(i) % perRow, row = static_cast<int>(i) / perRow;
        GameObject* unit = GameObject::Create(ids[i]);
        // The grid starts at the top left and grows downwards. With 6 per row and a cell of 2.1,
        // figure 7 is in column 1 of row 1, at x = -6.4 + 1.05 + 2.1 = -3.25 and y = 3.6 - 1.995 -
        // 2.1 = -0.495.
        const Vec2 at{-6.4f + cell * 0.5f + cell * static_cast<float>(col), 3.6f - cell * 0.95f - cell * static_cast<float>(row)};
        unit->SetPosition({at.x, at.y, 0});
        // A failure here leaves only this function: the test is marked failed but carries on with
        // the figures placed so far.
        ASSERT_TRUE(content::BuildUnitFigure(*unit, ids[i])) << ids[i];
        auto* animation = unit->GetComponent<SkeletonAnimation>();
        // A figure without the sheet's clip keeps the one it was built with; the Goddess's first
        // two bolts, for instance, have clips named after her.
        if (!clip.empty() && animation->skeletonData().FindClip(clip)) animation->SetAnimation(0, clip, true);
        placed.push_back({ids[i], at});
    }
}

TEST_F(FigureGalleryTest, EveryFigureStandsWhereItIsDrawn) {
    struct Sheet {
        const char* file;
        std::vector<std::string> ids;
        int perRow;
        float cell;
        const char* clip;
        float time;
    };
    std::vector<std::string> heroes, meadowDesert, snowVolcano, night, others;
    for (const char* id : {"1031", "1021", "1041", "1051", "1061", "1071", "1081", "1091", "1121", "1131", "1141", "1161"}) heroes.push_back(id);
    for (int i = 0; i < 20; ++i) meadowDesert.push_back(std::to_string(2000 + i));
    for (int i = 20; i < 40; ++i) snowVolcano.push_back(std::to_string(2000 + i));
    for (int i = 40; i < 50; ++i) night.push_back(std::to_string(2000 + i));
    for (const char* id : {"e2003", "5001", "5002", "5003", "5004", "5005", "marker"}) night.push_back(id);
    for (const char* id : {"1011", "Goddess_1", "Goddess_2", "Goddess_3", "Goddess_4", "Goddess_5"}) others.push_back(id);
    std::vector<std::string> effects;
    // Effects are taken from the catalogue rather than listed by hand, so a new one gets onto its
    // sheet by itself.
    for (const auto& d : content::FigureCatalog::Get().designs())
        if (d.archetype == content::Archetype::Effect) effects.push_back(d.id);
    const Sheet sheets[] = {
        {"figures_heroes.png", heroes, 6, 2.1f, "stay", 0.3f},
        {"figures_heroes_attack.png", heroes, 6, 2.1f, "atk0", 0.28f},
        {"figures_enemies_1.png", meadowDesert, 7, 1.8f, "run", 0.2f},
        {"figures_enemies_2.png", snowVolcano, 7, 1.8f, "run", 0.2f},
        {"figures_enemies_3.png", night, 7, 1.8f, "run", 0.2f},
        {"figures_goddess_tower.png", others, 3, 3.0f, "stay", 0.4f},
        {"figures_effects.png", effects, 9, 1.4f, "play", 0.55f},
    };
    for (const Sheet& sheet : sheets) {
        SCOPED_TRACE(sheet.file);
        Engine::Reset();
        OpenDisplay(kSheet);
        std::vector<std::pair<std::string, Vec2>> placed;
        Pose(sheet.ids, sheet.perRow, sheet.clip, sheet.cell, placed);
        // Seconds become whole frames, rounded down: 0.28 s is 16.8 and gives 16 frames.
        Frames(static_cast<int>(sheet.time * 60));
        ASSERT_TRUE(render->SaveScreenshot((PictureFolder() / sheet.file).string()));
        // Around the feet of every figure (the middle of an effect), the picture differs from the empty
        // sheet.
        for (const auto& [id, at] : placed) {
            bool drawn = false;
            for (int iy = 0; iy < 13; ++iy)
                for (int ix = -6; ix <= 6; ++ix) {
                    // Takes 13 by 13 samples, 0.3 to either side and from 0.05 to 0.65 above the
                    // placed point. That stays inside the smallest cell, 1.4 wide, and a single
                    // differing sample is enough.
                    const Color p = PixelAtWorld(at.x + 0.05f * static_cast<float>(ix), at.y + 0.05f + 0.05f * static_cast<float>(iy));
                    drawn = drawn || std::fabs(p.r - kSheet.r) + std::fabs(p.g - kSheet.g) + std::fabs(p.b - kSheet.b) > 0.1f;
                }
            EXPECT_TRUE(drawn) << id;
        }
    }
    // Any line logged while the sheets were made fails the test, even if every figure was drawn.
    for (const auto& line : logLines) ADD_FAILURE() << line;
}

}  // namespace
