#pragma once
// The first-run tutorial: one controller for the whole run that walks a new player through the
// steps GameStatic::tutIndex counts (0 at the first start, 100 once it is over). A screen asks for
// a step to begin when the screen it needs is shown, and the owner of the step's one action asks
// for its end when the player performs it. While a step runs a pointer (a copy of the hand
// template) stands on the step's point, an object tagged "_Tutorial" named "tutPoint" + the step
// whose parent is the element to touch; on most steps only that element takes touches, through
// the touch layer "Tutorial" and the current scene's touch-camera mask.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

namespace lw {

class Prefab;
class Scene;
class TouchCamera;

/// What the hand template is told when it is shown ("Initialize"): the point it stands on, and
/// for a drag (step 5) the point it is moved to, over and over, while it shows the drag.
struct TutPointerTarget {
    GameObject* point = nullptr;
    GameObject* dragTo = nullptr;
};

class TutController : public Component {
public:
    Event<> OnTutorialBegin;
    Event<> OnTutorialEnd;

    /// The touch camera of the current scene's main camera, taken again after every scene load.
    Ref<TouchCamera> UICamera;
    /// The pointer template (the hand).
    const Prefab* tutPrefab = nullptr;
    /// The step points found when the current step began.
    std::vector<Ref<GameObject>> tutPoints;
    /// The pointer of the current step.
    Ref<GameObject> tutClone;

    /// A step's pointer was shown / a step was done (its number): for the event log and tests.
    static inline Event<int> StepShown;
    static inline Event<int> StepDone;
    /// The last step was done: the tutorial is over and the game's time runs again.
    static inline Event<> Finished;

    /// The live instance, or nullptr.
    static TutController* Instance() { return _instance.get(); }
    /// Raise the instance's events; nothing happens while there is no instance.
    static void SetTutorialBegin();
    static void SetTutorialEnd();

    /// Only the element under the pointer takes touches now. The back key is held back with the
    /// buttons it stands for: it would leave the screen the step is waiting on, or open a dialog
    /// no touch could reach.
    static bool HoldsTouches();
    /// The current step's point stands on `element` (found when the step began).
    static bool PointsAt(const GameObject* element);

    /// The first object of tutPoints with exactly that name, or nullptr.
    GameObject* GetGameobjectWithName(const std::string& name) const;
    /// Every grid tile's collider off except that of `ignoreObject`, which is turned on.
    void UnAvailableTiles(GameObject* ignoreObject);
    /// Every grid tile's collider on.
    void AvailableTiles();

    /// A second controller removes its own object; the first becomes the instance and is kept
    /// across scene loads.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void DoBegin();
    void DoEnd();
    /// Takes the main camera's touch camera when the active scene is not the one it was taken in.
    void TakeCamera();
    /// Only the "Tutorial" layer takes touches through the current camera / the camera takes what
    /// it took before the tutorial narrowed it.
    void NarrowTouches();
    void ReleaseTouches();
    /// Puts the element of a step on the "Tutorial" layer, and back on its own layer.
    void RaiseElement(GameObject* element);
    void LowerElement();
    /// Sends a message to the dialog behind a step point's element (the object its touch item
    /// reports to), when there is one.
    static void TellDialogBehind(GameObject* point, const std::string& message);

    static inline Ref<TutController> _instance;
    EventHandle mBeginHandle = 0;
    EventHandle mEndHandle = 0;
    const Scene* mCameraScene = nullptr;
    /// The camera's mask before the tutorial narrowed it, while it is narrowed.
    int mMaskBefore = 0;
    bool mNarrowed = false;
    Ref<GameObject> mRaised;
    int mRaisedLayer = 0;
};

}  // namespace lw
