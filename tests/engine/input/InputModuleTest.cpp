// SDL events into input events: which are used, where window points land on the logical screen,
// and real SDL events through a letterboxed window on the dummy video driver.
#include "engine/input/InputModule.h"

#include <SDL.h>

#include "engine/input/Input.h"
#include "tests/engine/ui/TouchTestSupport.h"

namespace lw::touchtest {
namespace {

class InputModuleTest : public TouchTest {};

SDL_Event MakeEvent(Uint32 type) {
    SDL_Event e;
    SDL_zero(e);
    e.type = type;
    return e;
}

TEST_F(InputModuleTest, TranslateKeepsWhatTheGameUsesAndDropsDuplicates) {
    using Kind = InputEvent::Kind;
    struct Case {
        const char* what;
        SDL_Event event;
        std::optional<Kind> expected;
    };
    SDL_Event left = MakeEvent(SDL_MOUSEBUTTONDOWN);
    left.button.button = SDL_BUTTON_LEFT;
    left.button.x = 10;
    left.button.y = 20;
    SDL_Event right = left;
    right.button.button = SDL_BUTTON_RIGHT;
    SDL_Event fromTouch = left;
    fromTouch.button.which = SDL_TOUCH_MOUSEID;
    SDL_Event motionFromTouch = MakeEvent(SDL_MOUSEMOTION);
    motionFromTouch.motion.which = SDL_TOUCH_MOUSEID;
    SDL_Event finger = MakeEvent(SDL_FINGERMOTION);
    finger.tfinger.fingerId = 9;
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    SDL_Event fingerFromMouse = finger;
    fingerFromMouse.tfinger.touchId = SDL_MOUSE_TOUCHID;
    SDL_Event key = MakeEvent(SDL_KEYDOWN);
    key.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
    SDL_Event repeat = key;
    repeat.key.repeat = 1;
    SDL_Event close = MakeEvent(SDL_WINDOWEVENT);
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    SDL_Event resized = close;
    resized.window.event = SDL_WINDOWEVENT_RESIZED;
    SDL_Event wheel = MakeEvent(SDL_MOUSEWHEEL);
    wheel.wheel.preciseY = 2;
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;

    const Case cases[] = {
        {"left button", left, Kind::PointerDown},
        {"right button", right, std::nullopt},
        {"mouse made up from a touch", fromTouch, std::nullopt},
        {"motion made up from a touch", motionFromTouch, std::nullopt},
        {"finger", finger, Kind::PointerMove},
        {"touch made up from the mouse", fingerFromMouse, std::nullopt},
        {"back key", key, Kind::Key},
        {"key repeat", repeat, std::nullopt},
        {"window close", close, Kind::Quit},
        {"window resized", resized, std::nullopt},
        {"quit", MakeEvent(SDL_QUIT), Kind::Quit},
        {"terminating", MakeEvent(SDL_APP_TERMINATING), Kind::Quit},
        {"will enter background", MakeEvent(SDL_APP_WILLENTERBACKGROUND), Kind::Pause},
        {"did enter foreground", MakeEvent(SDL_APP_DIDENTERFOREGROUND), Kind::Resume},
        {"flipped wheel", wheel, Kind::Wheel},
    };
    for (const Case& c : cases) {
        const auto got = InputModule::Translate(c.event);
        EXPECT_EQ(got.has_value(), c.expected.has_value()) << c.what;
        if (got && c.expected) {
            EXPECT_EQ(got->kind, *c.expected) << c.what;
        }
    }
    // Without a window, a finger is taken as a share of the logical screen.
    const auto f = InputModule::Translate(finger);
    ASSERT_TRUE(f);
    EXPECT_FALSE(f->mouse);
    EXPECT_EQ(f->finger, 9);
    EXPECT_EQ(f->screen, Vec2(640, 180));
    EXPECT_EQ(InputModule::Translate(key)->key, SDL_SCANCODE_AC_BACK);
    EXPECT_EQ(InputModule::Translate(wheel)->wheel, -2);
}

TEST_F(InputModuleTest, WindowPointsMapIntoTheLetterboxedLogicalScreen) {
    struct Case {
        Vec2 window, point, expected;
    };
    const Case cases[] = {
        {{1280, 720}, {100, 50}, {100, 50}},
        {{2560, 1440}, {1280, 720}, {640, 360}},
        {{1000, 1000}, {500, 218.75f}, {640, 0}},       // bars above and below
        {{1000, 1000}, {0, 781.25f}, {0, 720}},
        {{2000, 720}, {360, 0}, {0, 0}},                // bars left and right
        {{2000, 720}, {100, 360}, {-260, 360}},         // on the bar: off the screen
        {{0, 0}, {5, 6}, {5, 6}},                       // a window of no size leaves points alone
    };
    for (const Case& c : cases) {
        const Vec2 got = InputModule::WindowToLogical(c.point, c.window);
        EXPECT_NEAR(got.x, c.expected.x, 1e-3f) << c.window.x << "x" << c.window.y;
        EXPECT_NEAR(got.y, c.expected.y, 1e-3f) << c.window.x << "x" << c.window.y;
    }
}

// Real SDL events through a square window whose renderer letterboxes the 1280 x 720 picture.
class SdlInputTest : public TouchTest {
protected:
    void SetUp() override {
        TouchTest::SetUp();
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("input test", 0, 0, 1000, 1000, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        SDL_RenderSetLogicalSize(renderer, 1280, 720);
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        TouchTest::TearDown();
    }
    void PushMouse(Uint32 type, int x, int y) {
        SDL_Event e = MakeEvent(type);
        e.button.windowID = SDL_GetWindowID(window);
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }
    void PushFinger(Uint32 type, float x, float y) {
        SDL_Event e = MakeEvent(type);
        e.tfinger.windowID = SDL_GetWindowID(window);
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = 2;
        e.tfinger.x = x;
        e.tfinger.y = y;
        SDL_PushEvent(&e);
    }

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
};

TEST_F(SdlInputTest, MouseAndFingersLandOnTheLogicalScreenAndReachTouchItems) {
    MakeBox("top", {.position = {0, 3.4f}, .size = {1, 0.4f}});  // along the top edge of the picture
    MakeBox("centre", {.position = {0, 0}});

    // The picture is 1000 x 562.5 with bars of 218.75 above and below.
    PushMouse(SDL_MOUSEBUTTONDOWN, 500, 500);
    Frame();
    EXPECT_NEAR(Input::PointerPosition().x, 640, 1);
    EXPECT_NEAR(Input::PointerPosition().y, 360, 1);
    PushMouse(SDL_MOUSEBUTTONUP, 500, 500);
    Frame();

    // A finger 20 logical px below the top of the picture, at its share of the window as a touch
    // screen reports it; the renderer takes the bars off before the input module sees it.
    const float fingerY = (218.75f + 20 * 0.78125f) / 1000;
    PushFinger(SDL_FINGERDOWN, 0.5f, fingerY);
    Frame();
    EXPECT_NEAR(Input::PointerPosition().x, 640, 1);
    EXPECT_NEAR(Input::PointerPosition().y, 20, 1);
    PushFinger(SDL_FINGERUP, 0.5f, fingerY);
    SDL_Event quit = MakeEvent(SDL_QUIT);
    SDL_PushEvent(&quit);
    Frame();

    EXPECT_EQ(WithoutHover(TakeJournal()),
              (std::vector<std::string>{"centre.Press", "centre.Release", "centre.Click", "top.Press", "top.Release", "top.Click"}));
    EXPECT_TRUE(Input::QuitRequested());
}

}  // namespace
}  // namespace lw::touchtest
