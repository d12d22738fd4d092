#pragma once
// Tap-then-tap placement, beside dragging: a tap on a hero-bar icon the power can pay for picks
// it (the card lifts and every free tile lights up), a tap on a lit tile places the icon's unit
// there through Drag_Icon_Hero::PlaceOn - the same price, rules, events and tutorial steps as a
// drop. Tapping the picked icon again or starting a drag lets go of the pick, as does the power
// falling below the price; a tap on a unit opens its level-up panel as ever, and the pick waits. One per battle, on the battle controller's object.

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace lw {

class Drag_Icon_Hero;
class TouchItem;

class TapPlacement : public Component {
public:
    /// How far the picked card lifts out of the bar (world units).
    static constexpr float kLift = 0.14f;

    /// The live one of the battle, or nullptr.
    static TapPlacement* Instance();

    /// The sprite lighting a free tile while an icon is picked.
    std::string openTileSprite = "tile_open";

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// A tap on `icon`: picks it, or lets go when it is the one picked or cannot be paid.
    void Pick(Drag_Icon_Hero& icon);
    /// Lets go of the pick, if any: the card back in the bar, the tiles dark.
    void Cancel();
    Drag_Icon_Hero* picked() const;
    /// The tiles lit now.
    int litTiles() const;

private:
    void OnTileTapped(GameObject& tile);
    void LightFreeTiles(bool on);
    void MakeLights();

    Ref<Drag_Icon_Hero> mPicked;
    Vec3 mRestPosition{};
    std::vector<Ref<GameObject>> mLights;  // one per tile, in the grid's order
    std::vector<std::pair<Ref<TouchItem>, EventHandle>> mTileTaps;
};

}  // namespace lw
