#include "content/meta/LandMapTemplates.h"

#include <string>

#include "content/art/PaintAhead.h"
#include "content/art/StyleSheet.h"
#include "content/figures/FigureFactory.h"
#include "content/meta/MetaSceneParts.h"
#include "content/meta/StagePadLook.h"
#include "content/ui/ColourSafeMark.h"
#include "content/tutorial/TutorialContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/TouchItem.h"
#include "game/meta/LandController.h"
#include "game/state/GameStatic.h"

namespace lw::content {
namespace {

constexpr int kStages = 10;
constexpr Vec2 kStagePad{1.1f, 0.96f};
// The land's picture lies as a board below the screen's top bar, so the highest stages stay clear
// of the counters.
constexpr float kBoardScale = 0.88f;
constexpr float kBoardY = -0.32f;

void Sort(GameObject& obj, int order) {
    if (auto* look = obj.GetComponent<Renderer2D>()) {
        look->sortingLayerName = kMetaSorting;
        look->sortingOrder = order;
    }
}

// A stage button: its stone pad (what the finger taps), the runner standing on it, its number and
// the rank plate under it once the stage is won.
GameObject* StageButton(GameObject& board, GameObject& map, int stage, Vec3 at) {
    GameObject* button = UiButton::Add(board, "btnStage" + std::to_string(stage), {"map_stage", kStagePad, at, kMetaSorting, 1},
                                       &map, "OnClickLevelSelecting");
    button->GetComponent<TouchItem>()->index = stage;
    button->AddComponent<StagePadLook>();
    // Closed (its box is off): a lock on the pad, not only its grey runner.
    GameObject* lock = MetaObject("ColourSafeLock", button, {0.3f, 0.22f, -0.04f});
    UiButton::Picture(*lock, "Lock", {"icon_lock", {0.42f, 0.42f}, {0, 0, 0}, kMetaSorting, 4});
    lock->AddComponent<ColourSafeMark>([pad = Ref<GameObject>(button)] {
        const auto* box = pad ? pad->GetComponent<Collider2D>() : nullptr;
        return box && !box->enabled();
    });

    GameObject* anim = MetaObject("anim", button, {-0.22f, -0.05f, -0.01f});
    if (BuildUnitFigure(*anim, "marker")) Sort(*anim, 2);
    UiButton::Label(*button, "number", std::to_string(stage), {0.22f, -0.18f, -0.02f}, 26, 3, TextAnchor::MiddleCenter,
                    kMetaSorting);
    UiButton::Picture(*button, "rank", {"select_map_1", {1.2f, 0.36f}, {0, -0.62f, -0.03f}, kMetaSorting, 3})
        ->gameObject()
        ->SetActive(false);
    return button;
}

void BuildLandMap(GameObject& root, int land) {
    root.layer = UiButton::kLayerUI;
    auto* lands = root.AddComponent<LandController>();
    GameObject* board = MetaObject("Board", &root, {0, kBoardY, 0});
    board->SetLocalScale({kBoardScale, kBoardScale, 1});
    UiButton::Picture(*board, "Frame", {"panel_well", {kMetaScreen.x + 0.6f, kMetaScreen.y + 0.6f}, {0, 0, 0.6f}, "BG", 1});
    UiButton::Picture(*board, "Picture", {"map_bg_" + std::to_string(land), kMetaScreen, {0, 0, 0.5f}, "BG", 2});
    PaintAhead::QueueLand(land);  // its battles come next
    const auto& path = StyleSheet::Get().mapPath;
    // The tutorial's first stage, and later the stage its first win opened (the newest open one).
    const int newest = land >= 1 && land <= static_cast<int>(GameStatic::mStageLock.size())
                           ? GameStatic::mStageLock[static_cast<std::size_t>(land - 1)]
                           : 1;
    for (int s = 1; s <= kStages && s <= static_cast<int>(path.size()); ++s) {
        GameObject* stage = StageButton(*board, root, s, ScreenSpot(path[static_cast<std::size_t>(s - 1)]));
        if (s == 1) TutorialContent::Point(*stage, 1);
        if (s == newest) TutorialContent::Point(*stage, 18);
        lands->Maps.emplace_back(stage);
    }
}

}  // namespace

void RegisterLandMapTemplates() {
    for (int land = 1; land <= 5; ++land)
        Resources::Register("UI/Map/map_bg_" + std::to_string(land - 1), [land](GameObject& root) { BuildLandMap(root, land); });
    Resources::Register("Effect/Effect_Unlock", [](GameObject& root) {
        root.layer = UiButton::kLayerUI;
        if (BuildUnitFigure(root, "fx_unlock")) Sort(root, 6);
    });
}

}  // namespace lw::content
