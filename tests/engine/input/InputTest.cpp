// The frame's input: one followed pointer, keys of this frame, the back key, app events, and
// injected events waiting for the next frame.
#include "engine/input/Input.h"

#include "tests/engine/ui/TouchTestSupport.h"

namespace lw::touchtest {
namespace {

// Keeps one entry per Update of what BackPressed() answered, so a state that lasts a single frame
// can be checked afterwards. Pause calls are recorded separately, because they come by callback
// and not by polling.
struct FrameProbe : Component {
    std::vector<bool> back;
    std::vector<bool> pauses;
    void Update() override { back.push_back(Input::BackPressed()); }
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
};

// Builds a touch event; the id tells fingers apart, and clearing mouse keeps it from being taken
// for the mouse pointer.
InputEvent FingerEvent(InputEvent::Kind kind, std::int64_t id, Vec2 at) {
    InputEvent e;
    e.kind = kind;
    e.mouse = false;
    e.finger = id;
    e.screen = at;
    return e;
}

// For kinds that need no position or pointer, such as Pause, Resume and Quit.
InputEvent Simple(InputEvent::Kind kind) {
    InputEvent e;
    e.kind = kind;
    return e;
}

class InputTest : public TouchTest {};

TEST_F(InputTest, OnlyThePointerThatWentDownFirstIsFollowedUntilItIsLifted) {
    MakeBox("a", {.position = {0, 0}});
    MakeBox("b", {.position = {2, 0}});
    // Mouse on a; a finger comes and goes on b meanwhile; then the mouse is released.
    Input::InjectPointerDown(ScreenOf({0, 0}));
    // The mouse is already down when these are handled, so the finger's press and move must
    // neither shift the pointer nor press b.
    Input::Queue(FingerEvent(InputEvent::Kind::PointerDown, 7, ScreenOf({2, 0})));
    Input::Queue(FingerEvent(InputEvent::Kind::PointerMove, 7, ScreenOf({2.2f, 0})));
    Frame();
    EXPECT_EQ(Input::PointerPosition(), ScreenOf({0, 0}));
    EXPECT_TRUE(Input::PointerHeld());
    Input::Queue(FingerEvent(InputEvent::Kind::PointerUp, 7, ScreenOf({2.2f, 0})));
    Input::InjectPointerUp(ScreenOf({0, 0}));
    Frame();
    EXPECT_FALSE(Input::PointerHeld());
    // The finger also went down and up on b, yet b has no entry.
    EXPECT_EQ(WithoutHover(TakeJournal()), (std::vector<std::string>{"a.Press", "a.Release", "a.Click"}));

    // A finger first: the mouse is ignored until finger 4 (not finger 5) is lifted.
    Input::Queue(FingerEvent(InputEvent::Kind::PointerDown, 4, ScreenOf({2, 0})));
    Input::InjectPointerMove(ScreenOf({0, 0}));
    Input::InjectPointerDown(ScreenOf({0, 0}));
    // Finger 5 never went down, so its release must not end the hold that belongs to finger 4.
    Input::Queue(FingerEvent(InputEvent::Kind::PointerUp, 5, ScreenOf({0, 0})));
    Frame();
    EXPECT_TRUE(Input::PointerHeld());
    EXPECT_EQ(Input::PointerPosition(), ScreenOf({2, 0}));
    Input::Queue(FingerEvent(InputEvent::Kind::PointerUp, 4, ScreenOf({2, 0})));
    Frame();
    EXPECT_EQ(WithoutHover(TakeJournal()), (std::vector<std::string>{"b.Press", "b.Release", "b.Click"}));
}

TEST_F(InputTest, KeysTheBackKeyAndTheWheelCountForTheFrameTheyCameIn) {
    auto* probe = GameObject::Create("probe")->AddComponent<FrameProbe>();
    Frame();
    Input::InjectKey(SDL_SCANCODE_ESCAPE);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(SDL_SCANCODE_ESCAPE));
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(SDL_SCANCODE_ESCAPE));
    Input::InjectKey(SDL_SCANCODE_AC_BACK);
    Frame();
    Input::InjectKey(SDL_SCANCODE_SPACE);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(SDL_SCANCODE_SPACE));
    // One entry per frame so far: nothing, Escape, nothing, AC_BACK, Space. Escape and AC_BACK
    // both count as back, each for one frame, and another key does not.
    EXPECT_EQ(probe->back, (std::vector<bool>{false, true, false, true, false}));
    // The wheel adds up over the frame's events and starts again the next frame.
    Input::InjectScrollWheel(1.5f);
    Input::InjectScrollWheel(-0.5f);
    Frame();
    // 1.5 and -0.5 arrive in the same frame and add up to 1.
    EXPECT_EQ(Input::ScrollWheelDelta(), 1);
    Frame();
    EXPECT_EQ(Input::ScrollWheelDelta(), 0);
    // Out-of-range scancodes are no key at all.
    Input::InjectKey(static_cast<SDL_Scancode>(SDL_NUM_SCANCODES + 3));
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(static_cast<SDL_Scancode>(SDL_NUM_SCANCODES + 3)));
}

TEST_F(InputTest, PauseAndResumeReachComponentsOncePerChangeAndQuitStaysRequested) {
    auto* probe = GameObject::Create("probe")->AddComponent<FrameProbe>();
    // All five events are queued before a single frame. Only a change of state is passed on, so
    // pause, pause, resume, resume, resume reaches the probe as true, false.
    for (auto kind : {InputEvent::Kind::Pause, InputEvent::Kind::Pause, InputEvent::Kind::Resume, InputEvent::Kind::Resume,
                      InputEvent::Kind::Resume})
        Input::Queue(Simple(kind));
    EXPECT_TRUE(probe->pauses.empty());  // nothing before the frame
    Frame();
    EXPECT_EQ(probe->pauses, (std::vector<bool>{true, false}));

    EXPECT_FALSE(Input::QuitRequested());
    Input::Queue(Simple(InputEvent::Kind::Quit));
    Frame();
    // The second frame brings no quit event; the request must outlast it, unlike a key press,
    // which is gone by the next frame.
    Frame();
    EXPECT_TRUE(Input::QuitRequested());
}

TEST_F(InputTest, EventsInjectedWhileTheFrameIsDeliveredWaitForTheNextFrame) {
    auto* item = MakeBox("button", {})->GetComponent<TouchItem>();
    // The release is injected while the press is still being delivered. If it joined the same
    // frame, the item would no longer be held at the check right after Down.
    item->OnPress.Subscribe([](TouchItem&) { Input::InjectPointerUp(ScreenOf({0, 0})); });
    Down(ScreenOf({0, 0}));
    EXPECT_TRUE(item->isHeld());
    // Now the waiting release is handled; it lands on the same item, so it also completes a click.
    Frame();
    EXPECT_FALSE(item->isHeld());
    EXPECT_EQ(WithoutHover(TakeJournal()), (std::vector<std::string>{"button.Press", "button.Release", "button.Click"}));
}

}  // namespace
}  // namespace lw::touchtest
