/*
 * Keeps object templates by path and turns them into object trees. Instantiate and
 * InstantiateLocal both build the tree inside a construction scope, place its root, and only then
 * wake it, so that the tree is complete and in position by that time. Scopes nest through one
 * shared depth count.
 */
#include "engine/core/Resources.h"

#include <map>

#include "engine/core/GameObject.h"

namespace lw {
namespace {
std::map<std::string, std::unique_ptr<Prefab>>& registry() {
    static std::map<std::string, std::unique_ptr<Prefab>> r;
    return r;
}
int& constructionDepth() {
    static int depth = 0;
    return depth;
}
}  // namespace

ConstructionScope::ConstructionScope() { ++constructionDepth(); }
ConstructionScope::~ConstructionScope() { --constructionDepth(); }
bool ConstructionScope::Active() { return constructionDepth() > 0; }

std::string Prefab::name() const {
    const auto slash = mPath.find_last_of('/');
    return slash == std::string::npos ? mPath : mPath.substr(slash + 1);
}

GameObject* Prefab::Build(GameObject* parent) const {
    GameObject* root = nullptr;
    {
        ConstructionScope scope;
        root = GameObject::Create(name(), parent);
        if (mBuild) mBuild(*root);
    }
    return root;
}

GameObject* Prefab::Instantiate(Vec3 position, float rotation, GameObject* parent) const {
    GameObject* root = Build(parent);
    root->SetPosition(position);
    // Turns the world rotation into one relative to the parent: 90 degrees under a parent at 30 is
    // stored as 60.
    root->SetLocalRotation(parent ? rotation - parent->rotation() : rotation);
    // Still active when this is called from within another template's factory; waking is then left
    // to the outer level.
    if (!ConstructionScope::Active()) root->WakeTree();
    return root;
}

GameObject* Prefab::InstantiateLocal(GameObject* parent, Vec3 localPosition) const {
    GameObject* root = Build(parent);
    root->SetLocalPosition(localPosition);
    if (!ConstructionScope::Active()) root->WakeTree();
    return root;
}

void Resources::Register(const std::string& path, Prefab::Factory build) {
    // Replacing a path destroys the old Prefab, so pointers that Load gave for it must not be used
    // afterwards.
    registry()[path] = std::make_unique<Prefab>(path, std::move(build));
}

const Prefab* Resources::Load(const std::string& path) {
    auto it = registry().find(path);
    return it == registry().end() ? nullptr : it->second.get();
}

std::vector<std::string> Resources::Paths() {
    std::vector<std::string> out;
    for (const auto& [path, prefab] : registry()) out.push_back(path);
    return out;
}

}  // namespace lw
