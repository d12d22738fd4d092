#pragma once
// The energy tower: placed and upgraded like a hero, but it does not fight. Every interval it
// plays "atk", and each "attack" event of that clip launches a power seed to the power counter.
// It keeps its share of HP across upgrades and stops producing for good when the stage is lost.

#include "engine/core/Event.h"
#include "game/heroes/Hero.h"

namespace lw {

class GameManager;

class m1011 : public Hero {
public:
    m1011();
    GameManager& GM;
    bool isStop = false;

    void Start() override;
    void OnDestroy() override;
    /// Counts down the production interval (scaled game time).
    void Update() override;
    /// Stats of the level from unit "101" + level; no talents; HP keeps its fraction.
    void GetData() override;
    /// Plays "atk" once.
    void Attack();
    void OnGameStateChange();

protected:
    void OnAnimationComplete(const std::string& name) override;
    void OnAnimationEvent(const std::string& name) override;
    void OnAttackEvent(int) override {}

private:
    void LaunchSeed() const;
    EventHandle mState = 0;
    bool mListening = false;
};

}  // namespace lw
