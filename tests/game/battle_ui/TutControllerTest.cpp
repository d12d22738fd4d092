// The tutorial controller on small scenes of its own: which element each step points at, what
// the player can touch meanwhile, the drag step's one open tile and moving pointer, the lists it
// stops and starts, and how the last step gives the game back.
#include "game/battle_ui/TutController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenModule.h"
#include "engine/ui/TouchCamera.h"
#include "engine/ui/TouchItem.h"
#include "game/battle/GridMap.h"
#include "game/state/GameStatic.h"

namespace lw::test {
namespace {

constexpr float kFrame = 1.0f / 60;
// The layer the elements start on. Steps raise them from here to "Tutorial" and must bring them
// back.
constexpr int kLayerUI = 5;

// Stands in for the hand: remembers what it was told to point at.
class HandProbe : public Component {
public:
    HandProbe() { OnMessage("Initialize", &HandProbe::Initialize); }
    void Initialize(TutPointerTarget target) {
        point = target.point;
        dragTo = target.dragTo;
    }
    // Held as Ref because the points are children of elements that a test destroys; a Ref then
    // reads as null.
    Ref<GameObject> point;
    Ref<GameObject> dragTo;
};

// Stands in for the gallery and skill dialogs: counts the messages that stop and start its list.
class ListProbe : public Component {
public:
    ListProbe() {
        OnMessage("DisableScroll", &ListProbe::Disable);
        OnMessage("EnableScroll", &ListProbe::Enable);
    }
    void Disable() { ++disabled; }
    void Enable() { ++enabled; }
    int disabled = 0, enabled = 0;
};

// Runs the controller without a battle or a HUD. Each test places elements with their points, sets
// the step count and calls the static begin and end methods, then looks at the pointer, the
// layers, the touch mask and the log of steps.
class TutControllerTest : public ::testing::Test {
protected:
    // The tween module and the hand template are registered once for the whole suite and have to
    // last through the Engine::Reset that each test performs.
    static void SetUpTestSuite() {
        Engine::AddModule(tweens);
        Resources::Register("Test/Hand", [](GameObject& root) { root.AddComponent<HandProbe>(); });
    }
    static void TearDownTestSuite() { Engine::RemoveModule(tweens.get()); }
    void SetUp() override {
        // The reset comes first, as everything created below would be lost by it.
        Engine::Reset();
        GameStatic::ResetToInitial();
        Time::SetTimeScale(1);
        GameObject* cameraObject = GameObject::Create("Main Camera");
        cameraObject->tag = "MainCamera";
        cameraObject->AddComponent<Camera>();
        touch = cameraObject->AddComponent<TouchCamera>();
        // A mask that lacks one layer, so giving back the old mask can be told apart from simply
        // allowing every layer.
        touch->eventMask = kBattleMask;
        tut = GameObject::Create("TutController")->AddComponent<TutController>();
        // The prefab is set by hand, since no scene data fills it in here; it must be there before
        // the first step begins.
        tut->tutPrefab = Resources::Load("Test/Hand");
        // Both events go into one list, so a test can check their order as well as their number.
        shown = TutController::StepShown.Subscribe([this](int step) { steps.push_back("begin " + std::to_string(step)); });
        done = TutController::StepDone.Subscribe([this](int step) { steps.push_back("end " + std::to_string(step)); });
    }
    void TearDown() override {
        TutController::StepShown.Unsubscribe(shown);
        TutController::StepDone.Unsubscribe(done);
        Engine::Reset();
        Time::SetTimeScale(1);
        GameStatic::ResetToInitial();
    }

    static void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) Engine::Tick(kFrame);
    }
    // A button on the UI layer at `at`, carrying the points of `steps`.
    static GameObject* Element(const std::string& name, Vec3 at, std::initializer_list<int> points) {
        // The collider and the touch item make the element a real button. A step finds it through
        // the point that hangs beneath it, and it is this parent that changes layer.
        GameObject* element = GameObject::Create(name);
        element->layer = kLayerUI;
        element->SetPosition(at);
        element->AddComponent<BoxCollider2D>(Vec2{1, 1});
        element->AddComponent<TouchItem>();
        for (const int step : points) Point(*element, step);
        return element;
    }
    // The tag and the step number in the name are what the controller goes by. It is separate from
    // Element so that a grid tile can carry a point too.
    static GameObject* Point(GameObject& element, int step) {
        GameObject* point = GameObject::Create("tutPoint" + std::to_string(step), &element);
        point->tag = "_Tutorial";
        return point;
    }
    // Null while no pointer is shown, which tests use to tell a waiting step from an active one.
    HandProbe* Hand() const {
        GameObject* clone = tut->tutClone.get();
        return clone ? clone->GetComponent<HandProbe>() : nullptr;
    }
    static int TutorialMask() { return LayerMask::GetMask({"Tutorial"}); }

    // The battle's usual touches: all layers but "Bullet".
    static inline const int kBattleMask = LayerMask::AllLayers & ~LayerMask::GetMask({"Bullet"});
    // Kept here for the whole suite, because removing the module at the end needs its address.
    static inline std::shared_ptr<TweenModule> tweens = std::make_shared<TweenModule>();
    TouchCamera* touch = nullptr;
    TutController* tut = nullptr;
    std::vector<std::string> steps;
    EventHandle shown = 0, done = 0;
};

TEST_F(TutControllerTest, ASecondControllerRemovesItselfAndTheFirstOutlivesTheScene) {
    // Held as a Ref so that it reads null once the second object has destroyed itself.
    Ref<GameObject> second = GameObject::Create("Another");
    second->AddComponent<TutController>();
    Tick();
    EXPECT_EQ(TutController::Instance(), tut);
    EXPECT_EQ(second.get(), nullptr);

    // The next scene brings a camera of its own, tagged the same way, for the surviving controller
    // to find.
    SceneManager::Register("tut-next", [](SceneBuild&) {
        GameObject* camera = GameObject::Create("Main Camera");
        camera->tag = "MainCamera";
        camera->AddComponent<Camera>();
        camera->AddComponent<TouchCamera>();
    });
    SceneManager::LoadScene("tut-next");
    Tick(2);
    ASSERT_EQ(TutController::Instance(), tut);
    ASSERT_NE(tut->UICamera.get(), nullptr);
    EXPECT_NE(tut->UICamera.get(), touch);  // the new scene's camera
}

// Each step points at its element and raises it onto the "Tutorial" layer; outside the first
// battle's steps (4 to 8) only that layer can be touched. Its end puts everything back and moves
// the count on; the ends of 7 and 8 let the game run again.
TEST_F(TutControllerTest, EachStepPointsAtItsElementAndOutsideTheFirstBattleOnlyItTakesTouches) {
    struct Case {
        int step;
        bool narrows;
    };
    // Steps 7 and 8 are in the list because their ends restart the clock, and 0, 9, 18 and 22
    // stand for steps outside the first battle.
    for (const Case c : {Case{0, true}, Case{1, true}, Case{4, false}, Case{6, false}, Case{7, false}, Case{8, false},
                         Case{9, true}, Case{18, true}, Case{22, true}}) {
        SCOPED_TRACE(c.step);
        touch->eventMask = kBattleMask;
        steps.clear();
        GameStatic::tutIndex = c.step;
        // Just this step has a point. Its end moves the count to a step with nothing to point at,
        // which is why no pointer is left afterwards.
        GameObject* element = Element("Button", {1, 2, 0}, {c.step});
        // Starting from a stopped clock shows which ends restart it: after 7 and 8 the scale is 1,
        // after the others still 0.
        Time::SetTimeScale(0);
        TutController::SetTutorialBegin();
        ASSERT_NE(Hand(), nullptr);
        EXPECT_EQ(Hand()->point->name, "tutPoint" + std::to_string(c.step));
        EXPECT_EQ(tut->tutClone->position(), element->position());
        EXPECT_EQ(element->layer, LayerMask::NameToLayer("Tutorial"));
        EXPECT_EQ(touch->eventMask, c.narrows ? TutorialMask() : kBattleMask);

        TutController::SetTutorialEnd();
        EXPECT_EQ(element->layer, kLayerUI);
        EXPECT_EQ(tut->tutClone.get(), nullptr);
        EXPECT_EQ(GameStatic::tutIndex, c.step + 1);
        EXPECT_EQ(Time::timeScale(), c.step == 7 || c.step == 8 ? 1.0f : 0.0f);
        EXPECT_EQ(steps, (std::vector<std::string>{"begin " + std::to_string(c.step), "end " + std::to_string(c.step)}));
        // The element and its point must be gone before the next case, and the frame lets the
        // destruction take effect.
        Engine::Destroy(element);
        Tick();
    }
}

TEST_F(TutControllerTest, StepsOnTheSameScreenFollowAtOnceAndOneWithoutItsPointWaitsWithTheScreenFree) {
    GameObject* tabSwitch = Element("BtnSwitch", {0, 0, 0}, {2});
    GameObject* box = Element("Box_0", {1, 0, 0}, {3});
    GameStatic::tutIndex = 2;
    TutController::SetTutorialBegin();
    // Ending step 2 begins step 3 by itself, because its point is already on the screen; no second
    // begin call is made.
    TutController::SetTutorialEnd();
    ASSERT_NE(Hand(), nullptr);
    EXPECT_EQ(Hand()->point->parent(), box);
    EXPECT_EQ(tabSwitch->layer, kLayerUI);
    EXPECT_EQ(box->layer, LayerMask::NameToLayer("Tutorial"));
    EXPECT_EQ(touch->eventMask, TutorialMask());

    // Step 4's play button is not on this screen: nothing points, and the screen is not left
    // untouchable while the step waits.
    TutController::SetTutorialEnd();
    // The count moves on to 4 although nothing can be shown, so a later screen that has the button
    // can begin there.
    EXPECT_EQ(GameStatic::tutIndex, 4);
    EXPECT_EQ(tut->tutClone.get(), nullptr);
    EXPECT_EQ(touch->eventMask, kBattleMask);
    // No "begin 4" appears: a step that finds no point is not reported as shown.
    EXPECT_EQ(steps, (std::vector<std::string>{"begin 2", "end 2", "begin 3", "end 3"}));
}

TEST_F(TutControllerTest, OverTheTutorialShowsNoPointer) {
    // A point for 100 exists, so the missing pointer is due to the tutorial being over and not to
    // a missing point.
    Element("Button", {0, 0, 0}, {0, 100});
    GameStatic::tutIndex = 100;
    TutController::SetTutorialBegin();
    EXPECT_EQ(tut->tutClone.get(), nullptr);
    EXPECT_EQ(touch->eventMask, kBattleMask);
    EXPECT_TRUE(steps.empty());
}

TEST_F(TutControllerTest, TheDragStepOpensOnlyItsTileAndMovesThePointerThereWhileTheGameWaits) {
    GameObject* gridObject = GameObject::Create("GridMap");
    auto* grid = gridObject->AddComponent<GridMap>();
    // Two rows of three tiles, with column as x and row as negative y: tile (1, 2) stands at (2,
    // -1).
    grid->gridMap.resize(2);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) {
            GameObject* tile = GameObject::Create("Tile", gridObject);
            tile->SetPosition({static_cast<float>(c), static_cast<float>(-r), 0});
            tile->AddComponent<BoxCollider2D>(Vec2{1, 1});
            grid->gridMap[static_cast<std::size_t>(r)].tileMap.emplace_back(tile);
        }
    Tick();
    GameObject* card = Element("Icon_Hero_1", {-4, -3, 0}, {5});
    GameObject* open = grid->TileAt(1, 2);
    // 51 marks where the drag of step 5 ends, while the card carries the plain 5 where it starts.
    Point(*open, 51);
    // Placed on the open tile, as a hero dropped there would be, ready for step 6 to point at.
    GameObject* hero = Element("Ashe", {2, -1, 0}, {6});

    GameStatic::tutIndex = 5;
    // The game is stopped during the drag, so the pointer's movement below has to run on real
    // time.
    Time::SetTimeScale(0);
    TutController::SetTutorialBegin();
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(grid->TileAt(r, c)->GetComponent<BoxCollider2D>()->enabled(), r == 1 && c == 2) << r << c;
    // The drag keeps the touches of the battle and the card's own layer.
    EXPECT_EQ(touch->eventMask, kBattleMask);
    // Unlike a tap step outside the battle, this one leaves the card where it is, so its normal
    // touch handling keeps working.
    EXPECT_EQ(card->layer, kLayerUI);
    ASSERT_NE(Hand(), nullptr);
    EXPECT_EQ(Hand()->dragTo->parent(), open);
    // The pointer goes from the card at (-4, -3) to the tile at (2, -1) in about a second. After
    // 31 of 60 frames it should be near the middle, (-1, -2).
    Tick(31);  // half a second of real time
    const Vec3 halfway = tut->tutClone->position();
    EXPECT_NEAR(halfway.x, -1, 0.15f);
    EXPECT_NEAR(halfway.y, -2, 0.1f);
    // 67 frames in all is a little over one run. An x below -3 means less than a sixth of the way,
    // so the pointer has jumped back and not stopped at the tile.
    Tick(36);  // the run starts again from the card
    EXPECT_LT(tut->tutClone->position().x, -3);

    // Ending the drag opens all tiles again and goes straight on to step 6, since the hero is
    // already there.
    TutController::SetTutorialEnd();
    EXPECT_EQ(GameStatic::tutIndex, 6);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_TRUE(grid->TileAt(r, c)->GetComponent<BoxCollider2D>()->enabled()) << r << c;
    ASSERT_NE(Hand(), nullptr);
    EXPECT_EQ(Hand()->point->parent(), hero);
    EXPECT_EQ(Time::timeScale(), 0);  // the game waits on for the tap on the hero
}

TEST_F(TutControllerTest, TheGalleryAndSkillListsStopForTheirStepsAndScrollAgainAtTheirClose) {
    // Two groups of three steps, each on a list dialog of its own: 10 to 12 and 15 to 17.
    for (const auto& [first, last] : {std::pair{10, 12}, {15, 17}}) {
        SCOPED_TRACE(first);
        GameObject* dialog = GameObject::Create("Dialog");
        auto* list = dialog->AddComponent<ListProbe>();
        std::vector<GameObject*> buttons;
        for (int step = first; step <= last; ++step) {
            GameObject* button = Element("Button" + std::to_string(step), {0, 0, 0}, {step});
            // The controller reaches the list through the target of the button it points at, so
            // each button must name the dialog.
            button->GetComponent<TouchItem>()->messageTarget = dialog;
            buttons.push_back(button);
        }
        GameStatic::tutIndex = first;
        TutController::SetTutorialBegin();
        // Stopped once, at the first step of the group; the later steps must not send the message
        // again.
        EXPECT_EQ(list->disabled, 1);
        // Ends all but the last step: from 10, two ends lead to 12, and the list must still be
        // stopped there.
        for (int step = first; step < last; ++step) TutController::SetTutorialEnd();
        EXPECT_EQ(GameStatic::tutIndex, last);
        EXPECT_EQ(list->enabled, 0);
        // The dialog is inactive when the last step ends, and the message that starts the list
        // again must reach it all the same.
        dialog->SetActive(false);  // the close button puts the dialog away before the step ends
        TutController::SetTutorialEnd();
        EXPECT_EQ(list->disabled, 1);
        EXPECT_EQ(list->enabled, 1);
        Engine::Destroy(dialog);
        for (GameObject* button : buttons) Engine::Destroy(button);
        // Lets the dialog and buttons go before the second group looks for its own.
        Tick();
    }
}

TEST_F(TutControllerTest, TheLastTapEndsTheTutorialAndGivesBackTimeAndEveryTouch) {
    Element("Goddess", {-5, 0, 0}, {22});
    GameObject* bar = Element("clipBarUtilmate", {1, -3, 0}, {23});
    GameStatic::tutIndex = 22;
    Time::SetTimeScale(0);
    // Ending 22 leads directly to 23, as both elements are on the screen.
    TutController::SetTutorialBegin();
    TutController::SetTutorialEnd();
    ASSERT_NE(Hand(), nullptr);
    EXPECT_EQ(Hand()->point->parent(), bar);
    EXPECT_EQ(touch->eventMask, TutorialMask());

    TutController::SetTutorialEnd();
    // The count jumps from 23 to 100, the finished value, instead of going on to 24.
    EXPECT_EQ(GameStatic::tutIndex, 100);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(touch->eventMask, kBattleMask);
    EXPECT_EQ(bar->layer, kLayerUI);
    // Beginning again after the end must do nothing: no pointer appears and the log below gains no
    // entry.
    TutController::SetTutorialBegin();
    EXPECT_EQ(tut->tutClone.get(), nullptr);
    EXPECT_EQ(steps, (std::vector<std::string>{"begin 22", "end 22", "begin 23", "end 23"}));
}

}  // namespace
}  // namespace lw::test
