#pragma once
// The tween part of the frame. The app adds it once at start-up:
//   Engine::AddModule(std::make_shared<TweenModule>());
// Tweens made while no TweenModule is registered are dead on arrival (logged once).

#include <cstddef>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"

namespace lw {

class Object;

class TweenModule final : public EngineModule {
public:
    /// Advances every playing tween by this frame's Time::deltaTime() (scaled) or, for tweens
    /// set to unscaled update, Time::unscaledDeltaTime(). Runs over the tweens that exist when it
    /// begins: those made by callbacks during it first advance next frame.
    void LateUpdate() override;

    /// Hands a new top-level tween to the registered module (the builders call it); with no
    /// module the tween is killed at once and that is logged once.
    static void Register(const TweenPtr& tween);
    /// Kills every tween bound to `target`, those inside sequences included; with `complete`
    /// top-level ones jump to their end and run OnComplete first. Returns how many were killed.
    int KillTweensOf(const Object* target, bool complete);
    /// Top-level tweens alive (killed ones leave at the end of the next pass).
    std::size_t Count() const;

    /// The registered module, or nullptr.
    static TweenModule* Instance();

private:
    std::vector<TweenPtr> mTweens;
};

}  // namespace lw
