// A walker that gets past every hero reaches the Goddess whatever its lane: her trigger spans all
// five rows, so it hurts her and leaves the battle. One that could walk past her would stay in the
// battle for good, and the stage could then never be won.
#include <gtest/gtest.h>

#include <string>

#include "content/battle/GameScene.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/Collider2D.h"

namespace lw::test {
namespace {

class GoddessReachTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { content::RegisterBattleContent(); }
    void SetUp() override { Engine::Reset(); }
    void TearDown() override { Engine::Reset(); }

    static Bounds2D BoundsOf(const std::string& path, Vec3 at) {
        const Prefab* prefab = Resources::Load(path);
        EXPECT_NE(prefab, nullptr) << path;
        GameObject* obj = prefab ? prefab->Instantiate(at) : nullptr;
        const auto* box = obj ? obj->GetComponent<Collider2D>() : nullptr;
        EXPECT_NE(box, nullptr) << path;
        return box ? box->bounds() : Bounds2D{};
    }
    static bool Overlap(const Bounds2D& a, const Bounds2D& b) {
        return a.min().x <= b.max().x && b.min().x <= a.max().x && a.min().y <= b.max().y && b.min().y <= a.max().y;
    }
};

TEST_F(GoddessReachTest, AWalkerOfEveryLaneMeetsTheGoddess) {
    // Where the battle camera's intro puts her, and where the battle spawns walkers: on the
    // row's line, walking left along it.
    const Vec3 goddessAt{-7.15f, -1, 0};
    for (int land = 1; land <= 5; ++land) {
        const Bounds2D goddess = BoundsOf("Goddess/Goddess_" + std::to_string(land), goddessAt);
        for (const char* enemy : {"2000", "2010", "2023", "2036", "2049"}) {
            for (int row = 0; row < content::GameScene::kRows; ++row) {
                const float y = content::GameScene::kFirstRowY - content::GameScene::kRowPitch * static_cast<float>(row);
                const Bounds2D walker = BoundsOf(std::string("Units/") + enemy, {goddessAt.x, y, y});
                EXPECT_TRUE(Overlap(goddess, walker)) << "land " << land << ", enemy " << enemy << ", row " << row;
            }
        }
    }
}

}  // namespace
}  // namespace lw::test
