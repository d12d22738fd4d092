// Screenshots of the headless display and of a window.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>

#include "engine/render/Screen.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace lw;
using namespace lw::test;

namespace {

class WindowTest : public RenderTest {
protected:
    // Draws a red square at world (1, 1), saves a screenshot and checks it: the window's size,
    // the square where the screen's shape puts it.
    void CheckScreenshot(const std::string& name, int width = 1280, int height = 720) {
        AddCamera();
        SolidSprite("s", kRed, 50, 50);
        AddSprite("s", {1, 1, 0});
        Frame();
        const std::string path = testing::TempDir() + name;
        ASSERT_TRUE(module->SaveScreenshot(path));
        SDL_Surface* loaded = IMG_Load(path.c_str());
        ASSERT_NE(loaded, nullptr) << IMG_GetError();
        SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(shot, nullptr);
        EXPECT_EQ(shot->w, width);
        EXPECT_EQ(shot->h, height);
        // A logical point of the screen, in the screenshot's pixels.
        const Vec2 logical = lw::Screen::Size();
        auto at = [&](float x, float y) {
            const int px = static_cast<int>(x * static_cast<float>(width) / logical.x);
            const int py = static_cast<int>(y * static_cast<float>(height) / logical.y);
            return PixelImage::Unpack(reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(shot->pixels) + py * shot->pitch)[px]);
        };
        const float cx = logical.x / 2, cy = logical.y / 2;
        EXPECT_TRUE(Near(at(cx + 100, cy - 100), kRed));
        EXPECT_TRUE(Near(at(cx + 100, cy), kBackground));
        EXPECT_TRUE(Near(at(0, 0), kBackground));
        EXPECT_FLOAT_EQ(at(0, 0).a, 1.0f);
        SDL_FreeSurface(shot);
        std::remove(path.c_str());
    }
};

TEST_F(WindowTest, HeadlessScreenshotIsTheFrameAt1280x720) {
    EXPECT_TRUE(module->window()->headless());
    EXPECT_EQ(module->window()->rendererName(), "headless");
    CheckScreenshot("headless.png");
}

TEST_F(WindowTest, WindowScreenshotIsTheFrameOfTheShapeTheWindowWasResizedTo) {
    // On the CPU (as without a GPU; the dummy video driver of the tests has none), then with
    // whatever renderer the machine offers.
    for (bool software : {true, false}) {
        SCOPED_TRACE(software ? "software" : "default");
        Engine::RemoveModule(module.get());
        module.reset();
        module = std::make_shared<RenderModule>(WindowOptions{.forceSoftware = software});
        ASSERT_NE(module->window(), nullptr);
        Engine::AddModule(module);
        EXPECT_FALSE(module->window()->headless());
        if (software) {
            EXPECT_EQ(module->window()->rendererName(), "software");
        }
        // Dragged to 4:3: the next frame is drawn for that shape (1280 x 960 logical).
        SDL_SetWindowSize(module->window()->sdlWindow(), 1000, 750);
        Engine::Reset();
        CheckScreenshot(software ? "software.png" : "window.png", 1000, 750);
        EXPECT_EQ(lw::Screen::Size(), Vec2(1280, 960));
        module->window()->Resize(1280, 720);
    }
}

TEST_F(WindowTest, UnwritableScreenshotPathFailsWithOneLine) {
    AddCamera();
    Frame();
    logLines.clear();
    EXPECT_FALSE(module->SaveScreenshot("/nonexistent-folder/shot.png"));
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_EQ(logLines[0].rfind("render: cannot write the screenshot /nonexistent-folder/shot.png", 0), 0u) << logLines[0];
}

}  // namespace
