#pragma once
// A scene: the root objects of one screen of the game, plus per-scene services (the physics
// world) kept as extensions that live and die with it.

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace lw {

class GameObject;

/// A per-scene service; created on first use by Scene::Extension<T>() and destroyed after the
/// scene's objects.
class SceneExtension {
public:
    virtual ~SceneExtension() = default;
};

class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return mName; }
    /// A scene is live once it has become the active (or the persistent) scene; objects built
    /// in a scene that is still loading wait for that before their Awake.
    bool live() const { return mLive; }
    void SetLive();

    const std::vector<std::unique_ptr<GameObject>>& roots() const { return mRoots; }
    GameObject* AdoptRoot(std::unique_ptr<GameObject> root);
    std::unique_ptr<GameObject> DetachRoot(GameObject* root);

    /// Visits every object of the scene, depth first, parents before children.
    void ForEachObject(const std::function<void(GameObject&)>& visit) const;

    template <typename T>
    T& Extension() {
        auto& slot = mExtensions[std::type_index(typeid(T))];
        if (!slot) slot = std::make_unique<T>(*this);
        return static_cast<T&>(*slot);
    }
    template <typename T>
    T* FindExtension() const {
        auto it = mExtensions.find(std::type_index(typeid(T)));
        return it == mExtensions.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    /// Destroys every object at once (OnDisable, OnDestroy), as when the scene is unloaded.
    void Unload();

private:
    std::string mName;
    bool mLive = false;
    std::vector<std::unique_ptr<GameObject>> mRoots;
    std::unordered_map<std::type_index, std::unique_ptr<SceneExtension>> mExtensions;
};

}  // namespace lw
