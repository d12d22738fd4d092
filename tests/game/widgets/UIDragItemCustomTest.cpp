// The drag item: the dead zone, drops on targets and flights home, the grab offset, the target
// under the object, a drag stopped by disabling, and the icon handler.
#include "game/widgets/UIDragItemCustom.h"

#include "game/widgets/DragWithIcon.h"
#include "game/widgets/Dropzone.h"
#include "tests/engine/ui/TouchTestSupport.h"

namespace lw::touchtest {
namespace {

std::string NameOf(const GameObject* obj) { return obj ? obj->name : "none"; }

// Writes down what the drag item tells it, with the target it names at the time.
class DragRecorder : public Component, public IOnBeginDragHandler, public IOnDragHandler, public IOnEndDragHandler {
public:
    std::vector<std::string>* log = nullptr;
    std::vector<Vec3> positions;  // of the object at each OnDrag
    void OnBeginDrag(UIDragItemCustom&) override { log->push_back("begin"); }
    void OnDrag(UIDragItemCustom& d) override {
        log->push_back("drag " + NameOf(d.GetTargetZone()));
        positions.push_back(gameObject()->position());
    }
    void OnEndDragSucceeded(UIDragItemCustom& d) override { log->push_back("succeeded " + NameOf(d.GetTargetZone())); }
    void OnEndDragFailed(UIDragItemCustom&) override { log->push_back("failed"); }
};

class RecordingZone : public Dropzone {
public:
    std::vector<std::string>* log = nullptr;
    void OnDrop(UIDragItemCustom&) override { log->push_back("drop " + gameObject()->name); }
};

class DragItemTest : public TouchTest {
protected:
    void SetUp() override {
        TouchTest::SetUp();
        shelf = GameObject::Create("shelf");
        shelf->SetPosition({-4, -2, 0});
        card = MakeBox("card", {.position = {-4, -2}, .z = 1, .parent = shelf});
        // Handlers are looked up when the drag item is enabled: they come first.
        recorder = card->AddComponent<DragRecorder>();
        recorder->log = &log;
        drag = card->AddComponent<UIDragItemCustom>();
        ASSERT_EQ(drag->ParentToReturnTo.get(), shelf);
        zone = MakeZone("slot", {2, 1});
    }
    GameObject* MakeZone(const std::string& name, Vec2 at) {
        GameObject* obj = MakeBox(name, {.position = at, .size = {1.5f, 1.5f}, .item = false});
        obj->AddComponent<RecordingZone>()->log = &log;
        return obj;
    }
    // The finger in world units; the camera shows the world at 100 px a unit.
    void DownAt(Vec2 w) { Down(ScreenOf(w)); }
    void MoveTo(Vec2 w) { Move(ScreenOf(w)); }
    void UpAt(Vec2 w) { Up(ScreenOf(w)); }
    std::vector<std::string> Ends() const {
        std::vector<std::string> out;
        for (const std::string& e : log)
            if (e.rfind("drag", 0) != 0) out.push_back(e);
        return out;
    }

    GameObject* shelf = nullptr;
    GameObject* card = nullptr;
    GameObject* zone = nullptr;
    UIDragItemCustom* drag = nullptr;
    DragRecorder* recorder = nullptr;
    std::vector<std::string> log;
};

TEST_F(DragItemTest, TheFingerMustLeaveTheDeadZoneBeforeAPressBecomesADrag) {
    struct Case {
        float travel;
        bool drags;
    };
    for (const Case c : {Case{0.1f, false}, Case{0.14f, false}, Case{0.2f, true}}) {
        SCOPED_TRACE(c.travel);
        log.clear();
        const Vec3 before = card->position();
        DownAt({-4, -2});
        MoveTo({-4 + c.travel, -2});
        MoveTo({-4 + c.travel, -2});
        UpAt({-4 + c.travel, -2});
        EXPECT_EQ(drag->isBtnActive, false);
        if (c.drags) {
            EXPECT_EQ(Ends(), (std::vector<std::string>{"begin", "failed"}));
        } else {
            EXPECT_TRUE(log.empty()) << ::testing::PrintToString(log);
            EXPECT_EQ(card->position(), before);
        }
    }
}

TEST_F(DragItemTest, ReleasedOverADropTargetItSucceedsThenDropsAndStaysWhereItWasLetGo) {
    DownAt({-4, -2});
    MoveTo({-3.8f, -2});  // from here on the object trails the finger by 0.2
    MoveTo({0, 0});
    MoveTo({2.2f, 1.1f});
    UpAt({2.3f, 1.2f});
    EXPECT_EQ(Ends(), (std::vector<std::string>{"begin", "succeeded slot", "drop slot"}));
    EXPECT_NEAR(card->position().x, 2.1f, 1e-4f);
    EXPECT_NEAR(card->position().y, 1.2f, 1e-4f);
    EXPECT_EQ(card->position().z, 1);
    EXPECT_EQ(card->parent(), shelf);
}

TEST_F(DragItemTest, ReleasedOverNothingItFliesBackToItsOriginAndParent) {
    GameObject* container = GameObject::Create("dragLayer");
    drag->DragOutOfSceneContainer = container;
    DownAt({-4, -2});
    MoveTo({-3, -2});
    EXPECT_EQ(card->parent(), container);
    MoveTo({4, -2.5f});
    UpAt({4, -2.5f});
    EXPECT_EQ(Ends(), (std::vector<std::string>{"begin", "failed"}));
    EXPECT_EQ(card->parent(), shelf);
    EXPECT_EQ(card->position(), (Vec3{-4, -2, 1}));
    // Over something that takes no drops it fails the same way.
    GameObject* rock = MakeBox("rock", {.position = {0, 2}, .item = false});
    (void)rock;
    log.clear();
    DownAt({-4, -2});
    MoveTo({-3.5f, -2});
    MoveTo({0.5f, 2});
    UpAt({0.5f, 2});
    EXPECT_EQ(Ends(), (std::vector<std::string>{"begin", "failed"}));
    EXPECT_EQ(card->position(), (Vec3{-4, -2, 1}));
}

TEST_F(DragItemTest, GrabbedNearItsEdgeThePointUnderTheFingerStaysUnderIt) {
    DownAt({-3.6f, -2.3f});  // 0.4 right of the centre, 0.3 below
    MoveTo({-3.4f, -2.3f});  // the drag begins with this point under the finger
    const Vec3 grab = card->position() - Vec3{-3.4f, -2.3f, 1};
    for (Vec2 p : {Vec2{-1, 0}, Vec2{1.5f, 2}, Vec2{3, -1}}) {
        MoveTo(p);
        EXPECT_NEAR(card->position().x - p.x, grab.x, 1e-4f);
        EXPECT_NEAR(card->position().y - p.y, grab.y, 1e-4f);
    }
    UpAt({3, -1});
    EXPECT_EQ(drag->offset, Vec3{});

    // Snapping, the centre follows the finger.
    drag->SnapToMousePosition = true;
    DownAt({-3.6f, -2.3f});
    MoveTo({-3.3f, -2.3f});
    MoveTo({1, 1});
    EXPECT_NEAR(card->position().x, 1, 1e-4f);
    EXPECT_NEAR(card->position().y, 1, 1e-4f);
}

TEST_F(DragItemTest, TheDropTargetIsTheOneUnderTheObjectNotTheOneUnderTheFinger) {
    // Grabbed 0.6 right of the centre (at the drag's start): the object hangs 0.6 left of the
    // finger, and what every frame of the drag saw under it is what the drop lands on.
    for (const float fingerX : {2.6f, 1.6f}) {
        SCOPED_TRACE(fingerX);
        log.clear();
        DownAt({-3.6f, -2.3f});
        MoveTo({-3.4f, -2.3f});
        MoveTo({fingerX, 1});
        Frame();
        UpAt({fingerX, 1});
        const bool over = fingerX - 0.6f > 1.25f;  // the slot spans x 1.25 .. 2.75
        EXPECT_EQ(Ends(), over ? (std::vector<std::string>{"begin", "succeeded slot", "drop slot"})
                               : (std::vector<std::string>{"begin", "failed"}));
        EXPECT_EQ(log[log.size() - (over ? 3 : 2)], over ? "drag slot" : "drag none");
        if (over) card->SetPosition({-4, -2, 1});
    }
}

TEST_F(DragItemTest, DuringADragTheTargetUnderTheObjectIsNamedEachFrameAndNoneBetweenDrags) {
    MakeBox("rock", {.position = {-1, 2}, .item = false});
    DownAt({-4, -2});
    MoveTo({-3.8f, -2});  // the object trails the finger by 0.2
    for (Vec2 p : {Vec2{-0.8f, 2}, Vec2{2.2f, 1}, Vec2{4.2f, -3}}) {
        MoveTo(p);
        Frame();
    }
    UpAt({4.2f, -3});
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "drag none", "drag rock", "drag rock", "drag slot", "drag slot",
                                             "drag none", "failed"}));
    Frame();
    EXPECT_EQ(drag->GetTargetZone(), nullptr);
}

TEST_F(DragItemTest, DisabledMidDragItStopsWithoutAReportAndDragsAgainOnceEnabled) {
    DownAt({-4, -2});
    MoveTo({-3, -1});
    MoveTo({0, 0});
    drag->SetEnabled(false);
    EXPECT_FALSE(drag->isBtnActive);
    MoveTo({2, 1});
    UpAt({2, 1});
    drag->SetEnabled(true);
    Frame();
    EXPECT_EQ(Ends(), (std::vector<std::string>{"begin"}));

    log.clear();
    const Vec2 left = card->position().xy();
    DownAt(left);
    MoveTo(left + Vec2{0.2f, 0});
    MoveTo({2.2f, 1});
    UpAt({2.2f, 1});
    EXPECT_EQ(Ends(), (std::vector<std::string>{"begin", "succeeded slot", "drop slot"}));
}

TEST_F(DragItemTest, AnIconStandingInForTheDraggedObjectHidesAndComesBackWhereTheDropWas) {
    // The ghost is dragged by pressing the icon; the icon hides while it runs.
    GameObject* icon = MakeBox("icon", {.position = {-2, -3}});
    GameObject* ghost = GameObject::Create("ghost");
    ghost->SetPosition({-2, -3, 0});
    ghost->SetActive(false);  // put together before it wakes, as a template is
    ghost->AddComponent<DragWithIcon>();
    auto* ghostDrag = ghost->AddComponent<UIDragItemCustom>();
    ghostDrag->SnapToMousePosition = true;
    ghostDrag->uiItem = icon->GetComponent<TouchItem>();
    ghost->SetActive(true);

    DownAt({-2, -3});
    MoveTo({-1, -2});
    EXPECT_FALSE(icon->activeSelf());
    MoveTo({2.2f, 0.8f});
    UpAt({2.2f, 0.8f});
    EXPECT_TRUE(icon->activeSelf());
    EXPECT_NEAR(icon->position().x, 2.2f, 1e-4f);
    EXPECT_NEAR(icon->position().y, 0.8f, 1e-4f);
    EXPECT_EQ(icon->position().z, -2);

    DownAt({2.2f, 0.8f});
    MoveTo({3, -1});
    EXPECT_FALSE(icon->activeSelf());
    MoveTo({5, -3});
    UpAt({5, -3});
    EXPECT_TRUE(icon->activeSelf());
    EXPECT_NEAR(ghost->position().x, -2, 1e-4f);
}

}  // namespace
}  // namespace lw::touchtest
