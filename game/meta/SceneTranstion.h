#pragma once
// The cloud transition every scene change but the immediate ones goes through: two clouds slide
// in from the sides, stay closed for a second, and the next scene loads under them; the scene
// that opens with clouds slides them out and removes the transition.
//
//   SceneTranstion::Create()->DoLoadIn("map");
//
// The clouds run on real time: a transition started while the game is paused or in fast mode
// still takes its two seconds, and never hangs at time scale 0.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace lw {

class SceneTranstion : public Component {
public:
    /// The left and right cloud, at their closed positions in the template.
    Ref<GameObject> cloud_1, cloud_2;

    /// A copy of the template "SceneTranstion" in the current scene, over the main camera; nullptr
    /// (logged) when the template is missing.
    static SceneTranstion* Create();

    /// Closes the clouds (1 s), keeps them closed (1 s), then loads `sceneName`.
    void DoLoadIn(const std::string& sceneName);
    /// Opens the clouds (1 s), then removes the transition.
    void DoLoadOut();
    /// Loads `sceneName` at once as the only scene.
    void DoInComplete(const std::string& sceneName);
    /// Removes the transition object.
    void DoOutComplete();

    /// How far off screen an open cloud waits, in world units from the transition's centre.
    static constexpr float kOpenX = 18;
};

}  // namespace lw
