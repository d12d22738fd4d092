// What a figure sends to the screen: one quad per shown slot in draw order, placed by its bone,
// mirrored for facing, tinted by the slot and the renderer, flashed white on hits.

#include <vector>

#include "engine/anim/SkeletonRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderContext.h"
#include "engine/render/SpriteRegistry.h"
#include "tests/engine/anim/AnimFixture.h"

namespace lw::test {
namespace {

// Checks the quads a figure emits by drawing it into a backend that records them and paints
// nothing. The fixture spawns one figure at (2, 1), steps a frame so it is live, and leaves each
// test to change its skin, clip, flip or colour. Draw then renders on demand and returns the quads
// in draw order, which the tests index by slot and compare in screen pixels.
class RecordingBackend final : public RenderBackend {
public:
    struct Quad {
        TextureHandle texture;
        TexturedQuad quad;
        Vec2 Centre() const { return quad.origin + (quad.axisX + quad.axisY) * 0.5f; }
    };
    TextureHandle CreateTexture(PixelImage) override { return {serial(), ++mNext, 1}; }
    void DestroyTexture(TextureHandle) override {}
    void Clear(Color) override {}
    void DrawQuad(TextureHandle texture, const TexturedQuad& quad) override { quads.push_back({texture, quad}); }
    void FillRect(Rect, Color) override {}
    void SetScissor(const Rect*) override {}
    bool ReadFrame(SDL_Surface*) override { return false; }
    bool ResizeFrame(int, int) override { return true; }

    std::vector<Quad> quads;

private:
    std::uint32_t mNext = 0;
};

class SkeletonRendererTest : public AnimTest {
protected:
    void SetUp() override {
        AnimTest::SetUp();
        // The painters are empty because only quads are checked. The gold trim of skin_3 has no
        // painter here, so a test wearing that skin must register one.
        for (const char* name : {"fig_body", "fig_sword", "fig_sword_big", "fig_trim_silver"})
            SpriteRegistry::Instance().RegisterPainter(name, {}, [](Canvas&) {});
        camera = GameObject::Create("camera")->AddComponent<Camera>();
        data = MakeFigure();
        AnimationClip hurt("hurt", 0.5f);
        // A single key at time 0 tints the body red and leaves the weapon without a colour of its
        // own.
        hurt.Slot("body").color.Add({0.0f, Color{1, 0, 0, 1}});
        data->AddClip(std::move(hurt));
        anim = Spawn(data);
        anim->gameObject()->SetLocalPosition({2, 1, 0});
        renderer = anim->gameObject()->AddComponent<SkeletonRenderer>();
        Frames(1);
    }
    void TearDown() override {
        // The registry is shared by the whole process, so these painters would otherwise outlive
        // the test.
        SpriteRegistry::Instance().Clear();
        AnimTest::TearDown();
    }

    // Each call uses a fresh backend, so quads from an earlier Draw never mix in.
    std::vector<RecordingBackend::Quad> Draw(float flash = 0) {
        RecordingBackend backend;
        CircleTextures circles;
        RenderContext context(backend, *camera, circles);
        context.BeginRenderer(renderer->color, flash);
        renderer->Draw(context);
        return backend.quads;
    }

    Camera* camera = nullptr;
    std::shared_ptr<SkeletonData> data;
    SkeletonAnimation* anim = nullptr;
    SkeletonRenderer* renderer = nullptr;
};

// 100 pixels a world unit through the default camera, centred on the origin of a 1280 x 720 screen.
Vec2 Screen(float x, float y) { return {640 + 100 * x, 360 - 100 * y}; }

void ExpectNear(Vec2 got, Vec2 want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 0.01f) << what;
    EXPECT_NEAR(got.y, want.y, 0.01f) << what;
}

TEST_F(SkeletonRendererTest, SlotsDrawInOrderAtTheirBones) {
    const auto quads = Draw();
    ASSERT_EQ(quads.size(), 2u);  // body, weapon; the trim is empty in the default skin
    // The body sits half a unit above the object: (2, 1.5) lands at pixel (840, 210).
    ExpectNear(quads[0].Centre(), Screen(2, 1.5f), "body");
    ExpectNear(quads[0].quad.axisX, {50, 0}, "body width");
    ExpectNear(quads[0].quad.axisY, {0, 80}, "body height");
    ExpectNear(quads[1].Centre(), Screen(2.25f, 1.75f), "weapon");

    anim->SetSkin("skin_2");
    const auto dressed = Draw();
    ASSERT_EQ(dressed.size(), 3u);
    ExpectNear(dressed[1].quad.axisY, {0, 80}, "the big sword");
}

TEST_F(SkeletonRendererTest, FlipMirrorsAboutTheObject) {
    renderer->flipX = true;
    const auto quads = Draw();
    ASSERT_EQ(quads.size(), 2u);
    // The weapon's offset of 0.25 from the object at x = 2 changes sign, so 2.25 becomes 1.75; its
    // height stays.
    ExpectNear(quads[1].Centre(), Screen(1.75f, 1.75f), "weapon");
    EXPECT_LT(quads[1].quad.axisX.x, 0) << "the sprite itself is mirrored";
}

TEST_F(SkeletonRendererTest, TintsMultiplyAndFlashesAddAWhiteCopy) {
    anim->SetAnimation(0, "hurt", false);
    // A newly set clip shows only from the next step.
    Frames(1);
    renderer->color = {0.5f, 0.5f, 1, 1};
    auto quads = Draw();
    ASSERT_EQ(quads.size(), 2u);
    // Red (1, 0, 0, 1) times the renderer's (0.5, 0.5, 1, 1) gives (0.5, 0, 0, 1).
    EXPECT_EQ(quads[0].quad.tint, (Color{0.5f, 0, 0, 1}));
    EXPECT_EQ(quads[1].quad.tint, (Color{0.5f, 0.5f, 1, 1}));

    quads = Draw(0.75f);
    ASSERT_EQ(quads.size(), 4u);
    // Each slot's quad is followed by its white copy, so index 1 is the body's, with the flash
    // strength as alpha.
    EXPECT_EQ(quads[1].quad.tint, (Color{1, 1, 1, 0.75f}));
}

TEST_F(SkeletonRendererTest, HiddenSlotsDrawNothing) {
    anim->SetAnimation(0, "die", false);
    Frames(20);  // past the key that hides the weapon
    EXPECT_EQ(Draw().size(), 1u);
    // An empty slot must not be reported as a problem. The message is evaluated only on failure,
    // when the log has a first line.
    EXPECT_TRUE(log.empty()) << log.front();
}

}  // namespace
}  // namespace lw::test
