#pragma once
// The display: a resizable window of the size asked for (1280 x 720 by default; GPU renderer
// where there is one, the CPU back end otherwise), or headless: no window and no video driver,
// the same picture drawn into a surface so screenshots work on any machine. The picture has the
// logical size of the screen's shape (Screen); a window resized to another shape (a dragged edge,
// a phone turned or unfolded) changes the screen's shape with it, and the screens lay out anew.

#include <memory>
#include <string>

#include "engine/render/RenderBackend.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace lw {

class SdlRendererBackend;
class SurfaceBackend;

struct WindowOptions {
    bool headless = false;
    /// Windowed: draw on the CPU even where a GPU renderer exists (to compare the two).
    bool forceSoftware = false;
    /// The window's size in pixels (headless: the size screenshots are written at).
    int width = 1280;
    int height = 720;
    std::string title = "Lanewatch";
};

class Window {
public:
    /// Opens the display; nullptr (logged) when no window or renderer can be had.
    static std::unique_ptr<Window> Open(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The most recently opened window that is still open, or nullptr.
    static Window* Current();

    RenderBackend& backend() { return *mBackend; }
    bool headless() const { return mWindow == nullptr; }
    /// Null when headless.
    SDL_Window* sdlWindow() const { return mWindow; }
    /// "headless", "software" or the GPU renderer's name.
    const std::string& rendererName() const { return mRendererName; }

    /// Shows the drawn frame (windowed; headless keeps it for screenshots). Real time; once per
    /// frame, after drawing.
    void Present();
    /// Writes the last frame drawn as a PNG of the window's size; false (logged) when that fails.
    bool SaveScreenshot(const std::string& path);

    /// Makes the window (headless: the picture) that many pixels and the screen that shape;
    /// false (logged) when the new frame cannot be made, the old shape staying.
    bool Resize(int width, int height);
    /// Windowed: takes on the size the window has now if the player or the system changed it.
    /// Real time; once a frame, before the frame's layout.
    void FollowWindowSize();

private:
    Window() = default;
    bool TakeSize(int width, int height);

    SDL_Window* mWindow = nullptr;
    SDL_Renderer* mRenderer = nullptr;
    SDL_Texture* mStream = nullptr;  // CPU frame shown through a software window renderer
    std::unique_ptr<RenderBackend> mBackend;
    SurfaceBackend* mSurface = nullptr;  // mBackend when it draws on the CPU
    SdlRendererBackend* mGpu = nullptr;  // mBackend when it draws on the GPU
    std::string mRendererName;
    int mFrameWidth = 1280, mFrameHeight = 720;    // the picture, in logical pixels
    int mShotWidth = 1280, mShotHeight = 720;      // screenshots
    bool mVideoStarted = false;
};

}  // namespace lw
