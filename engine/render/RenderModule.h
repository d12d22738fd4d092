#pragma once
// Draws the frame: for each camera in ascending depth, every live, enabled renderer of the
// active and persistent scenes whose layer the camera's culling mask holds, ordered by sorting
// layer, sorting order, then depth (higher z first), then creation; then shows the frame.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Window.h"

namespace lw {

class Camera;
class Renderer2D;

class RenderModule : public EngineModule {
public:
    /// Opens the display; without one (logged) the module draws nothing.
    explicit RenderModule(const WindowOptions& options);
    ~RenderModule() override;

    /// Null when the display could not be opened.
    Window* window() const { return mWindow.get(); }

    /// First in the frame: a window resized since the last frame gives the screen its new shape.
    void BeginFrame() override;
    /// Real time, once per frame, last: draws every camera and presents.
    void Draw() override;
    /// Writes the last frame as a PNG of the window's size; false (logged) on failure.
    bool SaveScreenshot(const std::string& path);

    /// Renderers drawn and back-end calls made in the last frame.
    int renderersDrawn() const { return mRenderersDrawn; }
    std::uint32_t drawCalls() const { return mDrawCalls; }

private:
    struct Item {
        int layer;
        int order;
        float z;
        std::uint64_t created;
        Renderer2D* renderer;
    };
    void DrawCamera(const Camera& camera);

    std::unique_ptr<Window> mWindow;
    CircleTextures mCircles;
    std::vector<Camera*> mCameras;  // reused every frame
    std::vector<Item> mItems;
    int mRenderersDrawn = 0;
    std::uint32_t mDrawCalls = 0;
};

}  // namespace lw
