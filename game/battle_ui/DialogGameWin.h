#pragma once
// The win dialog: grades the stage by the time left and the Goddess's health, stores the best
// star count, pays the stage's gold and talent with their bonus, opens the next stage or land and
// saves, all as it is created. It then offers to double the reward with a rewarded video and leads
// back to the map.
//
// Its buttons reach it as the messages "X2Reward" and "OnClickFinish" from their touch items.

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/data/Records.h"

namespace lw {

class GameController;

class DialogGameWin : public Component {
public:
    DialogGameWin();

    GameController* scrGameController = nullptr;
    Ref<TextMesh> txtBattleTime;
    Ref<TextMesh> txtGodHealth;
    Ref<TextMesh> txtGoldReward, txtGeniusReward;
    Ref<TextMesh> txtGoldBonus, txtGeniusBonus;
    /// Grade pictures, hidden until graded.
    Ref<SpriteRenderer> rankTime, rankHp, rankSum;
    Ref<GameObject> _btnAdsX2;
    int gold = 0, talent = 0;
    int goldBonus = 0, talentBonus = 0;
    /// Time and health grades, 1 (worst) to 4.
    int _rankTime = 0, _rankHp = 0;
    /// The four stars of the dialog: the first `stars` lit, the rest grey.
    std::array<Ref<SpriteRenderer>, 4> starIcons;
    /// Stars won this time, 1 to 4 (the stored best may be higher).
    int stars = 0;

    /// The grade of `value` out of `full`: 4 from 75 %, 3 from 50 %, 2 from 25 %, else 1.
    static int Grade(double value, double full);
    /// What a win of `stage` pays: its gold and talent and the bonus on each.
    struct Reward {
        int gold = 0, goldBonus = 0, talent = 0, talentBonus = 0;
    };
    static Reward RewardOf(const gameLevel& stage);
    /// The picture of a time or health grade: "s1", "a1", "b1", "c1" for 4 to 1.
    static const char* GradeSprite(int grade);

    /// Grades, rewards, unlocks and saves (see the header comment).
    void Awake() override;

    /// Asks for a rewarded video that doubles the reward.
    void X2Reward();
    /// The video was watched: the base gold and talent are paid once more.
    void X2RewardSuccess();
    /// Back to the map (the newest land once a land is cleared); may ask the player to rate.
    void OnClickFinish();
    /// The "Report" button: the after-battle report over the dialog.
    void OnClickReport();

private:
    void CalcTime();
    void CalcHp();
    void CalcSum();
    void PayRewards();
    void UnlockNext();
};

}  // namespace lw
