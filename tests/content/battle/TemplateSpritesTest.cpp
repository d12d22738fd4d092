/*
 * Builds each registered template whose path starts with Bullets/, Effects/ or Effect/, reads the
 * sprite names of the renderers in it, and fails with a list of the template and sprite pairs that
 * have no painter.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "content/art/RegisterSprites.h"
#include "content/battle/GameScene.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/platform/AppPaths.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/render/SpriteRenderer.h"

namespace lw {
namespace {

// Every sprite a battle template shows has a painter: none of them draws the placeholder.
TEST(TemplateSpritesTest, EveryBattleTemplateShowsPaintedSprites) {
    const char* env = std::getenv("LANEWATCH_BINARY_DIR");
    // Without LANEWATCH_BINARY_DIR in the environment, the test has to run from the folder that
    // holds assets.
    const std::filesystem::path binary = env ? std::filesystem::path(env) : std::filesystem::current_path();
    AppPaths::SetPackagedFolder(binary / "assets");
    content::RegisterSprites();
    content::RegisterBattleContent();
    Engine::Reset();

    std::vector<std::string> unpainted;
    for (const std::string& path : Resources::Paths()) {
        // rfind with position 0 can match at the start alone, so it works as a prefix test:
        // Effects/x passes, UI/Effects/x does not.
        if (path.rfind("Bullets/", 0) != 0 && path.rfind("Effects/", 0) != 0 && path.rfind("Effect/", 0) != 0) continue;
        GameObject* obj = Resources::Load(path)->Instantiate({0, 0, 0});
        for (SpriteRenderer* r : obj->GetComponentsInChildren<SpriteRenderer>())
            if (!SpriteRegistry::Instance().IsPainted(r->spriteName())) unpainted.push_back(path + ": " + r->spriteName());
        Engine::Destroy(obj);
    }
    Engine::Reset();
    EXPECT_TRUE(unpainted.empty()) << ::testing::PrintToString(unpainted);
}

}  // namespace
}  // namespace lw
