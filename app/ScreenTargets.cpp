/*
 * Turns a script's targets, such as a hero slot or a grid cell, into a screen pixel. The helpers
 * find a game object and hand it to Of, null or not. Of alone decides whether it can be aimed at,
 * and answers with a point or with the reason there is none. Nothing is kept between calls, so an
 * Aim holds only for the moment it was asked for.
 */
#include "app/ScreenTargets.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/TouchPicker.h"
#include "game/battle/GameController.h"
#include "game/battle/GridMap.h"
#include "game/battle/Tile.h"
#include "game/battle_ui/UINextTimeRound.h"

namespace lw {
namespace {

std::string Cell(int row, int col) {
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) about "(" + std::to_string(...).
    std::string cell = "(";
    cell += std::to_string(row);
    cell += ", ";
    cell += std::to_string(col);
    cell += ")";
    return cell;
}

// Null when there is no grid, so that case reaches the callers as a missing tile.
GameObject* TileObject(int row, int col) {
    const GridMap* grid = GridMap::Instance();
    return grid ? grid->TileAt(row, col) : nullptr;
}

}  // namespace

Aim ScreenTargets::Of(const GameObject* obj, const std::string& what) {
    if (!obj || !obj->IsLive() || !obj->activeInHierarchy()) return Aim::Missing("no " + what);
    const Camera* camera = TouchPicker::CameraFor(*obj);
    if (!camera) return Aim::Missing("no camera shows " + what);
    Vec3 world = obj->position();
    // The collider's centre replaces only x and y; z stays the object's own. A disabled collider
    // is ignored and the position is used.
    if (const auto* collider = obj->GetComponent<Collider2D>(); collider && collider->isActiveAndEnabled())
        world = {collider->bounds().center.x, collider->bounds().center.y, world.z};
    const Vec2 screen = camera->WorldToScreenPoint(world);
    // Points exactly on an edge still count as on screen.
    if (screen.x < 0 || screen.x > Screen::Width() || screen.y < 0 || screen.y > Screen::Height())
        return Aim::Missing(what + " is off the screen");
    return {screen, {}};
}

Aim ScreenTargets::Named(const std::string& name) { return Of(Engine::Find(name), "object \"" + name + "\""); }

Aim ScreenTargets::HeroIcon(int slot) {
    const std::string name = "Icon_Hero_" + std::to_string(slot);
    return Of(Engine::Find(name), "hero-bar icon \"" + name + "\"");
}

Aim ScreenTargets::Tile(int row, int col) { return Of(TileObject(row, col), "tile " + Cell(row, col)); }

Aim ScreenTargets::Unit(int row, int col) {
    GameObject* tileObj = TileObject(row, col);
    if (!tileObj) return Aim::Missing("no tile " + Cell(row, col));
    // Qualified, because inside this class plain Tile names the member function.
    const lw::Tile* tile = tileObj->GetComponent<lw::Tile>();
    // isTaken decides: a tile not marked taken has no unit, whatever Hero refers to.
    GameObject* unit = tile && tile->isTaken ? tile->Hero.get() : nullptr;
    return Of(unit, "unit on tile " + Cell(row, col));
}

Aim ScreenTargets::LevelUpButton(const std::string& child) {
    GameObject* panel = Engine::FindWithTag("UI_LevelUp");
    if (!panel) return Aim::Missing("no level-up panel");
    return Of(panel->FindInTree(child), "level-up button \"" + child + "\"");
}

// A missing controller object, component or Goddess all give the same reason, "no Goddess".
Aim ScreenTargets::Goddess() {
    GameObject* obj = Engine::FindWithTag("_GameController");
    const GameController* game = obj ? obj->GetComponent<GameController>() : nullptr;
    return Of(game ? game->currentGoddess.get() : nullptr, "Goddess");
}

Aim ScreenTargets::NextRoundTimer() {
    GameObject* found = nullptr;
    if (Scene* scene = SceneManager::ActiveScene())
        scene->ForEachObject([&](GameObject& o) {
            // The walk goes on after a match, so this test keeps the first live timer found.
            if (found || !o.activeInHierarchy() || !o.IsLive()) return;
            if (const auto* timer = o.GetComponent<UINextTimeRound>(); timer && timer->isActiveAndEnabled()) found = &o;
        });
    return Of(found, "next-round timer");
}

}  // namespace lw
