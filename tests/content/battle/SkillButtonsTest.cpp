// The map skills as the battle scene has them: the effect templates, and a drag of a HUD button
// onto a tile through the real input path.
#include "content/battle/SkillButtons.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "content/battle/GameScene.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/anim/AnimModule.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenModule.h"
#include "game/battle/BattleEvents.h"
#include "game/battle/GameResources.h"
#include "game/battle/GridMap.h"
#include "game/battle/InputController.h"
#include "game/battle/SkillOnMap.h"
#include "game/state/GameStatic.h"

#include "tests/content/ShippedContent.h"

namespace lw::test {
namespace {

class SkillButtonsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        UseShippedGame("skills");
    }
    void SetUp() override {
        Engine::Reset();
        Engine::ClearModules();
        Engine::AddModule(std::make_shared<PhysicsModule>());
        Engine::AddModule(std::make_shared<InputModule>());
        Engine::AddModule(std::make_shared<TweenModule>());
        Engine::AddModule(std::make_shared<AnimModule>());
        Input::Reset();
        GameStatic::ResetToInitial();
        RecordProblems(problems);
        Log::ResetOnce();
    }
    void TearDown() override {
        Log::SetSink({});
        GameResources::Instance().UnloadResources();
        Input::Reset();
        Engine::Reset();
        Engine::ClearModules();
    }
    static void Frame() { Engine::Tick(1.0f / 60); }
    static void RunFor(float seconds) {
        const double until = Time::time() + seconds;
        while (Time::time() < until - 1e-6) Frame();
    }
    static Vec2 ScreenOf(Vec3 world) { return Camera::main()->WorldToScreenPoint(world); }

    std::vector<std::string> problems;
};

TEST_F(SkillButtonsTest, EachEffectHurtsOverOneLaneOfOneTileFromItsAttackEventUntilItsClipEnds) {
    for (int id = 1; id <= 3; ++id) {
        SCOPED_TRACE("Skill_" + std::to_string(id));
        const Prefab* prefab = Resources::Load("Skill/Skill_" + std::to_string(id));
        ASSERT_NE(prefab, nullptr);
        GameObject* effect = prefab->Instantiate({0, 0, 0});
        auto* skill = effect->GetComponent<SkillOnMap>();
        ASSERT_NE(skill, nullptr);
        EXPECT_EQ(skill->idSkill, id);
        // Not a thing heroes or enemies stop at and fight.
        EXPECT_EQ(effect->layer, LayerMask::NameToLayer("Bullet"));
        EXPECT_NE(effect->name, "Skill_" + std::to_string(id));  // the buttons' names

        SkeletonAnimation* anim = skill->animator.get();
        ASSERT_TRUE(anim);
        const AnimationClip* clip = anim->state().CurrentClip();
        ASSERT_NE(clip, nullptr);
        EXPECT_FALSE(clip->loop());
        ASSERT_EQ(clip->events().size(), 1u);
        EXPECT_EQ(clip->events()[0].name, "attack");
        // Skill 3's three hits a second apart fit between the event and the end.
        if (id == 3) {
            EXPECT_GE(clip->duration() - clip->events()[0].time, 2.0f);
        }

        BoxCollider2D* box = skill->boxCollider2D.get();
        ASSERT_TRUE(box);
        EXPECT_FALSE(box->enabled());
        EXPECT_TRUE(box->isTrigger());
        const Rigidbody2D* body = effect->GetComponent<Rigidbody2D>();
        ASSERT_NE(body, nullptr);
        EXPECT_NE(body->bodyType(), RigidbodyType2D::Static);
        // Dropped where the button drops it, the area covers about one tile, over the band every
        // enemy of the lane crosses and clear of the next lanes' enemies (0.9 apart).
        const float drop = id == 1 ? -0.25f : 0.0f;
        const float bottom = drop + box->offset().y - box->size().y / 2, top = bottom + box->size().y;
        EXPECT_NEAR(box->size().x, 1.0f, 0.2f);
        EXPECT_LE(bottom, -0.05f + 1e-4f);  // the highest-standing enemy's feet
        EXPECT_GE(top, 0.3f - 1e-4f);  // the lowest-standing enemy's head
        EXPECT_GT(bottom, -0.9f - 0.05f + 0.8f);
        EXPECT_LT(top, 0.9f - 0.5f);
        Engine::Destroy(effect);
    }
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(SkillButtonsTest, DraggingAHudButtonOntoATileOfTheBattleDropsItsEffectThere) {
    std::vector<std::tuple<int, int, int>> used;
    const EventHandle handle =
        BattleEvents::MapSkillUsed.Subscribe([&](int skill, int row, int col) { used.push_back({skill, row, col}); });
    GameStatic::mLandSelected = 1;
    GameStatic::mStageSelected = 1;
    SceneManager::LoadScene("game");
    Frame();
    ASSERT_EQ(Engine::FindGameObjectsWithTag("Tile_Green").size(), 1u);
    RunFor(5.5f);  // the intro pan: the HUD shows when it is over

    GameObject* button = Engine::Find("Skill_2");
    ASSERT_NE(button, nullptr);
    auto* skill = button->GetComponent<InputController>();
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->idSkill, 2);
    EXPECT_EQ(skill->textNumberSkill->text(), "3");
    // The buttons sit below the bottom lane: a drag brought back onto its button is no drop.
    const GridMap* grid = GridMap::Instance();
    for (const char* name : {"Skill_1", "Skill_2", "Skill_3"})
        EXPECT_LT(Engine::Find(name)->position().y + 0.43f, grid->TileAt(4, 0)->position().y - 0.45f) << name;

    GameObject* tile = grid->TileAt(2, 5);
    const Vec2 from = ScreenOf(button->position());
    Input::InjectPointerDown(from);
    Frame();
    Input::InjectPointerMove((from + ScreenOf(tile->position())) * 0.5f);
    Frame();
    Input::InjectPointerMove(ScreenOf(tile->position()));
    Frame();
    EXPECT_EQ(skill->Tile_Green->position(), tile->position());
    Input::InjectPointerUp(ScreenOf(tile->position()));
    Frame();
    BattleEvents::MapSkillUsed.Unsubscribe(handle);

    EXPECT_EQ(used, (std::vector<std::tuple<int, int, int>>{{2, 2, 5}}));
    EXPECT_EQ(GameStatic::mSkillOnMap[1], 2);
    EXPECT_EQ(skill->textNumberSkill->text(), "2");
    Ref<GameObject> effect = Engine::Find("SkillEffect_2");
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->position(), tile->position());
    RunFor(1.5f);
    EXPECT_FALSE(effect);  // gone with its clip
    EXPECT_TRUE(problems.empty()) << problems.front();
}

}  // namespace
}  // namespace lw::test
