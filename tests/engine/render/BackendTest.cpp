// The CPU back end against SDL's own renderer (software, on a surface): the same calls give the
// same picture, whatever the transform.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <memory>

#include "engine/render/Canvas.h"
#include "engine/render/SdlRendererBackend.h"
#include "engine/render/SurfaceBackend.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace lw;
using namespace lw::test;

namespace {

// A 64 x 64 picture with four quadrants, so flips and turns show.
PixelImage Quadrants() {
    Canvas c(64, 64);
    c.Fill(Shape::RoundedRect({0, 0, 32, 32}, 0), kRed);
    c.Fill(Shape::RoundedRect({32, 0, 32, 32}, 0), kGreen);
    c.Fill(Shape::RoundedRect({0, 32, 32, 32}, 0), kBlue);
    c.Fill(Shape::RoundedRect({32, 32, 32, 32}, 0), Color{1, 1, 1, 0.5f});
    return c.ToImage();
}

// Puts the top left corner of the 64 texel square at origin and turns it about that corner. The
// axes are the picture's edges in screen pixels; y points down, so positive degrees turn
// clockwise. At scale 1 and 30 degrees axisX is about (55.4, 32) and axisY about (-32, 55.4).
TexturedQuad At(Vec2 origin, float scale, float degrees, Color tint = {1, 1, 1, 1}) {
    const float r = degrees * 3.14159265f / 180, cs = std::cos(r), sn = std::sin(r);
    TexturedQuad q;
    q.source = {0, 0, 64, 64};
    q.origin = origin;
    q.axisX = Vec2{cs, sn} * (64 * scale);
    q.axisY = Vec2{-sn, cs} * (64 * scale);
    q.tint = tint;
    return q;
}

Color Read(SDL_Surface* s, int x, int y) {
    // The pitch counts bytes, so the row is found on a byte pointer before the cast to 32-bit
    // pixels. The surface must be 32-bit in the layout Unpack reads, with x and y inside it, as
    // nothing is checked here.
    return PixelImage::Unpack(reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch)[x]);
}

TEST(BackendTest, CpuAndSdlRenderersDrawTheSamePicture) {
    SDL_Surface* sdlFrame = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(sdlFrame);
    ASSERT_NE(sdl, nullptr) << SDL_GetError();
    {
        // This block ends both back ends before the SDL renderer is destroyed below, because gpu
        // works through that renderer.
        SurfaceBackend cpu(1280, 720);
        SdlRendererBackend gpu(sdl, 1280, 720);
        ASSERT_TRUE(gpu.ready());
        const PixelImage image = Quadrants();
        // A handle belongs to the back end that made it, so the picture is uploaded twice and the
        // drawing loop picks the matching one.
        const TextureHandle a = cpu.CreateTexture(image), b = gpu.CreateTexture(image);
        // An opaque texture is copied without blending only while its tint keeps full alpha.
        Canvas solid(64, 64);
        solid.Fill(Shape::RoundedRect({0, 0, 64, 64}, 0), kGreen);
        const TextureHandle sa = cpu.CreateTexture(solid.ToImage()), sb = gpu.CreateTexture(solid.ToImage());
        // The half-alpha draw comes between two full ones, so the change from copying to blending
        // and back is exercised on one texture.
        const TexturedQuad solids[] = {At({800, 100}, 1, 0), At({1000, 100}, 1, 0, {1, 1, 1, 0.5f}), At({800, 400}, 1, 0)};
        const TexturedQuad quads[] = {
            At({100, 100}, 1, 0),                          // texel for texel
            At({300, 100}, 1.5f, 0),                       // scaled
            At({600, 100}, 1, 30),                         // turned
            At({100, 400}, 1, 0, {1, 0.5f, 0.5f, 0.8f}),   // tinted
            At({400, 400}, 1, 180),                        // upside down
        };
        RenderBackend* both[] = {&cpu, &gpu};
        for (RenderBackend* be : both) {
            be->Clear(kBackground);
            for (const TexturedQuad& q : quads) be->DrawQuad(be == &cpu ? a : b, q);
            for (const TexturedQuad& q : solids) be->DrawQuad(be == &cpu ? sa : sb, q);
            be->FillRect({900, 400, 100, 50}, {0, 1, 1, 0.5f});
        }
        SDL_Surface* gpuFrame = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_TRUE(gpu.ReadFrame(gpuFrame));
        // Points well inside the quadrants (edges may differ by a pixel between the two).
        const Vec2 probes[] = {{116, 116}, {148, 116}, {116, 148}, {148, 148}, {324, 124}, {372, 172}, {640, 140},
                               {116, 416}, {148, 448}, {370, 370}, {340, 340}, {950, 425}, {5, 5},
                               {832, 132}, {1032, 132}, {832, 432}};
        // Probes on a quad can be traced back to a texel. For the turned quad, (640, 140) is (40,
        // 40) from the origin, about 54.6 along axisX and 14.6 along axisY: the green quadrant.
        // For the upside-down one, (370, 370) lies 30 back from (400, 400) on both axes: the red
        // quadrant.
        for (Vec2 p : probes) {
            const Color c = Read(cpu.frame(), static_cast<int>(p.x), static_cast<int>(p.y));
            const Color g = Read(gpuFrame, static_cast<int>(p.x), static_cast<int>(p.y));
            EXPECT_TRUE(Near(c, g, 0.03f)) << p.x << "," << p.y << " cpu " << c << " sdl " << g;
        }
        // Upside down: the red quadrant is at the bottom right of the turned square.
        EXPECT_TRUE(Near(Read(cpu.frame(), 370, 370), kRed));
        // Agreement alone would also pass if both back ends were wrong in the same way, so some
        // probes are held against known colours.
        EXPECT_TRUE(Near(Read(cpu.frame(), 116, 116), kRed));
        EXPECT_TRUE(Near(Read(cpu.frame(), 148, 148), Color::Lerp(kBackground, {1, 1, 1, 1}, 0.5f)));
        EXPECT_TRUE(Near(Read(gpuFrame, 1032, 132), Color::Lerp(kBackground, kGreen, 0.5f)));
        SDL_FreeSurface(gpuFrame);
    }
    // The software renderer draws into sdlFrame, so it goes before the surface does.
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(sdlFrame);
}

TEST(BackendTest, CpuCopiesUnscaledQuadsTexelForTexel) {
    SurfaceBackend cpu(64, 64);
    PixelImage image(4, 1);
    image.pixels = {PixelImage::Pack(kRed), PixelImage::Pack(kGreen), PixelImage::Pack(kBlue), PixelImage::Pack({1, 1, 1, 1})};
    const TextureHandle t = cpu.CreateTexture(image);
    cpu.Clear({0, 0, 0, 1});
    TexturedQuad q;
    q.source = {0, 0, 4, 1};
    q.origin = {10.3f, 5.2f};  // snapped to whole pixels, never smeared
    q.axisX = {4, 0};
    q.axisY = {0, 1};
    cpu.DrawQuad(t, q);
    // Origin 10.3 snaps to 10, so the four texels fill columns 10 to 13 and column 14 keeps the
    // clear colour.
    EXPECT_EQ(Read(cpu.frame(), 10, 5), kRed);
    EXPECT_EQ(Read(cpu.frame(), 11, 5), kGreen);
    EXPECT_EQ(Read(cpu.frame(), 13, 5), (Color{1, 1, 1, 1}));
    EXPECT_EQ(Read(cpu.frame(), 14, 5), (Color{0, 0, 0, 1}));
    // Mirrored by a negative axis.
    q.origin = {24, 5};
    q.axisX = {-4, 0};
    // With an axis of -4 from x 24 the quad covers columns 20 to 23, and the first texel, red,
    // ends up at the right.
    cpu.DrawQuad(t, q);
    EXPECT_EQ(Read(cpu.frame(), 20, 5), (Color{1, 1, 1, 1}));
    EXPECT_EQ(Read(cpu.frame(), 23, 5), kRed);
}

TEST(BackendTest, DestroyedAndForeignTexturesDrawNothing) {
    SurfaceBackend cpu(32, 32), other(32, 32);
    PixelImage image(8, 8);
    std::fill(image.pixels.begin(), image.pixels.end(), PixelImage::Pack(kRed));
    const TextureHandle t = cpu.CreateTexture(image);
    cpu.DestroyTexture(t);
    const TextureHandle reused = cpu.CreateTexture(image);  // same slot, new generation
    // The old and the new handle must share a slot for the test to mean anything: then the
    // generation alone tells them apart.
    EXPECT_EQ(reused.slot, t.slot);
    cpu.Clear({0, 0, 0, 1});
    TexturedQuad q{{0, 0, 8, 8}, {0, 0}, {8, 0}, {0, 8}};
    cpu.DrawQuad(t, q);
    other.DrawQuad(reused, q);
    cpu.DestroyTexture(t);  // twice: ignored, the reused slot survives
    EXPECT_EQ(Read(cpu.frame(), 2, 2), (Color{0, 0, 0, 1}));
    cpu.DrawQuad(reused, q);
    EXPECT_EQ(Read(cpu.frame(), 2, 2), kRed);
    EXPECT_TRUE(cpu.CreateTexture(PixelImage{}).empty());
}

}  // namespace
