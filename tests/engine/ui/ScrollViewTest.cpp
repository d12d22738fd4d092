// The plain scrollable area: following the finger, the ends, coasting, taps on its buttons, and
// the tutorial's freeze.
#include "engine/ui/ScrollView.h"

#include "tests/engine/ui/TouchTestSupport.h"

namespace lw::touchtest {
namespace {

// A 4 x 2 window at the origin over a 10 units long row; a button sits on the content at its
// start, in front of the window.
class ScrollViewTest : public TouchTest {
protected:
    void SetUp() override {
        TouchTest::SetUp();
        window = MakeBox("window", {.size = {4, 2}});
        content = GameObject::Create("content", window);
        button = MakeBox("button", {.z = -1, .size = {0.8f, 0.8f}, .parent = content});
        scroll = window->AddComponent<ScrollView>();
        scroll->scrollAxis = ScrollView::Axis::X;
        scroll->contentContainer = content;
        scroll->SetBackgroundItem(window->GetComponent<TouchItem>());
        scroll->SetContentLength(10);
        scroll->SetVisibleAreaLength(4);
        Frame();
    }
    float ContentX() const { return content->localPosition().x; }
    /// Drags from world x `from` to `to` in `steps` equal moves, one a frame, keeping the finger down.
    void Drag(float from, float to, int steps) {
        Down(ScreenOf({from, 0}));
        for (int i = 1; i <= steps; ++i) Move(ScreenOf({from + (to - from) * static_cast<float>(i) / static_cast<float>(steps), 0}));
    }

    GameObject* window = nullptr;
    GameObject* content = nullptr;
    GameObject* button = nullptr;
    ScrollView* scroll = nullptr;
};

TEST_F(ScrollViewTest, TheContentFollowsTheFingerAndASwipeCancelsTheButtonUnderIt) {
    int scrolls = 0;
    scroll->OnScroll.Subscribe([&](ScrollView&) { ++scrolls; });
    auto* buttonItem = button->GetComponent<TouchItem>();
    Down(ScreenOf({0, 0}));
    Move(ScreenOf({-0.1f, 0}));  // 10 px: not yet a swipe
    EXPECT_EQ(ContentX(), 0);
    EXPECT_TRUE(buttonItem->isPressed());
    Move(ScreenOf({-1.5f, 0}));
    EXPECT_NEAR(ContentX(), -1.5f, 1e-4f);
    EXPECT_NEAR(scroll->Value(), 0.25f, 1e-4f);
    EXPECT_GT(scrolls, 0);
    // The button rides along under the finger, but its press ended when the swipe began.
    EXPECT_FALSE(buttonItem->isHeld());
    EXPECT_EQ(WithoutHover(TakeJournal()), (std::vector<std::string>{"button.Press", "window.Press", "button.Release"}));
    Move(ScreenOf({-1.0f, 0}));
    EXPECT_NEAR(ContentX(), -1.0f, 1e-4f);
    Up(ScreenOf({-1.0f, 0}));
    EXPECT_EQ(WithoutHover(TakeJournal()), (std::vector<std::string>{"window.Release"}));
}

TEST_F(ScrollViewTest, ATapClicksTheButtonAndLeavesTheListWhereItIs) {
    Tap(ScreenOf({0, 0}));
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(ContentX(), 0);
    const auto journal = TakeJournal();
    EXPECT_NE(std::find(journal.begin(), journal.end(), "button.Click"), journal.end());
    EXPECT_FALSE(scroll->IsScrolling());
}

TEST_F(ScrollViewTest, TheContentStopsAtBothEnds) {
    struct Case {
        float from, to;
        float expectedX;
    };
    const Case cases[] = {
        {0, 1.9f, 0},      // past the start
        {1.9f, -1.9f, -3.8f},
        {1.9f, -1.9f, -6}, // past the end (the second swipe goes on from -3.8)
    };
    for (const Case& c : cases) {
        Drag(c.from, c.to, 4);
        EXPECT_NEAR(ContentX(), c.expectedX, 1e-4f) << c.from << " to " << c.to;
        for (int i = 0; i < 30; ++i) Move(ScreenOf({c.to, 0}));  // held still: hardly any coasting
        Up(ScreenOf({c.to, 0}));
        for (int i = 0; i < 30; ++i) Frame();
        EXPECT_GE(-ContentX(), 0);
        EXPECT_LE(-ContentX(), 6);
    }
}

TEST_F(ScrollViewTest, AReleasedSwipeCoastsSlowsDownAndComesToRest) {
    Drag(1.5f, 0.5f, 4);  // a quarter unit a frame, released while moving
    Up(ScreenOf({0.5f, 0}));
    const float atRelease = -ContentX();
    EXPECT_TRUE(scroll->IsScrolling());
    std::vector<float> offsets{atRelease};
    for (int i = 0; i < 600 && scroll->IsScrolling(); ++i) {
        Frame();
        offsets.push_back(-ContentX());
    }
    EXPECT_FALSE(scroll->IsScrolling());
    ASSERT_GT(offsets.size(), 3u);
    // It went on, each step no longer than the one before, and came to rest short of the end.
    EXPECT_GT(offsets[1], atRelease);
    for (std::size_t i = 2; i < offsets.size(); ++i) EXPECT_LE(offsets[i] - offsets[i - 1], offsets[i - 1] - offsets[i - 2] + 1e-5f);
    EXPECT_LT(offsets.back() - offsets[offsets.size() - 2], (offsets[1] - offsets[0]) / 10);
    EXPECT_LT(offsets.back(), 6);

    // A finger on a coasting list stops it.
    scroll->SetValue(0);
    Drag(1.5f, -0.5f, 4);
    Up(ScreenOf({-0.5f, 0}));
    Down(ScreenOf({0, 0}));
    const float held = ContentX();
    Frame();
    Frame();
    EXPECT_EQ(ContentX(), held);
}

TEST_F(ScrollViewTest, DisableScrollFreezesTheListUntilEnableScroll) {
    window->SendMessage("DisableScroll");
    Drag(1, -1, 4);
    Up(ScreenOf({-1, 0}));
    EXPECT_EQ(ContentX(), 0);
    window->SendMessage("EnableScroll");
    Drag(1, -1, 4);
    EXPECT_NEAR(ContentX(), -2, 1e-4f);
}

TEST_F(ScrollViewTest, ValueAndLengthsKeepTheContentWithinTheEnds) {
    scroll->SetValue(0.5f);
    EXPECT_NEAR(ContentX(), -3, 1e-5f);
    scroll->SetValue(7);
    EXPECT_NEAR(ContentX(), -6, 1e-5f);
    scroll->SetContentLength(6);  // the end comes nearer: the content moves back to it
    EXPECT_NEAR(ContentX(), -2, 1e-5f);
    EXPECT_NEAR(scroll->Value(), 1, 1e-5f);
    scroll->SetContentLength(3);  // fits the window: nothing to scroll
    EXPECT_EQ(ContentX(), 0);
    EXPECT_EQ(scroll->Value(), 0);
    Drag(1, -1, 4);
    EXPECT_EQ(ContentX(), 0);
}

TEST_F(ScrollViewTest, AVerticalListMovesItsContentUp) {
    scroll->scrollAxis = ScrollView::Axis::Y;
    Down(ScreenOf({0, -0.5f}));
    Move(ScreenOf({0, 0.5f}));
    EXPECT_NEAR(content->localPosition().y, 1, 1e-4f);
    EXPECT_EQ(ContentX(), 0);
}

}  // namespace
}  // namespace lw::touchtest
