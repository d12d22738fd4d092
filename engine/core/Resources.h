#pragma once
// Object templates by resource path ("Units/2001", "UI/Dialog_GameWin"). A template is a factory
// that builds a fresh object tree, so references inside a template need no remapping.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace lw {

class GameObject;

class Prefab {
public:
    using Factory = std::function<void(GameObject& root)>;
    Prefab(std::string path, Factory build) : mPath(std::move(path)), mBuild(std::move(build)) {}

    const std::string& path() const { return mPath; }
    /// The last part of the path: the name given to instances.
    std::string name() const;
    /// Builds an instance at a world position (z rotation in degrees), under `parent` if given.
    /// The new tree gets its Awake / OnEnable once it is complete.
    GameObject* Instantiate(Vec3 position, float rotation = 0, GameObject* parent = nullptr) const;
    /// Builds an instance under `parent` at a local position.
    GameObject* InstantiateLocal(GameObject* parent, Vec3 localPosition) const;

private:
    GameObject* Build(GameObject* parent) const;
    std::string mPath;
    Factory mBuild;
};

class Resources {
public:
    /// Registers (or replaces) the template of a path.
    static void Register(const std::string& path, Prefab::Factory build);
    /// The template of a path, or nullptr when none is registered.
    static const Prefab* Load(const std::string& path);
    /// Every registered path, sorted (for content checks).
    static std::vector<std::string> Paths();
};

/// While alive, objects being created are still under construction: their Awake waits until the
/// outermost scope ends. Template instantiation and scene building use it.
class ConstructionScope {
public:
    ConstructionScope();
    ~ConstructionScope();
    ConstructionScope(const ConstructionScope&) = delete;
    ConstructionScope& operator=(const ConstructionScope&) = delete;
    static bool Active();
};

}  // namespace lw
