/*
 * Builds, moves, wakes and deletes the nodes of the scene tree. A parent or a scene owns each
 * attached node through a unique_ptr, so moving one means detaching it and adopting it elsewhere.
 * Adoption, SetActive and WakeTree all end in RefreshActive, which recomputes the active flag down
 * the subtree and sends the wake or disable callbacks. Destruction takes two steps: MarkDestroyed
 * silences the subtree at once, and DeleteNow later runs the last callbacks and frees it.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace lw {

GameObject::GameObject(std::string name_) : name(std::move(name_)) {}

GameObject::~GameObject() {
    // Children first, then own components, so a child never outlives what it points at.
    mChildren.clear();
    // Untracking comes before the components are freed, so the engine is not left with pointers to
    // deleted ones.
    for (auto& c : mComponents) Engine::Untrack(c.get());
    mComponents.clear();
}

GameObject* GameObject::Create(std::string objectName, GameObject* parent) {
    auto obj = std::make_unique<GameObject>(std::move(objectName));
    GameObject* raw = obj.get();
    if (parent) {
        parent->AdoptChild(std::move(obj));
    } else {
        Scene* scene = SceneManager::TargetScene();
        scene->AdoptRoot(std::move(obj));
    }
    return raw;
}

namespace {
// Objects under construction, or in a scene that is not live, may already count as active but get
// no callbacks yet; WakeTree delivers them later.
bool canWake(const GameObject& obj) {
    return !ConstructionScope::Active() && obj.scene() && obj.scene()->live() && obj.IsLive();
}
}  // namespace

void GameObject::SetSceneOfTree(Scene* s) {
    mScene = s;
    for (auto& child : mChildren) child->SetSceneOfTree(s);
}

void GameObject::AdoptChild(std::unique_ptr<GameObject> child) {
    GameObject* raw = child.get();
    raw->mParent = this;
    raw->Reframed();
    raw->SetSceneOfTree(mScene);
    mChildren.push_back(std::move(child));
    // Must come last: waking checks the scene, and Awake may look at the parent or its children.
    raw->RefreshActive(mActiveInHierarchy);
}

std::unique_ptr<GameObject> GameObject::DetachChild(GameObject* child) {
    auto it = std::find_if(mChildren.begin(), mChildren.end(), [&](const auto& c) { return c.get() == child; });
    if (it == mChildren.end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    mChildren.erase(it);
    owned->mParent = nullptr;
    owned->Reframed();
    return owned;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == mParent) return;
    // The walk starts at newParent itself, so making an object its own parent is refused too.
    for (GameObject* p = newParent; p; p = p->mParent)
        if (p == this) {
            Log::Error("core", "SetParent: '" + name + "' cannot become a child of its own descendant");
            return;
        }
    // World values have to be read before detaching, which clears mParent and with it the old
    // frame.
    const Vec3 world = position();
    const Vec3 worldScale = lossyScale();
    std::unique_ptr<GameObject> self = mParent ? mParent->DetachChild(this) : mScene->DetachRoot(this);
    if (!self) return;
    if (newParent) {
        newParent->AdoptChild(std::move(self));
    } else {
        // Detaching leaves mScene as it was, so an object made a root stays in its own scene.
        Scene* target = mScene ? mScene : SceneManager::TargetScene();
        target->AdoptRoot(std::move(self));
    }
    if (worldPositionStays) {
        SetPosition(world);
        // mParent is the new parent by now. A world scale of 2 under a parent scaled 4 gives a
        // local scale of 0.5; on an axis where the parent's scale is 0, the world scale is taken
        // unchanged.
        const Vec3 ps = mParent ? mParent->lossyScale() : Vec3{1, 1, 1};
        auto safeDiv = [](float a, float b) { return b == 0 ? a : a / b; };
        SetLocalScale({safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)});
    }
}

GameObject* GameObject::FindChild(const std::string& childName) const {
    for (const auto& c : mChildren)
        if (c->name == childName && c->IsLive()) return c.get();
    return nullptr;
}

// Searches depth first, so a match deep under an earlier child wins over a later direct child.
GameObject* GameObject::FindInTree(const std::string& objectName) {
    if (name == objectName && IsLive()) return this;
    for (const auto& c : mChildren)
        if (GameObject* hit = c->FindInTree(objectName)) return hit;
    return nullptr;
}

Vec3 GameObject::lossyScale() const {
    Vec3 s = mLocalScale;
    for (const GameObject* p = mParent; p; p = p->mParent) {
        s.x *= p->mLocalScale.x;
        s.y *= p->mLocalScale.y;
        s.z *= p->mLocalScale.z;
    }
    return s;
}

// Scales, rotates, then moves, and repeats this in each ancestor's frame. With scale 2, rotation
// 90 and position (5, 0), the point (1, 0) becomes (2, 0), then (0, 2), then (5, 2).
Vec3 GameObject::TransformPoint(Vec3 local) const {
    Vec3 p{local.x * mLocalScale.x, local.y * mLocalScale.y, local.z * mLocalScale.z};
    if (mLocalRotation != 0) {
        const float r = mLocalRotation * std::numbers::pi_v<float> / 180.0f;
        const float c = std::cos(r), s = std::sin(r);
        p = {p.x * c - p.y * s, p.x * s + p.y * c, p.z};
    }
    p += mLocalPosition;
    return mParent ? mParent->TransformPoint(p) : p;
}

// Undoes TransformPoint in the opposite order, starting from the root: (5, 2) in the same example
// goes back to (0, 2), (2, 0) and (1, 0). An axis scaled to 0 cannot be inverted and yields 0.
Vec3 GameObject::InverseTransformPoint(Vec3 world) const {
    Vec3 p = mParent ? mParent->InverseTransformPoint(world) : world;
    p = p - mLocalPosition;
    if (mLocalRotation != 0) {
        const float r = -mLocalRotation * std::numbers::pi_v<float> / 180.0f;
        const float c = std::cos(r), s = std::sin(r);
        p = {p.x * c - p.y * s, p.x * s + p.y * c, p.z};
    }
    auto safeDiv = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    return {safeDiv(p.x, mLocalScale.x), safeDiv(p.y, mLocalScale.y), safeDiv(p.z, mLocalScale.z)};
}

void GameObject::SetActive(bool active) {
    if (mActiveSelf == active) return;
    mActiveSelf = active;
    RefreshActive(mParent ? mParent->mActiveInHierarchy : true);
}

void GameObject::RefreshActive(bool parentActive) {
    const bool now = parentActive && mActiveSelf && !mDestroyMarked;
    const bool wake = now && canWake(*this);
    // The second condition catches an object that became active during construction: its flag does
    // not change afterwards, but its Awake is still due.
    if (now != mActiveInHierarchy || (wake && !mAwake)) {
        const bool was = mActiveInHierarchy;
        mActiveInHierarchy = now;
        if (wake) {
            // Set before the callbacks, so a nested refresh from inside Awake does not start the
            // wake loop again.
            mAwake = true;
            // Indexes, not iterators: Awake / OnEnable may add components.
            for (std::size_t i = 0; i < mComponents.size(); ++i) {
                Component* c = mComponents[i].get();
                if (!c->IsLive()) continue;
                c->CallAwake();
                // Checked again for each component, since an Awake may have deactivated or
                // destroyed this object.
                if (c->mEnabled && mActiveInHierarchy && IsLive()) c->CallEnable();
            }
        } else if (was && !now) {
            // Deactivation ends routines and pending invokes, as the game rules expect.
            for (std::size_t i = 0; i < mComponents.size(); ++i) {
                RoutineScheduler::StopAll(mComponents[i].get());
                mComponents[i]->CallDisable();
            }
        }
    }
    // Children are visited even when nothing changed here, because some of them may still be
    // waiting to wake.
    for (std::size_t i = 0; i < mChildren.size(); ++i) mChildren[i]->RefreshActive(mActiveInHierarchy);
}

void GameObject::WakeTree() { RefreshActive(mParent ? mParent->mActiveInHierarchy : true); }

void GameObject::Attach(std::unique_ptr<Component> c, ComponentTraits traits) {
    Component* raw = c.get();
    raw->mGameObject = this;
    raw->mWantsUpdate = traits.update;
    raw->mWantsFixedUpdate = traits.fixedUpdate;
    mComponents.push_back(std::move(c));
    Engine::Track(raw);
    // On an object that has not woken yet, the component just waits in the list for RefreshActive
    // to reach it.
    if (mActiveInHierarchy && mAwake && canWake(*this)) {
        raw->CallAwake();
        if (raw->mEnabled && mActiveInHierarchy && raw->IsLive()) raw->CallEnable();
    }
}

bool GameObject::SendMessage(const std::string& message, const std::any& arg, SendMessageOptions options) {
    bool answered = false;
    if (IsLive() && mActiveInHierarchy) {
        for (std::size_t i = 0; i < mComponents.size(); ++i) {
            Component* c = mComponents[i].get();
            if (!c->IsLive() || !c->mEnabled || !c->HasMessage(message)) continue;
            // The call stands left of the || so that it runs even after an earlier component has
            // answered.
            answered = c->ReceiveMessage(message, arg) || answered;
            if (!IsLive()) break;
        }
    }
    if (!answered && options == SendMessageOptions::RequireReceiver)
        Log::Error("core", "SendMessage " + message + " has no receiver on '" + name + "'");
    return answered;
}

// Only marks and frees nothing, so it can be called from a callback of the very object being
// destroyed. The flag makes repeated calls harmless.
void GameObject::MarkDestroyed() {
    if (mDestroyMarked) return;
    mDestroyMarked = true;
    for (auto& c : mComponents) c->MarkDestroyed();
    for (auto& child : mChildren) child->MarkDestroyed();
    Kill();
}

void GameObject::RemoveDeadComponents() {
    // Callbacks run for all dead components before any is erased, so they can still reach one
    // another. OnDestroy goes only to those that had their Awake.
    for (auto& c : mComponents) {
        if (c->IsLive()) continue;
        c->CallDisable();
        if (c->mAwakeCalled) c->OnDestroy();
        Engine::Untrack(c.get());
    }
    std::erase_if(mComponents, [](const auto& c) { return !c->IsLive(); });
}

void GameObject::DeleteNow(GameObject* obj) {
    // Last callbacks, children first as they go first.
    std::vector<GameObject*> order;
    // Lists children before their parent: A with children B and C, and D under B, gives D, B, C,
    // A.
    std::function<void(GameObject*)> collect = [&](GameObject* o) {
        for (auto& child : o->mChildren) collect(child.get());
        order.push_back(o);
    };
    collect(obj);
    // The whole subtree gets its last callbacks while every object in it still exists; freeing
    // starts only afterwards.
    for (GameObject* o : order) {
        for (auto& c : o->mComponents) {
            c->CallDisable();
            if (c->mAwakeCalled) c->OnDestroy();
            Engine::Untrack(c.get());
        }
    }
    // Ownership is taken from the parent or the scene, so the reset below deletes the object and,
    // through its destructor, the subtree.
    std::unique_ptr<GameObject> owned =
        obj->mParent ? obj->mParent->DetachChild(obj) : (obj->mScene ? obj->mScene->DetachRoot(obj) : nullptr);
    owned.reset();
}

}  // namespace lw
