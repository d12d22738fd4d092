#pragma once
// Everything that outlives a scene: the player's progress, the choice that leads into a battle, the
// battle's power, the tutorial step, and the constant id tables. The meta game and the battle meet
// here; SaveGameController saves and restores most of it.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace lw {

class GameStatic {
    // The values that change live in one struct, so that ResetToInitial restores them all from the one
    // place their initial values are written; the public names below refer into it.
    struct Fields {
        int tutIndex = 0;
        int m_isRate = 0;
        bool mMusicOnOff = true;
        std::array<int, 7> mCostPower{};
        int mGamePower = 0;
        int mTotalGold = 0;
        int mTotalTalent = 0;
        int mLands = 1;
        int mLandSelected = 0;
        std::array<int, 5> mStageLock{1, 1, 1, 1, 1};
        std::array<int, 5> mStageUnlock{1, 0, 0, 0, 0};
        int mStageSelected = 0;
        std::array<int, 12> mHeroesUnlock{1};
        std::vector<int> mHeroesPicked;
        std::array<int, 3> mSkillOnMap{3, 3, 3};
        std::array<std::array<int, 60>, 12> mSkillUnlock{};
        std::array<std::array<int, 10>, 12> mSkillDetail{};
        std::array<std::array<int, 10>, 5> mStageStar{};
    };
    static Fields sFields;

public:
    /// Tutorial step: 0..24 while the tutorial runs, 100 once it is finished.
    static inline int& tutIndex = sFields.tutIndex;
    /// 1 once the player chose to rate the app.
    static inline int& m_isRate = sFields.m_isRate;
    static inline bool& mMusicOnOff = sFields.mMusicOnOff;
    /// Stage ids by [land - 1][stage - 1]: "1010" .. "1059".
    static const std::array<std::array<std::string, 10>, 5> mMapsId;
    /// Level-1 unit id of each hero, by hero index.
    static const std::array<std::string, 12> mHeroesId;
    /// Power price of each hero bar slot: 0 the energy tower, 1..6 the picked heroes in pick order.
    static inline std::array<int, 7>& mCostPower = sFields.mCostPower;
    static inline int& mGamePower = sFields.mGamePower;
    static inline int& mTotalGold = sFields.mTotalGold;
    static inline int& mTotalTalent = sFields.mTotalTalent;
    /// Lands open, 1..5.
    static inline int& mLands = sFields.mLands;
    /// Land chosen for play, 1..5.
    static inline int& mLandSelected = sFields.mLandSelected;
    /// Per land: stages 1..this number are open.
    static inline std::array<int, 5>& mStageLock = sFields.mStageLock;
    /// Per land: open stages whose opening the map has already shown.
    static inline std::array<int, 5>& mStageUnlock = sFields.mStageUnlock;
    /// Stage chosen for play, 1..10.
    static inline int& mStageSelected = sFields.mStageSelected;
    /// Per hero index: 1 = owned.
    static inline std::array<int, 12>& mHeroesUnlock = sFields.mHeroesUnlock;
    /// Hero indices taken into the next battle, in pick order, at most 6.
    static inline std::vector<int>& mHeroesPicked = sFields.mHeroesPicked;
    /// Charges of the three map skills.
    static inline std::array<int, 3>& mSkillOnMap = sFields.mSkillOnMap;
    /// Per hero index, per talent slot 0..59: 1 = bought.
    static inline std::array<std::array<int, 60>, 12>& mSkillUnlock = sFields.mSkillUnlock;
    /// Per hero index, accumulated talent bonus in percent for talent types "101".."110".
    static inline std::array<std::array<int, 10>, 12>& mSkillDetail = sFields.mSkillDetail;
    /// Per land and stage: best rank won, 0 = never won, 1..4.
    static inline std::array<std::array<int, 10>, 5>& mStageStar = sFields.mStageStar;
    /// Per hero level 1..4: weights of the basic attack and of a special attack.
    static constexpr std::array<std::array<int, 2>, 4> probsAnim{{{10, 3}, {10, 14}, {10, 5}, {10, 6}}};
    /// Per level 1..4: weights of a normal hit, a critical hit and a miss.
    static constexpr std::array<std::array<int, 3>, 4> probsAtk{
        {{100, 5, 15}, {100, 10, 10}, {100, 15, 5}, {100, 20, 0}}};

    // Writes go through these setters so that every observer hears of every write, also one of the
    // value already held (writers re-assign it to make observers refresh).
    static int GamePower() { return mGamePower; }
    /// Stores the value, then fires GameEventManager::PowerChangedHandler.
    static void SetGamePower(int value);
    static int TotalGold() { return mTotalGold; }
    /// Stores the value, then fires GameEventManager::GoldChangedHandler.
    static void SetTotalGold(int value);
    static int TotalTalent() { return mTotalTalent; }
    /// Stores the value, then fires GameEventManager::TalentChangedHandler.
    static void SetTotalTalent(int value);
    /// Currency sums stop at the ends of int (a purse at 2147483647 stays there after a win rather
    /// than wrapping negative), then go through the setters above.
    static void AddTotalGold(std::int64_t amount);
    static void AddTotalTalent(std::int64_t amount);

    /// Puts every changing field back to its initial value (fresh start, tests). Fires no event.
    static void ResetToInitial();
};

}  // namespace lw
