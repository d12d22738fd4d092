#include "content/battle/GameScene.h"

#include <memory>
#include <string>

#include "content/audio/SoundService.h"
#include "content/battle/BattleTemplates.h"
#include "content/battle/HeroBarTemplates.h"
#include "content/battle/LevelUpPanel.h"
#include "content/battle/HudButtons.h"
#include "content/battle/SkillButtons.h"
#include "content/tutorial/TutorialContent.h"
#include "content/ui/ScreenAnchor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ClippedSprite.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/TouchCamera.h"
#include "engine/ui/TouchItem.h"
#include "game/battle/CameraController.h"
#include "game/battle/GameController.h"
#include "game/battle/GridMap.h"
#include "game/battle/TapPlacement.h"
#include "game/battle/Tile.h"
#include "game/battle_ui/BattleReport.h"
#include "game/battle_ui/UIController.h"
#include "game/services/AdsController.h"
#include "game/state/GameStatic.h"
#include "game/widgets/Dropzone.h"

namespace lw::content {
namespace {

constexpr int kLayerUI = 5, kLayerTile = 10;

// An anchor at an edge or corner of the 12.8 x 7.2 design box (`side` -1, 0 or 1 on each axis),
// moved out to the screen's edges and in by its safe area.
GameObject* Anchor(const char* name, Camera& camera, Vec2 side) {
    GameObject* anchor = GameObject::Create(name, camera.gameObject());
    anchor->layer = kLayerUI;
    const float halfW = Screen::kDesignWidth / 2 * camera.UnitsPerPixel(), halfH = camera.orthographicSize;
    anchor->SetLocalPosition({side.x * halfW, side.y * halfH, 0});
    return Anchored(anchor, side);
}

TextMesh* HudText(const char* name, GameObject* parent, Vec3 local, TextAnchor align) {
    GameObject* obj = GameObject::Create(name, parent);
    obj->layer = kLayerUI;
    obj->SetLocalPosition(local);
    auto* text = obj->AddComponent<TextMesh>();
    text->fontSize = 30;
    text->bold = true;
    text->outlineWidth = 3;
    text->anchor = align;
    text->sortingLayerName = "UI";
    return text;
}

GridMap* BuildGrid(int land) {
    GameObject* root = GameObject::Create("GridMap");
    auto* grid = root->AddComponent<GridMap>();
    grid->gridMap.resize(GameScene::kRows);
    for (int r = 0; r < GameScene::kRows; ++r) {
        for (int c = 0; c < GameScene::kColumns; ++c) {
            GameObject* tile = GameObject::Create("Tile_" + std::to_string(r) + "_" + std::to_string(c), root);
            tile->tag = "Tile";
            tile->layer = kLayerTile;
            const float y = GameScene::kFirstRowY - GameScene::kRowPitch * static_cast<float>(r);
            tile->SetLocalPosition({GameScene::kFirstColumnX + GameScene::kColumnPitch * static_cast<float>(c), y, y});
            const bool dark = (r + c) % 2 == 1;
            auto* look = tile->AddComponent<SpriteRenderer>("tile_" + std::to_string(land) + (dark ? "_dark" : "_light"));
            look->size = {1.0f, 0.9f};
            look->sortingLayerName = "BG";
            look->sortingOrder = 2;
            tile->AddComponent<BoxCollider2D>(Vec2{1.0f, 0.9f});
            tile->AddComponent<TouchItem>();
            tile->AddComponent<Tile>();
            tile->AddComponent<Dropzone>();
            // The first drag of the tutorial ends on the middle lane, near the Goddess.
            if (r == 2 && c == 1) TutorialContent::Point(*tile, 51);
            grid->gridMap[static_cast<std::size_t>(r)].tileMap.push_back(tile);
        }
    }
    return grid;
}

// What the build steps of the scene hand on to each other.
struct GameSceneParts {
    int land = 1;
    CameraController* intro = nullptr;
    GameObject* middleCenter = nullptr;
    GameObject* middleRight = nullptr;
    GridMap* grid = nullptr;
};

// The scene is built in four steps, so the loading screen's bar moves as the battle comes
// together: the camera, the board, the controller (which reads the stage and loads its whole set of
// templates), then the HUD.
void BuildGameScene(SceneBuild& build) {
    auto parts = std::make_shared<GameSceneParts>();
    SoundService::AddTo();
    GameObject::Create("AdsController")->AddComponent<AdsController>();
    TutorialContent::AddController();
    parts->land = GameStatic::mLandSelected >= 1 && GameStatic::mLandSelected <= 5 ? GameStatic::mLandSelected : 1;

    GameObject* camera = GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    auto* cam = camera->AddComponent<Camera>();
    cam->clearBackground = true;
    // Shots and effects fly over units and tiles; a finger on one means the unit or tile below.
    camera->AddComponent<TouchCamera>()->eventMask = LayerMask::AllLayers & ~LayerMask::GetMask({"Bullet"});

    auto* intro = camera->AddComponent<CameraController>();
    intro->Anchor_UpperRight = Anchor("Anchor_UpperRight", *cam, ScreenAnchor::kUpperRight);
    intro->Anchor_UpperLeft = Anchor("Anchor_UpperLeft", *cam, ScreenAnchor::kUpperLeft);
    intro->Anchor_UpperCenter = Anchor("Anchor_UpperCenter", *cam, ScreenAnchor::kUpperCenter);
    intro->Anchor_LowerRight = Anchor("Anchor_LowerRight", *cam, ScreenAnchor::kLowerRight);
    intro->Anchor_LowerLeft = Anchor("Anchor_LowerLeft", *cam, ScreenAnchor::kLowerLeft);
    intro->Anchor_LowerCenter = Anchor("Anchor_LowerCenter", *cam, ScreenAnchor::kLowerCenter);
    // The pan lines the picture's left edge up with this one: the screen's edge itself, safe area
    // or not, so no strip beside the picture shows.
    intro->Anchor_MiddleLeft = GameObject::Create("Anchor_MiddleLeft", camera);
    intro->Anchor_MiddleLeft->layer = kLayerUI;
    intro->Anchor_MiddleLeft->SetLocalPosition({-Screen::Width() / 2 * cam->UnitsPerPixel(), 0, 0});
    parts->intro = intro;
    parts->middleCenter = Anchor("Anchor_MiddleCenter", *cam, {0, 0});
    parts->middleRight = Anchor("Anchor_MiddleRight", *cam, {1, 0});

    build.Then([parts] {
        parts->grid = BuildGrid(parts->land);
        HeroBarTemplates::BuildPlacementMarkers();
        LevelUpPanel::Build();
    });
    build.Then([parts] {
        GameObject* controller = GameObject::Create("GameController");
        controller->tag = "_GameController";
        parts->intro->scrGameController = controller->AddComponent<GameController>();
        controller->AddComponent<TapPlacement>();
        controller->AddComponent<BattleReport>();
    });
    build.Then([parts] {
        CameraController* intro = parts->intro;
        GameObject* controller = intro->scrGameController->gameObject();
        auto* hud = controller->AddComponent<UIController>();
        intro->scrUIController = hud;
        hud->GridMap = parts->grid->gameObject();
        hud->Anchor_MiddleCenter = parts->middleCenter;
        hud->Anchor_UpperLeft = intro->Anchor_UpperLeft;
        hud->Anchor_LowerLeft = intro->Anchor_LowerLeft;
        hud->Anchor_MiddleRight = parts->middleRight;

        GameObject* upperLeft = intro->Anchor_UpperLeft.get();
        GameObject* upperCenter = intro->Anchor_UpperCenter.get();
        hud->txtEnergy = HudText("txtEnergy", upperLeft, {1.1f, -0.4f, 0}, TextAnchor::MiddleLeft);
        GameObject* powerTarget = GameObject::Create("Trans_PowerTarget", upperLeft);
        powerTarget->SetLocalPosition({0.6f, -0.4f, 0});
        hud->Trans_PowerTarget = powerTarget;
        hud->txtTimes = HudText("txtTimes", upperCenter, {-0.8f, -0.4f, 0}, TextAnchor::MiddleCenter);
        hud->txtWaves = HudText("txtWaves", upperCenter, {0.8f, -0.4f, 0}, TextAnchor::MiddleCenter);
        hud->txtNameStage = HudText("txtNameStage", upperCenter, {0, -0.9f, 0}, TextAnchor::MiddleCenter);
        hud->txtHeart = HudText("txtHeart", intro->Anchor_UpperRight.get(), {-0.9f, -0.4f, 0}, TextAnchor::MiddleRight);

        GameObject* ultimate = GameObject::Create("clipBarUtilmate", intro->Anchor_LowerCenter.get());
        ultimate->layer = kLayerUI;
        ultimate->SetLocalPosition({1.2f, 0.6f, 0});
        auto* bar = ultimate->AddComponent<ClippedSprite>("bar_ultimate_fill");
        bar->size = {0.5f, 0.9f};
        bar->sortingLayerName = "UI";
        bar->clipRect = {0, -1, 1, 1};
        hud->clipBarUtilmate = bar;
        TutorialContent::Point(*ultimate, 23);
        HudButtons::Build(*hud, *intro);
        SkillButtons::Build(*intro->Anchor_LowerRight);
    });
}

// Trigger contacts no rule listens to, so Box2D keeps none of them step after step: an enemy
// reacts only to the Goddess, a shot only to the units it strikes (enemies, heroes, obstacles),
// and tiles, HUD boxes, heroes, obstacles and the Goddess hear nothing themselves.
void IgnoreUnheardContacts() {
    const int enemy = LayerMask::NameToLayer("Enemy"), bullet = LayerMask::NameToLayer("Bullet");
    for (const char* other : {"Enemy", "Tile", "UI", "Hero", "Obstacle"})
        Physics2D::IgnoreLayerCollision(enemy, LayerMask::NameToLayer(other));
    for (const char* other : {"Bullet", "Tile", "UI", "Goddess"})
        Physics2D::IgnoreLayerCollision(bullet, LayerMask::NameToLayer(other));
}

}  // namespace

void GameScene::Register() { SceneManager::Register("game", BuildGameScene); }

void RegisterBattleContent() {
    BattleTemplates::Register();
    GameScene::Register();
    IgnoreUnheardContacts();
}

}  // namespace lw::content
