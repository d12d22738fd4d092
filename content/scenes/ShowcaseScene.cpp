/*
 * Lays out a demonstration scene: a grid of the catalogue's figures in the world, and texts, a
 * bar, a button and an icon on the UI layer. BuildShowcase makes the two cameras, then the
 * figures, then the UI pieces, using the Make helpers for the common setup. The small components
 * above it bring the scene to life: each is attached to an object and given its partner, such as a
 * label or bar, straight after it is added, before its own Start or Update needs it.
 */
#include "content/scenes/ShowcaseScene.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/figures/FigureCatalog.h"
#include "content/figures/FigureFactory.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ClippedSprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/time/Time.h"
#include "engine/ui/Gestures.h"
#include "engine/ui/TouchItem.h"

namespace lw::content {
namespace {

constexpr int kColumns = 14;
constexpr float kWorldWidth = 12.8f;
constexpr float kCellHeight = 0.86f;
constexpr float kFiguresTop = 2.72f;

// Plays every clip of its figure in turn; a figure with upgrade skins wears the next one after
// each round of clips, so both skins show up.
struct ClipCycler : Component {
    std::vector<std::string> skins;
    std::size_t clip = 0, skin = 0;
    float left = 0;
    SkeletonAnimation* anim = nullptr;

    void Start() override {
        anim = gameObject()->GetComponentInChildren<SkeletonAnimation>();
        // The builder passes the figure's index as the first clip, which may exceed the clip
        // count: index 17 with 5 clips starts at clip 2.
        if (anim && !anim->skeletonData().clips().empty()) clip %= anim->skeletonData().clips().size();
        Next();
    }
    void Update() override {
        left -= Time::deltaTime();
        if (left <= 0 && anim) Next();
    }
    void Next() {
        if (!anim) return;
        const auto& clips = anim->skeletonData().clips();
        if (clips.empty()) return;
        // `clip` already points at the clip to play next, so reaching the count means a round is
        // over. The figure keeps its first look for the opening round; after that `skin` walks the
        // list and the remainder wraps it round.
        if (clip >= clips.size()) {
            clip = 0;
            if (!skins.empty()) anim->SetSkin(skins[skin++ % skins.size()]);
        }
        const AnimationClip& c = *clips[clip++];
        anim->SetAnimation(0, c.name(), c.loop());
        // A loop runs for at least 1.2 seconds, so a 0.5 second one repeats before the change; a
        // one-shot clip of 0.8 seconds gets 1.05, a short rest on its end.
        left = c.loop() ? std::max(1.2f, c.duration()) : c.duration() + 0.25f;
    }
};

// Fills the bar from the left and empties it again, as the HP and loading bars do.
struct BarFiller : Component {
    ClippedSprite* bar = nullptr;
    void Update() override {
        // The sine is mapped to 0..1, and the clip rectangle slides in from the left by that much.
        // At progress 0.25 it starts at -0.75 with width 1, so only the bar's left quarter lies
        // inside it.
        const float progress = 0.5f + 0.5f * std::sin(static_cast<float>(Time::time()) * 1.3f);
        bar->clipRect = {progress - 1, 0, 1, 1};
    }
};

// A button that counts its clicks on its label.
struct ClickCounter : Component {
    TextMesh* label = nullptr;
    int clicks = 0;
    void Start() override {
        // The TouchItem must already be on this object when Start runs; BuildShowcase adds it just
        // before this component.
        gameObject()->GetComponent<TouchItem>()->OnClick.Subscribe([this](TouchItem&) {
            label->SetText("Clicks / Lượt bấm: " + std::to_string(++clicks));
            label->Commit();
        });
    }
};

// Follows the finger while it drags this object.
struct DragFollower : Component {
    EventHandle drag = 0;
    void OnEnable() override {
        drag = Gestures::OnDrag.Subscribe([this](const Gesture& g) {
            // OnDrag reports drags of other objects too, so those that did not pick this one are
            // passed over.
            if (g.pickedObject.get() != gameObject()) return;
            // The point is asked for at the object's own depth, so the drag does not change its
            // place in front of or behind others.
            const Vec3 at = g.TouchToWorldPoint(gameObject()->position().z);
            gameObject()->SetPosition(at);
        });
    }
    // The handler holds `this`, so it must not outlast the enabled component.
    void OnDisable() override { Gestures::OnDrag.Unsubscribe(drag); }
};

GameObject* MakeCamera(const std::string& name, int depth, int mask, bool clear) {
    GameObject* obj = GameObject::Create(name);
    obj->SetPosition({0, 0, -10});
    auto* cam = obj->AddComponent<Camera>();
    cam->depth = depth;
    cam->cullingMask = mask;
    cam->clearBackground = clear;
    cam->backgroundColor = {0.16f, 0.2f, 0.24f, 1};
    // Only the camera at depth 0 takes the tag, which leaves the scene with one main camera.
    if (depth == 0) obj->tag = "MainCamera";
    return obj;
}

TextMesh* MakeText(const std::string& text, Vec3 at, int size, Color color, int layer) {
    GameObject* obj = GameObject::Create("text");
    obj->layer = layer;
    obj->SetPosition(at);
    auto* t = obj->AddComponent<TextMesh>();
    t->fontSize = size;
    t->bold = true;
    t->outlineWidth = 3;
    t->SetColor(color);
    t->SetText(text);
    t->sortingLayerName = "UI";
    return t;
}

template <typename R = SpriteRenderer>
R* MakeSprite(const std::string& name, const std::string& sprite, Vec3 at, Vec2 size, int layer) {
    GameObject* obj = GameObject::Create(name);
    obj->layer = layer;
    obj->SetPosition(at);
    auto* r = obj->AddComponent<R>();
    r->SetSprite(sprite);
    r->size = size;
    // The sorting layer follows from the object layer: pieces for the UI camera sort on "UI", the
    // rest on "BG".
    r->sortingLayerName = layer == LayerMask::NameToLayer("UI") ? "UI" : "BG";
    return r;
}

void BuildFigures() {
    std::vector<const FigureDesign*> shown;
    for (const auto& d : FigureCatalog::Get().designs())
        if (d.archetype != Archetype::Marker) shown.push_back(&d);
    const float cellWidth = kWorldWidth / kColumns;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const FigureDesign& d = *shown[i];
        // The grid fills row by row from the top left. Figure 17 falls in column 3 of row 1,
        // giving x = -6.4 + 0.914 * 3.5 = -3.2 and y = 2.72 - 1.72 + 0.06 = 1.06.
        const int col = static_cast<int>(i % kColumns), row = static_cast<int>(i / kColumns);
        const float x = -kWorldWidth / 2 + cellWidth * (static_cast<float>(col) + 0.5f);
        const float y = kFiguresTop - kCellHeight * static_cast<float>(row + 1) + 0.06f;
        GameObject* unit = GameObject::Create("figure_" + d.id);
        unit->SetPosition({x, y, y});  // lower rows in front
        // Tall figures shrink to 85% of the cell's height, 0.731, and small ones are never
        // enlarged: height 2 gives 0.37, height 0.5 stays at 1. The floor of 0.01 avoids dividing
        // by zero.
        const float scale = std::min(1.0f, 0.85f * kCellHeight / std::max(d.height, 0.01f));
        unit->SetLocalScale({scale, scale, 1});
        if (!BuildUnitFigure(*unit, d.id)) continue;
        auto* cycler = unit->AddComponent<ClipCycler>();
        cycler->clip = i;  // start each figure elsewhere in its clips, so few lie dead at once
        // "default" comes last, so the figure returns to its plain look before the list starts
        // again. Upgrade skins take precedence over a boss skin.
        if (d.upgradeSkins) cycler->skins = {"skin_2", "skin_3", "default"};
        else if (d.bossSkin) cycler->skins = {"boss", "default"};
    }
}

void BuildShowcase(SceneBuild&) {
    const int ui = LayerMask::NameToLayer("UI");
    // The masks split the layers between the cameras, so nothing is drawn twice. The UI camera
    // does not clear, which keeps the world's picture beneath it.
    const int worldMask = LayerMask::AllLayers & ~(1 << ui);
    MakeCamera("World Camera", 0, worldMask, true);
    MakeCamera("UI Camera", 1, 1 << ui, false);

    MakeSprite("background", "bg_1", {0, 0, 50}, {12.8f, 7.2f}, 0);
    BuildFigures();

    MakeText("Lanewatch - defend the Goddess!", {-3.2f, 3.15f, 0}, 30, {1, 0.95f, 0.6f, 1}, ui);
    MakeText("Bảo vệ Nữ thần! Kéo anh hùng vào ô trống.", {3.0f, 3.15f, 0}, 26, {1, 1, 1, 1}, ui);

    // A bar filled from the left through its clip rectangle.
    MakeSprite("bar_frame", "bar_frame", {-3.6f, -3.05f, 0}, {3.6f, 0.42f}, ui);
    auto* bar = MakeSprite<ClippedSprite>("bar_fill", "bar_fill", {-3.6f, -3.05f, 0}, {3.4f, 0.3f}, ui);
    // Frame and fill share a position and sorting layer, so the order decides which is on top. The
    // smaller fill leaves a rim of 0.1 at the sides and 0.06 above and below.
    bar->sortingOrder = 1;
    bar->gameObject()->AddComponent<BarFiller>()->bar = bar;

    // A button and the label its clicks count on.
    TextMesh* label = MakeText("Clicks / Lượt bấm: 0", {2.2f, -3.05f, 0}, 22, {1, 1, 1, 1}, ui);
    GameObject* button = MakeSprite("button", "btn_play", {0.2f, -3.0f, 0}, {1.5f, 0.75f}, ui)->gameObject();
    button->AddComponent<BoxCollider2D>(Vec2{1.5f, 0.75f});
    button->AddComponent<TouchItem>();
    button->AddComponent<ClickCounter>()->label = label;

    // An icon to drag around.
    GameObject* icon = MakeSprite("drag_icon", "icon_1031", {5.2f, -2.95f, 0}, {0.9f, 0.9f}, ui)->gameObject();
    // The collider has the size of the picture, so the whole icon can be picked up, and
    // DragFollower reacts only once it is the picked object.
    icon->AddComponent<BoxCollider2D>(Vec2{0.9f, 0.9f});
    icon->AddComponent<DragFollower>();
}
}  // namespace

void RegisterShowcaseScene() { SceneManager::Register("showcase", BuildShowcase); }

}  // namespace lw::content
