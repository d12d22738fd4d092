#pragma once
// A sound service that writes down what it plays. Every battle effect's "Sounds/<name>" player is
// a template that adds its name to Heard() when the pool hands it out; receivers in a test can
// write their messages into the same list, so the order of a sound and the hit it belongs to shows.

#include <any>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/enemies/DamagePayload.h"
#include "game/services/SoundController.h"

namespace lw::test {

inline std::vector<std::string>& Heard() {
    static std::vector<std::string> heard;
    return heard;
}

class SoundRecord : public Component {
public:
    explicit SoundRecord(std::string name) : mName(std::move(name)) {}
    void OnEnable() override { Heard().push_back(mName); }

private:
    std::string mName;
};

/// Writes "hit" for every "HitDamage" and "slow" for every "Gangplank_Slow" into Heard().
class HeardHits : public Component {
public:
    HeardHits() {
        OnMessage("HitDamage", [](const std::any&) { Heard().push_back("hit"); });
        OnMessage("Gangplank_Slow", [](const std::any&) { Heard().push_back("slow"); });
    }
};

/// Registers the recording players and starts the sound service; Heard() starts empty.
inline SoundController* StartSoundRecorder() {
    Heard().clear();
    for (const char* name : {"audioSuccess", "audioDie", "audioHitIce", "audioHitFish", "audioHit4", "audioAshe",
                             "audioGaren", "audioNami"})
        Resources::Register(SoundController::Player(name),
                            [name](GameObject& root) { root.AddComponent<SoundRecord>(name); });
    GameObject::Create("SoundController")->AddComponent<SoundController>();
    return SoundController::Instance();
}

/// How often `name` is in Heard().
inline int TimesHeard(const std::string& name) {
    int n = 0;
    for (const std::string& s : Heard()) n += s == name;
    return n;
}

}  // namespace lw::test
