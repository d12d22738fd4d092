// Picking: cameras from the UI down, and the topmost collider by drawing order within one camera.
#include "engine/ui/TouchPicker.h"

#include <algorithm>

#include "engine/render/ClipRegion.h"
#include "engine/render/Renderer2D.h"
#include "tests/engine/ui/TouchTestSupport.h"

namespace lw::touchtest {
namespace {

struct TestRenderer : Renderer2D {
    void Draw(RenderContext&) override {}
};

class TouchPickerTest : public TouchTest {
protected:
    static std::string PickedAt(Vec2 world) {
        const PickResult pick = TouchPicker::Pick(ScreenOf(world));
        return pick ? pick.object()->name : "none";
    }
};

TEST_F(TouchPickerTest, TheUiCameraIsAskedFirstAndTheWorldOnlyWhereItHasNothing) {
    const int ui = LayerMask::NameToLayer("UI");
    Camera* uiCamera = MakeCamera("UICamera", 10, LayerMask::GetMask({"UI"}));
    camera->cullingMask = ~LayerMask::GetMask({"UI"});
    camera->gameObject()->SetPosition({5, 0, -10});  // the battle camera has panned right

    // A HUD button at the screen centre, with a world tile behind it at world (5, 0) - the same
    // screen point through the panned world camera - and the UI button far behind in z.
    MakeBox("hudButton", {.position = {0, 0}, .z = 50, .layer = ui, .item = false});
    GameObject* tile = MakeBox("tile", {.position = {5, 0}, .z = -5, .item = false});
    MakeBox("tileRight", {.position = {7, 0}, .item = false});
    Frame();

    PickResult pick = TouchPicker::Pick({640, 360});
    ASSERT_TRUE(pick);
    EXPECT_EQ(pick.object()->name, "hudButton");
    EXPECT_EQ(pick.camera, uiCamera);

    // Two units right: no UI there, so the world camera decides, in its own world.
    pick = TouchPicker::Pick({840, 360});
    ASSERT_TRUE(pick);
    EXPECT_EQ(pick.object()->name, "tileRight");
    EXPECT_EQ(pick.camera, camera);
    EXPECT_NEAR(pick.worldPoint.x, 7, 1e-4f);

    // With the UI camera gone, the tile under the centre is found.
    uiCamera->gameObject()->SetActive(false);
    EXPECT_EQ(TouchPicker::Pick({640, 360}).object(), tile);
    EXPECT_FALSE(TouchPicker::Pick({640, 600}));
}

TEST_F(TouchPickerTest, WithinACameraTheColliderDrawnOnTopWins) {
    struct Box {
        const char* name;
        float z;
        int sortingOrder;  // -1: no renderer
        const char* parent;
        const char* sortingLayer = "Default";
    };
    struct Case {
        const char* what;
        std::vector<Box> boxes;
        const char* expected;
        bool renderersInReverse = false;  // add the renderers last box first
    };
    const Case cases[] = {
        {"lower z in front", {{"far", 0, -1, nullptr}, {"near", -1, -1, nullptr}, {"farther", 3, -1, nullptr}}, "near"},
        {"sorting order before z", {{"near", -1, 0, nullptr}, {"raised", 0, 2, nullptr}}, "raised"},
        {"sorting layer before order", {{"raised", -1, 5, nullptr}, {"hud", 0, 0, nullptr, "UI"}}, "hud"},
        {"an unknown layer is Default", {{"odd", -1, 0, nullptr, "NoSuchLayer"}, {"bg", -2, 0, nullptr, "BG"}}, "odd"},
        {"no renderer counts as Default, order 0", {{"plain", -1, -1, nullptr}, {"behind", 0, 0, nullptr}}, "plain"},
        {"a child over its parent", {{"panel", 0, -1, nullptr}, {"button", 0, -1, "panel"}}, "button"},
        {"a later sibling over an earlier one", {{"root", 0, -1, nullptr}, {"first", 0, -1, "root"}, {"second", 0, -1, "root"}},
         "second"},
        {"a later root over an earlier one", {{"one", 0, -1, nullptr}, {"two", 0, -1, nullptr}}, "two"},
        {"two renderers: the one created later", {{"one", 0, 0, nullptr}, {"two", 0, 0, nullptr}}, "one", true},
    };
    for (const Case& c : cases) {
        Engine::Reset();
        camera = MakeCamera("MainCamera", 0);
        std::vector<std::pair<GameObject*, const Box*>> drawn;
        for (const Box& b : c.boxes) {
            GameObject* parent = b.parent ? Engine::Find(b.parent) : nullptr;
            GameObject* obj = MakeBox(b.name, {.item = false, .parent = parent});
            obj->SetPosition({0, 0, b.z});
            if (b.sortingOrder >= 0) drawn.emplace_back(obj, &b);
        }
        if (c.renderersInReverse) std::reverse(drawn.begin(), drawn.end());
        for (auto& [obj, b] : drawn) {
            auto* sprite = obj->AddComponent<TestRenderer>();
            sprite->sortingOrder = b->sortingOrder;
            sprite->sortingLayerName = b->sortingLayer;
        }
        Frame();
        EXPECT_EQ(PickedAt({0, 0}), c.expected) << c.what;
    }
}

TEST_F(TouchPickerTest, AColliderOutsideItsClipRegionLetsTheTouchThrough) {
    // A list button scrolled past the window's edge, in front of a button beside the list.
    GameObject* window = MakeBox("window", {.size = {2, 2}, .item = false});
    window->AddComponent<ClipRegion>()->size = {2, 2};
    MakeBox("listButton", {.position = {0.8f, 0}, .z = -2, .parent = window});
    MakeBox("nextButton", {.position = {1.6f, 0}, .z = -1});
    Frame();
    EXPECT_EQ(PickedAt({0.9f, 0}), "listButton");
    EXPECT_EQ(PickedAt({1.2f, 0}), "nextButton");
    EXPECT_EQ(PickedAt({0, 0}), "window");
}

TEST_F(TouchPickerTest, CameraForIsTheTopCameraDrawingTheLayer) {
    Camera* uiCamera = MakeCamera("UICamera", 10, LayerMask::GetMask({"UI"}));
    GameObject* list = GameObject::Create("list");
    list->layer = LayerMask::NameToLayer("UI");
    EXPECT_EQ(TouchPicker::CameraFor(*list), uiCamera);
    list->layer = LayerMask::NameToLayer("Tile");
    EXPECT_EQ(TouchPicker::CameraFor(*list), camera);
    camera->cullingMask = LayerMask::GetMask({"Default"});
    EXPECT_EQ(TouchPicker::CameraFor(*list), nullptr);
}

}  // namespace
}  // namespace lw::touchtest
