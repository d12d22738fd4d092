#pragma once
// A battle scene for heroes, the tower and the Goddess: stage 1010 of a small database with the
// unit, skill and animation rows a test adds, the grid, the HUD object, and the animation and
// physics modules. Figures are small skeletons whose clips and "attack" events the test chooses.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/AnimModule.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/physics/PhysicsModule.h"
#include "tests/game/battle/BattleFixture.h"

namespace lw::test {

struct ClipSpec {
    std::string name;
    float duration = 0.5f;
    std::vector<float> attackEvents;
};

class HeroTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        if (!Engine::FindModule<AnimModule>()) Engine::AddModule(std::make_shared<AnimModule>());
        if (!Engine::FindModule<PhysicsModule>()) Engine::AddModule(std::make_shared<PhysicsModule>());
    }

    /// Writes the database (stage 1010 plus `rows`) and starts the battle scene.
    void StartWith(const std::string& rows) {
        WriteGameDb(mPackaged / "gamedb_00.db",
                    "INSERT INTO gameLevel (id, unitcreater, defaultPower, goddessId, time, modeId) VALUES "
                    "('1010','','150','3001','300','0');" +
                        rows);
        StartBattle();
    }

    /// A figure with these clips and the skins of levels 2 and 3.
    static std::shared_ptr<SkeletonData> Figure(const std::vector<ClipSpec>& clips) {
        auto data = std::make_shared<SkeletonData>("test");
        data->AddBone({"root"});
        data->AddSlot({"body", "root"});
        for (const char* skin : {"skin_2", "skin_3"}) data->AddAttachment(skin, "body", "body", {});
        for (const ClipSpec& c : clips) {
            AnimationClip clip(c.name, c.duration, c.name == "stay");
            for (float t : c.attackEvents) clip.AddEvent(t, "attack");
            data->AddClip(std::move(clip));
        }
        return data;
    }

    static SkeletonAnimation* AddFigure(GameObject& obj, const std::vector<ClipSpec>& clips) {
        auto* anim = obj.AddComponent<SkeletonAnimation>();
        anim->SetSkeletonData(Figure(clips));
        return anim;
    }
};

}  // namespace lw::test
