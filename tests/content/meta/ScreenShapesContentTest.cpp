// Every screen at every shape a phone or tablet has: each button of each scene and dialog lies
// wholly on the screen, nothing covers it, a finger at its centre presses it, and it is at least
// a finger wide (48 logical pixels at 720p). The same after the screen changed shape under a
// built scene (a window's edge dragged, a phone turned), dialogs open and mid-battle.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/locale/TermTables.h"
#include "engine/anim/AnimModule.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/platform/Localization.h"
#include "engine/render/Camera.h"
#include "engine/render/ClipRegion.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenModule.h"
#include "engine/ui/TouchItem.h"
#include "engine/ui/TouchPicker.h"
#include "game/battle/Tile.h"
#include "game/battle_ui/UIController.h"
#include "game/services/GameSettings.h"
#include "game/state/GameManager.h"
#include "game/state/GameStatic.h"
#include "tests/content/ShippedContent.h"

namespace lw::test {
namespace {

constexpr float kFrame = 1.0f / 60;
constexpr float kFingerPixels = 48;

struct Shape {
    int width, height;
};
// The shape a screen is built at, and the one it has when it is checked.
struct Shapes {
    Shape built, now;
};
const Shapes kShapes[] = {{{1280, 720}, {1280, 720}},   {{2400, 1080}, {2400, 1080}}, {{1024, 768}, {1024, 768}},
                          {{2560, 1080}, {2560, 1080}}, {{1280, 720}, {1024, 768}},   {{1280, 720}, {2560, 1080}},
                          {{1024, 768}, {1280, 720}},   {{2560, 1080}, {1280, 720}}};

class ScreenShapesContentTest : public ::testing::TestWithParam<Shapes> {
protected:
    static void SetUpTestSuite() {
        UseShippedGame("shapes");
        Engine::ClearModules();
        for (auto module : std::vector<std::shared_ptr<EngineModule>>{
                 std::make_shared<PhysicsModule>(), std::make_shared<InputModule>(), std::make_shared<TweenModule>(),
                 std::make_shared<AnimModule>()})
            Engine::AddModule(module);
    }
    static void TearDownTestSuite() { Engine::ClearModules(); }
    void SetUp() override {
        Engine::Reset();
        Input::Reset();
        GameSettings::Reset();
        GameStatic::ResetToInitial();
        GameStatic::tutIndex = 100;
        GameStatic::mLandSelected = 1;
        GameStatic::mStageSelected = 1;
        GameManager::Instance().gameState = GameState::NullState;
        Localization::Reset();
        content::TermTables::LoadAll();
        Screen::SetPixelSize(GetParam().built.width, GetParam().built.height);
    }
    void TearDown() override {
        Engine::Reset();
        Input::Reset();
        Time::SetTimeScale(1);
        GameStatic::ResetToInitial();
        Screen::SetPixelSize(1280, 720);
    }

    static void RunFor(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) Engine::Tick(kFrame);
    }
    /// The screen takes the shape it is checked at, and a frame lays it out.
    static void Reshape() {
        Screen::SetPixelSize(GetParam().now.width, GetParam().now.height);
        Engine::Tick(kFrame);
        Engine::Tick(kFrame);
    }

    struct Button {
        TouchItem* item;
        GameObject* box;  // what the finger finds: the item's own object or its hit box
        std::string name;
        Bounds2D bounds;  // what of its box the finger can reach, in the world
    };
    /// Every touch item a player can press now: enabled, on an active object with a box; tiles and
    /// list windows (which take the presses of their buttons) are not buttons, nor is a button
    /// scrolled out of its list's window. Only those under `within` when it is given (a dialog).
    static std::vector<Button> Buttons(const GameObject* within = nullptr) {
        std::vector<Button> out;
        auto visit = [&](GameObject& o) {
            auto* item = o.GetComponent<TouchItem>();
            if (!item || !item->IsReceiving() || o.GetComponent<Tile>()) return;
            Collider2D* box = o.GetComponent<Collider2D>();
            if (box && !box->isActiveAndEnabled()) box = nullptr;
            // A card that hears its hit box (the hero bar's); a list's window is no button.
            if (item->receivePressFromChildren) {
                if (box) return;
                for (const auto& child : o.children())
                    if (auto* c = child->GetComponent<Collider2D>();
                        c && c->isActiveAndEnabled() && !child->GetComponent<TouchItem>() && !box)
                        box = c;
            }
            if (!box) return;
            Bounds2D b = box->bounds();
            if (const auto clip = ClipRegion::ClipOf(o)) {
                if (!clip->Contains(b.center)) return;
                const float x0 = std::max(b.min().x, clip->x), x1 = std::min(b.max().x, clip->x + clip->width);
                const float y0 = std::max(b.min().y, clip->y), y1 = std::min(b.max().y, clip->y + clip->height);
                b = {{(x0 + x1) / 2, (y0 + y1) / 2}, {x1 - x0, y1 - y0}};
            }
            out.push_back({item, box->gameObject(), o.name, b});
        };
        auto inside = [within](const GameObject* o) {
            for (; within && o; o = o->parent())
                if (o == within) return true;
            return !within;
        };
        SceneManager::ActiveScene()->ForEachObject([&](GameObject& o) {
            if (o.IsLive() && o.activeInHierarchy() && inside(&o)) visit(o);
        });
        return out;
    }

    /// Checks one button; `reach` presses it with a finger at its centre and lets go, as the
    /// caller wants (a tap, or away from it so that nothing happens).
    static void Check(const Button& b, const std::function<void(Vec2)>& reach) {
        SCOPED_TRACE(b.name);
        const Camera* camera = TouchPicker::CameraFor(*b.item->gameObject());
        ASSERT_NE(camera, nullptr);
        const Vec2 lo = camera->WorldToScreenPoint({b.bounds.min().x, b.bounds.max().y, 0});
        const Vec2 hi = camera->WorldToScreenPoint({b.bounds.max().x, b.bounds.min().y, 0});
        const Vec2 screen = Screen::Size();
        EXPECT_TRUE(lo.x >= -0.5f && lo.y >= -0.5f && hi.x <= screen.x + 0.5f && hi.y <= screen.y + 0.5f)
            << "(" << lo.x << ", " << lo.y << ") - (" << hi.x << ", " << hi.y << ") on " << screen.x << " x " << screen.y;
        EXPECT_GE(std::min(hi.x - lo.x, hi.y - lo.y), kFingerPixels - 0.5f) << "too small for a finger";
        const Vec2 centre = camera->WorldToScreenPoint({b.bounds.center.x, b.bounds.center.y, 0});
        const PickResult pick = TouchPicker::Pick(centre);
        ASSERT_TRUE(pick) << "nothing under its centre";
        // A list item may be heard through its list's window, which lies over it and takes its
        // presses (a snapping list tells a tap from a swipe itself).
        TouchItem* hearer = b.item;
        if (pick.object() != b.box)
            for (GameObject* up = b.item->gameObject()->parent(); up; up = up->parent())
                if (auto* list = up->GetComponent<TouchItem>(); list && list->receivePressFromChildren && up == pick.object())
                    hearer = list;
        EXPECT_TRUE(pick.object() == b.box || hearer != b.item) << "covered by " << pick.object()->name;
        int presses = 0;
        const EventHandle h = hearer->OnPress.Subscribe([&](TouchItem&) { ++presses; });
        const Ref<TouchItem> item = hearer;
        reach(centre);
        if (item) item->OnPress.Unsubscribe(h);  // a tap may have left the scene
        EXPECT_EQ(presses, 1) << "a finger at its centre does not press it";
    }
    /// Down at `at`, then up where the finger lands on no button: pressed, never clicked.
    static void PressAndSlideOff(Vec2 at) {
        Input::InjectPointerDown(at);
        Engine::Tick(kFrame);
        const Vec2 away{at.x, at.y < 360 ? Screen::Height() - 2 : 2};
        Input::InjectPointerMove(away);
        Engine::Tick(kFrame);
        Input::InjectPointerUp(away);
        Engine::Tick(kFrame);
    }
    static void TapAt(Vec2 at) {
        Input::InjectPointerDown(at);
        Engine::Tick(kFrame);
        Input::InjectPointerUp(at);
        Engine::Tick(kFrame);
    }
    /// Builds the screen with `open`, then checks each of its buttons, each on a screen built
    /// afresh, with a real tap; returns the names checked.
    std::vector<std::string> CheckEachOnAFreshScreen(const std::function<void()>& open) {
        open();
        std::vector<std::string> names;
        for (const Button& b : Buttons()) names.push_back(b.name);
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (i > 0) open();
            const auto now = Buttons();
            const auto it = std::find_if(now.begin(), now.end(), [&](const Button& b) { return b.name == names[i]; });
            if (it == now.end()) {
                ADD_FAILURE() << names[i] << " is not there the second time";
                continue;
            }
            Check(*it, TapAt);
        }
        return names;
    }
    /// Taps the button, then checks every button of the dialog it opened, pressing and sliding
    /// off so that it stays open.
    static void CheckDialogOpenedBy(const std::string& button, const std::string& dialogName) {
        const auto all = Buttons();
        const auto it = std::find_if(all.begin(), all.end(), [&](const Button& b) { return b.name == button; });
        ASSERT_NE(it, all.end()) << button;
        TapAt(TouchPicker::CameraFor(*it->item->gameObject())->WorldToScreenPoint({it->bounds.center.x, it->bounds.center.y, 0}));
        RunFor(0.2f);
        GameObject* dialog = nullptr;
        SceneManager::ActiveScene()->ForEachObject([&](GameObject& o) {
            if (!dialog && o.IsLive() && o.activeInHierarchy() && o.name.rfind(dialogName, 0) == 0) dialog = &o;
        });
        ASSERT_NE(dialog, nullptr) << dialogName;
        Reshape();
        const auto inside = Buttons(dialog);
        EXPECT_GE(inside.size(), 2u);
        for (const Button& b : inside)
            if (b.name != button) Check(b, PressAndSlideOff);  // the dialog may cover what opened it
    }
    /// Builds the scene at the shape of the test's start; `reshaped`: then at the shape checked.
    static void Enter(const std::string& scene, bool reshaped = true) {
        Engine::Reset();
        Input::Reset();
        Screen::SetPixelSize(GetParam().built.width, GetParam().built.height);
        SceneManager::LoadScene(scene);
        RunFor(1.3f);  // the clouds have opened
        if (reshaped) Reshape();
    }
    static void Expect(const std::vector<std::string>& names, std::initializer_list<const char*> wanted) {
        for (const char* w : wanted) EXPECT_NE(std::find(names.begin(), names.end(), w), names.end()) << w;
    }
};

TEST_P(ScreenShapesContentTest, EveryButtonOfTheTitleHomeMapAndHeroSelectionIsOnScreenUncoveredAndPressed) {
    Expect(CheckEachOnAFreshScreen([] { Enter("menu"); }), {"btnPlay"});
    Expect(CheckEachOnAFreshScreen([] { Enter("home"); }),
           {"btnLand1", "btnLand5", "btnBack", "btnSkills", "btnHeroes", "btnShop", "btnAddCoin", "btnAddTalent", "btnRate",
            "btnSocial"});
    Expect(CheckEachOnAFreshScreen([] { Enter("map"); }), {"btnBack", "btnStage1", "btnShop", "btnAddTalent"});
    // Hero selection over the map: its buttons are pressed and let go off them, so it stays open.
    Enter("map", false);
    const auto stages = Buttons();
    const auto stage1 = std::find_if(stages.begin(), stages.end(), [](const Button& b) { return b.name == "btnStage1"; });
    ASSERT_NE(stage1, stages.end());
    TapAt(TouchPicker::CameraFor(*stage1->item->gameObject())
              ->WorldToScreenPoint({stage1->bounds.center.x, stage1->bounds.center.y, 0}));
    RunFor(0.5f);
    const GameObject* dialog = Engine::Find("DialogHeroSelect");
    ASSERT_NE(dialog, nullptr);
    Reshape();
    std::vector<std::string> names;
    for (const Button& b : Buttons(dialog)) {
        names.push_back(b.name);
        Check(b, PressAndSlideOff);
    }
    Expect(names, {"BtnPlay"});

    // The dialogs over home and over the map.
    for (const char* scene : {"home", "map"}) {
        SCOPED_TRACE(scene);
        for (const auto& [button, dialog] : {std::pair{"btnSettings", "DialogSettings"}, std::pair{"btnSkills", "Dialog_Skill"},
                                             std::pair{"btnHeroes", "Dialog_Hero"}, std::pair{"btnShop", "Dialog_Shop"}}) {
            Enter(scene, false);
            CheckDialogOpenedBy(button, dialog);
        }
    }
    Enter("map", false);
    CheckDialogOpenedBy("btnGift", "Dialog_Gift");
}

TEST_P(ScreenShapesContentTest, EveryButtonOfTheBattleAndItsDialogsIsOnScreenUncoveredAndPressed) {
    GameStatic::mHeroesPicked = {0, 1, 2, 3, 4, 5};
    auto battle = [](Shape at = GetParam().built) {
        Engine::Reset();
        Input::Reset();
        Time::SetTimeScale(1);

        GameManager::Instance().gameState = GameState::NullState;
        Screen::SetPixelSize(at.width, at.height);
        SceneManager::LoadScene("game");
        RunFor(5.3f);  // the camera's intro: the HUD shows when it ends
        return Engine::FindWithTag("_GameController")->GetComponent<UIController>();
    };
    UIController* ui = battle();
    Reshape();
    const Vec3 camera = Camera::main()->gameObject()->position();
    const Vec3 background = Engine::Find("bg-anchor-left")->parent()->localScale();
    // Every tile a fresh start shows is on the screen, and on a screen wide enough the whole grid.
    int tilesShown = 0;
    SceneManager::ActiveScene()->ForEachObject([&](GameObject& o) {
        if (!o.GetComponent<Tile>()) return;
        const Vec2 at = Camera::main()->WorldToScreenPoint(o.position());
        if (at.x >= 0 && at.x <= Screen::Width() && at.y >= 0 && at.y <= Screen::Height()) ++tilesShown;
    });
    EXPECT_EQ(tilesShown, Screen::Width() >= 1600 ? 65 : 50);
    std::vector<std::string> names;
    for (const Button& b : Buttons()) {
        names.push_back(b.name);
        Check(b, PressAndSlideOff);
    }
    Expect(names, {"btnPause", "btnSpeed", "clipBarUtilmate", "Icon_Hero_0", "Icon_Hero_6"});

    for (const auto& open : std::vector<std::function<void(UIController&)>>{
             [](UIController& hud) { hud.SetActiveDialogGameWin(); }, [](UIController& hud) { hud.SetActiveDialogGameLose(); },
             [](UIController& hud) { hud.OnClickPause(); }}) {
        ui = battle();
        open(*ui);
        RunFor(1.0f);
        Reshape();
        const auto dialog = Buttons(ui->Anchor_MiddleCenter.get());
        EXPECT_GE(dialog.size(), 2u);
        for (const Button& b : dialog) Check(b, PressAndSlideOff);
    }
    // The settings over the pause dialog.
    ui = battle();
    ui->OnClickPause();
    RunFor(0.5f);
    CheckDialogOpenedBy("btnSettings", "DialogSettings");

    // The field as a battle started at the shape checked shows it.
    battle(GetParam().now);
    EXPECT_EQ(Camera::main()->gameObject()->position(), camera);
    EXPECT_EQ(Engine::Find("bg-anchor-left")->parent()->localScale(), background);
}

std::string ShapeName(const ::testing::TestParamInfo<Shapes>& info) {
    const auto name = [](Shape s) { return std::to_string(s.width) + "x" + std::to_string(s.height); };
    const Shapes& p = info.param;
    if (p.built.width == p.now.width && p.built.height == p.now.height) return name(p.now);
    return name(p.built) + "_ResizedTo_" + name(p.now);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShapesContentTest, ::testing::ValuesIn(kShapes), ShapeName);

}  // namespace
}  // namespace lw::test
