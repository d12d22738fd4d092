/*
 * Steps the engine frame by frame and checks when component callbacks run, when destroyed objects
 * stop being live, who receives messages and how transforms combine. Recorder components append
 * their id and the callback's name to a shared journal, so a whole sequence of callbacks can be
 * compared as one list of strings. Engine state and journal are both global, so the fixture resets
 * them before each test. Many tests clear or read the journal between frames to pin an effect to
 * one frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/time/Time.h"

using namespace lw;

namespace {
std::vector<std::string> journal;

struct Recorder : Component {
    std::string id;
    explicit Recorder(std::string i = "r") : id(std::move(i)) {}
    void Awake() override { journal.push_back(id + ".Awake"); }
    void OnEnable() override { journal.push_back(id + ".OnEnable"); }
    void Start() override { journal.push_back(id + ".Start"); }
    void Update() override { journal.push_back(id + ".Update"); }
    void OnDisable() override { journal.push_back(id + ".OnDisable"); }
    void OnDestroy() override { journal.push_back(id + ".OnDestroy"); }
};

// Has no message handlers, so it stands for a component that a message has to pass over.
struct Quiet : Component {};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Reset comes before the clear so that anything a Recorder writes while old objects go is
        // wiped as well.
        Engine::Reset();
        journal.clear();
    }
    void TearDown() override { Engine::Reset(); }
    // One step is 1/60 s of unscaled time, so 30 frames make about half a second.
    static void Frame() { Engine::Tick(1.0f / 60); }
};
}  // namespace

TEST_F(LifecycleTest, AwakeAndEnableComeAtOnceThenStartBeforeFirstUpdate) {
    GameObject* obj = GameObject::Create("a");
    obj->AddComponent<Recorder>();
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    Frame();
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.Update"}));
}

TEST_F(LifecycleTest, DeactivationDisablesAndReactivationDoesNotStartAgain) {
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c", parent);
    child->AddComponent<Recorder>();
    Frame();
    // Drops Awake, OnEnable, Start and the first Update, leaving just what the parent's switching
    // causes.
    journal.clear();
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    Frame();
    parent->SetActive(true);
    Frame();
    // The child was never switched itself: the parent's SetActive(false) gives OnDisable, the
    // inactive frame adds nothing, and SetActive(true) gives OnEnable. The last frame adds Update
    // without a second Start.
    EXPECT_EQ(journal, (std::vector<std::string>{"r.OnDisable", "r.OnEnable", "r.Update"}));
}

TEST_F(LifecycleTest, InactiveObjectWaitsForItsAwake) {
    GameObject* obj = GameObject::Create("a");
    // The object is inactive before the component is added, so even Awake is held back. It comes
    // with the activation, and nothing is lost, just late.
    obj->SetActive(false);
    obj->AddComponent<Recorder>();
    Frame();
    EXPECT_TRUE(journal.empty());
    obj->SetActive(true);
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtEndOfFrame) {
    GameObject* obj = GameObject::Create("a");
    obj->AddComponent<Recorder>();
    Frame();
    // The Ref is taken while the object is live; it turns false after Destroy, where the raw
    // pointer would not show any change.
    Ref<GameObject> ref(obj);
    journal.clear();
    Engine::Destroy(obj);
    EXPECT_FALSE(ref) << "a destroyed object is no longer live at once";
    EXPECT_TRUE(journal.empty()) << "OnDestroy waits for the end of the frame";
    EXPECT_EQ(Engine::FindWithTag("Untagged"), nullptr);
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"r.OnDisable", "r.OnDestroy"})) << "and no Update after Destroy";
    EXPECT_TRUE(SceneManager::ActiveScene()->roots().empty());
}

TEST_F(LifecycleTest, DelayedDestroyUsesScaledTime) {
    GameObject* obj = GameObject::Create("a");
    Ref<GameObject> ref(obj);
    Engine::Destroy(obj, 0.5f);
    // At scale 0 sixty frames pass, a full second of real steps, yet the 0.5 s delay does not run
    // down.
    Time::SetTimeScale(0);
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_TRUE(ref);
    Time::SetTimeScale(1);
    // 31 frames make about 0.517 s; 30 would land right on the limit and leave the result to
    // rounding.
    for (int i = 0; i < 31; ++i) Frame();
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, ObjectCreatedDuringUpdateStartsNextFrame) {
    struct Spawner : Component {
        // Without this flag the spawner would create another object in each Update and the second
        // frame's journal would hold more entries.
        bool done = false;
        void Update() override {
            if (done) return;
            done = true;
            // The argument of AddComponent reaches the Recorder's constructor as its id, which
            // gives the journal entries their "late" prefix.
            GameObject::Create("late")->AddComponent<Recorder>("late");
        }
    };
    GameObject::Create("s")->AddComponent<Spawner>();
    Frame();  // the spawner starts and creates "late" in its first Update
    // Awake and OnEnable come inside the spawner's Update, but Start and Update do not follow in
    // the same frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"late.Awake", "late.OnEnable", "late.Start", "late.Update"}));
}

TEST_F(LifecycleTest, TemplateTreeWakesOnlyWhenComplete) {
    struct NeedsChild : Component {
        bool sawChild = false;
        // The builder adds this component before the child exists, so sawChild becomes true only
        // if Awake waits until the builder has finished the whole tree.
        void Awake() override { sawChild = gameObject()->FindChild("part") != nullptr; }
    };
    Resources::Register("Test/Built", [](GameObject& root) {
        root.AddComponent<NeedsChild>();
        GameObject::Create("part", &root);
    });
    GameObject* obj = Resources::Load("Test/Built")->Instantiate({1, 2, 3});
    EXPECT_TRUE(obj->GetComponent<NeedsChild>()->sawChild);
    EXPECT_EQ(obj->position(), (Vec3{1, 2, 3}));
    // The instance is named after the last part of the path: "Test/Built" gives "Built".
    EXPECT_EQ(obj->name, "Built");
    EXPECT_EQ(Resources::Load("Test/Missing"), nullptr);
}

TEST_F(LifecycleTest, MessagesReachEnabledHandlersOnly) {
    struct Target : Component {
        float got = 0;
        int pings = 0;
        Target() {
            // Handlers are bound by name and member function; the function's parameter decides
            // which argument type is accepted.
            OnMessage("HitDamage", &Target::HitDamage);
            OnMessage("Ping", &Target::Ping);
        }
        void HitDamage(float v) { got += v; }
        void Ping() { ++pings; }
    };
    GameObject* obj = GameObject::Create("t");
    auto* a = obj->AddComponent<Target>();
    auto* b = obj->AddComponent<Target>();
    obj->AddComponent<Quiet>();
    EXPECT_TRUE(obj->SendMessage("HitDamage", 2.0f));
    b->SetEnabled(false);
    obj->SendMessage("HitDamage", 3.0f);
    obj->SendMessage("Ping");
    // While both are enabled each gets 2; after b is disabled a alone gets 3, so a ends at 2 + 3 =
    // 5 and b stays at 2.
    EXPECT_EQ(a->got, 5.0f);
    EXPECT_EQ(b->got, 2.0f);
    EXPECT_EQ(a->pings, 1);

    std::vector<std::string> lines;
    // The sink refers to the local vector, so it has to be replaced before the test ends.
    Log::SetSink([&](LogLevel, const std::string& line) { lines.push_back(line); });
    EXPECT_FALSE(obj->SendMessage("Unknown", 1));
    EXPECT_TRUE(lines.empty()) << "an object without a handler ignores the message";
    obj->SendMessage("Unknown", 1, SendMessageOptions::RequireReceiver);
    obj->SendMessage("HitDamage", 7) ;  // int where float is taken: skipped and logged
    Log::SetSink({});
    // One line comes from the required receiver that was not found and one from the int sent to a
    // float handler; the 7 is not added to a.
    EXPECT_EQ(lines.size(), 2u);
    EXPECT_EQ(a->got, 5.0f);

    obj->SetActive(false);
    obj->SendMessage("HitDamage", 1.0f);
    EXPECT_EQ(a->got, 5.0f) << "inactive objects get no messages";
}

TEST_F(LifecycleTest, FindsByTagOnlyActiveLiveObjects) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", a);
    a->tag = "Enemy";
    b->tag = "Enemy";
    EXPECT_EQ(Engine::FindGameObjectsWithTag("Enemy").size(), 2u);
    b->SetActive(false);
    EXPECT_EQ(Engine::FindGameObjectsWithTag("Enemy"), (std::vector<GameObject*>{a}));
    // b is a child of a and already inactive, so once a is destroyed no match remains, even before
    // the frame ends.
    Engine::Destroy(a);
    EXPECT_EQ(Engine::FindWithTag("Enemy"), nullptr);
}

TEST_F(LifecycleTest, TransformsComposeThroughParents) {
    GameObject* p = GameObject::Create("p");
    p->SetLocalPosition({2, 1, 0});
    p->SetLocalScale({2, 2, 1});
    GameObject* c = GameObject::Create("c", p);
    c->SetLocalPosition({1, 0.5f, 0});
    // The parent's scale applies before its position: x = 2 + 1 * 2 = 4 and y = 1 + 0.5 * 2 = 2.
    EXPECT_EQ(c->position(), (Vec3{4, 2, 0}));
    c->SetPosition({0, 0, 0});
    // Setting a world position solves back through the parent: (0 - 2) / 2 = -1 and (0 - 1) / 2 =
    // -0.5.
    EXPECT_EQ(c->localPosition(), (Vec3{-1, -0.5f, 0}));
    // Detaching keeps the world placement, so the parent's scale of 2 moves into the child's own
    // local scale.
    c->SetParent(nullptr);
    EXPECT_EQ(c->position(), (Vec3{0, 0, 0}));
    EXPECT_EQ(c->localScale(), (Vec3{2, 2, 1}));
}
