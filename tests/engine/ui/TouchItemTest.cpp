// Touch items: press, release and click, the touch camera's mask, hover, message targets,
// cancelled presses, and items that change while a finger is on them.
#include "engine/ui/TouchItem.h"

#include <algorithm>
#include <any>

#include "engine/ui/TouchCamera.h"
#include "engine/ui/TouchManager.h"
#include "tests/engine/ui/TouchTestSupport.h"

namespace lw::touchtest {
namespace {

// Drives touch items with injected pointer input and whole engine ticks, then compares the order
// of the events they raise. MakeBox subscribes a logger to an item's press, release, click and
// hover events, and the loggers append "name.Event" to one shared journal. TakeJournal hands over
// that journal and leaves it empty, so a check sees just what was logged since the previous take.
// The base fixture resets the engine, the input and the journal before each test, and the tests
// build their boxes on top of that.
class TouchItemTest : public TouchTest {};

TEST_F(TouchItemTest, ATapPressesReleasesAndClicksWithPressedStateInBetween) {
    GameObject* button = MakeBox("button", {});
    auto* item = button->GetComponent<TouchItem>();
    Down(ScreenOf({0.2f, 0.1f}));
    EXPECT_TRUE(item->isPressed());
    EXPECT_TRUE(item->isHeld());
    Up(ScreenOf({0.2f, 0.1f}));
    EXPECT_FALSE(item->isPressed());
    // Hover comes before the press, and the release before the click. No HoverOut follows: this
    // injected pointer still hovers after going up, unlike the touch finger in the hover test
    // below.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"button.HoverOver", "button.Press", "button.Release", "button.Click"}));
}

TEST_F(TouchItemTest, ClickNeedsTheReleaseOverTheSameItemWithinTheThreshold) {
    // Two buttons 1 unit (100 px) wide, side by side.
    MakeBox("a", {.position = {0, 0}});
    MakeBox("b", {.position = {1, 0}});
    const Vec2 a = ScreenOf({0, 0});
    const Vec2 b = ScreenOf({1, 0});
    struct Case {
        const char* what;
        std::vector<Vec2> path;  // down, moves..., up
        std::vector<std::string> expected;
    };
    // The offsets are pixels, and a box reaches 50 px from its centre. (10, 5) is about 11.2 px
    // away, inside the 12 px limit. The 20 and 30 px offsets are still over a, so distance alone
    // costs the click, and coming back does not restore it.
    const Case cases[] = {
        {"in place", {a, a}, {"a.Press", "a.Release", "a.Click"}},
        {"a wobble within 12 px", {a, a + Vec2(10, 5), a + Vec2(-6, 0), a}, {"a.Press", "a.Release", "a.Click"}},
        {"up away without moves", {a, a + Vec2(20, 0)}, {"a.Press", "a.Release"}},
        {"out and back", {a, a + Vec2(30, 0), a}, {"a.Press", "a.Release"}},
        {"off onto b", {a, b}, {"a.Press", "a.Release"}},
        {"from empty ground onto a", {a + Vec2(0, 200), a}, {}},
    };
    for (const Case& c : cases) {
        Down(c.path.front());
        // The first and last points belong to Down and Up. A two-point path therefore sends no
        // move, and its Up alone carries the jump.
        for (std::size_t i = 1; i + 1 < c.path.size(); ++i) Move(c.path[i]);
        Up(c.path.back());
        EXPECT_EQ(WithoutHover(TakeJournal()), c.expected) << c.what;
    }
}

TEST_F(TouchItemTest, PressedLookFollowsTheFingerOnAndOffTheItem) {
    auto* item = MakeBox("button", {})->GetComponent<TouchItem>();
    Down(ScreenOf({0, 0}));
    // The button ends at x = 0.5, so the finger is off it here. Held lasts from down to up
    // wherever the finger goes; pressed also needs the finger over the item.
    Move(ScreenOf({2, 0}));
    EXPECT_FALSE(item->isPressed());
    EXPECT_TRUE(item->isHeld());
    Move(ScreenOf({0.1f, 0}));
    EXPECT_TRUE(item->isPressed());
    Up(ScreenOf({0.1f, 0}));
    EXPECT_FALSE(item->isHeld());
}

TEST_F(TouchItemTest, TheTouchCameraMaskDecidesWhatCanBeTouched) {
    const int tutorial = LayerMask::NameToLayer("Tutorial");
    // A default-layer panel lies over the pointed button; a tile lies elsewhere.
    MakeBox("pointed", {.position = {0, 0}, .z = 0, .layer = tutorial});
    MakeBox("panel", {.position = {0, 0}, .z = -1, .size = {3, 3}});
    MakeBox("tile", {.position = {4, 0}});
    auto* touch = camera->gameObject()->AddComponent<TouchCamera>();

    struct Case {
        const char* what;
        int eventMask;
        int cullingMask;
        std::vector<std::string> clicked;  // of pointed-or-panel, tile
    };
    // A layer must be in both masks to be touched. With the event mask on Tutorial, the touch
    // passes through the panel in front and reaches the button. In the last case the two masks
    // share no layer, so neither tap clicks.
    const Case cases[] = {
        {"all layers", LayerMask::AllLayers, LayerMask::AllLayers, {"panel", "tile"}},
        {"tutorial only", LayerMask::GetMask({"Tutorial"}), LayerMask::AllLayers, {"pointed"}},
        {"nothing", 0, LayerMask::AllLayers, {}},
        {"the camera does not draw the tutorial layer", LayerMask::GetMask({"Tutorial"}), LayerMask::GetMask({"Default"}), {}},
    };
    for (const Case& c : cases) {
        touch->eventMask = c.eventMask;
        camera->cullingMask = c.cullingMask;
        Tap(ScreenOf({0, 0}));
        Tap(ScreenOf({4, 0}));
        std::vector<std::string> clicked;
        // Keeps just the names of clicked items: ".Click" has 6 characters, so "panel.Click"
        // becomes "panel".
        for (const std::string& e : TakeJournal())
            if (e.ends_with(".Click")) clicked.push_back(e.substr(0, e.size() - 6));
        EXPECT_EQ(clicked, c.clicked) << c.what;
    }
    // A disabled TouchCamera narrows nothing.
    touch->eventMask = 0;
    camera->cullingMask = LayerMask::AllLayers;
    // The event mask is still 0, which blocked both taps in the "nothing" case, so a click on the
    // tile shows that the mask no longer counts.
    touch->SetEnabled(false);
    Tap(ScreenOf({4, 0}));
    EXPECT_EQ(WithoutHover(TakeJournal()), (std::vector<std::string>{"tile.Press", "tile.Release", "tile.Click"}));
}

TEST_F(TouchItemTest, AnItemThatDoesNotReceiveHearsNothingButStillShieldsWhatIsBehind) {
    GameObject* front = MakeBox("front", {.z = -1});
    GameObject* back = MakeBox("back", {.z = 0});
    struct Case {
        const char* what;
        std::function<void(bool)> set;  // false: stop receiving
        std::vector<std::string> expected;
    };
    // In the first two cases the collider stays active, so the front box is still picked and the
    // touch ends there unheard. In the last two its collider drops out of picking, and the touch
    // reaches the back box.
    const Case cases[] = {
        {"isEnabled false", [&](bool on) { front->GetComponent<TouchItem>()->isEnabled = on; }, {}},
        {"component disabled", [&](bool on) { front->GetComponent<TouchItem>()->SetEnabled(on); }, {}},
        {"object inactive", [&](bool on) { front->SetActive(on); }, {"back.Press", "back.Release", "back.Click"}},
        {"collider disabled", [&](bool on) { front->GetComponent<BoxCollider2D>()->SetEnabled(on); },
         {"back.Press", "back.Release", "back.Click"}},
    };
    for (const Case& c : cases) {
        c.set(false);
        Tap(ScreenOf({0, 0}));
        EXPECT_EQ(WithoutHover(TakeJournal()), c.expected) << c.what;
        // Turning the box on again also checks that it recovers, and leaves it ready for the next
        // case.
        c.set(true);
        Tap(ScreenOf({0, 0}));
        EXPECT_EQ(WithoutHover(TakeJournal()), (std::vector<std::string>{"front.Press", "front.Release", "front.Click"})) << c.what;
    }
    (void)back;
}

// Receives messages by the names registered in its constructor and records the index of the item
// passed along. The list is borrowed from the test, so calls must be set before the first message
// arrives.
struct StageMap : Component {
    std::vector<std::string>* calls = nullptr;
    StageMap() {
        OnMessage("OnClickLevelSelecting", &StageMap::OnClickLevelSelecting);
        OnMessage("OnDownLand", &StageMap::OnDownLand);
    }
    void OnClickLevelSelecting(TouchItem* item) { calls->push_back("click " + std::to_string(item->index)); }
    void OnDownLand(TouchItem* item) { calls->push_back("down " + std::to_string(item->index)); }
};

TEST_F(TouchItemTest, TheMessageTargetHearsTheNamedMessagesWithTheItemAfterTheEvents) {
    GameObject* controller = GameObject::Create("controller");
    std::vector<std::string> calls;
    controller->AddComponent<StageMap>()->calls = &calls;
    auto* item = MakeBox("stage5", {})->GetComponent<TouchItem>();
    item->index = 5;
    item->messageTarget = controller;
    item->clickMessage = "OnClickLevelSelecting";
    item->pressMessage = "OnDownLand";
    item->OnClick.Subscribe([&](TouchItem&) { calls.push_back("event"); });

    Tap(ScreenOf({0, 0}));
    // Events and messages go into one list, which shows their order: the OnClick subscriber runs
    // before the click message is sent.
    EXPECT_EQ(calls, (std::vector<std::string>{"down 5", "event", "click 5"}));

    // A destroyed target is simply not told.
    Engine::Destroy(controller);
    Frame();
    // The item keeps its messageTarget and message names, so it must notice by itself that the
    // target is gone. Its own click event still goes out.
    calls.clear();
    Tap(ScreenOf({0, 0}));
    EXPECT_EQ(calls, (std::vector<std::string>{"event"}));
}

TEST_F(TouchItemTest, HoverFollowsTheMouseAndEndsWhenAFingerLifts) {
    MakeBox("a", {.position = {0, 0}});
    MakeBox("b", {.position = {1, 0}});
    Move(ScreenOf({0, 0}));
    Move(ScreenOf({0.2f, 0}));
    EXPECT_TRUE(Engine::Find("a")->GetComponent<TouchItem>()->isHovered());
    Move(ScreenOf({1, 0}));
    EXPECT_FALSE(Engine::Find("a")->GetComponent<TouchItem>()->isHovered());
    Move(ScreenOf({3, 0}));
    // The move to 0.2 stays on a and adds no second HoverOver. Crossing over logs a's HoverOut
    // before b's HoverOver, and x = 3 is empty ground.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"a.HoverOver", "a.HoverOut", "b.HoverOver", "b.HoverOut"}));

    // A finger hovers only while it is down; moves of a lifted finger do not exist.
    auto finger = [](InputEvent::Kind kind, Vec2 at) {
        InputEvent e;
        e.kind = kind;
        // Makes this a touch finger instead of the mouse; the shared id ties its down, up and move
        // together.
        e.mouse = false;
        e.finger = 3;
        e.screen = at;
        Input::Queue(e);
        Engine::Tick(1.0f / 60);
    };
    finger(InputEvent::Kind::PointerDown, ScreenOf({0, 0}));
    finger(InputEvent::Kind::PointerUp, ScreenOf({0, 0}));
    finger(InputEvent::Kind::PointerMove, ScreenOf({1, 0}));
    // HoverOut comes with the lift, after the click. The later move onto b logs nothing.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"a.HoverOver", "a.Press", "a.Release", "a.Click", "a.HoverOut"}));
}

TEST_F(TouchItemTest, AParentThatHearsItsChildrenIsPressedWithThemAndCancelEndsOnlyTheChildren) {
    GameObject* list = MakeBox("list", {.size = {4, 4}});
    list->GetComponent<TouchItem>()->receivePressFromChildren = true;
    GameObject* row = GameObject::Create("row", list);  // a plain holder between them
    GameObject* button = MakeBox("button", {.z = -1, .parent = row});
    auto* buttonItem = button->GetComponent<TouchItem>();
    bool cancelledSeen = false;
    buttonItem->OnRelease.Subscribe([&](TouchItem& i) { cancelledSeen = i.releaseCancelled(); });

    Down(ScreenOf({0, 0}));
    EXPECT_EQ(WithoutHover(TakeJournal()), (std::vector<std::string>{"button.Press", "list.Press"}));
    // The cancel works at once, without a frame: the button's OnRelease has already run when the
    // call returns. The list itself is not cancelled and can still click.
    TouchManager::CancelPressesUnder(*list);
    EXPECT_TRUE(cancelledSeen);
    EXPECT_FALSE(buttonItem->isHeld());
    Up(ScreenOf({0, 0}));
    // The button's Release was logged by the cancel, not by this Up, which brings the button
    // neither a second Release nor a Click.
    EXPECT_EQ(WithoutHover(TakeJournal()), (std::vector<std::string>{"button.Release", "list.Release", "list.Click"}));

    // The next press is a fresh one for the button.
    Tap(ScreenOf({0, 0}));
    EXPECT_FALSE(cancelledSeen);
    // The button gets both its release and its click before the list gets its release.
    EXPECT_EQ(WithoutHover(TakeJournal()),
              (std::vector<std::string>{"button.Press", "list.Press", "button.Release", "button.Click", "list.Release", "list.Click"}));
}

TEST_F(TouchItemTest, ItemsDestroyedOrDisabledDuringAPressAreLeftAlone) {
    GameObject* dialog = MakeBox("dialog", {});
    // The box is destroyed from inside its own press event, so the Up that follows finds no item
    // to release or click.
    dialog->GetComponent<TouchItem>()->OnPress.Subscribe([&](TouchItem&) { Engine::Destroy(dialog); });
    Tap(ScreenOf({0, 0}));
    EXPECT_EQ(WithoutHover(TakeJournal()), (std::vector<std::string>{"dialog.Press"}));

    auto* item = MakeBox("button", {.position = {2, 0}})->GetComponent<TouchItem>();
    Down(ScreenOf({2, 0}));
    item->isEnabled = false;
    Up(ScreenOf({2, 0}));
    // Lifting the finger ends the hold even though the disabled item hears no Release.
    EXPECT_FALSE(item->isHeld());
    item->isEnabled = true;
    Tap(ScreenOf({2, 0}));
    // The first Press belongs to the interrupted touch; the other three entries are the complete
    // tap that follows.
    EXPECT_EQ(WithoutHover(TakeJournal()), (std::vector<std::string>{"button.Press", "button.Press", "button.Release", "button.Click"}));
}

}  // namespace
}  // namespace lw::touchtest
