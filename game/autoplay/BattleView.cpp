#include "game/autoplay/BattleView.h"

#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/battle/Drag_Icon_Hero.h"
#include "game/battle/GameController.h"
#include "game/battle/GridMap.h"
#include "game/battle/InputController.h"
#include "game/battle/Tile.h"
#include "game/battle_ui/UIController.h"
#include "game/battle_ui/UINextTimeRound.h"
#include "game/battle_ui/UI_Icon_Hero.h"
#include "game/enemies/EnemyController.h"
#include "game/heroes/Hero.h"
#include "game/heroes/m1011.h"
#include "game/state/GameManager.h"
#include "game/state/GameStatic.h"

namespace lw {
namespace {

float Share(float now, float full) { return full > 0 ? std::fmax(0.0f, now / full) : 1.0f; }

// The objects a look reads by name or tag, each the first active one in the order Engine::Find
// visits them, gathered in one walk over the scenes rather than a walk for each.
struct Screen {
    const GameObject* controller = nullptr;
    std::array<const GameObject*, 7> icons{};
    std::array<const GameObject*, 3> skillButtons{};
};

// "Icon_Hero_3" gives 3 for a prefix of "Icon_Hero_"; -1 for any other name.
int NumberAfter(const std::string& name, std::string_view prefix, int count) {
    if (name.size() != prefix.size() + 1 || name.compare(0, prefix.size(), prefix) != 0) return -1;
    const int k = name.back() - '0';
    return k >= 0 && k < count ? k : -1;
}

Screen FindScreen() {
    Screen screen;
    Engine::VisitActive([&screen](GameObject& o) {
        if (!screen.controller && o.tag == "_GameController") screen.controller = &o;
        if (const int slot = NumberAfter(o.name, "Icon_Hero_", 7); slot >= 0 && !screen.icons[slot])
            screen.icons[static_cast<std::size_t>(slot)] = &o;
        if (const int k = NumberAfter(o.name, "Skill_", 4); k >= 1 && !screen.skillButtons[k - 1])
            screen.skillButtons[static_cast<std::size_t>(k - 1)] = &o;
    });
    return screen;
}

// GetComponent<T> of one object, asked again only when its answer may have changed: another
// object, the component found has gone, or the object got a component since (a new one goes
// last). A look asks this of every unit and enemy, and each ask is a cast of each component.
template <typename T>
class Found {
public:
    const T* In(const GameObject& obj) {
        const auto& list = obj.components();
        const Component* last = list.empty() ? nullptr : list.back().get();
        if (mObject.get() != &obj || mLast.get() != last || (mHad && !mComponent)) {
            mObject = const_cast<GameObject*>(&obj);
            mLast = const_cast<Component*>(last);
            mComponent = obj.GetComponent<T>();
            mHad = static_cast<bool>(mComponent);
        }
        return mComponent.get();
    }

private:
    Ref<GameObject> mObject;
    Ref<Component> mLast;
    Ref<T> mComponent;
    bool mHad = false;
};

void LookAtBar(BattleView& view, const Screen& screen) {
    struct Icon {
        Found<UI_Icon_Hero> price;
        Found<Drag_Icon_Hero> drag;
    };
    static std::array<Icon, 7> icons;
    for (int slot = 0; slot < static_cast<int>(view.slots.size()); ++slot) {
        const GameObject* icon = screen.icons[static_cast<std::size_t>(slot)];
        if (!icon || !icon->activeInHierarchy()) continue;
        Icon& found = icons[static_cast<std::size_t>(slot)];
        const auto* price = found.price.In(*icon);
        if (!price || !found.drag.In(*icon)) continue;  // a locked icon
        BattleView::Slot& s = view.slots[static_cast<std::size_t>(slot)];
        s.shown = true;
        s.cost = price->Cost;
        s.tower = slot == 0;
        // A hero's kind shows in its picture: the knights stand in front.
        const std::string prefix = price->Id.substr(0, 3);
        s.melee = prefix == "102" || prefix == "107";
        view.barShown = true;
    }
}

// The Tile of each cell: a battle keeps its tiles from start to end.
const Tile* TileOf(const GridMap& grid, int row, int col) {
    static std::array<std::array<Found<Tile>, BattleView::kCols>, BattleView::kRows> cells;
    const GameObject* tileObj = grid.TileAt(row, col);
    return tileObj ? cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)].In(*tileObj) : nullptr;
}

void LookAtGrid(BattleView& view, const GridMap& grid) {
    struct Unit {
        Found<Hero> hero;
        Found<m1011> tower;
    };
    static std::array<std::array<Unit, BattleView::kCols>, BattleView::kRows> units;
    for (int row = 0; row < BattleView::kRows; ++row)
        for (int col = 0; col < BattleView::kCols; ++col) {
            const Tile* tile = TileOf(grid, row, col);
            if (!tile || !tile->isTaken) continue;
            BattleView::Cell& cell = view.grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
            cell.taken = true;
            const GameObject* unitObj = tile->Hero.get();
            Unit& unit = units[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
            const Hero* hero = unitObj ? unit.hero.In(*unitObj) : nullptr;
            if (!hero || hero->isDeath) continue;
            cell.ours = true;
            cell.tower = unit.tower.In(*unitObj) != nullptr;
            cell.melee = hero->params().melee;
            cell.level = hero->mCurrentLevel;
            cell.upgradeCost = hero->mCurrentLevel < 4 ? hero->nextCostPower : 0;
            cell.health = Share(hero->mCurrentHp, hero->hp);
        }
}

// Where an enemy walks: the row whose tiles it is nearest to, and the column under it.
void LookAtEnemies(BattleView& view, const GridMap& grid) {
    const GameObject* first = grid.TileAt(0, 0);
    const GameObject* next = grid.TileAt(0, 1);
    if (!first || !next) return;
    const float x0 = first->position().x;
    const float width = next->position().x - x0;
    // Kept for the enemies of this look only, so the map does not grow over a battle.
    static std::unordered_map<const GameObject*, Found<EnemyController>> walkers;
    std::unordered_map<const GameObject*, Found<EnemyController>> seen;
    const auto walkerOf = [&seen](const GameObject& obj) {
        auto it = seen.find(&obj);
        if (it == seen.end()) {
            auto node = walkers.extract(&obj);
            it = node ? seen.insert(std::move(node)).position : seen.try_emplace(&obj).first;
        }
        return it->second.In(obj);
    };
    for (const Ref<GameObject>& ref : GameController::Enemies) {
        const GameObject* obj = ref.get();
        if (!obj || !obj->activeInHierarchy()) continue;
        const Vec3 at = obj->position();
        BattleView::Enemy enemy;
        float nearest = 1e9f;
        for (int row = 0; row < BattleView::kRows; ++row) {
            const GameObject* tile = grid.TileAt(row, 0);
            if (!tile) continue;
            const float d = std::fabs(tile->position().y - at.y);
            if (d < nearest) nearest = d, enemy.row = row;
        }
        enemy.col = width != 0 ? (at.x - x0) / width : 0;
        if (const auto* walker = walkerOf(*obj)) {
            if (walker->isDeath) continue;
            enemy.health = Share(walker->mCurrentHp, walker->hp);
            enemy.boss = walker->isBoss;
        }
        view.enemies.push_back(enemy);
    }
    walkers.swap(seen);
}

// An icon of the active scene counting down (the pool keeps hidden ones around).
bool TimerShown() {
    const Scene* scene = SceneManager::ActiveScene();
    for (const UINextTimeRound* timer : UINextTimeRound::All()) {
        const GameObject* o = timer->gameObject();
        if (o && o->scene() == scene && o->activeInHierarchy() && o->IsLive() &&
            o->GetComponent<UINextTimeRound>() == timer && timer->isActiveAndEnabled())
            return true;
    }
    return false;
}

}  // namespace

BattleView BattleView::Look() {
    BattleView view;
    const Screen screen = FindScreen();
    const GameObject* controllerObj = screen.controller;
    static Found<GameController> controller;
    const GameController* game = controllerObj ? controller.In(*controllerObj) : nullptr;
    const GridMap* grid = GridMap::Instance();
    if (!game || !grid) return view;
    view.state = GameManager::Instance().gameState;
    view.power = GameStatic::GamePower();
    view.goddessHp = game->mGoddessHp;
    view.ultimateReady = game->mGoddessPoint >= 100;
    if (const UIController* hud = game->scrUIController) view.timeLeft = hud->mCurrentTime;
    LookAtBar(view, screen);
    LookAtGrid(view, *grid);
    LookAtEnemies(view, *grid);
    view.timerShown = TimerShown();
    static std::array<Found<InputController>, 3> inputs;
    for (int k = 1; k <= 3; ++k) {
        const GameObject* button = screen.skillButtons[static_cast<std::size_t>(k - 1)];
        const auto* input = button && button->activeInHierarchy() ? inputs[static_cast<std::size_t>(k - 1)].In(*button) : nullptr;
        if (!input) continue;
        MapSkill& skill = view.skills[static_cast<std::size_t>(k - 1)];
        skill.charges = GameStatic::mSkillOnMap[static_cast<std::size_t>(k - 1)];
        skill.ready = input->isActive;
    }
    return view;
}

}  // namespace lw
