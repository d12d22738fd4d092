/*
 * Turns a drag from a skill button into a skill dropped on a tile. OnDrag keeps mTile equal to the
 * tile under the touch, and OnDragEnd takes it and hands it to UseOn, which spends a charge,
 * spawns the effect, announces it and starts the cooldown. Charges live in GameStatic, while
 * isActive belongs to the button and blocks it during the cooldown. The gesture events are shared,
 * so each handler first checks that the drag is this button's own.
 */
#include "game/battle/InputController.h"

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/Gestures.h"
#include "game/battle/BattleEvents.h"
#include "game/battle/GameResources.h"
#include "game/battle/GameSpawner.h"
#include "game/battle/GridMap.h"
#include "game/state/GameStatic.h"

namespace lw {
namespace {

// Where the marker waits, out of sight, while no tile is targeted.
constexpr Vec3 kParked{-10, -10, 0};
// The clip window shifted by its full height, the same rectangle the formula in ShowMask gives for
// 0.
constexpr Rect kMaskHidden{0, -1, 1, 1};
constexpr float kCoolDownStep = 0.015f;
constexpr std::string_view kGray = "_gray";


}  // namespace

void InputController::Start() {
    Tile_Green = Engine::FindWithTag("Tile_Green");
    ShowMask(0);
    RefreshUI();
}

void InputController::OnEnable() {
    // The callbacks capture this, so the handles are kept for OnDisable to end the subscriptions.
    mDragStart = Gestures::OnDragStart.Subscribe([this](const Gesture& g) { OnDragStart(g); });
    mDrag = Gestures::OnDrag.Subscribe([this](const Gesture& g) { OnDrag(g); });
    mDragEnd = Gestures::OnDragEnd.Subscribe([this](const Gesture& g) { OnDragEnd(g); });
}

void InputController::OnDisable() {
    Gestures::OnDragStart.Unsubscribe(mDragStart);
    Gestures::OnDrag.Unsubscribe(mDrag);
    Gestures::OnDragEnd.Unsubscribe(mDragEnd);
    mDragStart = mDrag = mDragEnd = 0;
}

// Returns a pointer into GameStatic, so that UseOn lowers the stored count itself and not a copy.
int* InputController::Charges() const {
    if (idSkill < 1 || idSkill > static_cast<int>(GameStatic::mSkillOnMap.size())) {
        Log::WarnOnce("InputController", "skill-" + std::to_string(idSkill),
                      "skill button '" + gameObject()->name + "' has no map skill " + std::to_string(idSkill));
        return nullptr;
    }
    return &GameStatic::mSkillOnMap[static_cast<std::size_t>(idSkill - 1)];
}

// Asked anew at each stage of a drag: one begun during the cooldown starts to aim as soon as the
// cooldown is over.
bool InputController::Usable() const {
    const int* charges = Charges();
    return isActive && charges && *charges > 0;
}

bool InputController::Mine(const Gesture& gesture) const { return gesture.pickedObject.get() == gameObject(); }

void InputController::RefreshUI() {
    const int* charges = Charges();
    const int left = charges ? *charges : 0;
    if (TextMesh* text = textNumberSkill.get()) text->SetText(std::to_string(left));
    SpriteRenderer* icon = spriteSkill.get();
    if (!icon || left > 0) return;
    const std::string& name = icon->spriteName();
    // The suffix test keeps repeated refreshes from building a name that ends in "_gray_gray".
    if (!name.ends_with(kGray)) icon->SetSprite(name + std::string(kGray));
}

void InputController::ParkMarker() const {
    if (GameObject* marker = Tile_Green.get()) marker->SetPosition(kParked);
}

void InputController::OnDragStart(const Gesture& gesture) {
    if (!Mine(gesture) || !Usable()) return;
    if (GameObject* marker = Tile_Green.get()) marker->SetPosition(gameObject()->position());
}

void InputController::OnDrag(const Gesture& gesture) {
    if (!Mine(gesture) || !Usable()) return;
    const Vec3 at = gesture.TouchToWorldPoint(gameObject()->position().z);
    // Only tiles are asked: a unit standing on the tile must not hide it from the drop.
    Collider2D* hit = Physics2D::OverlapPoint({at.x, at.y}, LayerMask::GetMask({"Tile"}));
    GameObject* tile = hit ? hit->gameObject() : nullptr;
    if (tile && tile->tag == "Tile") {
        mTile = tile;
        if (GameObject* marker = Tile_Green.get()) marker->SetPosition(tile->position());
    } else {
        // Leaving the tiles forgets the last one, so a release off the grid spends nothing.
        mTile.reset();
        ParkMarker();
    }
}

void InputController::OnDragEnd(const Gesture& gesture) {
    if (!Mine(gesture)) return;
    // Done before the Usable test, so the marker is put away even if the button became unusable
    // during the drag.
    ParkMarker();
    GameObject* tile = mTile.get();
    // Each drag aims afresh: a later drag that moves nowhere while the button can take it must
    // not land on this drag's tile.
    mTile.reset();
    if (!tile || !Usable()) return;
    UseOn(*tile);
}

// Call only after Usable() has returned true, because the charge pointer is dereferenced without a
// null test.
void InputController::UseOn(GameObject& tile) {
    *Charges() -= 1;
    const std::string key = "Skill_" + std::to_string(idSkill);
    // Skill 1 lands a quarter unit lower, in the tile's own frame; its template lifts its
    // harmful area by as much, so every skill covers the same lane.
    const Vec3 at = idSkill == 1 ? tile.TransformPoint({0, -0.25f, 0}) : tile.position();
    GameObject* effect = GameSpawner::Instance().Spawner(GameResources::Get(GameResources::Instance().Effects, key), at);
    if (effect) {
        // With no live grid the event still goes out, carrying row and column -1.
        const auto [row, col] = GridMap::Instance() ? GridMap::Instance()->CellOf(&tile) : std::pair{-1, -1};
        BattleEvents::MapSkillUsed.Raise(idSkill, row, col);
    } else {
        Log::Error("InputController", "no effect template '" + key + "' in this battle");
    }
    RefreshUI();
    // 300 means 301 waits of 0.015 s, which asks for about 4.5 s of game time.
    StartCoroutine(CoolDownAction(300));
}

Routine InputController::CoolDownAction(int time) {
    isActive = false;
    for (int t = time; t >= 0; --t) {
        // At time 300, step 150 shows 0.5. A time of 0 would divide by zero, so it shows an empty
        // mask for its single step.
        const float shown = time > 0 ? static_cast<float>(t) / static_cast<float>(time) : 0.0f;
        ShowMask(shown);
        co_await WaitForSeconds(kCoolDownStep);
    }
    ShowMask(0);
    isActive = true;
}

void InputController::ShowMask(float shown) {
    // A quarter left gives Rect{0, -0.75, 1, 1}. A button may have either mask, so each is tested
    // on its own.
    if (ClippedSprite* mask = maskClipped.get()) mask->clipRect = shown > 0 ? Rect{0, -(1 - shown), 1, 1} : kMaskHidden;
    if (CiclularProgress* mask = maskCircular.get()) mask->fill = shown;
}

}  // namespace lw
