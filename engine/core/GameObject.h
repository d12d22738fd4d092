#pragma once
// A node of the scene tree: name, tag, layer, active flag, transform, children and components.

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace lw {

class Component;
class Scene;

enum class SendMessageOptions { DontRequireReceiver, RequireReceiver };

class GameObject : public Object {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    LayerIndex layer = 0;

    // --- Activity -------------------------------------------------------------------------
    bool activeSelf() const { return mActiveSelf; }
    /// Active itself and all its ancestors, and not destroyed.
    bool activeInHierarchy() const { return mActiveInHierarchy; }
    /// Activates or deactivates; components get OnEnable / OnDisable as the hierarchy changes.
    void SetActive(bool active);

    // --- Hierarchy ------------------------------------------------------------------------
    GameObject* parent() const { return mParent; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return mChildren; }
    /// Moves this object under `newParent` (nullptr: a root of its scene). With
    /// `worldPositionStays` the world position is kept, otherwise the local one.
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    /// The first direct child with that name, or nullptr.
    GameObject* FindChild(const std::string& childName) const;
    /// The first object of the subtree (this one included) with that name, or nullptr.
    GameObject* FindInTree(const std::string& objectName);
    Scene* scene() const { return mScene; }
    void SetSceneOfTree(Scene* scene);

    // --- Transform (2D with depth; z follows y for units) ----------------------------------
    Vec3 localPosition() const { return mLocalPosition; }
    void SetLocalPosition(Vec3 p) {
        mLocalPosition = p;
        Moved();
    }
    Vec3 localScale() const { return mLocalScale; }
    void SetLocalScale(Vec3 s) {
        mLocalScale = s;
        Reframed();
    }
    /// Rotation about z in degrees, relative to the parent.
    float localRotation() const { return mLocalRotation; }
    void SetLocalRotation(float degrees) {
        mLocalRotation = degrees;
        Reframed();
    }
    Vec3 position() const { return mParent ? mParent->TransformPoint(mLocalPosition) : mLocalPosition; }
    void SetPosition(Vec3 world) { SetLocalPosition(mParent ? mParent->InverseTransformPoint(world) : world); }
    /// Product of the scales from the root down to this object.
    Vec3 lossyScale() const;
    float rotation() const { return mParent ? mParent->rotation() + mLocalRotation : mLocalRotation; }
    /// Maps a point of this object's frame to world space.
    Vec3 TransformPoint(Vec3 local) const;
    /// Maps a world point into this object's frame.
    Vec3 InverseTransformPoint(Vec3 world) const;

    /// Change stamps, so that work derived from transforms (physics sync) can skip what did not
    /// change. Every change of the local position, scale, rotation or parent gets a stamp greater
    /// than any given before; an object's world transform can only have changed since the clock
    /// read `t` when it or an ancestor has a transformStamp() above `t`.
    std::uint64_t transformStamp() const { return mTransformStamp; }
    /// The same for the changes of scale, rotation and parent only (not moves): what shapes the
    /// frame of the object's children and attachments, wherever the object is.
    std::uint64_t frameStamp() const { return mFrameStamp; }
    /// The latest stamp given out.
    static std::uint64_t transformClock() { return sTransformClock; }

    // --- Components -----------------------------------------------------------------------
    /// Adds a component. On an awake, active object it gets Awake and OnEnable at once.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c), ComponentTraits::Of<T>());
        return raw;
    }
    /// The first live component of type T (or derived), or nullptr.
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren() const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return mComponents; }

    // --- Messages -------------------------------------------------------------------------
    /// Runs the handler named `name` of every enabled component of this object, in component
    /// order, if the object is active. Returns whether any ran; with RequireReceiver a message
    /// nobody answers is logged.
    bool SendMessage(const std::string& message, const std::any& arg = {},
                     SendMessageOptions options = SendMessageOptions::DontRequireReceiver);

    /// Which callbacks a component type overrides, so the engine only calls those.
    struct ComponentTraits {
        bool update = true;
        bool fixedUpdate = true;
        template <typename T>
        static ComponentTraits Of();
    };

    // --- Engine internals -------------------------------------------------------------------
    /// Creates an empty object in the current scene (or under `parent`).
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    /// True once Awake ran for the components (objects built by a template or scene builder wait
    /// until construction is over).
    bool awake() const { return mAwake; }
    /// Runs Awake and OnEnable for the subtree where it is due (construction finished).
    void WakeTree();
    /// Destruction step 1 (at the Destroy call): no more callbacks, every Ref turns empty.
    void MarkDestroyed();
    bool destroyMarked() const { return mDestroyMarked; }
    /// Destruction step 2 (end of frame): detaches from the parent and deletes the object.
    static void DeleteNow(GameObject* obj);
    /// Detaches a child and hands over its ownership.
    std::unique_ptr<GameObject> DetachChild(GameObject* child);
    void AdoptChild(std::unique_ptr<GameObject> child);
    void RemoveDeadComponents();

private:
    // GetComponentsInChildren into one list (its own components, then each child's, depth first).
    template <typename T>
    void AppendComponentsInChildren(std::vector<T*>& out) const;

    friend class Component;
    void Attach(std::unique_ptr<Component> c, ComponentTraits traits);
    void RefreshActive(bool parentActive);
    void Moved() { mTransformStamp = ++sTransformClock; }
    void Reframed() { mTransformStamp = mFrameStamp = ++sTransformClock; }

    bool mActiveSelf = true;
    bool mActiveInHierarchy = false;
    bool mAwake = false;
    bool mDestroyMarked = false;
    GameObject* mParent = nullptr;
    Scene* mScene = nullptr;
    // Beside the layer, parent and scene: the physics sync reads these of every collider's
    // object and its ancestors at every pass.
    std::uint64_t mTransformStamp = 0;
    std::uint64_t mFrameStamp = 0;
    std::vector<std::unique_ptr<GameObject>> mChildren;
    std::vector<std::unique_ptr<Component>> mComponents;
    Vec3 mLocalPosition{};
    Vec3 mLocalScale{1, 1, 1};
    float mLocalRotation = 0;
    static inline std::uint64_t sTransformClock = 0;
};

}  // namespace lw

#include "engine/core/Component.h"

namespace lw {

template <typename T>
GameObject::ComponentTraits GameObject::ComponentTraits::Of() {
    ComponentTraits t;
    // An inherited callback keeps Component's member type; an override changes it.
    t.update = !std::is_same_v<decltype(&T::Update), decltype(&Component::Update)>;
    t.fixedUpdate = !std::is_same_v<decltype(&T::FixedUpdate), decltype(&Component::FixedUpdate)>;
    return t;
}

template <typename T>
T* GameObject::GetComponent() const {
    for (const auto& c : mComponents)
        if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsLive()) return t;
    return nullptr;
}

template <typename T>
T* GameObject::GetComponentInChildren() const {
    if (auto* t = GetComponent<T>()) return t;
    for (const auto& child : mChildren)
        if (auto* t = child->GetComponentInChildren<T>()) return t;
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren() const {
    std::vector<T*> out;
    AppendComponentsInChildren(out);
    return out;
}

template <typename T>
void GameObject::AppendComponentsInChildren(std::vector<T*>& out) const {
    for (const auto& c : mComponents)
        if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsLive()) out.push_back(t);
    for (const auto& child : mChildren) child->AppendComponentsInChildren(out);
}

}  // namespace lw
