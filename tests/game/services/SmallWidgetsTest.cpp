// The circular progress mesh (its sectors for each fill, the cut sector and its log line, clamping,
// rebuilding only on change, the picture drawn) and the screen-ratio scaler.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "game/services/CiclularProgress.h"
#include "game/services/ScaleModifier.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace lw::test {
namespace {

class SmallWidgetsTest : public RenderTest {
protected:
    void TearDown() override {
        // The screen's size is static and the scaler test changes it, so the usual size is set
        // again for the tests that follow.
        Screen::SetPixelSize(1280, 720);
        RenderTest::TearDown();
    }
    // The filter and the renderer are added before the progress component, and the fill is set
    // before any frame runs, so the first mesh built already has the wanted fill.
    CiclularProgress* Progress(float fill, Vec3 at = {0, 0, 0}) {
        GameObject* obj = GameObject::Create("progress");
        obj->SetPosition(at);
        obj->AddComponent<MeshFilter>();
        auto* look = obj->AddComponent<MeshRenderer>();
        // The mesh spans -0.5 to 0.5, so at this size it covers -1 to 1 in the world; the pixels
        // are sampled accordingly.
        look->size = {2, 2};
        look->color = kRed;
        auto* progress = obj->AddComponent<CiclularProgress>();
        progress->fill = fill;
        return progress;
    }
    std::vector<std::string> TcLines() const {
        std::vector<std::string> out;
        for (const std::string& line : logLines)
            if (line.find("TC:") != std::string::npos) out.push_back(line);
        return out;
    }
};

// The full circle has 8 sectors of one triangle each, and a fill shows 8 times its value, rounded
// up. So 0.5 gives exactly 4, while 0.3 gives 2.4 and thus 3, the third one cut and logged.
struct FillCase {
    float fill;
    float clamped;
    int triangles;
    const char* log;  // the "TC:" line written, or empty
};

TEST_F(SmallWidgetsTest, EachFillShowsItsWholeSectorsAndClampsOutOfRange) {
    for (const FillCase& c : {FillCase{1, 1, 8, ""}, FillCase{0, 0, 0, ""}, FillCase{0.5f, 0.5f, 4, ""},
                              FillCase{0.3f, 0.3f, 3, "TC:3"}, FillCase{-1, 0, 0, ""}, FillCase{2, 1, 8, ""}}) {
        SCOPED_TRACE(c.fill);
        // Lines of the previous case would otherwise be counted for this one.
        logLines.clear();
        CiclularProgress* p = Progress(c.fill);
        p->BuildQuadMesh();
        EXPECT_EQ(p->fill, c.clamped);
        ASSERT_EQ(p->vertices.size(), 10u);
        ASSERT_EQ(p->uv.size(), 10u);
        // 8 sectors of 3 indices each; the full list keeps this size whatever the fill.
        ASSERT_EQ(p->indices.size(), 24u);
        EXPECT_EQ(p->indices2.size(), static_cast<std::size_t>(3 * c.triangles));
        // The shown indices are the first ones of the full list, so sectors appear in a fixed
        // order as the fill grows.
        EXPECT_TRUE(std::equal(p->indices2.begin(), p->indices2.end(), p->indices.begin()));
        ASSERT_TRUE(p->generatedMesh);
        EXPECT_EQ(p->generatedMesh->name, "Generated Mesh");
        EXPECT_EQ(p->generatedMesh->triangles, p->indices2);
        const auto tc = TcLines();
        if (*c.log) {
            ASSERT_EQ(tc.size(), 1u);
            EXPECT_NE(tc[0].find(c.log), std::string::npos) << tc[0];
        } else {
            // The message is evaluated only if the check fails, so front() is not called on an
            // empty list.
            EXPECT_TRUE(tc.empty()) << tc.front();
        }
    }
}

TEST_F(SmallWidgetsTest, HalfFillsTheRightHalfAndPointThreeEndsOnTheRightEdgeAtItsTurn) {
    CiclularProgress* half = Progress(0.5f);
    half->BuildQuadMesh();
    // Only vertices that a shown triangle uses are checked; the others may lie on the left.
    for (int i : half->indices2) EXPECT_GE(half->vertices2[static_cast<std::size_t>(i)].x, 0) << i;
    EXPECT_EQ(half->vertices2, half->vertices);  // no sector was cut

    CiclularProgress* p = Progress(0.3f);
    p->BuildQuadMesh();
    // 0.3 of a turn clockwise from the top is 18 degrees below the right middle.
    const Vec3 end = p->vertices2[4];
    EXPECT_FLOAT_EQ(end.x, 0.5f);
    // 0.3 of 360 degrees is 108, which is 18 past the right middle at 90. On the edge x = 0.5 that
    // makes z = -0.5 * tan(18), about -0.162.
    EXPECT_NEAR(end.z, -0.5f * std::tan(18 * 3.14159265f / 180), 1e-5f);
    EXPECT_EQ(end.y, 0);
    EXPECT_FLOAT_EQ(p->uv2[4].x, 1.0f);
    // Texture coordinates are the position plus 0.5, so the cut corner moves in the picture as it
    // does in the mesh: about 0.338 here. The picture is cut, not squeezed.
    EXPECT_NEAR(p->uv2[4].y, end.z + 0.5f, 1e-6f);
    // Vertex 4 is left out of the list because it is the one that was moved.
    for (std::size_t i : {0u, 1u, 2u, 3u, 5u}) EXPECT_EQ(p->vertices2[i], p->vertices[i]) << i;
    EXPECT_EQ(p->vertices[4], (Vec3{0.5f, 0, -0.5f}));  // the full mesh is left whole
}

TEST_F(SmallWidgetsTest, TheMeshIsRebuiltOnlyWhenTheFillChangesAndDrawnAsItsSectors) {
    AddCamera();
    CiclularProgress* p = Progress(0.5f, {0, 0, 0});
    Frame();
    auto* filter = p->gameObject()->GetComponent<MeshFilter>();
    const auto first = p->generatedMesh;
    ASSERT_TRUE(first);
    EXPECT_EQ(filter->mesh, first);
    EXPECT_EQ(p->prevfill, 0.5f);
    // The right half of the 2 x 2 square is red, the left half is the background.
    EXPECT_TRUE(Near(PixelAtWorld(0.5f, 0.5f), kRed)) << PixelAtWorld(0.5f, 0.5f);
    EXPECT_TRUE(Near(PixelAtWorld(0.5f, -0.5f), kRed));
    EXPECT_TRUE(Near(PixelAtWorld(-0.5f, 0.5f), kBackground));
    EXPECT_TRUE(Near(PixelAtWorld(-0.5f, -0.5f), kBackground));

    auto* look = p->gameObject()->GetComponent<MeshRenderer>();
    // Two frames with the same fill must neither build a new mesh nor paint the picture again.
    Frame();
    Frame();
    EXPECT_EQ(p->generatedMesh, first);
    EXPECT_EQ(look->paintCount(), 1);

    p->fill = 0.25f;
    Frame();
    EXPECT_NE(p->generatedMesh, first);
    EXPECT_EQ(filter->mesh, p->generatedMesh);
    EXPECT_EQ(look->paintCount(), 2);
    // At a quarter the upper right stays red and the lower right, red a moment ago, goes back to
    // the background.
    EXPECT_TRUE(Near(PixelAtWorld(0.5f, 0.5f), kRed));
    EXPECT_TRUE(Near(PixelAtWorld(0.5f, -0.5f), kBackground));
}

TEST_F(SmallWidgetsTest, TheScalerCorrectsTheSpriteForTheScreensRatio) {
    struct Case {
        int w, h;
        float ratio;
    };
    // The ratio is 16:9 divided by the screen's own. 2560 x 1080 is 2.37, and 1.778 / 2.37 gives
    // 0.75; 1024 x 768 is 1.333, which gives 4/3.
    for (const Case& c : {Case{1280, 720, 1}, Case{2560, 1080, 0.75f}, Case{1024, 768, 4.0f / 3}}) {
        SCOPED_TRACE(c.w);
        Screen::SetPixelSize(c.w, c.h);
        GameObject* obj = GameObject::Create("bg");
        obj->SetLocalScale({2, 3, 5});
        auto* sprite = obj->AddComponent<SpriteRenderer>("bg");
        auto* scaler = obj->AddComponent<ScaleModifier>();
        Frame();
        EXPECT_EQ(scaler->mSprite.get(), sprite);
        EXPECT_FLOAT_EQ(scaler->baseRatio, c.ratio);
        // Width and height take the same factor on top of the scale already set, so 2 and 3 become
        // 1.5 and 2.25 at 0.75. The depth is not multiplied but set to 1, whatever it was.
        EXPECT_FLOAT_EQ(obj->localScale().x, 2 * c.ratio);
        EXPECT_FLOAT_EQ(obj->localScale().y, 3 * c.ratio);
        EXPECT_EQ(obj->localScale().z, 1);
    }
}

}  // namespace
}  // namespace lw::test
