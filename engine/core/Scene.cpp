#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace lw {

Scene::Scene(std::string name) : mName(std::move(name)) {}

Scene::~Scene() {
    Unload();
    mExtensions.clear();
}

void Scene::SetLive() {
    if (mLive) return;
    mLive = true;
    // Everything built while the scene was loading wakes now, in creation order. Over a copy of the
    // list: an Awake may move its root out (DontDestroyOnLoad), which would skip the next one.
    std::vector<GameObject*> roots;
    roots.reserve(mRoots.size());
    for (const auto& root : mRoots) roots.push_back(root.get());
    for (GameObject* root : roots) root->WakeTree();
}

GameObject* Scene::AdoptRoot(std::unique_ptr<GameObject> root) {
    GameObject* raw = root.get();
    raw->SetSceneOfTree(this);
    mRoots.push_back(std::move(root));
    raw->WakeTree();
    return raw;
}

std::unique_ptr<GameObject> Scene::DetachRoot(GameObject* root) {
    auto it = std::find_if(mRoots.begin(), mRoots.end(), [&](const auto& r) { return r.get() == root; });
    if (it == mRoots.end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    mRoots.erase(it);
    return owned;
}

void Scene::ForEachObject(const std::function<void(GameObject&)>& visit) const {
    std::function<void(GameObject&)> walk = [&](GameObject& o) {
        visit(o);
        for (std::size_t i = 0; i < o.children().size(); ++i) walk(*o.children()[i]);
    };
    for (std::size_t i = 0; i < mRoots.size(); ++i) walk(*mRoots[i]);
}

void Scene::Unload() {
    for (auto& r : mRoots) r->MarkDestroyed();
    while (!mRoots.empty()) GameObject::DeleteNow(mRoots.back().get());
    Engine::SweepDestroyed();
}

}  // namespace lw
