#pragma once
// A "SceneTranstion" template of two bare clouds, for tests that need the clouds' moves and not
// their art.

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/meta/SceneTranstion.h"

namespace lw::test {

inline void RegisterBareTransition() {
    Resources::Register("SceneTranstion", [](GameObject& root) {
        auto* t = root.AddComponent<SceneTranstion>();
        t->cloud_1 = GameObject::Create("cloud_1", &root);
        t->cloud_1->SetLocalPosition({-3, 0, 0});
        t->cloud_2 = GameObject::Create("cloud_2", &root);
        t->cloud_2->SetLocalPosition({3, 0, 0});
    });
}

}  // namespace lw::test
