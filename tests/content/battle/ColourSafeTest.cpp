// The colour-safe look: what colour alone tells apart also differs by shape, seen through a
// protanopia and a deuteranopia simulation of the picture.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/battle/BattleTemplates.h"
#include "engine/core/Resources.h"
#include "engine/render/ColourVision.h"
#include "engine/render/SurfaceBackend.h"
#include "game/enemies/HitHp.h"
#include "game/services/PlayerSettings.h"
#include "tests/content/art/ArtTestSupport.h"

namespace lw::test {
namespace {

constexpr Color kGround{0.32f, 0.45f, 0.3f, 1};
// The box around a number that is compared, in screen pixels.
constexpr int kHalfBox = 70;

class ColourSafeTest : public ArtTest {
protected:
    void SetUp() override {
        ArtTest::SetUp();
        content::BattleTemplates::Register();
        PlayerSettings::Current() = {};
    }
    void TearDown() override {
        PlayerSettings::Current() = {};
        ArtTest::TearDown();
    }

    /// Shows the floating number `key` with the text "12" at world (x, 0), as the battle does
    /// when it has risen and settled.
    static void ShowNumber(const std::string& key, float x) {
        const Prefab* number = Resources::Load("UI/" + key);
        ASSERT_NE(number, nullptr) << key;
        GameObject* obj = number->Instantiate({x, 0, 0});
        TextMesh* text = obj->GetComponent<HitHp>()->txtHp.get();
        text->SetText("12");
        text->Commit();
    }

    /// Which pixels of the box around world (x, 0) stand out from the ground, in the picture as
    /// the eye of `kind` sees it.
    std::vector<bool> Silhouette(float x, ColourVisionDeficiency kind) const {
        SDL_Surface* frame = SDL_DuplicateSurface(static_cast<SurfaceBackend&>(render->window()->backend()).frame());
        EXPECT_TRUE(ColourVision::Simulate(frame, kind));
        const Color ground = ColourVision::Simulate(kGround, kind);
        const int cx = static_cast<int>(640 + 100 * x), cy = 360;
        std::vector<bool> mask;
        for (int y = cy - kHalfBox; y < cy + kHalfBox; ++y)
            for (int px = cx - kHalfBox; px < cx + kHalfBox; ++px) {
                const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(frame->pixels) + y * frame->pitch);
                const Color c = PixelImage::Unpack(row[px]);
                mask.push_back(std::fabs(c.r - ground.r) + std::fabs(c.g - ground.g) + std::fabs(c.b - ground.b) > 0.15f);
            }
        SDL_FreeSurface(frame);
        return mask;
    }
    static int Area(const std::vector<bool>& m) {
        int n = 0;
        for (const bool b : m) n += b;
        return n;
    }
    /// Shared pixels over pixels of either: 1 for the same shape, 0 for shapes that never meet.
    static float Overlap(const std::vector<bool>& a, const std::vector<bool>& b) {
        int both = 0, either = 0;
        for (std::size_t i = 0; i < a.size(); ++i) {
            both += a[i] && b[i];
            either += a[i] || b[i];
        }
        return either ? static_cast<float>(both) / static_cast<float>(either) : 1;
    }
};

TEST_F(ColourSafeTest, ANormalHitACriticalHitAndAMissDifferInShapeForEveryEye) {
    OpenDisplay(kGround);
    ShowNumber("HitHp_Orange", -3);
    ShowNumber("HitHp_Pink", 0);
    ShowNumber("HitHp_Miss", 3);
    Frames(1);
    const auto plainCritical = Silhouette(0, ColourVisionDeficiency::Deuteranopia);

    PlayerSettings::Current().colourSafe = true;
    Frames(1);
    EXPECT_TRUE(render->SaveScreenshot((PictureFolder() / "colour_safe_damage.png").string()));
    for (const ColourVisionDeficiency kind : {ColourVisionDeficiency::Protanopia, ColourVisionDeficiency::Deuteranopia}) {
        SCOPED_TRACE(kind == ColourVisionDeficiency::Protanopia ? "protanopia" : "deuteranopia");
        const auto normal = Silhouette(-3, kind), critical = Silhouette(0, kind), miss = Silhouette(3, kind);
        EXPECT_LT(Overlap(normal, critical), 0.5f);
        EXPECT_LT(Overlap(normal, miss), 0.5f);
        EXPECT_LT(Overlap(critical, miss), 0.7f);  // a star and a struck-through ring share their middle
        EXPECT_GT(Area(critical), 2 * Area(plainCritical)) << "the critical hit's badge is drawn";
    }
}

TEST_F(ColourSafeTest, TheMarksShowOnlyInTheColourSafeLook) {
    OpenDisplay(kGround);
    ShowNumber("HitHp_Miss", 0);
    Frames(1);
    const int plain = Area(Silhouette(0, ColourVisionDeficiency::Protanopia));
    PlayerSettings::Current().colourSafe = true;
    Frames(1);
    const int safe = Area(Silhouette(0, ColourVisionDeficiency::Protanopia));
    PlayerSettings::Current().colourSafe = false;
    Frames(1);
    EXPECT_GT(safe, plain * 2);
    EXPECT_EQ(Area(Silhouette(0, ColourVisionDeficiency::Protanopia)), plain);
}

}  // namespace
}  // namespace lw::test
