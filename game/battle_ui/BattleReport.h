#pragma once
// What the after-battle report shows, gathered while the battle runs: the damage each hero dealt
// (and the map skills, the Goddess and the enemies), the power by where it came from and went,
// the enemies killed by kind, and the Goddess's HP over time with her hits. It lives on the
// "_GameController" object and stops gathering the moment the battle is decided, when it tells
// Ready (the event log writes it as one "report" line).

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/battle/PowerBooking.h"

namespace lw {

class BattleReport : public Component {
public:
    /// Damage dealt by the hero of each hero index.
    std::array<float, 12> damageByHero{};
    float damageByMapSkills = 0;
    float damageByGoddess = 0;
    /// What the enemies dealt to heroes, towers and obstacles.
    float damageByEnemies = 0;

    /// The power the stage started with.
    int startPower = 0;
    /// Every change of the counter after the start, summed by flow (spending is negative).
    std::map<PowerFlow, int> power;
    /// Changes no code booked (none are expected).
    int powerUnbooked = 0;
    /// The sum of the award texts shown (kills, timer, seeds, Goddess taps).
    int awarded = 0;

    /// Enemies killed, by unit id.
    std::map<std::string, int> killsByUnit;

    struct GoddessSample {
        double t = 0;  // game seconds since the battle's scene started
        float hp = 0;
        float hit = 0;  // HP lost since the sample before (0: no hit)
    };
    std::vector<GoddessSample> goddessHp;
    float goddessMaxHp = 0;

    /// Game seconds from the battle's start to its decision (or to now while it runs).
    double Duration() const;
    /// "win" or "lose" once decided.
    std::optional<std::string> result;

    int Earned() const;
    int Spent() const;

    /// The battle was decided: the report is complete.
    static inline Event<const BattleReport&> Ready;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Decide(const std::string& result);

    double mStart = 0;
    double mEnd = 0;
    int mLastPower = 0;
    std::unordered_map<const GameObject*, std::string> mUnits;
    std::vector<std::function<void()>> mUnsubscribe;
};

}  // namespace lw
