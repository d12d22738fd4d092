#pragma once
// A player for the battle who looks at the screen (a BattleView) and answers with one move at a
// time, the moves a finger makes: drag an icon onto a tile, tap a unit and its "UI_Up", drag a
// map skill onto a tile, tap the next-round timer, tap the ultimate bar. It knows nothing of the
// rounds to come beyond what it has seen: which lanes enemies have walked in and how many.
//
// Its policies, in the order it asks them each time it has a free hand:
//   ultimate   - a full bar is fired once several enemies are on the field or one is close;
//   emergency  - an enemy near the Goddess, or a boss on the field, gets a map skill on its tile;
//   defence    - the lane whose enemies come closest and whose defenders are fewest for what it
//                has seen (past two heroes a level counts as half a hero) gets a hero: archers
//                from the left, a knight in front once an archer stands; past two heroes the
//                lane's weakest hero is levelled up when the power pays for it;
//   economy    - energy towers on the first column, one more for every two heroes;
//   upgrade    - the weakest defender of the busiest lane, then the towers;
//   reserve    - more heroes, up to five a lane, on lanes whose heroes are all at the top level;
//   timer      - the next-round timer is tapped when no enemy is on the field.
// Every move it makes is paid for by the power the counter shows, and only goes to free tiles.
// Like a person, it watches a move land before it makes the next: until the screen shows the
// move made (or a few looks have passed without it), it does nothing.

#include <array>
#include <optional>

#include "game/autoplay/BattleView.h"

namespace lw {

struct AutoMove {
    enum class Kind { Place, Upgrade, Skill, TapTimer, Ultimate };
    Kind kind = Kind::Place;
    int slot = 0;  // Place: hero-bar slot; Skill: map skill 1-3
    int row = 0;
    int col = 0;

    bool operator==(const AutoMove&) const = default;
};

class AutoPlayer {
public:
    /// The move to make now, or none (nothing worth doing, or nothing it can pay for).
    std::optional<AutoMove> Decide(const BattleView& view);

    /// Lanes a hero of the bar may stand on; the rest of the grid is the enemies' side.
    static constexpr int kTowerCol = 0;
    static constexpr int kFirstArcherCol = 1, kLastArcherCol = 4;
    static constexpr int kFirstKnightCol = 3, kLastKnightCol = 6;
    static constexpr int kMaxHeroesPerLane = 5;

    /// Looks a move is waited for before the player gives up on seeing it and decides afresh.
    static constexpr int kPatienceLooks = 3;

private:
    struct Lane {
        int heroes = 0, archers = 0, knights = 0, levels = 0;
        int enemies = 0;
        float nearest = 99;  // column of the enemy closest to the Goddess
        bool boss = false;
    };
    // The move made last and what the screen showed of its target when it was made.
    struct Made {
        AutoMove move;
        int level = 0;    // Upgrade: the hero's level
        int charges = 0;  // Skill: the skill's charges
        int looks = 0;    // looks since
    };
    static Made Remember(const BattleView& view, const AutoMove& move);
    static bool Shows(const BattleView& view, const Made& made);

    std::optional<AutoMove> Choose(const BattleView& view, const std::array<Lane, BattleView::kRows>& lanes) const;
    std::array<Lane, BattleView::kRows> Survey(const BattleView& view) const;
    std::optional<AutoMove> Ultimate(const BattleView& view) const;
    std::optional<AutoMove> Emergency(const BattleView& view) const;
    std::optional<AutoMove> Defence(const BattleView& view, const std::array<Lane, BattleView::kRows>& lanes) const;
    std::optional<AutoMove> Economy(const BattleView& view) const;
    std::optional<AutoMove> Upgrade(const BattleView& view, const std::array<Lane, BattleView::kRows>& lanes) const;
    std::optional<AutoMove> Reserve(const BattleView& view, const std::array<Lane, BattleView::kRows>& lanes) const;
    std::optional<AutoMove> PlaceIn(const BattleView& view, int row, const Lane& lane) const;
    std::optional<AutoMove> UpgradeIn(const BattleView& view, int row) const;

    // What it remembers: the enemies it has seen in each lane so far.
    std::array<int, BattleView::kRows> mSeen{};
    std::array<int, BattleView::kRows> mOnFieldBefore{};
    // The look that follows a drag can come before the battle has taken its drop.
    std::optional<Made> mMade;
};

}  // namespace lw
