// The script runner plays its commands through the real pointer path (injected input, the input
// module, touch items and gestures), one pointer gesture after the other, and reports targets it
// cannot find without stopping.
#include "app/ScriptRunner.h"

#include <sstream>

#include "engine/ui/Gestures.h"
#include "tests/engine/ui/TouchTestSupport.h"

namespace lw::touchtest {
namespace {

class ScriptRunnerTest : public TouchTest {
protected:
    struct Missed {
        int line;
        std::string why;
    };

    // Plays `text` frame by frame from clock 0 until it is done (or a frame limit).
    void Play(const std::string& text) {
        std::istringstream in(text);
        std::string error;
        auto script = Script::Parse(in, error);
        ASSERT_TRUE(script) << error;
        ScriptRunner runner(std::move(*script), [this](const ScriptCommand& c, const std::string& why) {
            missed.push_back({c.line, why});
        });
        double clock = 0;
        for (int frame = 0; frame < 600 && !runner.Done(); ++frame) {
            runner.BeforeFrame(clock);
            Frame();
            clock += 1.0 / 60;
        }
        EXPECT_TRUE(runner.Done());
    }

    std::vector<Missed> missed;
};

TEST_F(ScriptRunnerTest, ATapReachesATouchItemThroughTheInputModule) {
    MakeBox("button", {.position = {2, 1}});  // screen (840, 260)
    Play("at 0.1 tap 840 260\n");
    EXPECT_EQ(WithoutHover(TakeJournal()), (std::vector<std::string>{"button.Press", "button.Release", "button.Click"}));
}

TEST_F(ScriptRunnerTest, AButtonIsFoundByNameThroughTheCameraThatShowsIt) {
    // The camera has moved, as the battle camera does in its intro: the button's screen position
    // comes from the camera, not from its world position alone.
    camera->gameObject()->SetPosition({3, 0, 0});
    GameObject* hud = GameObject::Create("hud", camera->gameObject());
    MakeBox("btnPause", {.position = {4, 2}, .size = {0.5f, 0.5f}, .parent = hud});
    MakeBox("hidden", {.position = {0, 0}})->SetActive(false);
    Play("at 0 button hidden\nat 0 button btnPause\nat 1 button nowhere\n");
    EXPECT_EQ(WithoutHover(TakeJournal()),
              (std::vector<std::string>{"btnPause.Press", "btnPause.Release", "btnPause.Click"}));
    ASSERT_EQ(missed.size(), 2u);
    EXPECT_EQ(missed[0].line, 1);
    EXPECT_EQ(missed[0].why, "no object \"hidden\"");
    EXPECT_EQ(missed[1].line, 3);
    EXPECT_EQ(missed[1].why, "no object \"nowhere\"");
}

TEST_F(ScriptRunnerTest, PointerCommandsDueTogetherRunOneAfterTheOtherInTimeOrder) {
    MakeBox("field", {.size = {12, 7}, .item = false});
    std::vector<std::pair<Vec2, Vec2>> drags;
    std::vector<std::string> order;
    Vec2 start;
    const EventHandle begin = Gestures::OnDragStart.Subscribe([&](const Gesture& g) { start = g.startPosition; });
    const EventHandle end = Gestures::OnDragEnd.Subscribe([&](const Gesture& g) { drags.push_back({start, g.position}); });
    const EventHandle tap = Gestures::OnSimpleTap.Subscribe([&](const Gesture& g) {
        order.push_back("tap " + std::to_string(static_cast<int>(g.position.x)));
    });
    // The second drag is written first but due later; the two drags due at 0.5 overlap in time.
    Play("at 0.6 drag 500 300 700 300 0.2\nat 0.5 drag 100 100 300 100 0.2\nat 0.5 drag 100 500 300 500\n"
         "at 0.2 tap 50 50\n");
    Gestures::OnDragStart.Unsubscribe(begin);
    Gestures::OnDragEnd.Unsubscribe(end);
    Gestures::OnSimpleTap.Unsubscribe(tap);
    EXPECT_EQ(order, (std::vector<std::string>{"tap 50"}));
    ASSERT_EQ(drags.size(), 3u);
    EXPECT_EQ(drags[0], (std::pair<Vec2, Vec2>{{100, 100}, {300, 100}}));
    EXPECT_EQ(drags[1], (std::pair<Vec2, Vec2>{{100, 500}, {300, 500}}));
    EXPECT_EQ(drags[2], (std::pair<Vec2, Vec2>{{500, 300}, {700, 300}}));
    EXPECT_TRUE(missed.empty());
}

}  // namespace
}  // namespace lw::touchtest
