// Gestures: a simple tap against a drag, and what drag start, drag and drag end carry.
#include "engine/ui/Gestures.h"

#include "engine/ui/TouchManager.h"
#include "tests/engine/ui/TouchTestSupport.h"

namespace lw::touchtest {
namespace {

struct Seen {
    std::string kind;
    std::string picked;
    Vec2 position;
    Vec2 delta;
    Vec3 world;
};

class GesturesTest : public TouchTest {
protected:
    void SetUp() override {
        TouchTest::SetUp();
        auto record = [this](const char* kind) {
            return [this, kind](const Gesture& g) {
                GameObject* picked = g.pickedObject.get();
                seen.push_back({kind, picked ? picked->name : "none", g.position, g.deltaPosition, g.TouchToWorldPoint(2)});
            };
        };
        handles = {Gestures::OnSimpleTap.Subscribe(record("tap")), Gestures::OnDragStart.Subscribe(record("start")),
                   Gestures::OnDrag.Subscribe(record("drag")), Gestures::OnDragEnd.Subscribe(record("end"))};
    }
    void TearDown() override {
        Gestures::OnSimpleTap.Unsubscribe(handles[0]);
        Gestures::OnDragStart.Unsubscribe(handles[1]);
        Gestures::OnDrag.Unsubscribe(handles[2]);
        Gestures::OnDragEnd.Unsubscribe(handles[3]);
        TouchTest::TearDown();
    }
    std::vector<std::string> Kinds() const {
        std::vector<std::string> out;
        for (const Seen& s : seen) out.push_back(s.kind + " " + s.picked);
        return out;
    }

    std::vector<Seen> seen;
    std::vector<EventHandle> handles;
};

TEST_F(GesturesTest, ATapReportsThePickedObjectEvenWithoutATouchItem) {
    MakeBox("hero", {.position = {1, 1}, .item = false});
    Down(ScreenOf({1, 1}));
    Move(ScreenOf({1, 1}) + Vec2(8, -8));  // under the threshold
    Up(ScreenOf({1, 1}) + Vec2(8, -8));
    Tap(ScreenOf({-3, -2}));  // empty ground
    EXPECT_EQ(Kinds(), (std::vector<std::string>{"tap hero", "tap none"}));
    EXPECT_EQ(seen[0].position, ScreenOf({1, 1}) + Vec2(8, -8));
    // Nothing picked: the world point comes through the main camera.
    EXPECT_NEAR(seen[1].world.x, -3, 1e-4f);
    EXPECT_NEAR(seen[1].world.y, -2, 1e-4f);
    EXPECT_EQ(seen[1].world.z, 2);
}

TEST_F(GesturesTest, ADragCarriesTheObjectPickedAtItsStartAndEveryMovement) {
    const int ui = LayerMask::NameToLayer("UI");
    MakeCamera("UICamera", 10, LayerMask::GetMask({"UI"}))->gameObject()->SetPosition({20, 0, 0});
    MakeBox("skillButton", {.position = {20, -3}, .layer = ui, .item = false});
    MakeBox("tile", {.position = {2, 0}, .item = false});

    const Vec2 press = ScreenOf({0, -3});  // the button, through the UI camera
    Down(press);
    Move(press + Vec2(6, 0));     // still within the threshold: nothing yet
    Move(press + Vec2(30, -40));  // 50 px: the drag starts
    Move(press + Vec2(50, -40));
    Up(ScreenOf({2, 0}));  // released over the tile

    EXPECT_EQ(Kinds(), (std::vector<std::string>{"start skillButton", "drag skillButton", "drag skillButton", "drag skillButton",
                                                 "end skillButton"}));
    EXPECT_EQ(seen[0].position, press + Vec2(30, -40));
    EXPECT_EQ(seen[0].delta, Vec2(30, -40));  // from the press
    EXPECT_EQ(seen[1].delta, Vec2(30, -40));
    EXPECT_EQ(seen[2].delta, Vec2(20, 0));
    // The release point is a last movement, then the end with no further delta.
    EXPECT_EQ(seen[3].position, ScreenOf({2, 0}));
    EXPECT_EQ(seen[4].position, ScreenOf({2, 0}));
    EXPECT_EQ(seen[4].delta, Vec2(0, 0));
    // World points come through the camera the button was picked with (the UI camera at x 20).
    EXPECT_NEAR(seen[4].world.x, 22, 1e-4f);
    EXPECT_NEAR(seen[4].world.y, 0, 1e-4f);
}

TEST_F(GesturesTest, ARelease12PixelsAwayIsStillATapAndOneMoreIsADrag) {
    struct Case {
        Vec2 upOffset;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {{12, 0}, {"tap none"}},
        {{0, -12.5f}, {"start none", "drag none", "end none"}},
    };
    for (const Case& c : cases) {
        seen.clear();
        Down({100, 100});
        Up(Vec2(100, 100) + c.upOffset);
        EXPECT_EQ(Kinds(), c.expected);
    }
}

TEST_F(GesturesTest, AnObjectDestroyedDuringTheDragIsReportedAsGone) {
    GameObject* icon = MakeBox("icon", {.item = false});
    Down(ScreenOf({0, 0}));
    Move(ScreenOf({1, 0}));
    Engine::Destroy(icon);
    Up(ScreenOf({2, 0}));
    EXPECT_EQ(Kinds().back(), "end none");
}

}  // namespace
}  // namespace lw::touchtest
