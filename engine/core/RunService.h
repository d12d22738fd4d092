#pragma once
// Services that live for the whole run. Every scene makes one, so a run may begin in any scene;
// the first one made is kept through scene loads, and any later one removes itself at once.

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace lw {

/// Call in Awake, with the service's own pointer to the live one. True when `self` is the live
/// service (now kept through scene loads); false when another one is: `self` is disabled and its
/// object removed at the end of the frame.
template <typename T>
bool ClaimRunService(T& self, T*& live) {
    if (live && live != &self) {
        Engine::Destroy(self.gameObject());
        self.SetEnabled(false);
        return false;
    }
    live = &self;
    SceneManager::DontDestroyOnLoad(self.gameObject());
    return true;
}

}  // namespace lw
