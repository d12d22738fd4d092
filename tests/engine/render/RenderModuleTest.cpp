// Draw order, cameras and culling, transforms and tints of the render module.
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/render/ClipRegion.h"
#include "engine/render/RenderContext.h"
#include "engine/render/TintGroup.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace lw;
using namespace lw::test;

namespace {

class RenderModuleTest : public RenderTest {};

struct OrderCase {
    const char* what;
    const char* layerA;
    int orderA;
    float zA;
    const char* layerB;
    int orderB;
    float zB;
    bool bInFront;  // B is created after A
};

// Sort keys apply in turn: sorting layer, order, z with the lower in front, and last the order of
// creation. Some rows give the loser the better lower keys; in the first, BG has the higher order
// and the nearer z and still goes behind UI.
TEST_F(RenderModuleTest, OverlapShowsTheFrontRenderer) {
    const OrderCase cases[] = {
        {"later sorting layer wins over order and depth", "UI", -5, -3, "BG", 9, -9, false},
        {"BG is behind Default", "BG", 0, 0, "Default", 0, 0, true},
        {"Tutorial is over UI", "Tutorial", 0, 5, "UI", 9, -5, false},
        {"UI_0 < UI_1 < UI", "UI_1", 0, 0, "UI_0", 3, 0, false},
        {"unknown layer sorts as Default", "Nope", 0, 0, "BG", 0, 0, false},
        {"higher order wins within a layer", "Default", 2, -5, "Default", 1, -9, false},
        {"lower z is in front at equal order", "Default", 0, 1.5f, "Default", 0, -0.5f, true},
        {"higher z is behind", "Default", 0, -2, "Default", 0, 3, false},
        {"ties keep creation order", "Default", 0, 0, "Default", 0, 0, true},
    };
    // Registered once before the loop, so the painters have to survive the Engine::Reset that
    // starts each case.
    SolidSprite("a", kRed);
    SolidSprite("b", kGreen);
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the previous case's camera and sprites, which would otherwise be drawn along with
        // the new ones.
        Engine::Reset();
        AddCamera();
        SpriteRenderer* a = AddSprite("a", {0, 0, c.zA});
        a->sortingLayerName = c.layerA;
        a->sortingOrder = c.orderA;
        SpriteRenderer* b = AddSprite("b", {0.3f, 0, c.zB});
        b->sortingLayerName = c.layerB;
        b->sortingOrder = c.orderB;
        Frame();
        // x 0.1 lies under both sprites, while -0.4 below is covered by A alone and 0.7 by B
        // alone.
        EXPECT_TRUE(Near(PixelAtWorld(0.1f, 0), c.bInFront ? kGreen : kRed)) << PixelAtWorld(0.1f, 0);
        // Outside the overlap each shows its own colour.
        EXPECT_TRUE(Near(PixelAtWorld(-0.4f, 0), kRed));
        EXPECT_TRUE(Near(PixelAtWorld(0.7f, 0), kGreen));
    }
}

TEST_F(RenderModuleTest, CamerasDrawInDepthOrderEachWithItsCullingMask) {
    const int ui = LayerMask::NameToLayer("UI");
    // The two masks complement each other, so an object is seen by one of the cameras and not by
    // both.
    AddCamera(0, 0, 0, ~(1 << ui), true);
    Camera* uiCam = AddCamera(0, 0, 10, 1 << ui, false);
    SolidSprite("world", kRed);
    SolidSprite("hud", kBlue);
    SpriteRenderer* hud = AddSprite("hud", {0, 0, 0});
    // The object's layer decides which camera sees it; the sorting layer set next affects only the
    // order within one camera.
    hud->gameObject()->layer = ui;
    hud->sortingLayerName = "BG";  // the layer order is per camera: the later camera still covers
    AddSprite("world", {0.3f, 0, 0})->sortingLayerName = "Tutorial";
    Frame();
    EXPECT_TRUE(Near(PixelAtWorld(0.1f, 0), kBlue));
    EXPECT_TRUE(Near(PixelAtWorld(0.7f, 0), kRed));

    // Out of the UI camera's mask nothing of the HUD is drawn by either camera.
    uiCam->cullingMask = 0;
    // The HUD is still on the UI layer, which the first camera leaves out, so clearing the second
    // mask hides it and uncovers the world sprite at 0.1.
    Frame();
    EXPECT_TRUE(Near(PixelAtWorld(-0.4f, 0), kBackground));
    EXPECT_TRUE(Near(PixelAtWorld(0.1f, 0), kRed));
}

TEST_F(RenderModuleTest, InactiveDisabledAndDestroyedRenderersAreNotDrawn) {
    AddCamera();
    SolidSprite("s", kRed);
    SpriteRenderer* inactive = AddSprite("s", {-2, 0, 0});
    inactive->gameObject()->SetActive(false);
    AddSprite("s", {0, 0, 0})->SetEnabled(false);
    SpriteRenderer* destroyed = AddSprite("s", {2, 0, 0});
    Engine::Destroy(destroyed->gameObject());
    GameObject* parent = GameObject::Create("parent");
    // This sprite is itself active and enabled; switching off its parent must be enough to hide
    // it.
    AddSprite("s", {0, 2, 0}, parent);
    parent->SetActive(false);
    Frame();
    for (Vec2 p : {Vec2{-2, 0}, Vec2{0, 0}, Vec2{2, 0}, Vec2{0, 2}}) EXPECT_TRUE(Near(PixelAtWorld(p.x, p.y), kBackground));
}

TEST_F(RenderModuleTest, ChildrenFollowTheParentTransform) {
    AddCamera();
    SolidSprite("s", kRed, 20, 20);
    GameObject* parent = GameObject::Create("parent");
    parent->SetPosition({1, 0.5f, 0});
    parent->SetLocalScale({2, 2, 1});
    parent->SetLocalRotation(90);
    SpriteRenderer* child = AddSprite("s", {1, 0, 0}, parent);
    Frame();
    // Local (1, 0) doubled and turned a quarter left: world (1, 2.5). The sprite is 0.2 units, doubled.
    const Vec3 world = child->gameObject()->position();
    EXPECT_NEAR(world.x, 1, 1e-4);
    EXPECT_NEAR(world.y, 2.5f, 1e-4);
    EXPECT_TRUE(Near(PixelAtWorld(1, 2.5f), kRed));
    // The sprite's half width is 0.1 doubled, so it ends at 1.2: 1.17 is inside and 1.25 outside.
    EXPECT_TRUE(Near(PixelAtWorld(1.17f, 2.5f), kRed));
    EXPECT_TRUE(Near(PixelAtWorld(1.25f, 2.5f), kBackground));
    // The doubled offset without the parent's turn would put the child here.
    EXPECT_TRUE(Near(PixelAtWorld(3, 0.5f), kBackground));
}

TEST_F(RenderModuleTest, FlipAndNegativeScaleMirrorAboutThePivot) {
    AddCamera();
    // Left half red, right half blue.
    SpriteRegistry::Instance().RegisterPainter("half", {100, 100}, [](Canvas& c) {
        c.Clear(kRed);
        c.Fill(Shape::RoundedRect({50, 0, 50, 100}, 0), kBlue);
    });
    // Unmirrored reference, red on the left. The other two are mirrored in different ways and have
    // to give the same reversed picture in place.
    AddSprite("half", {-2, 0, 0});
    AddSprite("half", {0, 0, 0})->flipX = true;
    AddSprite("half", {2, 0, 0})->gameObject()->SetLocalScale({-1, 1, 1});
    Frame();
    EXPECT_TRUE(Near(PixelAtWorld(-2.25f, 0), kRed));
    EXPECT_TRUE(Near(PixelAtWorld(-1.75f, 0), kBlue));
    for (float x : {0.0f, 2.0f}) {
        EXPECT_TRUE(Near(PixelAtWorld(x - 0.25f, 0), kBlue));
        EXPECT_TRUE(Near(PixelAtWorld(x + 0.25f, 0), kRed));
    }
}

TEST_F(RenderModuleTest, TintMultipliesRendererAndGroupColours) {
    AddCamera();
    SolidSprite("white", {1, 1, 1, 1});
    GameObject* group = GameObject::Create("group");
    // Factors multiply per channel: white at half alpha times the opaque red of the renderer gives
    // red at alpha 0.5, which blends evenly with the background.
    group->AddComponent<TintGroup>()->color = {1, 1, 1, 0.5f};
    SpriteRenderer* s = AddSprite("white", {0, 0, 0}, group);
    s->color = {1, 0, 0, 1};
    Frame();
    // Half-transparent red over the background.
    const Color expect = Color::Lerp(kBackground, kRed, 0.5f);
    EXPECT_TRUE(Near(PixelAtWorld(0, 0), expect)) << PixelAtWorld(0, 0);
    // A disabled group stops tinting, though the sprite is still its child.
    group->GetComponent<TintGroup>()->SetEnabled(false);
    Frame();
    EXPECT_TRUE(Near(PixelAtWorld(0, 0), kRed));
}

TEST_F(RenderModuleTest, AClipRegionKeepsWhatLiesUnderItInsideItsRectangle) {
    AddCamera();
    SolidSprite("wide", kRed, 400, 100);
    GameObject* window = GameObject::Create("window");
    window->SetPosition({1, 0, 0});
    auto* region = window->AddComponent<ClipRegion>();
    region->size = {2, 2};
    GameObject* content = GameObject::Create("content", window);
    AddSprite("wide", {-1, 0, 0}, content);  // x -2 .. 2 in the world; the window shows 0 .. 2
    SolidSprite("side", kGreen);
    AddSprite("side", {-1.5f, 0, 1});  // outside any region, behind
    Frame();
    EXPECT_TRUE(Near(PixelAtWorld(0.2f, 0), kRed));
    EXPECT_TRUE(Near(PixelAtWorld(1.8f, 0), kRed));
    EXPECT_TRUE(Near(PixelAtWorld(-0.5f, 0), kBackground)) << PixelAtWorld(-0.5f, 0);
    EXPECT_TRUE(Near(PixelAtWorld(-1.5f, 0), kGreen));
    // Nested regions intersect.
    GameObject* inner = GameObject::Create("inner", content);
    inner->SetLocalPosition({1, 0, 0});
    // The inner region is centred at world x 2 (window 1, plus 1), so it spans 0 to 4 across and
    // -0.25 to 0.25 up. Cut by the outer window, that leaves 0 to 2 for the blue sprite.
    inner->AddComponent<ClipRegion>()->size = {4, 0.5f};
    SolidSprite("blue", kBlue, 400, 100);
    AddSprite("blue", {0, 0, -1}, inner);
    Frame();
    EXPECT_TRUE(Near(PixelAtWorld(0.5f, 0), kBlue));
    // Above the inner strip the blue is clipped and the red, which lies under the outer region
    // alone, shows through.
    EXPECT_TRUE(Near(PixelAtWorld(0.5f, 0.5f), kRed));
    EXPECT_TRUE(Near(PixelAtWorld(-0.5f, 0), kBackground));
    region->SetEnabled(false);
    Frame();
    // Red is not under the inner region, so with the outer one disabled nothing clips it any more.
    EXPECT_TRUE(Near(PixelAtWorld(-0.5f, 0.5f), kRed));
}

TEST_F(RenderModuleTest, PersistentSceneIsDrawnAndAScreenWithNoCameraIsBlack) {
    Frame();
    EXPECT_TRUE(Near(Pixel(640, 360), {0, 0, 0, 1}));
    Camera* cam = AddCamera();
    SceneManager::DontDestroyOnLoad(cam->gameObject());
    SolidSprite("s", kRed);
    SceneManager::DontDestroyOnLoad(AddSprite("s", {0, 0, 0})->gameObject());
    Frame();
    EXPECT_TRUE(Near(PixelAtWorld(0, 0), kRed));
    // The persistent sprite must be drawn exactly once, not again for the active scene.
    EXPECT_EQ(module->renderersDrawn(), 1);
}

TEST_F(RenderModuleTest, PannedCameraRoundTripsAndDrawsWhatItLooksAt) {
    Camera* cam = AddCamera(3.25f, -1.5f);
    // Half the height of the view, in world units: 10 units fill 720 pixels, which makes 72 pixels
    // a unit.
    cam->orthographicSize = 5;
    SolidSprite("s", kRed, 20, 20);
    AddSprite("s", {3.25f, -1.5f, 0});
    Frame();
    EXPECT_TRUE(Near(Pixel(640, 360), kRed));
    // Two opposite screen corners and a point between whole pixels, so the two conversions must
    // invert each other without rounding to the pixel grid.
    for (Vec2 screen : {Vec2{0, 0}, Vec2{1280, 720}, Vec2{100.5f, 655.25f}}) {
        const Vec3 world = cam->ScreenToWorldPoint(screen, 2);
        // The second argument comes back as the point's z.
        EXPECT_FLOAT_EQ(world.z, 2);
        const Vec2 back = cam->WorldToScreenPoint(world);
        EXPECT_NEAR(back.x, screen.x, 1e-3);
        EXPECT_NEAR(back.y, screen.y, 1e-3);
    }
    // y up in the world, down on the screen.
    EXPECT_GT(cam->ScreenToWorldPoint({640, 0}).y, -1.5f);
    // Panning moves the picture the other way.
    cam->gameObject()->SetPosition({4.25f, -1.5f, -10});
    // The sprite is 0.2 units, or 14.4 pixels, wide, so a shift of 72 pixels takes it fully off
    // the centre.
    Frame();
    EXPECT_TRUE(Near(Pixel(640, 360), kBackground));
    EXPECT_TRUE(Near(Pixel(640 - 72, 360), kRed));  // 1 unit = 720 / 10 pixels
}

}  // namespace
