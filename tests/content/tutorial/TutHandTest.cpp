// The tutorial's pointer wherever an element may stand on the screen: the hand stays on the
// screen and the hint's bubble stays on it too, never over the element to touch.
#include "content/tutorial/TutHand.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "content/art/RegisterSprites.h"
#include "content/tutorial/TutorialContent.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/AppPaths.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle_ui/TutController.h"

namespace lw::test {
namespace {

// Full width and height in world units, halved around the hint's centre below. The test does not
// read it from the template, so a bubble resized there needs the same change here, or the wrong
// rectangle is checked.
constexpr Vec2 kHint{4.6f, 1.05f};  // the bubble's size in the template

// The comparisons are strict, so rectangles that merely share an edge do not overlap: a bubble
// ending at x = 2 beside an element starting at x = 2 passes.
bool Overlap(Vec2 aMin, Vec2 aMax, Vec2 bMin, Vec2 bMax) {
    return aMin.x < bMax.x && bMin.x < aMax.x && aMin.y < bMax.y && bMin.y < aMax.y;
}

TEST(TutHandTest, TheHandAndItsHintStayOnTheScreenAndOffTheElement) {
    const char* env = std::getenv("LANEWATCH_BINARY_DIR");
    // Without the variable, assets is looked for in the working directory, so a run by hand has to
    // start from the folder that holds it.
    AppPaths::SetPackagedFolder((env ? std::filesystem::path(env) : std::filesystem::current_path()) / "assets");
    content::RegisterSprites();
    content::TutorialContent::Register();
    Engine::Reset();
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    const Rect view = cameraObject->AddComponent<Camera>()->WorldBounds();

    // Corners, edges and the middle of the 12.8 x 7.2 screen, buttons large and small.
    struct Case {
        Vec3 at;
        Vec2 size;
    };
    // The first element spans x -6.2 to -5.4, just 0.2 from the left edge at -6.4. A bubble
    // centred on it would reach -8.1, so the hint has to move inwards.
    for (const Case c : {Case{{-5.8f, 3.1f, 0}, {0.8f, 0.8f}}, Case{{0, 0, 0}, {1, 1}}, Case{{5.9f, 0, 0}, {1, 1}},
                         Case{{5.6f, -3.1f, 0}, {1.2f, 0.6f}}, Case{{-5.9f, -3.2f, 0}, {1, 1}}, Case{{0, 3.2f, 0}, {2, 0.6f}},
                         Case{{0, -3.0f, 0}, {1.6f, 0.9f}}, Case{{-2, 1, 0}, {1.6f, 2.2f}}}) {
        SCOPED_TRACE(std::to_string(c.at.x) + ", " + std::to_string(c.at.y));
        GameObject* element = GameObject::Create("Element");
        element->SetPosition(c.at);
        element->AddComponent<BoxCollider2D>(c.size);
        GameObject* point = content::TutorialContent::Point(*element, 3);
        GameObject* pointer = Resources::Load(content::TutorialContent::kHandPath)->Instantiate(point->position());
        // No frame runs between this message and the checks, so hand and hint must already have
        // their final places when it returns.
        pointer->SendMessage("Initialize", TutPointerTarget{point, nullptr});
        auto* hand = pointer->GetComponent<content::TutHand>();
        ASSERT_NE(hand, nullptr);

        const Vec3 hint = hand->hint->position();
        const Vec2 hintMin{hint.x - kHint.x / 2, hint.y - kHint.y / 2}, hintMax{hint.x + kHint.x / 2, hint.y + kHint.y / 2};
        EXPECT_GE(hintMin.x, view.x);
        EXPECT_LE(hintMax.x, view.x + view.width);
        EXPECT_GE(hintMin.y, view.y);
        EXPECT_LE(hintMax.y, view.y + view.height);
        const Vec2 half = c.size * 0.5f;
        EXPECT_FALSE(Overlap(hintMin, hintMax, {c.at.x - half.x, c.at.y - half.y}, {c.at.x + half.x, c.at.y + half.y}));
        // The wrist end of the glove is on the screen too.
        GameObject* picture = hand->hand->FindChild("Picture");
        ASSERT_NE(picture, nullptr);
        // The point is in the picture's own space, so the hand's position, turn and scale all
        // count in where the wrist lands.
        const Vec3 wrist = picture->TransformPoint({0, -0.9f, 0});
        EXPECT_TRUE(view.Contains({wrist.x, wrist.y})) << wrist.x << ", " << wrist.y;
        EXPECT_TRUE(SpriteRegistry::Instance().IsPainted(picture->GetComponent<SpriteRenderer>()->spriteName()));
        // Element and pointer go after each case, while the camera stays because view was read
        // from it once, before the loop.
        Engine::Destroy(element);
        Engine::Destroy(pointer);
        Engine::Tick(1.0f / 60);
    }
    Engine::Reset();
}

}  // namespace
}  // namespace lw::test
