#pragma once
// A headless display with the game's tables and painters loaded from the source tree's assets,
// a world camera at 100 pixels a unit, and the animation step, for tests of the art.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "content/art/ContentTables.h"
#include "content/art/RegisterSprites.h"
#include "content/art/SpriteCatalogue.h"
#include "content/art/StyleSheet.h"
#include "content/figures/FigureCatalog.h"
#include "content/figures/FigureFactory.h"
#include "engine/anim/AnimModule.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/render/SurfaceBackend.h"

namespace lw::test {

/// The source tree's assets folder (tests run with LANEWATCH_SOURCE_DIR set).
inline std::filesystem::path SourceAssets() {
    const char* dir = std::getenv("LANEWATCH_SOURCE_DIR");
    return std::filesystem::path(dir ? dir : ".") / "assets";
}

/// Where tests write the pictures they take, for a person to look at.
inline std::filesystem::path PictureFolder() {
    const char* dir = std::getenv("LANEWATCH_BINARY_DIR");
    std::filesystem::path folder = std::filesystem::path(dir ? dir : ".") / "art";
    std::filesystem::create_directories(folder);
    return folder;
}

/// The text of a content table of the source tree ("" when missing, which the test then sees).
inline std::string SourceTable(const std::string& name) {
    std::ifstream in(SourceAssets() / "content" / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// Loads the game's content tables from the source tree into the catalogues (without moving the
/// packaged-files folder, which other tests of this program read the database from).
inline void LoadGameTables() {
    content::StyleSheet::Set(content::ContentTables::ParseStyleSheet(SourceTable("style.json"), "content/style.json"));
    content::FigureCatalog::Set(
        content::ContentTables::ParseFigureCatalog(SourceTable("figures.json"), "content/figures.json", content::StyleSheet::Get()));
    content::SpriteCatalogue::Set(content::ContentTables::ParseSpriteCatalogue(SourceTable("sprites.json"), "content/sprites.json"));
    content::FigureFactory::Clear();
}

class ArtTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Log::ResetOnce();
        Log::SetSink([this](LogLevel, const std::string& line) { logLines.push_back(line); });
        SpriteRegistry::Instance().Clear();
        LoadGameTables();
        content::RegisterSprites();
    }
    void TearDown() override {
        if (render) Engine::RemoveModule(render.get());
        if (anim) Engine::RemoveModule(anim.get());
        Engine::Reset();
        SpriteRegistry::Instance().Clear();
        Log::SetSink({});
    }

    /// A camera clearing to `background`, on a headless display with the animation step (opened
    /// on first use and kept: sprites painted once stay on it across Engine::Reset()).
    Camera* OpenDisplay(Color background, Vec2 at = {0, 0}) {
        if (!render) {
            render = std::make_shared<RenderModule>(WindowOptions{.headless = true});
            EXPECT_NE(render->window(), nullptr);
            Engine::AddModule(render);
            anim = std::make_shared<AnimModule>();
            Engine::AddModule(anim);
        }
        GameObject* o = GameObject::Create("camera");
        o->SetPosition({at.x, at.y, -10});
        auto* cam = o->AddComponent<Camera>();
        cam->clearBackground = true;
        cam->backgroundColor = background;
        cameraAt = at;
        return cam;
    }

    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::Tick(1.0f / 60);
    }

    /// The straight colour of a frame pixel.
    Color Pixel(int x, int y) const {
        SDL_Surface* f = static_cast<SurfaceBackend&>(render->window()->backend()).frame();
        return PixelImage::Unpack(reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(f->pixels) + y * f->pitch)[x]);
    }
    Color PixelAtWorld(float wx, float wy) const {
        return Pixel(static_cast<int>(640 + 100 * (wx - cameraAt.x)), static_cast<int>(360 - 100 * (wy - cameraAt.y)));
    }

    std::shared_ptr<RenderModule> render;
    std::shared_ptr<AnimModule> anim;
    Vec2 cameraAt;
    std::vector<std::string> logLines;
};

}  // namespace lw::test
