#pragma once
// The tutorial's controller: one instance for the game, whose two events begin and end the
// current tutorial step. Screens and units call SetTutorialBegin / SetTutorialEnd when a step's
// screen is shown or its action is done.

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace lw {

class TutController : public Component {
public:
    Event<> OnTutorialBegin;
    Event<> OnTutorialEnd;

    /// The live instance, or nullptr.
    static TutController* Instance() { return _instance.get(); }
    /// Raise the instance's events; nothing happens while there is no instance.
    static void SetTutorialBegin();
    static void SetTutorialEnd();

    /// A second controller removes its own object; the first becomes the instance.
    void Awake() override;
    void OnDestroy() override;

private:
    static inline Ref<TutController> _instance;
};

}  // namespace lw
