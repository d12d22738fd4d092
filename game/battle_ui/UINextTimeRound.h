#pragma once
// The next-round timer icon: counts whole seconds down on game time and then, or when tapped,
// tells the battle controller to start the next round. A tap also pays out the seconds left as a
// power seed.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/TextMesh.h"

namespace lw {

class UINextTimeRound : public Component {
public:
    UINextTimeRound();
    ~UINextTimeRound() override;
    /// Every timer icon that exists now, shown or not: the autoplayer's look at the screen asks
    /// these rather than every object of the scene.
    static const std::vector<UINextTimeRound*>& All();

    Event<> OnTimerFinished;
    Ref<TextMesh> txtTimer;
    float mTime = 0;

    /// Starts the count from `time` seconds (also the message "InvokeTimer"). From 6 it shows
    /// 6, 5, ..., 0 and finishes 7 s later.
    void InvokeTimer(float time);
    /// One tick of the count; runs again 1 s of game time later until the count is below 0.
    void CoolDownTimer();
    /// The player tapped the icon: the next round starts now.
    void OnClickNextSpawn();

    void Awake() override;
};

}  // namespace lw
