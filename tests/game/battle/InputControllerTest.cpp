// The map skill buttons: a drag onto a tile spends a charge and drops the effect there, the
// cooldown, drops off the grid, empty buttons and the grey icon.
#include "game/battle/InputController.h"

#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "game/battle/BattleEvents.h"
#include "tests/game/heroes/HeroFixture.h"

namespace lw::test {
namespace {

constexpr Vec3 kParked{-10, -10, 0};

class InputControllerTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        if (!Engine::FindModule<InputModule>()) Engine::AddModule(std::make_shared<InputModule>());
        Input::Reset();
        for (int id = 1; id <= 3; ++id)
            Resources::Register("Skill/Skill_" + std::to_string(id), [](GameObject& root) { root.tag = "TestSkill"; });
        mUsed = BattleEvents::MapSkillUsed.Subscribe([this](int skill, int row, int col) { used.push_back({skill, row, col}); });
        StartWith("");
        // The fixture's tiles become drop targets, as the battle scene builds them.
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 13; ++c) {
                GameObject* tile = grid->TileAt(r, c);
                tile->tag = "Tile";
                tile->layer = LayerMask::NameToLayer("Tile");
                tile->AddComponent<BoxCollider2D>(Vec2{1.0f, 0.9f});
            }
        GameObject* camera = GameObject::Create("Main Camera");
        camera->tag = "MainCamera";
        camera->SetPosition({0, 0, -10});
        camera->AddComponent<Camera>();
        marker = GameObject::Create("Tile_Green");
        marker->tag = "Tile_Green";
        marker->SetPosition(kParked);
        for (int id = 1; id <= 3; ++id) buttons[id - 1] = Button(id, {-5.0f + static_cast<float>(id), -3.1f});
        Tick();  // the buttons start
    }
    void TearDown() override {
        BattleEvents::MapSkillUsed.Unsubscribe(mUsed);
        Input::Reset();
        HeroTest::TearDown();
    }

    static InputController* Button(int id, Vec2 at) {
        GameObject* obj = GameObject::Create("Skill_" + std::to_string(id));
        obj->layer = LayerMask::NameToLayer("UI");
        obj->SetPosition({at.x, at.y, 0});
        obj->AddComponent<BoxCollider2D>(Vec2{0.86f, 0.86f});
        auto* button = obj->AddComponent<InputController>();
        button->idSkill = id;
        button->spriteSkill = GameObject::Create("Icon", obj)->AddComponent<SpriteRenderer>("shop_skillicon" + std::to_string(id));
        button->maskClipped = GameObject::Create("Mask", obj)->AddComponent<ClippedSprite>("skill_mask");
        button->textNumberSkill = GameObject::Create("Count", obj)->AddComponent<TextMesh>();
        return button;
    }

    /// The screen point of a world point under the test camera (100 px a unit, origin centred).
    static Vec2 ScreenOf(Vec3 world) { return {640 + world.x * 100, 360 - world.y * 100}; }
    Vec3 TileAt(int row, int col) const { return grid->TileAt(row, col)->position(); }

    /// Presses the button and moves the finger to `to` (world), one movement a frame.
    void DragTo(InputController* button, Vec3 to) {
        const Vec2 from = ScreenOf(button->gameObject()->position());
        Input::InjectPointerDown(from);
        Tick();
        Input::InjectPointerMove((from + ScreenOf(to)) * 0.5f);
        Tick();
        Input::InjectPointerMove(ScreenOf(to));
        Tick();
    }
    void Release(Vec3 at) {
        Input::InjectPointerUp(ScreenOf(at));
        Tick();
    }
    void Use(InputController* button, Vec3 at) {
        DragTo(button, at);
        Release(at);
    }

    static std::vector<GameObject*> Effects() { return Engine::FindGameObjectsWithTag("TestSkill"); }
    static int Charges(int id) { return GameStatic::mSkillOnMap[static_cast<std::size_t>(id - 1)]; }

    std::array<InputController*, 3> buttons{};
    GameObject* marker = nullptr;
    std::vector<std::tuple<int, int, int>> used;

private:
    EventHandle mUsed = 0;
};

TEST_F(InputControllerTest, ADropOnATileSpendsOneChargeAndLeavesTheEffectThereTheMarkerFollowingTheDrag) {
    InputController* skill1 = buttons[0];
    // An enemy stands on the target tile: the drop still finds the tile under it.
    GameObject* enemy = GameObject::Create("Enemy");
    enemy->tag = "Enemy";
    enemy->layer = LayerMask::NameToLayer("Enemy");
    enemy->SetPosition(TileAt(2, 3) + Vec3{0, -0.25f, 0});
    enemy->AddComponent<BoxCollider2D>(Vec2{0.6f, 0.8f}, true)->SetOffset({0, 0.4f});
    EXPECT_EQ(skill1->textNumberSkill->text(), "3");
    EXPECT_EQ(skill1->maskClipped->clipRect, (Rect{0, -1, 1, 1}));  // no mask while ready

    DragTo(skill1, TileAt(2, 3));
    EXPECT_EQ(marker->position(), TileAt(2, 3));  // over the tile the skill would land on
    EXPECT_EQ(Charges(1), 3);                     // nothing spent while dragging
    Release(TileAt(2, 3));

    EXPECT_EQ(Charges(1), 2);
    EXPECT_EQ(skill1->textNumberSkill->text(), "2");
    EXPECT_EQ(marker->position(), kParked);
    EXPECT_EQ(used, (std::vector<std::tuple<int, int, int>>{{1, 2, 3}}));
    ASSERT_EQ(Effects().size(), 1u);
    // Skill 1 lands a quarter below the tile's centre.
    const Vec3 tile = TileAt(2, 3), effect = Effects()[0]->position();
    EXPECT_NEAR(effect.x, tile.x, 1e-5f);
    EXPECT_NEAR(effect.y, tile.y - 0.25f, 1e-5f);
    // Skills 2 and 3 land on the tile's centre.
    Use(buttons[2], TileAt(4, 6));
    EXPECT_EQ(Effects().back()->position(), TileAt(4, 6));
    EXPECT_EQ(used.back(), std::make_tuple(3, 4, 6));
    EXPECT_EQ(Charges(3), 2);
    EXPECT_EQ(Charges(2), 3);  // the button that was not dragged keeps its charges
}

TEST_F(InputControllerTest, AfterAUseTheButtonRestsUntilItsMaskHasShrunkAway) {
    InputController* skill2 = buttons[1];
    Use(skill2, TileAt(1, 1));
    ASSERT_EQ(Charges(2), 2);
    EXPECT_FALSE(skill2->isActive);
    EXPECT_GT(skill2->maskClipped->clipRect.y, -0.02f);  // the mask starts full

    RunFor(2.5f);
    const float half = skill2->maskClipped->clipRect.y;
    EXPECT_LT(half, -0.3f);  // shrinking as time goes on
    EXPECT_GT(half, -0.7f);
    Use(skill2, TileAt(1, 2));
    EXPECT_EQ(Charges(2), 2);  // refused while cooling down
    EXPECT_EQ(marker->position(), kParked);

    RunFor(1.8f);  // about 4.4 s after the use: still resting
    EXPECT_FALSE(skill2->isActive);
    RunFor(0.8f);
    EXPECT_TRUE(skill2->isActive);
    EXPECT_EQ(skill2->maskClipped->clipRect, (Rect{0, -1, 1, 1}));
    Use(skill2, TileAt(1, 2));
    EXPECT_EQ(Charges(2), 1);
    EXPECT_EQ(used.size(), 2u);
}

TEST_F(InputControllerTest, ReleasingAnywhereButOverATileSpendsNothing) {
    const Vec3 offGrid{-3, 0, 0};
    Use(buttons[0], offGrid);  // left of column 0
    // Over a tile, then off it again before letting go.
    DragTo(buttons[0], TileAt(0, 2));
    Input::InjectPointerMove(ScreenOf(offGrid));
    Tick();
    EXPECT_EQ(marker->position(), kParked);
    Release(offGrid);
    // A tap on the button is no drag at all.
    Input::InjectPointerDown(ScreenOf(buttons[0]->gameObject()->position()));
    Tick();
    Release(buttons[0]->gameObject()->position());

    EXPECT_EQ(Charges(1), 3);
    EXPECT_TRUE(used.empty());
    EXPECT_TRUE(Effects().empty());
    EXPECT_TRUE(buttons[0]->isActive);
}

TEST_F(InputControllerTest, AButtonWithNoChargeLeftIsGreyAndIgnoresDragsAndTheLastChargeGreysIt) {
    GameStatic::mSkillOnMap = {0, 1, 3};
    InputController* empty = Button(1, {-4, 2.8f});
    InputController* last = Button(2, {-3, 2.8f});
    Tick();
    EXPECT_EQ(empty->spriteSkill->spriteName(), "shop_skillicon1_gray");
    EXPECT_EQ(empty->textNumberSkill->text(), "0");
    EXPECT_EQ(last->spriteSkill->spriteName(), "shop_skillicon2");

    DragTo(empty, TileAt(2, 2));
    EXPECT_EQ(marker->position(), kParked);  // no marker for a skill that cannot be used
    Release(TileAt(2, 2));
    EXPECT_EQ(Charges(1), 0);  // never below 0

    Use(last, TileAt(2, 2));
    EXPECT_EQ(Charges(2), 0);
    EXPECT_EQ(last->spriteSkill->spriteName(), "shop_skillicon2_gray");
    EXPECT_EQ(last->textNumberSkill->text(), "0");
    RunFor(5.2f);  // rested, but empty
    Use(last, TileAt(2, 3));
    EXPECT_EQ(Charges(2), 0);
    EXPECT_EQ(used.size(), 1u);
    EXPECT_EQ(last->spriteSkill->spriteName(), "shop_skillicon2_gray");
}

TEST_F(InputControllerTest, AReleaseNeverAimsAtTheTileOfAnEarlierDrag) {
    InputController* skill3 = buttons[2];
    Use(skill3, TileAt(0, 4));
    // The next drag begins while the button rests and is held over another tile until it is
    // ready again: its aim was never taken, so letting go there spends nothing.
    DragTo(skill3, TileAt(3, 5));
    RunFor(5.2f);
    ASSERT_TRUE(skill3->isActive);
    Release(TileAt(3, 5));
    EXPECT_EQ(Charges(3), 2);
    EXPECT_EQ(used.size(), 1u);
    EXPECT_EQ(Effects().size(), 1u);
}

TEST_F(InputControllerTest, ADragThatBeganElsewhereIsNotTheButtons) {
    // From a tile onto another tile: no skill moves.
    Input::InjectPointerDown(ScreenOf(TileAt(1, 1)));
    Tick();
    Input::InjectPointerMove(ScreenOf(TileAt(1, 4)));
    Tick();
    EXPECT_EQ(marker->position(), kParked);
    Release(TileAt(1, 4));
    EXPECT_EQ(GameStatic::mSkillOnMap, (std::array<int, 3>{3, 3, 3}));
    EXPECT_TRUE(used.empty());
}

}  // namespace
}  // namespace lw::test
