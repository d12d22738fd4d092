#pragma once
// Scenes by name. A scene is a builder registered under its name; loading replaces the current
// scene at the end of the frame (objects kept with DontDestroyOnLoad survive).

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lw {

class GameObject;
class Scene;

/// What a scene builder gets: the scene being built, and a way to split the work into steps so
/// that an asynchronous load spreads it over frames and reports progress.
class SceneBuild {
public:
    explicit SceneBuild(Scene& scene) : scene(scene) {}
    Scene& scene;
    /// Queues more building work; each step runs in its own frame when loading asynchronously.
    void Then(std::function<void()> step) { steps.push_back(std::move(step)); }
    std::vector<std::function<void()>> steps;
};

/// Progress of an asynchronous load, polled by the caller once per frame.
struct AsyncOperation {
    float progress = 0;  ///< 0..1; 1 once the new scene is active
    bool isDone = false;
};

class SceneManager {
public:
    using Builder = std::function<void(SceneBuild&)>;

    /// Registers (or replaces) the builder of a scene name.
    static void Register(const std::string& name, Builder builder);
    static bool Has(const std::string& name);
    /// Replaces the current scene with `name` at the end of this frame. Unknown names are logged
    /// and ignored.
    static void LoadScene(const std::string& name);
    /// Builds `name` over the next frames, one build step a frame, and switches to it when done.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    /// The scene objects are created in (the active one, or the one being built).
    static Scene* ActiveScene();
    /// The scene of objects kept across loads.
    static Scene* PersistentScene();
    /// Moves a root object (or the root of `obj`'s tree) into the persistent scene.
    static void DontDestroyOnLoad(GameObject* obj);

    /// Engine only: the scene new roots go to (the one being built during a build step).
    static Scene* TargetScene();
    /// Engine only: performs a pending scene change or advances an asynchronous one.
    static void ProcessPending();
    /// Engine only: unloads everything (tests, shutdown) and creates an empty active scene.
    static void Reset();
};

}  // namespace lw
