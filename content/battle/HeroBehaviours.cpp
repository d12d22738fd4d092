/*
 * Gives hero, tower and Goddess bodies their behaviour components, and registers projectile and
 * effect templates for those components to use. AttachUnit picks a component from the unit id's
 * prefix and fills its template fields through Resources::Load, while RegisterTemplates ties
 * builders to many of the same paths. The two halves meet only through those path strings, so a
 * renamed path has to change in both. Hero shots that fly straight go through BuildBullet, which
 * adds the parts they share and hands back the typed component, so that the caller can fill in the
 * hit effects of that one shot.
 */
#include "content/battle/HeroBehaviours.h"

#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ClippedSprite.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/TouchItem.h"
#include "content/figures/FigureFactory.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/heroes/Ashe.h"
#include "game/heroes/AsheBullet.h"
#include "game/heroes/Amumu.h"
#include "game/heroes/Brand.h"
#include "game/heroes/BrandBullet.h"
#include "game/heroes/Bullet_Atk_Goddess.h"
#include "game/heroes/Caitlin.h"
#include "game/heroes/CaitlinBullet.h"
#include "game/heroes/Lucian.h"
#include "game/heroes/LucianBullet.h"
#include "game/heroes/ClipLifetime.h"
#include "game/heroes/Fiddlestick.h"
#include "game/heroes/FiddlestickBullet.h"
#include "game/heroes/Freeze_Vuno.h"
#include "game/heroes/Gangplank.h"
#include "game/heroes/GangplankBullet.h"
#include "game/heroes/Gangplank_Vuno.h"
#include "game/heroes/Garen.h"
#include "game/heroes/Ezeal.h"
#include "game/heroes/EzealBullet.h"
#include "game/heroes/Goddess.h"
#include "game/heroes/HeroPicked.h"
#include "game/heroes/Missfortune.h"
#include "game/heroes/MissfortuneBullet.h"
#include "game/heroes/Nami.h"
#include "game/heroes/NamiBullet.h"
#include "game/heroes/Sona.h"
#include "game/heroes/SonaBullet.h"
#include "game/heroes/m1011.h"

namespace lw::content {
namespace {

// GoddessStrikes.cpp holds its own copy of this layer number, so a change here has to be made
// there too.
constexpr int kLayerBullet = 12;
// Starting speed along +x for each shot made by BuildBullet, whichever hero fires it.
constexpr float kArrowSpeed = 6;

// Used both for loading in AttachUnit and for registering in RegisterTemplates, so the two
// spellings of Ashe's paths cannot drift apart.
std::string AsheBulletPath(int branch) { return "Bullets/Ashe_Bullet_" + std::to_string(branch); }

// The painted look of a hero's shot ("Ezeal_Bullet3", "Ashe_Bullet_1"): the hero's own bolt, the
// bigger one for the shots of the strongest attack where there is one.
std::string ShotSprite(const std::string& key) {
    // Everything before the first underscore: "Ashe_Bullet_1" gives "Ashe", and then
    // "bullet_ashe". A key without an underscore is taken whole, since find then returns npos.
    std::string hero = key.substr(0, key.find('_'));
    // The cast to unsigned char matters: tolower is undefined for negative values, which a plain
    // char may hold.
    for (char& c : hero) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::string name = "bullet_" + hero;
    // The empty test comes first because back() on an empty string is undefined. Only the last
    // character counts, so "Ezeal_Bullet3" and "Ashe_Bullet_3" both qualify.
    const bool strongest = !key.empty() && key.back() == '3';
    // "Ezeal_Bullet3" becomes "bullet_ezeal_big" if that sprite is painted, and otherwise falls
    // back to "bullet_ezeal". A hero without a bigger picture therefore needs no special case.
    return strongest && SpriteRegistry::Instance().IsPainted(name + "_big") ? name + "_big" : name;
}

// A hero projectile's body: a small trigger on a kinematic body that flies straight.
template <typename T>
T* BuildBullet(GameObject& root, const std::string& key) {
    // T must be a component with a velocity field that takes an x and y pair. The box is smaller
    // than the picture, 0.3 wide against 0.5, so the ends of the drawn bolt reach past the area
    // that hits.
    root.layer = kLayerBullet;
    root.AddComponent<SpriteRenderer>(ShotSprite(key))->size = {0.5f, 0.2f};
    root.AddComponent<BoxCollider2D>(Vec2{0.3f, 0.2f}, true);
    root.AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
    auto* bullet = root.AddComponent<T>();
    bullet->velocity = {kArrowSpeed, 0};
    return bullet;
}

}  // namespace

// Matches the first three characters of the id, so every variant of a class gets the same
// component: "1031" and "1032" both give "103" and an Ashe. An id shorter than three characters is
// compared whole and matches nothing. A new class needs its own branch here, and its own shots
// registered in RegisterTemplates.
void HeroBehaviours::AttachUnit(GameObject& root, const std::string& figureId) {
    const std::string prefix = figureId.substr(0, 3);
    if (prefix == "101") {
        root.AddComponent<m1011>();
    } else if (prefix == "102") {
        auto* garen = root.AddComponent<Garen>();
        // Garen gets two effects and no bullet template.
        garen->Effect_Garen_Buff = Resources::Load("Effects/Effect_Garen_Buff");
        garen->Effect_Garen_Buff_3 = Resources::Load("Effects/Effect_Garen_Buff_3");
    } else if (prefix == "103") {
        auto* ashe = root.AddComponent<Ashe>();
        // The field number is the branch number passed to AsheBulletPath, and RegisterTemplates
        // registers the same four, 0 to 3.
        ashe->Bullet_0 = Resources::Load(AsheBulletPath(0));
        ashe->Bullet_1 = Resources::Load(AsheBulletPath(1));
        ashe->Bullet_2 = Resources::Load(AsheBulletPath(2));
        ashe->Bullet_3 = Resources::Load(AsheBulletPath(3));
    } else if (prefix == "104") {
        auto* gp = root.AddComponent<Gangplank>();
        gp->Bullet_0 = Resources::Load("Bullets/Gangplank_Bullet0");
        gp->Bullet_1 = Resources::Load("Bullets/Gangplank_Bullet1");
        // Unlike the two shots above it, this slot holds a standing field from "Effects/", which
        // RegisterTemplates builds with a Gangplank_Vuno component in place of GangplankBullet.
        gp->Bullet_3 = Resources::Load("Effects/Gangplank_Vuno");
    } else if (prefix == "105") {
        auto* mf = root.AddComponent<Missfortune>();
        mf->Bullet_0 = Resources::Load("Bullets/Missfortune_Bullet0");
        mf->Bullet_1 = Resources::Load("Bullets/Missfortune_Bullet1");
        mf->Bullet_3 = Resources::Load("Bullets/Missfortune_Bullet3");
        mf->Buff_2 = Resources::Load("Effects/vuno27");
    } else if (prefix == "106") {
        auto* nami = root.AddComponent<Nami>();
        nami->Bullet_0 = Resources::Load("Bullets/Nami_Bullet0");
        nami->Bullet_3 = Resources::Load("Bullets/Nami_Bullet3");
        // The chained assignments give two fields one and the same template, so changing that path
        // changes both.
        nami->Buff_1 = nami->Buff_20 = Resources::Load("Effects/vuno1");
        nami->Buff_11 = nami->Buff_22 = Resources::Load("Effects/vuno27");
        nami->Buff_2 = Resources::Load("Effects/Effect_Garen_Buff_3");
    } else if (prefix == "107") {
        auto* amumu = root.AddComponent<Amumu>();
        // The second and third hits share their effects: one template for Effect_Hit2 and
        // Effect_Hit3, another for Effect_Hit21 and Effect_Hit31.
        amumu->Effect_Hit2 = amumu->Effect_Hit3 = Resources::Load("Effects/Effect_Garen_Buff");
        amumu->Effect_Hit21 = amumu->Effect_Hit31 = Resources::Load("Effects/vuno2006");
    } else if (prefix == "108") {
        auto* ezeal = root.AddComponent<Ezeal>();
        ezeal->Ezeal_Bullet0 = Resources::Load("Bullets/Ezeal_Bullet0");
        ezeal->Ezeal_Bullet2 = Resources::Load("Bullets/Ezeal_Bullet2");
        ezeal->Ezeal_Bullet3 = Resources::Load("Bullets/Ezeal_Bullet3");
    } else if (prefix == "112") {
        auto* sona = root.AddComponent<Sona>();
        sona->Sona_Bullet0 = Resources::Load("Bullets/Sona_Bullet0");
        sona->Sona_Bullet3 = Resources::Load("Bullets/Sona_Bullet3");
        sona->Sona_Buff2 = Resources::Load("Effects/vuno1");
        sona->Sona_Buff21 = Resources::Load("Effects/vuno27");
    } else if (prefix == "109") {
        auto* fs = root.AddComponent<Fiddlestick>();
        fs->Fiddlestick_Bullet0 = Resources::Load("Bullets/Fiddlestick_Bullet0");
        fs->Fiddlestick_Bullet2 = Resources::Load("Bullets/Fiddlestick_Bullet2");
        fs->Fiddlestick_Hit3 = Resources::Load("Effects/vuno2007");
    } else if (prefix == "113") {
        root.AddComponent<Brand>()->Brand_Bullet0 = Resources::Load("Bullets/Brand_Bullet0");
    } else if (prefix == "114") {
        // Lucian's field is also called Brand_Bullet0, but it is filled with Lucian's own bullet,
        // not Brand's.
        root.AddComponent<Lucian>()->Brand_Bullet0 = Resources::Load("Bullets/Lucian_Bullet0");
    } else if (prefix == "116") {
        auto* caitlin = root.AddComponent<Caitlin>();
        caitlin->Caitlin_Bullet0 = Resources::Load("Bullets/Caitlin_Bullet0");
        caitlin->Caitlin_Bullet2 = Resources::Load("Bullets/Caitlin_Bullet2");
        caitlin->Caitlin_Bullet3 = Resources::Load("Bullets/Caitlin_Bullet3");
    } else {
        // Leaves before the arrow and HeroPicked are added, so an unknown id gets neither a
        // behaviour nor the level-up tap.
        return;
    }
    // The upgrade marker, above the unit and hidden from the start. It uses the same "lv_up"
    // picture as the upgrade button of the level-up panel.
    GameObject* arrow = GameObject::Create("SelectArrow", &root);
    arrow->SetLocalPosition({0, 1.4f, -0.02f});
    arrow->AddComponent<SpriteRenderer>("lv_up")->size = {0.3f, 0.3f};
    arrow->SetActive(false);
    // A tap on the unit opens the level-up panel over it.
    root.AddComponent<HeroPicked>();
}

// The bar object carries the fill itself and has the frame as its child, so switching the one
// object on or off shows or hides both.
void HeroBehaviours::AttachGoddess(GameObject& root) {
    GameObject* bar = GameObject::Create("BloodBar", &root);
    bar->SetLocalPosition({0, 2.2f, -0.01f});
    auto* frame = GameObject::Create("Frame", bar)->AddComponent<SpriteRenderer>("bar_frame");
    // The frame is 0.04 larger than the fill each way, which leaves a thin rim around it.
    frame->size = {1.24f, 0.18f};
    auto* fill = bar->AddComponent<ClippedSprite>("bar_fill");
    fill->size = {1.2f, 0.14f};
    // Drawn over the frame, which keeps its default order.
    fill->sortingOrder = 1;
    bar->SetActive(false);
    // Added before the touch item because the click handler below captures this pointer. The
    // handler relies on the component living as long as the touch item on the same object.
    auto* goddess = root.AddComponent<Goddess>();
    goddess->BloodBar = bar;
    // The tap on her is her template's business: the touch item hands it to OnTouch.
    root.AddComponent<TouchItem>()->OnClick.Subscribe([goddess](TouchItem&) { goddess->OnTouch(); });
}

// Each builder is a lambda, and the loads inside it run when the builder runs, not during this
// call. A template may therefore name an effect that is registered further down.
void HeroBehaviours::RegisterTemplates() {
    // Built by hand and not through BuildBullet: it gets no collider, no body and no starting
    // velocity here.
    Resources::Register("Bullets/Bullet_Atk_Goddess", [](GameObject& root) {
        root.layer = kLayerBullet;
        root.AddComponent<SpriteRenderer>("Bullet_Atk_Goddess")->size = {0.4f, 0.4f};
        root.AddComponent<Bullet_Atk_Goddess>();
    });
    // The patch and the bomb field sit on the bullet layer: the lane probes of heroes and
    // enemies look past them instead of stopping at them as at a target.
    Resources::Register("Effects/Freeze_Vuno", [](GameObject& root) {
        root.layer = kLayerBullet;
        BuildUnitFigure(root, "vuno3");
        root.AddComponent<BoxCollider2D>(Vec2{0.8f, 0.5f}, true);
        // A standing patch meets standing enemies only through a body of its own.
        root.AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
        root.AddComponent<Freeze_Vuno>();
        root.AddComponent<ClipLifetime>();
    });
    // Just the figure, while Effect_Garen_Buff_3 adds a ClipLifetime to its own.
    Resources::Register("Effects/Effect_Garen_Buff", [](GameObject& root) { BuildUnitFigure(root, "vuno27"); });
    Resources::Register("Effects/Effect_Garen_Buff_3", [](GameObject& root) {
        BuildUnitFigure(root, "vuno2007");
        root.AddComponent<ClipLifetime>();
    });
    // The branch is captured by value, so each builder keeps its own number after the loop has
    // moved on. All four arrows get the freeze patch template, whatever their branch.
    for (int branch = 0; branch < 4; ++branch)
        Resources::Register(AsheBulletPath(branch), [branch](GameObject& root) {
            auto* arrow = BuildBullet<AsheBullet>(root, "Ashe_Bullet_" + std::to_string(branch));
            arrow->Effect_Hit = Resources::Load("Effects/vuno0");
            arrow->Freeze_Vuno = Resources::Load("Effects/Freeze_Vuno");
        });
    Resources::Register("Bullets/Brand_Bullet0", [](GameObject& root) {
        BuildBullet<BrandBullet>(root, "Brand_Bullet0")->Brand_Hit0 = Resources::Load("Effects/vuno1");
    });
    Resources::Register("Bullets/Lucian_Bullet0", [](GameObject& root) { BuildBullet<LucianBullet>(root, "Lucian_Bullet0"); });
    // Capturing the bare pointer is enough in these loops: the keys are string literals, which
    // live as long as the program. The key serves twice, as the end of the path and as the input
    // to ShotSprite.
    for (const char* key : {"Missfortune_Bullet0", "Missfortune_Bullet1", "Missfortune_Bullet3"})
        Resources::Register(std::string("Bullets/") + key, [key](GameObject& root) { BuildBullet<MissfortuneBullet>(root, key); });
    for (const char* key : {"Ezeal_Bullet0", "Ezeal_Bullet2", "Ezeal_Bullet3"})
        Resources::Register(std::string("Bullets/") + key, [key](GameObject& root) {
            BuildBullet<EzealBullet>(root, key)->Ezeal_Vuno0 = Resources::Load("Effects/vuno2");
        });
    for (const char* key : {"Nami_Bullet0", "Nami_Bullet3"})
        Resources::Register(std::string("Bullets/") + key, [key](GameObject& root) {
            BuildBullet<NamiBullet>(root, key)->Effect_Hit0 = Resources::Load("Effects/vuno0");
        });
    for (const char* key : {"Sona_Bullet0", "Sona_Bullet3"})
        Resources::Register(std::string("Bullets/") + key, [key](GameObject& root) {
            BuildBullet<SonaBullet>(root, key)->Sona_Hit3 = Resources::Load("Effects/vuno2");
        });
    for (const char* key : {"Fiddlestick_Bullet0", "Fiddlestick_Bullet2"})
        Resources::Register(std::string("Bullets/") + key, [key](GameObject& root) {
            // Both Fiddlestick bolts carry both effects, so the builder does not need to tell them
            // apart.
            auto* bolt = BuildBullet<FiddlestickBullet>(root, key);
            bolt->Fiddlestick_Vuno0 = Resources::Load("Effects/vuno1");
            bolt->Fiddlestick_Hit21 = Resources::Load("Effects/vuno2006");
        });
    for (const char* key : {"Gangplank_Bullet0", "Gangplank_Bullet1"})
        Resources::Register(std::string("Bullets/") + key, [key](GameObject& root) {
            auto* shot = BuildBullet<GangplankBullet>(root, key);
            shot->Effect_Hit0 = Resources::Load("Effects/vuno0");
            shot->Effect_Hit1 = Resources::Load("Effects/vuno3");
        });
    Resources::Register("Effects/Gangplank_Bomb", [](GameObject& root) {
        // A picture only: with no collider or body, the bomb cannot touch anything by itself.
        root.AddComponent<SpriteRenderer>("fx_bomb")->size = {0.35f, 0.35f};
    });
    Resources::Register("Effects/Gangplank_Vuno", [](GameObject& root) {
        root.layer = kLayerBullet;
        // The field covers a square of 2 by 2 units, centred on the object unless the collider is
        // given an offset.
        root.AddComponent<BoxCollider2D>(Vec2{2.0f, 2.0f}, true);
        // A standing field meets standing enemies only through a body of its own.
        root.AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
        auto* field = root.AddComponent<Gangplank_Vuno>();
        field->Boom_Bullet = Resources::Load("Effects/Gangplank_Bomb");
        field->Boom_Vuno = Resources::Load("Effects/vuno2007");
    });
    for (const char* key : {"Caitlin_Bullet0", "Caitlin_Bullet2", "Caitlin_Bullet3"})
        Resources::Register(std::string("Bullets/") + key, [key](GameObject& root) { BuildBullet<CaitlinBullet>(root, key); });
}

}  // namespace lw::content
