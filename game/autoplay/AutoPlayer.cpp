#include "game/autoplay/AutoPlayer.h"

#include <algorithm>
#include <cmath>

namespace lw {
namespace {

// An enemy still walking in from the right edge is not on the field yet.
constexpr float kFieldEnd = 12.5f;
// Closer than this to the Goddess, an enemy is an emergency.
constexpr float kDangerCol = 2.5f;
// Enemies on the field before the ultimate is worth firing.
constexpr int kUltimateCrowd = 4;
// Towers the player wants: one to start, one more for every two heroes, at most one a lane.
constexpr int kTowersPerHero = 2;
// Lanes in the order they are filled with towers: the middle first.
constexpr std::array<int, 5> kTowerRows{2, 1, 3, 0, 4};
// How far (in columns) an enemy must be from a tile before a hero is dropped there.
constexpr float kEnemyClearance = 0.75f;

const BattleView::Cell& At(const BattleView& view, int row, int col) {
    return view.grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

bool Free(const BattleView& view, int row, int col) { return !At(view, row, col).taken; }

// A hero dropped onto an enemy stands inside it, and neither of them sees the other.
bool EnemyOn(const BattleView& view, int row, int col) {
    return std::any_of(view.enemies.begin(), view.enemies.end(), [&](const BattleView::Enemy& e) {
        return e.row == row && std::abs(e.col - static_cast<float>(col)) < kEnemyClearance;
    });
}

// Heroes a lane wants for the enemies seen in it so far.
int Wanted(int seen) { return seen == 0 ? 0 : std::min(AutoPlayer::kMaxHeroesPerLane, 1 + seen / 4); }

}  // namespace

std::optional<AutoMove> AutoPlayer::Decide(const BattleView& view) {
    // The battle is fought in NullState (GamePlay is never set); the tutorial and the end are not for it.
    const bool fighting = view.state == GameState::NullState || view.state == GameState::GamePlay;
    if (!fighting || !view.barShown) return std::nullopt;
    const auto lanes = Survey(view);
    for (int row = 0; row < BattleView::kRows; ++row) {
        const int now = lanes[static_cast<std::size_t>(row)].enemies;
        int& before = mOnFieldBefore[static_cast<std::size_t>(row)];
        if (now > before) mSeen[static_cast<std::size_t>(row)] += now - before;
        before = now;
    }
    if (mMade && !Shows(view, *mMade) && ++mMade->looks < kPatienceLooks) return std::nullopt;
    mMade.reset();
    std::optional<AutoMove> move = Choose(view, lanes);
    if (move) mMade = Remember(view, *move);
    return move;
}

AutoPlayer::Made AutoPlayer::Remember(const BattleView& view, const AutoMove& move) {
    Made made{move};
    if (move.kind == AutoMove::Kind::Upgrade) made.level = At(view, move.row, move.col).level;
    if (move.kind == AutoMove::Kind::Skill) made.charges = view.skills[static_cast<std::size_t>(move.slot - 1)].charges;
    return made;
}

bool AutoPlayer::Shows(const BattleView& view, const Made& made) {
    const AutoMove& move = made.move;
    switch (move.kind) {
        case AutoMove::Kind::Place: return At(view, move.row, move.col).taken;
        case AutoMove::Kind::Upgrade: {
            const BattleView::Cell& cell = At(view, move.row, move.col);
            return !cell.ours || cell.level != made.level;
        }
        case AutoMove::Kind::Skill: {
            const BattleView::MapSkill& skill = view.skills[static_cast<std::size_t>(move.slot - 1)];
            return !skill.ready || skill.charges != made.charges;
        }
        case AutoMove::Kind::TapTimer: return !view.timerShown;
        case AutoMove::Kind::Ultimate: return !view.ultimateReady;
    }
    return true;
}

std::optional<AutoMove> AutoPlayer::Choose(const BattleView& view, const std::array<Lane, BattleView::kRows>& lanes) const {
    if (auto move = Ultimate(view)) return move;
    if (auto move = Emergency(view)) return move;
    if (auto move = Economy(view)) return move;
    if (auto move = Defence(view, lanes)) return move;
    if (auto move = Upgrade(view, lanes)) return move;
    if (auto move = Reserve(view, lanes)) return move;
    if (view.timerShown && std::none_of(view.enemies.begin(), view.enemies.end(),
                                        [](const BattleView::Enemy& e) { return e.col < kFieldEnd; }))
        return AutoMove{AutoMove::Kind::TapTimer};
    return std::nullopt;
}

std::array<AutoPlayer::Lane, BattleView::kRows> AutoPlayer::Survey(const BattleView& view) const {
    std::array<Lane, BattleView::kRows> lanes{};
    for (int row = 0; row < BattleView::kRows; ++row) {
        Lane& lane = lanes[static_cast<std::size_t>(row)];
        for (int col = 0; col < BattleView::kCols; ++col) {
            const BattleView::Cell& cell = At(view, row, col);
            if (!cell.ours || cell.tower) continue;
            ++lane.heroes;
            ++(cell.melee ? lane.knights : lane.archers);
            lane.levels += cell.level;
        }
    }
    for (const BattleView::Enemy& e : view.enemies) {
        if (e.row < 0 || e.row >= BattleView::kRows || e.col >= kFieldEnd + 1) continue;
        Lane& lane = lanes[static_cast<std::size_t>(e.row)];
        ++lane.enemies;
        lane.nearest = std::min(lane.nearest, e.col);
        lane.boss = lane.boss || e.boss;
    }
    return lanes;
}

std::optional<AutoMove> AutoPlayer::Ultimate(const BattleView& view) const {
    if (!view.ultimateReady) return std::nullopt;
    int onField = 0;
    bool close = false;
    for (const BattleView::Enemy& e : view.enemies) {
        if (e.col >= kFieldEnd) continue;
        ++onField;
        close = close || e.col < kDangerCol;
    }
    if (onField >= kUltimateCrowd || close) return AutoMove{AutoMove::Kind::Ultimate};
    return std::nullopt;
}

// The enemy nearest the Goddess when it is dangerously near, else a boss on the field, gets the
// first ready map skill on its tile.
std::optional<AutoMove> AutoPlayer::Emergency(const BattleView& view) const {
    int skill = 0;
    for (int k = 0; k < 3 && !skill; ++k)
        if (view.skills[static_cast<std::size_t>(k)].ready && view.skills[static_cast<std::size_t>(k)].charges > 0)
            skill = k + 1;
    if (!skill) return std::nullopt;
    const BattleView::Enemy* target = nullptr;
    for (const BattleView::Enemy& e : view.enemies) {
        if (e.col >= kFieldEnd - 1) continue;
        const bool danger = e.col < kDangerCol || e.boss;
        if (danger && (!target || e.col < target->col)) target = &e;
    }
    if (!target) return std::nullopt;
    const int col = std::clamp(static_cast<int>(std::lround(target->col)), 0, BattleView::kCols - 1);
    return AutoMove{AutoMove::Kind::Skill, skill, target->row, col};
}

std::optional<AutoMove> AutoPlayer::Defence(const BattleView& view,
                                            const std::array<Lane, BattleView::kRows>& lanes) const {
    int best = -1;
    float bestScore = 0;
    for (int row = 0; row < BattleView::kRows; ++row) {
        const Lane& lane = lanes[static_cast<std::size_t>(row)];
        // Levels count as heroes: a lane that has its first defenders grows by upgrades.
        const int strength = lane.heroes >= 2 ? (lane.heroes + lane.levels) / 2 : lane.heroes;
        const int missing = Wanted(mSeen[static_cast<std::size_t>(row)]) - strength;
        const bool pressed = lane.enemies > 0 && lane.nearest < 6 && lane.heroes < 2;
        if (missing <= 0 && !pressed) continue;
        // The lane with the fewest defenders for its enemies first, the nearest enemy breaking ties.
        const float score = static_cast<float>(std::max(missing, 0) + (pressed ? 1 : 0)) * 100 - lane.nearest;
        if (best < 0 || score > bestScore) best = row, bestScore = score;
    }
    if (best < 0) return std::nullopt;
    const Lane& lane = lanes[static_cast<std::size_t>(best)];
    // Past its first two defenders a lane grows stronger by levels: a level-up adds a skill and
    // keeps its hero alive where one more level-1 hero would fall to what it faces.
    if (lane.heroes >= 2)
        if (auto move = UpgradeIn(view, best)) return move;
    return PlaceIn(view, best, lane);
}

// The lowest-level hero of the row whose level-up the power pays for.
std::optional<AutoMove> AutoPlayer::UpgradeIn(const BattleView& view, int row) const {
    std::optional<AutoMove> pick;
    int pickLevel = 0;
    for (int col = 0; col < BattleView::kCols; ++col) {
        const BattleView::Cell& cell = At(view, row, col);
        if (!cell.ours || cell.tower || cell.upgradeCost <= 0 || cell.upgradeCost > view.power) continue;
        if (!pick || cell.level < pickLevel) pick = AutoMove{AutoMove::Kind::Upgrade, 0, row, col}, pickLevel = cell.level;
    }
    return pick;
}

// The dearest hero the power pays for, of the kind the lane lacks: an archer first, a knight in
// front of the archers, then archers again.
std::optional<AutoMove> AutoPlayer::PlaceIn(const BattleView& view, int row, const Lane& lane) const {
    const bool wantKnight = lane.archers >= 1 && lane.knights == 0;
    for (const bool knight : {wantKnight, !wantKnight}) {
        int slot = -1;
        for (int s = 1; s < static_cast<int>(view.slots.size()); ++s) {
            const BattleView::Slot& icon = view.slots[static_cast<std::size_t>(s)];
            if (!icon.shown || icon.melee != knight || icon.cost > view.power) continue;
            if (slot < 0 || icon.cost > view.slots[static_cast<std::size_t>(slot)].cost) slot = s;
        }
        if (slot < 0) continue;
        const int first = knight ? kFirstKnightCol : kFirstArcherCol;
        const int last = knight ? kLastKnightCol : kLastArcherCol;
        for (int col = first; col <= last; ++col)
            if (Free(view, row, col) && !EnemyOn(view, row, col)) return AutoMove{AutoMove::Kind::Place, slot, row, col};
    }
    return std::nullopt;
}

std::optional<AutoMove> AutoPlayer::Economy(const BattleView& view) const {
    const BattleView::Slot& tower = view.slots[0];
    if (!tower.shown || tower.cost > view.power) return std::nullopt;
    int towers = 0, heroes = 0;
    for (int row = 0; row < BattleView::kRows; ++row)
        for (int col = 0; col < BattleView::kCols; ++col) {
            const BattleView::Cell& cell = At(view, row, col);
            if (cell.ours) ++(cell.tower ? towers : heroes);
        }
    if (heroes == 0 || towers >= 1 + heroes / kTowersPerHero) return std::nullopt;
    for (const int row : kTowerRows)
        if (Free(view, row, kTowerCol) && !EnemyOn(view, row, kTowerCol)) return AutoMove{AutoMove::Kind::Place, 0, row, kTowerCol};
    return std::nullopt;
}

// The lowest-level hero of the lane that has seen the most enemies for its defenders' levels;
// when every hero is at the top, the towers.
std::optional<AutoMove> AutoPlayer::Upgrade(const BattleView& view,
                                            const std::array<Lane, BattleView::kRows>& lanes) const {
    std::optional<AutoMove> pick;
    float pickScore = 0;
    int pickLevel = 0;
    for (int row = 0; row < BattleView::kRows; ++row) {
        const Lane& lane = lanes[static_cast<std::size_t>(row)];
        const float load = static_cast<float>(mSeen[static_cast<std::size_t>(row)] + 4 * lane.enemies) /
                           static_cast<float>(1 + lane.levels);
        for (int col = 0; col < BattleView::kCols; ++col) {
            const BattleView::Cell& cell = At(view, row, col);
            if (!cell.ours || cell.tower || cell.upgradeCost <= 0 || cell.upgradeCost > view.power) continue;
            if (!pick || load > pickScore || (load == pickScore && cell.level < pickLevel)) {
                pick = AutoMove{AutoMove::Kind::Upgrade, 0, row, col};
                pickScore = load;
                pickLevel = cell.level;
            }
        }
    }
    if (pick) return pick;
    for (const int row : kTowerRows) {
        const BattleView::Cell& cell = At(view, row, kTowerCol);
        if (cell.ours && cell.tower && cell.upgradeCost > 0 && cell.upgradeCost <= view.power)
            return AutoMove{AutoMove::Kind::Upgrade, 0, row, kTowerCol};
    }
    return std::nullopt;
}

// Spare power goes into more heroes on the lanes enemies walk in whose heroes are all at the
// top level, the busiest first.
std::optional<AutoMove> AutoPlayer::Reserve(const BattleView& view,
                                            const std::array<Lane, BattleView::kRows>& lanes) const {
    int best = -1;
    for (int row = 0; row < BattleView::kRows; ++row) {
        const Lane& lane = lanes[static_cast<std::size_t>(row)];
        if (mSeen[static_cast<std::size_t>(row)] == 0 || lane.heroes >= kMaxHeroesPerLane) continue;
        // Power is saved for the upgrades of a lane that has its first two defenders.
        if (lane.heroes >= 2 && lane.levels < 4 * lane.heroes) continue;
        if (best < 0 || mSeen[static_cast<std::size_t>(row)] - 4 * lanes[static_cast<std::size_t>(row)].heroes >
                            mSeen[static_cast<std::size_t>(best)] - 4 * lanes[static_cast<std::size_t>(best)].heroes)
            best = row;
    }
    if (best < 0) return std::nullopt;
    return PlaceIn(view, best, lanes[static_cast<std::size_t>(best)]);
}

}  // namespace lw
