#include "content/battle/HeroBarTemplates.h"

#include <string>

#include "content/figures/FigureFactory.h"
#include "content/ui/ColourSafeMark.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/TouchItem.h"
#include "content/tutorial/TutorialContent.h"
#include "game/battle/Drag_Icon_Hero.h"
#include "game/battle_ui/UI_Icon_Hero.h"
#include "game/state/GameStatic.h"
#include "game/widgets/UIDragItemCustom.h"

namespace lw::content {
namespace {

constexpr int kLayerUI = 5;
constexpr float kCard = 0.9f;
// Where the unit's feet come to rest below the centre of the tile it is dropped on.
constexpr float kFeetBelowTile = -0.27f;

GameObject* Child(const char* name, GameObject& parent, Vec3 local) {
    GameObject* obj = GameObject::Create(name, &parent);
    obj->layer = kLayerUI;
    obj->SetLocalPosition(local);
    return obj;
}

// The card: its picture, and the price in the picture's price band (right of the seed).
UI_Icon_Hero* BuildCard(GameObject& root, const std::string& sprite) {
    root.layer = kLayerUI;
    auto* picture = root.AddComponent<SpriteRenderer>(sprite);
    picture->size = {kCard, kCard};
    picture->sortingLayerName = "UI_0";
    auto* price = Child("Price", root, {0.125f, -0.29f, -0.01f})->AddComponent<TextMesh>();
    price->fontSize = 20;
    price->bold = true;
    price->outlineWidth = 2;
    price->sortingLayerName = "UI_0";
    price->sortingOrder = 2;
    auto* icon = root.AddComponent<UI_Icon_Hero>();
    icon->UI_Icon = picture;
    icon->TxtCost = price;
    return icon;
}

void BuildIcon(GameObject& root, const std::string& unitId) {
    // First child: the drag image, the unit itself, see-through, feet where they will stand.
    GameObject* image = Child("DragImage", root, {0, kFeetBelowTile, -0.02f});
    BuildUnitFigure(*image, unitId);
    if (auto* look = image->GetComponent<Renderer2D>()) {
        look->sortingLayerName = "UI_1";
        look->color = {1, 1, 1, 0.85f};
    }
    image->SetActive(false);
    Child("Hit", root, {})->AddComponent<BoxCollider2D>(Vec2{kCard, kCard});

    BuildCard(root, "icon_" + unitId);
    auto* item = root.AddComponent<TouchItem>();
    item->receivePressFromChildren = true;
    auto* box = root.AddComponent<BoxCollider2D>(Vec2{kCard, kCard});
    box->SetEnabled(false);
    root.AddComponent<UIDragItemCustom>()->uiItem = item;
    root.AddComponent<Drag_Icon_Hero>()->box2D = box;
    // The tutorial's first drag takes Ashe, the hero it had the player pick.
    if (unitId == GameStatic::mHeroesId[0]) TutorialContent::Point(root, 5, {}, TutHintSide::Side::Right);
}

void BuildLockedIcon(GameObject& root, const std::string& unitId) {
    BuildCard(root, "icon_" + unitId + "_gray");
    auto* lock = Child("Lock", root, {0, 0.08f, -0.02f})->AddComponent<SpriteRenderer>("icon_lock");
    lock->size = {0.45f, 0.45f};
    lock->sortingLayerName = "UI_0";
    lock->sortingOrder = 3;
}

void RegisterIcons(const std::string& unitId) {
    const std::string path = "UI/Icon_Hero/icon_" + unitId;
    Resources::Register(path, [unitId](GameObject& root) { BuildIcon(root, unitId); });
    Resources::Register(path + "_lock", [unitId](GameObject& root) { BuildLockedIcon(root, unitId); });
}

GameObject* Marker(const char* tag, const char* sprite, const char* safeMark) {
    GameObject* marker = GameObject::Create(tag);
    marker->tag = tag;
    marker->SetPosition(Drag_Icon_Hero::kHidden);
    auto* look = marker->AddComponent<SpriteRenderer>(sprite);
    look->size = {1.0f, 0.9f};
    // Over the dragged card's picture (under its price and the unit's image), so the tile's verdict
    // shows through the card that covers the tile; a red one tints the unit already standing there.
    look->sortingLayerName = "UI_0";
    look->sortingOrder = 1;
    // In the tile's top left corner, clear of the card and the unit's image over its middle.
    GameObject* mark = Child("ColourSafeMark", *marker, {-0.3f, 0.26f, -0.01f});
    auto* symbol = mark->AddComponent<SpriteRenderer>(safeMark);
    symbol->size = {0.36f, 0.36f};
    symbol->sortingLayerName = "UI_1";
    symbol->sortingOrder = 10;
    mark->AddComponent<ColourSafeMark>();
    return marker;
}

}  // namespace

void HeroBarTemplates::Register() {
    RegisterIcons("1011");
    for (const std::string& id : GameStatic::mHeroesId) RegisterIcons(id);
}

void HeroBarTemplates::BuildPlacementMarkers() {
    Marker("Tile_Green", "tile_green", "safe_check");
    Marker("Tile_Red", "tile_red", "safe_cross");
}

}  // namespace lw::content
