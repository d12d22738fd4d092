#pragma once
// A battle with the hero bar, driven through the real pointer path: stage 1010 of a small
// database with the tower's and Ashe's four levels, a main camera that maps the world to the
// screen at 100 px per unit, injected press / move / release, tiles that take drops, the two
// placement markers, and test templates for the bar's icons and the units they place (each unit
// with a HeroPicked, as the game's units have).

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/TouchItem.h"
#include "game/battle/BattleEvents.h"
#include "game/battle/Drag_Icon_Hero.h"
#include "game/battle_ui/UI_Icon_Hero.h"
#include "game/heroes/HeroPicked.h"
#include "game/heroes/m1011.h"
#include "game/widgets/Dropzone.h"
#include "game/widgets/UIDragItemCustom.h"
#include "tests/game/heroes/HeroFixture.h"

namespace lw::test {

/// Ashe's body for the tests: it watches its row but its only skill never comes off cooldown.
class BarHero : public Hero {
public:
    BarHero() : Hero(HeroParams{"103", 0, false, {-0.05f, -0.3f}, {0, -0.15f}, true}) {}

protected:
    void OnAttackEvent(int) override {}
};

struct Placement {
    int slot = 0;
    std::string unitId;
    int row = 0, column = 0, cost = 0;
    GameObject* unit = nullptr;
};

// Tower levels cost 50, 60, 80, 100; Ashe's 50, 60, 70, 80. HP 100 / 200 / 300 / 400.
inline const char* const kBarUnitRows =
    "INSERT INTO unit (id, unitKind, level, _as, atk, hp, def, warningAreaX, costPower, skill, resourceId) VALUES "
    "('1011','100','1','5000','5','100','0','0','50','','1011'),"
    "('1012','100','2','5000','6','200','0','0','60','','1011'),"
    "('1013','100','3','5000','7','300','0','0','80','','1011'),"
    "('1014','100','4','5000','8','400','0','0','100','','1011'),"
    "('1031','100','1','1000','10','100','0','90','50','s1,1','1031'),"
    "('1032','100','2','1000','20','200','0','90','60','s1,1','1031'),"
    "('1033','100','3','1000','30','300','0','90','70','s1,1','1031'),"
    "('1034','100','4','1000','40','400','0','90','80','s1,1','1031');"
    "INSERT INTO skill (id, cd, animationDetailId, areaX) VALUES ('s1','600000','a1','81');"
    "INSERT INTO resAnimationsDetail (id, displayName) VALUES ('a1','atk_0');";

class HeroBarTest : public HeroTest {
protected:
    static constexpr Vec2 kLeaveDeadZone{0, 0.2f};

    void SetUp() override {
        HeroTest::SetUp();
        if (!Engine::FindModule<InputModule>()) Engine::AddModule(std::make_shared<InputModule>());
        Input::Reset();
        Time::SetTimeScale(1);
        GameStatic::mHeroesPicked = {0};
        RegisterIcon("1011");
        RegisterIcon("1031");
        for (const char* path : {"Heroes/1031", "Units/1031"}) Resources::Register(path, BuildHero);
        Resources::Register("Heroes/1011", [](GameObject& root) {
            BuildBody(root);
            root.AddComponent<m1011>();
            root.AddComponent<HeroPicked>();
        });
        placed = BattleEvents::HeroPlaced.Subscribe(
            [this](int slot, const std::string& id, int row, int column, int cost, GameObject* unit) {
                placements.push_back({slot, id, row, column, cost, unit});
            });
    }
    void TearDown() override {
        BattleEvents::HeroPlaced.Unsubscribe(placed);
        Input::Reset();
        HeroTest::TearDown();
    }

    /// Stage 1010 with this hero-bar mode, pre-placed units and starting power; the bar is built
    /// as the intro's end builds it and has had its first frame.
    void StartStage(const std::string& mode = "0", const std::string& unitcreater = "", int power = 150) {
        WriteGameDb(mPackaged / "gamedb_00.db",
                    "INSERT INTO gameLevel (id, unitcreater, defaultPower, goddessId, time, modeId) VALUES ('1010','" +
                        unitcreater + "','" + std::to_string(power) + "','3001','300','" + mode + "');" + kBarUnitRows);
        GameObject* cameraObj = GameObject::Create("Main Camera");
        cameraObj->tag = "MainCamera";
        camera = cameraObj->AddComponent<Camera>();
        StartBattle();
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 13; ++c) {
                GameObject* tile = grid->TileAt(r, c);
                // As in the battle scene: depth follows the row, the units on it stand in front.
                const Vec3 at = tile->localPosition();
                tile->SetLocalPosition({at.x, at.y, at.y});
                tile->tag = "Tile";
                tile->layer = 10;
                tile->AddComponent<BoxCollider2D>(Vec2{1.0f, 0.9f});
                tile->AddComponent<Dropzone>();
            }
        for (const char* tag : {"Tile_Green", "Tile_Red"}) {
            GameObject* marker = GameObject::Create(tag);
            marker->tag = tag;
            marker->SetPosition(Drag_Icon_Hero::kHidden);
        }
        GameObject* lowerLeft = GameObject::Create("Anchor_LowerLeft");
        lowerLeft->SetPosition({-6.4f, -3.6f, 0});
        ui->Anchor_LowerLeft = lowerLeft;
        ui->UIInstantiate();
        Tick();
    }

    static GameObject* Icon(int slot) { return Engine::Find("Icon_Hero_" + std::to_string(slot)); }
    static UI_Icon_Hero* IconOf(int slot) {
        GameObject* icon = Icon(slot);
        return icon ? icon->GetComponent<UI_Icon_Hero>() : nullptr;
    }
    static std::string PriceText(int slot) { return Icon(slot)->FindChild("Price")->GetComponent<TextMesh>()->text(); }
    static std::string IconSprite(int slot) { return Icon(slot)->GetComponent<SpriteRenderer>()->spriteName(); }
    static GameObject* Marker(const char* tag) { return Engine::FindWithTag(tag); }
    static bool MarkerShown(const char* tag) { return Marker(tag)->position() != Drag_Icon_Hero::kHidden; }
    Tile* TileOf(int row, int column) const { return grid->TileAt(row, column)->GetComponent<Tile>(); }
    Vec2 TileWorld(int row, int column) const { return grid->TileAt(row, column)->position().xy(); }

    Vec2 Screen(Vec2 world) const { return camera->WorldToScreenPoint({world.x, world.y, 0}); }
    void Down(Vec2 world) {
        Input::InjectPointerDown(Screen(world));
        Tick();
    }
    void Move(Vec2 world) {
        Input::InjectPointerMove(Screen(world));
        Tick();
    }
    void Up(Vec2 world) {
        Input::InjectPointerUp(Screen(world));
        Tick();
    }
    void Tap(Vec2 world) {
        Down(world);
        Up(world);
    }
    /// Presses the icon of `slot` at its centre and moves the finger out of the dead zone: the
    /// icon trails the finger by kLeaveDeadZone from now on.
    void BeginDrag(int slot) {
        const Vec2 from = Icon(slot)->position().xy();
        Down(from);
        Move(from + kLeaveDeadZone);
    }
    /// Drags the icon of `slot` over `path` one frame a point and lets go at the last point.
    void DragIcon(int slot, const std::vector<Vec2>& path) {
        BeginDrag(slot);
        for (Vec2 p : path) Move(p);
        Up(path.back());
    }
    /// Drags the icon of `slot` onto the tile and lets go over it.
    void DropOnTile(int slot, int row, int column) { DragIcon(slot, {TileWorld(row, column)}); }

    /// A hero body of the bar's hero: figure, box, probe point, HP bar, upgrade marker.
    static void BuildBody(GameObject& root) {
        root.tag = "Hero";
        root.layer = 8;
        AddFigure(root, {{"stay", 1}, {"atk0", 0.3f, {0.1f}}, {"atk", 0.3f}, {"die", 0.3f}});
        root.AddComponent<BoxCollider2D>(Vec2{0.6f, 0.8f}, true)->SetOffset({0, 0.4f});
        GameObject::Create("RaycastOrigin", &root)->SetLocalPosition({0, 0.4f, 0});
        GameObject::Create("SelectArrow", &root);
    }
    static void BuildHero(GameObject& root) {
        BuildBody(root);
        root.AddComponent<BarHero>();
        root.AddComponent<HeroPicked>();
    }

    /// The bar's icon as the game builds it: drag image first, the hit box, the card with its
    /// price, the touch item that hears its children, the drag item and its handler.
    static void RegisterIcon(const std::string& id) {
        Resources::Register("UI/Icon_Hero/icon_" + id, [id](GameObject& root) {
            root.layer = 5;
            GameObject* image = GameObject::Create("DragImage", &root);
            image->SetActive(false);
            GameObject* hit = GameObject::Create("Hit", &root);
            hit->layer = 5;
            hit->AddComponent<BoxCollider2D>(Vec2{0.9f, 0.9f});
            auto* icon = root.AddComponent<UI_Icon_Hero>();
            icon->UI_Icon = root.AddComponent<SpriteRenderer>("icon_" + id);
            icon->TxtCost = GameObject::Create("Price", &root)->AddComponent<TextMesh>();
            auto* item = root.AddComponent<TouchItem>();
            item->receivePressFromChildren = true;
            auto* box = root.AddComponent<BoxCollider2D>(Vec2{0.9f, 0.9f});
            box->SetEnabled(false);
            root.AddComponent<UIDragItemCustom>()->uiItem = item;
            root.AddComponent<Drag_Icon_Hero>();
        });
        Resources::Register("UI/Icon_Hero/icon_" + id + "_lock", [id](GameObject& root) {
            auto* icon = root.AddComponent<UI_Icon_Hero>();
            icon->UI_Icon = root.AddComponent<SpriteRenderer>("icon_" + id + "_gray");
            icon->TxtCost = GameObject::Create("Price", &root)->AddComponent<TextMesh>();
        });
    }

    Camera* camera = nullptr;
    std::vector<Placement> placements;
    EventHandle placed = 0;
};

}  // namespace lw::test
