// A colour-safe mark switches every live renderer under it, frame after frame, while its subtree
// changes: renderers added below it, destroyed, or swapped for another kind of component.
#include <gtest/gtest.h>

#include "content/ui/ColourSafeMark.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/ClippedSprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/services/PlayerSettings.h"

namespace lw::test {
namespace {

struct NotDrawn : Component {};

class ColourSafeMarkTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        PlayerSettings::Current() = {};
    }
    void TearDown() override {
        PlayerSettings::Current() = {};
        Engine::Reset();
    }
    static void Frame() { Engine::Tick(1.0f / 60); }
};

TEST_F(ColourSafeMarkTest, EveryLiveRendererUnderTheMarkFollowsTheLookWhileTheTreeChanges) {
    GameObject* mark = GameObject::Create("mark");
    auto* own = mark->AddComponent<SpriteRenderer>();
    mark->AddComponent<content::ColourSafeMark>();
    EXPECT_FALSE(own->enabled());  // switched as soon as it is enabled

    PlayerSettings::Current().colourSafe = true;
    Frame();
    EXPECT_TRUE(own->enabled());

    // A renderer that comes later, deeper down, is switched from the next frame on.
    GameObject* child = GameObject::Create("child", mark);
    GameObject* grandchild = GameObject::Create("grandchild", child);
    auto* deep = grandchild->AddComponent<ClippedSprite>();
    child->AddComponent<NotDrawn>();
    deep->SetEnabled(false);
    Frame();
    EXPECT_TRUE(deep->enabled());

    // A destroyed renderer is left alone; one added in its place is switched.
    Engine::Destroy(own);
    PlayerSettings::Current().colourSafe = false;
    Frame();
    EXPECT_FALSE(deep->enabled());
    auto* again = mark->AddComponent<SpriteRenderer>();
    EXPECT_TRUE(again->enabled());
    Frame();
    EXPECT_FALSE(again->enabled());

    // The condition is asked every frame.
    bool locked = false;
    mark->GetComponent<content::ColourSafeMark>()->when = [&locked] { return locked; };
    PlayerSettings::Current().colourSafe = true;
    Frame();
    EXPECT_FALSE(again->enabled());
    locked = true;
    Frame();
    EXPECT_TRUE(again->enabled());
    EXPECT_TRUE(deep->enabled());
}

}  // namespace
}  // namespace lw::test
