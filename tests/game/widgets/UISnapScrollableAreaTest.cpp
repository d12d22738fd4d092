// The snapping list: taps, swipes that snap back or on, gliding to an index, the soft edge,
// coasting without snapping, the wheel, and the lengths.
#include "game/widgets/UISnapScrollableArea.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UIGrid.h"
#include "tests/engine/ui/TouchTestSupport.h"

namespace lw::touchtest {
namespace {

using Area = UISnapScrollableArea;

// A 4 x 2 window at the world origin over four cells of a grid, each cell holding a button; the
// content container's zero position is the window's leading edge.
class UISnapScrollableAreaTest : public TouchTest {
protected:
    void SetUp() override {
        TouchTest::SetUp();
        Log::SetSink([this](LogLevel, const std::string& line) { logLines.push_back(line); });
    }
    void TearDown() override {
        Log::SetSink({});
        TouchTest::TearDown();
    }

    /// Starts over with an empty scene, for the next case of a table.
    void Restart() {
        Engine::Reset();
        Input::Reset();
        camera = MakeCamera("MainCamera", 0);
        snaps.clear();
        TakeJournal();
    }

    void Build(Area::Axes axis = Area::Axes::XAxis, float cell = 4, bool withLayout = true) {
        const bool x = axis == Area::Axes::XAxis;
        const float visible = x ? 4 : 2;
        {
            ConstructionScope building;  // the area wakes with its fields set, as from a template
            window = MakeBox("window", {.size = {4, 2}});
            GameObject* viewport = GameObject::Create("viewport", window);
            viewport->SetLocalPosition(x ? Vec3{-2, 0, 0} : Vec3{0, 1, 0});
            content = GameObject::Create("content", viewport);
            GameObject* gridObject = GameObject::Create("grid", content);
            gridObject->SetLocalPosition(x ? Vec3{cell / 2, 0, 0} : Vec3{0, -cell / 2, 0});
            grid = gridObject->AddComponent<UIGrid>();
            grid->arrangement = x ? UIGrid::Arrangement::Horizontal : UIGrid::Arrangement::Vertical;
            grid->cellSize = {cell, cell};
            for (int i = 0; i < 4; ++i) {
                GameObject* page = GameObject::Create("page" + std::to_string(i), gridObject);
                GameObject* button = MakeBox("button" + std::to_string(i), {.z = -1, .size = {0.8f, 0.8f}, .parent = page});
                button->AddComponent<SpriteRenderer>("button")->size = {0.8f, 0.8f};
            }
            area = window->AddComponent<Area>();
            area->scrollAxes = axis;
            area->contentContainer = content;
            area->backgroundUIItem = window->GetComponent<TouchItem>();
            if (withLayout) area->contentLayoutContainer = grid;
            area->visibleAreaLength = visible;
        }
        window->WakeTree();
        area->OnSnapUILayoutItem.Subscribe([this](Area& a) { snaps.push_back(a.snappedUILayoutItemIndex); });
        Frame();  // the grid lays its cells out, and the content length follows
    }

    float Offset() const { return -content->localPosition().x; }
    /// Runs frames until a snap is announced or `frames` have passed.
    void UntilSnap(int frames = 240) {
        const std::size_t before = snaps.size();
        for (int i = 0; i < frames && snaps.size() == before; ++i) Frame();
    }
    void UntilRest(int frames = 600) {
        for (int i = 0; i < frames && area->isSwipeScrollingInProgress; ++i) Frame();
    }
    /// Finger down at world x `from`, then one move a frame to each of `path`.
    void Swipe(float from, std::initializer_list<float> path) {
        Down(ScreenOf({from, 0}));
        for (float to : path) Move(ScreenOf({to, 0}));
    }

    GameObject* window = nullptr;
    GameObject* content = nullptr;
    UIGrid* grid = nullptr;
    Area* area = nullptr;
    std::vector<int> snaps;
    std::vector<std::string> logLines;
};

TEST_F(UISnapScrollableAreaTest, ATapClicksTheButtonAndLeavesTheListWhereItIs) {
    Build();
    EXPECT_FLOAT_EQ(area->ContentLength(), 16);
    int scrolls = 0;
    area->OnScroll.Subscribe([&](Area&) { ++scrolls; });
    Tap(ScreenOf({0, 0}));
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(Offset(), 0);
    EXPECT_TRUE(snaps.empty());
    EXPECT_EQ(scrolls, 0);
    EXPECT_FALSE(area->isSwipeScrollingInProgress);
    const auto journal = WithoutHover(TakeJournal());
    EXPECT_NE(std::find(journal.begin(), journal.end(), "button0.Click"), journal.end());
}

TEST_F(UISnapScrollableAreaTest, ASwipeOfAThirdOfAnItemSnapsBackOrOnByTheMethod) {
    struct Case {
        Area::SnapMethod method;
        int item;
    };
    for (const Case c : {Case{Area::SnapMethod::ClosestItem, 0}, Case{Area::SnapMethod::NextPreviousItem, 1}}) {
        SCOPED_TRACE(static_cast<int>(c.method));
        Restart();
        Build();
        area->snapMethod = c.method;
        // From the button, 30 % of an item toward the next one.
        Swipe(0, {-0.6f, -1.2f});
        EXPECT_NEAR(Offset(), 1.2f, 1e-4f);
        Up(ScreenOf({-1.2f, 0}));
        UntilSnap();
        EXPECT_EQ(snaps, std::vector<int>{c.item});
        EXPECT_EQ(area->snappedUILayoutItemIndex, c.item);
        EXPECT_EQ(area->snappedOldUILayoutItemIndex, c.item);
        EXPECT_EQ(Offset(), 4.0f * static_cast<float>(c.item));  // exactly on the item
        EXPECT_FALSE(area->isSnapInProgress);
        // The swipe ended the button's press: it never clicks.
        EXPECT_EQ(WithoutHover(TakeJournal()),
                  (std::vector<std::string>{"button0.Press", "window.Press", "button0.Release", "window.Release"}));
    }
}

TEST_F(UISnapScrollableAreaTest, NextPreviousTakesAnyTravelBeyondAThousandthOfTheWindow) {
    Build();
    area->snapMethod = Area::SnapMethod::NextPreviousItem;
    area->GoToUILayoutItemIndex(2);
    UntilSnap();
    // 0.02 of travel starts a swipe; 0.005 of content travel more than 0.004 of the window.
    Swipe(1, {0.97f, 1.005f});
    Up(ScreenOf({1.005f, 0}));
    UntilSnap();
    EXPECT_EQ(snaps.back(), 1);
    EXPECT_EQ(Offset(), 4);
}

TEST_F(UISnapScrollableAreaTest, GoToAnIndexGlidesThereAndClampsToTheEnds) {
    Build();
    struct Case {
        int asked, item;
    };
    for (const Case c : {Case{7, 3}, Case{-1, 0}}) {
        SCOPED_TRACE(c.asked);
        const float from = Offset(), to = 4.0f * static_cast<float>(c.item);
        area->GoToUILayoutItemIndex(c.asked);
        EXPECT_EQ(area->snappedUILayoutItemIndex, c.item);
        EXPECT_EQ(area->snapContentDestLocalPos, to);
        // It glides, never past the item.
        float last = from;
        for (int i = 0; i < 5; ++i) {
            Frame();
            EXPECT_LE(std::fabs(to - Offset()), std::fabs(to - last));
            last = Offset();
        }
        EXPECT_NE(Offset(), to);
        UntilSnap();
        EXPECT_EQ(snaps.back(), c.item);
        EXPECT_EQ(area->snappedOldUILayoutItemIndex, c.item);
        EXPECT_EQ(Offset(), to);
        EXPECT_NEAR(area->Value(), to / 12, 1e-6f);
    }
    EXPECT_EQ(snaps.size(), 2u);
}

TEST_F(UISnapScrollableAreaTest, PastTheStartTheListFollowsLessThanTheFingerAndSpringsBack) {
    for (const bool snap : {true, false}) {
        SCOPED_TRACE(snap);
        Restart();
        Build();
        area->allowSnap = snap;
        Down(ScreenOf({0, 0}));
        for (int step = 1; step <= 4; ++step) {
            const float travel = 0.5f * static_cast<float>(step);
            Move(ScreenOf({travel, 0}));
            EXPECT_LT(Offset(), 0);
            EXPECT_GT(Offset(), -travel);
        }
        Up(ScreenOf({2, 0}));
        UntilRest();
        EXPECT_FALSE(area->isSwipeScrollingInProgress);
        EXPECT_EQ(Offset(), 0);
        EXPECT_EQ(snaps, snap ? std::vector<int>{0} : std::vector<int>{});
    }
}

TEST_F(UISnapScrollableAreaTest, WithoutSnappingAReleasedSwipeCoastsSlowsDownAndStops) {
    Build();
    area->allowSnap = false;
    Swipe(1, {0.75f, 0.5f, 0.25f});
    Up(ScreenOf({0.25f, 0}));
    std::vector<float> offsets{Offset()};
    for (int i = 0; i < 600 && area->isSwipeScrollingInProgress; ++i) {
        Frame();
        offsets.push_back(Offset());
    }
    EXPECT_FALSE(area->isSwipeScrollingInProgress);
    ASSERT_GT(offsets.size(), 10u);
    EXPECT_GT(offsets[1], offsets[0]);
    for (std::size_t i = 2; i < offsets.size(); ++i) EXPECT_LE(offsets[i] - offsets[i - 1], offsets[i - 1] - offsets[i - 2] + 1e-6f);
    // It went on well past where the finger left it, and came to rest between items.
    EXPECT_GT(offsets.back(), offsets[0] + 1);
    EXPECT_LT(offsets.back(), 12);
    EXPECT_NE(std::fmod(offsets.back(), 4.0f), 0);
    EXPECT_TRUE(snaps.empty());
}

TEST_F(UISnapScrollableAreaTest, TheWheelOverTheListStepsItemsOrTenthsOfTheRange) {
    Build();
    Move(ScreenOf({1, 0}));  // a mouse hovering over the window
    ASSERT_TRUE(area->isBackgroundButtonOver);
    Input::InjectScrollWheel(-1);
    Frame();
    UntilSnap();
    EXPECT_EQ(snaps, std::vector<int>{1});
    Input::InjectScrollWheel(1);
    Frame();
    UntilSnap();
    EXPECT_EQ(snaps, (std::vector<int>{1, 0}));

    area->allowSnap = false;
    Input::InjectScrollWheel(-1);
    Frame();
    EXPECT_NEAR(area->Value(), 0.1f, 1e-6f);
    EXPECT_NEAR(Offset(), 1.2f, 1e-5f);

    Move(ScreenOf({0, 3}));  // off the window: the wheel is someone else's
    Input::InjectScrollWheel(-1);
    Frame();
    EXPECT_NEAR(area->Value(), 0.1f, 1e-6f);
}

TEST_F(UISnapScrollableAreaTest, TargetOffsetsFollowTheAnchorOnEitherAxis) {
    // Cells half the window long: the anchor decides which part of the cell meets the window.
    struct Case {
        Area::Axes axis;
        Area::SnapAnchor anchor;
        float second;  // target offset of item 1
    };
    const Case cases[] = {
        {Area::Axes::XAxis, Area::SnapAnchor::LeftOrTop, 2},  {Area::Axes::XAxis, Area::SnapAnchor::Middle, 1},
        {Area::Axes::XAxis, Area::SnapAnchor::RightOrBottom, 0}, {Area::Axes::YAxis, Area::SnapAnchor::LeftOrTop, 1},
        {Area::Axes::YAxis, Area::SnapAnchor::Middle, 0.5f},    {Area::Axes::YAxis, Area::SnapAnchor::RightOrBottom, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.axis) * 10 + static_cast<int>(c.anchor));
        Restart();
        Build(c.axis, c.axis == Area::Axes::XAxis ? 2 : 1);
        area->snapAnchor = c.anchor;
        EXPECT_FLOAT_EQ(area->GetUILayoutItemDestPosition(1), c.second);
    }
    // A vertical list moves its content up to show what lies below.
    Restart();
    Build(Area::Axes::YAxis, 1);
    area->snapAnchor = Area::SnapAnchor::LeftOrTop;
    area->GoToUILayoutItemIndex(2);
    UntilSnap();
    EXPECT_FLOAT_EQ(content->localPosition().y, 2);
}

TEST_F(UISnapScrollableAreaTest, NewLengthsKeepTheContentWhereItIs) {
    Build();
    area->GoToUILayoutItemIndex(1);
    UntilSnap();
    area->SetContentLength(20);
    EXPECT_NEAR(Offset(), 4, 1e-5f);
    EXPECT_NEAR(area->Value(), 0.25f, 1e-6f);
    area->SetContentLength(6);  // the end comes nearer than the content was
    EXPECT_NEAR(Offset(), 2, 1e-5f);
    area->SetVisibleAreaLength(6);  // everything fits
    EXPECT_EQ(Offset(), 0);
    Swipe(1, {0.5f, 0});
    EXPECT_EQ(Offset(), 0);
}

TEST_F(UISnapScrollableAreaTest, WithoutALayoutTheListSaysSoAndScrollsWithoutSnapping) {
    Build(Area::Axes::XAxis, 4, false);
    EXPECT_FALSE(area->allowSnap);
    EXPECT_NE(std::find(logLines.begin(), logLines.end(), "UISnapScrollableArea: Allow snap disabled : Content LayoutContainer is null."),
              logLines.end());
    area->SetContentLength(area->MeasureContentLength());
    EXPECT_NEAR(area->ContentLength(), 14.4f, 1e-5f);  // from the origin to the last button's edge
    Swipe(1, {0.5f, -0.5f});
    EXPECT_NEAR(Offset(), 1.5f, 1e-4f);
    Up(ScreenOf({-0.5f, 0}));
    UntilRest();
    EXPECT_TRUE(snaps.empty());
}

}  // namespace
}  // namespace lw::touchtest
