#include "engine/render/Window.h"

#include <SDL.h>
#include <SDL_image.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRendererBackend.h"
#include "engine/render/SurfaceBackend.h"

namespace lw {
namespace {
Window*& current() {
    static Window* w = nullptr;
    return w;
}

// A GL driver that rasterises on the CPU (Mesa's llvmpipe on a machine without a GPU) allocates
// megabytes at each present and frees them again. glibc hands freed memory at the top of the heap
// back to the kernel, so every frame faulted about a thousand pages in anew: at 2560 x 1080 that
// was half the game thread's time, and one frame in two took over 16.7 ms. A window keeps freed
// memory for reuse instead (about 50 MB more at the peak).
void KeepFreedMemory() {
#if defined(__GLIBC__)
    constexpr int kTrimThreshold = 256 << 20;
    if (mallopt(M_TRIM_THRESHOLD, kTrimThreshold) != 1) Log::Warn("render", "cannot keep freed memory for reuse");
#endif
}
}  // namespace

Window* Window::Current() { return current(); }

std::unique_ptr<Window> Window::Open(const WindowOptions& options) {
    std::unique_ptr<Window> w(new Window());
    Screen::SetPixelSize(options.width, options.height);
    const Vec2 logical = Screen::Size();
    const int frameWidth = static_cast<int>(logical.x), frameHeight = static_cast<int>(logical.y);
    w->mFrameWidth = frameWidth;
    w->mFrameHeight = frameHeight;
    w->mShotWidth = options.width > 0 ? options.width : frameWidth;
    w->mShotHeight = options.height > 0 ? options.height : frameHeight;
    if (options.headless) {
        auto surface = std::make_unique<SurfaceBackend>(frameWidth, frameHeight);
        if (!surface->frame()) return nullptr;
        w->mSurface = surface.get();
        w->mBackend = std::move(surface);
        w->mRendererName = "headless";
        current() = w.get();
        return w;
    }

    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error("render", std::string("cannot start SDL video: ") + SDL_GetError());
        return nullptr;
    }
    w->mVideoStarted = true;
    KeepFreedMemory();
    w->mWindow = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w->mShotWidth,
                                  w->mShotHeight,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w->mWindow) {
        Log::Error("render", std::string("cannot open the window: ") + SDL_GetError());
        return nullptr;
    }
    // A software renderer (ours, or SDL's when SDL_RENDER_DRIVER asks for it) shows its window
    // surface natively: through a GL texture, SDL's default on some systems, it would cost a GPU
    // emulated on the CPU about as much again as the drawing.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!options.forceSoftware)
        w->mRenderer = SDL_CreateRenderer(w->mWindow, -1,
                                          SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC);
    if (w->mRenderer) {
        auto gpu = std::make_unique<SdlRendererBackend>(w->mRenderer, frameWidth, frameHeight);
        if (gpu->ready()) {
            SDL_RendererInfo info{};
            SDL_GetRendererInfo(w->mRenderer, &info);
            w->mRendererName = info.name ? info.name : "gpu";
            w->mGpu = gpu.get();
            w->mBackend = std::move(gpu);
        } else {
            SDL_DestroyRenderer(w->mRenderer);
            w->mRenderer = nullptr;
        }
    }
    if (!w->mBackend) {
        // No GPU: draw on the CPU and let a software window renderer letterbox the frame.
        w->mRenderer = SDL_CreateRenderer(w->mWindow, -1, SDL_RENDERER_SOFTWARE);
        if (!w->mRenderer) {
            Log::Error("render", std::string("cannot create a renderer for the window: ") + SDL_GetError());
            return nullptr;
        }
        w->mStream = SDL_CreateTexture(w->mRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, frameWidth, frameHeight);
        auto surface = std::make_unique<SurfaceBackend>(frameWidth, frameHeight);
        if (!w->mStream || !surface->frame()) {
            Log::Error("render", std::string("cannot create the window's frame texture: ") + SDL_GetError());
            return nullptr;
        }
        w->mSurface = surface.get();
        w->mBackend = std::move(surface);
        w->mRendererName = "software";
    }
    SDL_RenderSetLogicalSize(w->mRenderer, frameWidth, frameHeight);
    // A driver sets up its buffers and shaders at the first present (20-40 ms under a GL emulated
    // on the CPU): done here, with a black frame, rather than in the game's first frame.
    w->mBackend->Clear({0, 0, 0, 1});
    w->Present();
    current() = w.get();
    return w;
}

Window::~Window() {
    if (current() == this) current() = nullptr;
    mBackend.reset();  // its textures go before the renderer that owns them
    if (mStream) SDL_DestroyTexture(mStream);
    if (mRenderer) SDL_DestroyRenderer(mRenderer);
    if (mWindow) SDL_DestroyWindow(mWindow);
    if (mVideoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Present() {
    if (mGpu) {
        mGpu->Present();
    } else if (mStream) {
        SDL_Surface* frame = mSurface->frame();
        SDL_UpdateTexture(mStream, nullptr, frame->pixels, frame->pitch);
        SDL_SetRenderDrawColor(mRenderer, 0, 0, 0, 255);
        SDL_RenderClear(mRenderer);
        SDL_RenderCopy(mRenderer, mStream, nullptr, nullptr);
        SDL_RenderPresent(mRenderer);
    }
}

bool Window::Resize(int width, int height) {
    if (width <= 0 || height <= 0) return false;
    if (!mWindow) return TakeSize(width, height);
    SDL_SetWindowSize(mWindow, width, height);
    // The window manager has the last word on the size.
    FollowWindowSize();
    return true;
}

void Window::FollowWindowSize() {
    if (!mWindow) return;
    int w = 0, h = 0;
    SDL_GetWindowSize(mWindow, &w, &h);
    if (w > 0 && h > 0 && (w != mShotWidth || h != mShotHeight)) TakeSize(w, h);
}

bool Window::TakeSize(int width, int height) {
    const Vec2 logical = Screen::LogicalFor(width, height);
    const int frameWidth = static_cast<int>(logical.x), frameHeight = static_cast<int>(logical.y);
    if (frameWidth != mFrameWidth || frameHeight != mFrameHeight) {
        if (!mBackend->ResizeFrame(frameWidth, frameHeight)) return false;
        if (mStream) {
            SDL_Texture* stream = SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                                    frameWidth, frameHeight);
            if (!stream) {
                Log::Error("render", std::string("cannot create the window's frame texture: ") + SDL_GetError());
                mBackend->ResizeFrame(mFrameWidth, mFrameHeight);
                return false;
            }
            SDL_DestroyTexture(mStream);
            mStream = stream;
        }
        mFrameWidth = frameWidth;
        mFrameHeight = frameHeight;
        if (mRenderer) SDL_RenderSetLogicalSize(mRenderer, frameWidth, frameHeight);
    }
    mShotWidth = width;
    mShotHeight = height;
    Screen::SetPixelSize(width, height);
    return true;
}

bool Window::SaveScreenshot(const std::string& path) {
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, mFrameWidth, mFrameHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!frame) {
        Log::Error("render", std::string("cannot make the screenshot surface: ") + SDL_GetError());
        return false;
    }
    bool ok = mBackend->ReadFrame(frame);
    SDL_Surface* shot = frame;
    // At the window's own size, as the player sees it.
    if (ok && (mShotWidth != mFrameWidth || mShotHeight != mFrameHeight)) {
        shot = SDL_CreateRGBSurfaceWithFormat(0, mShotWidth, mShotHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        ok = shot && SDL_BlitScaled(frame, nullptr, shot, nullptr) == 0;
    }
    if (!ok) {
        Log::Error("render", "cannot read the frame for the screenshot " + path);
    } else if (IMG_SavePNG(shot, path.c_str()) != 0) {
        Log::Error("render", "cannot write the screenshot " + path + ": " + IMG_GetError());
        ok = false;
    }
    if (shot && shot != frame) SDL_FreeSurface(shot);
    SDL_FreeSurface(frame);
    return ok;
}

}  // namespace lw
