/*
 * Builds a clipped window over a content object, then makes it scroll vertically or turn pages
 * sideways. AddListWindow comes first; the ListWindow it returns carries the objects and measures
 * that ScrollUpAndDown and SnapPages attach their scrolling to.
 */
#include "content/meta/ListWindow.h"

#include "content/meta/MetaSceneParts.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ClipRegion.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TouchItem.h"
#include "engine/ui/UIGrid.h"
#include "game/widgets/UISnapScrollableArea.h"

namespace lw::content {

ListWindow AddListWindow(GameObject& parent, const std::string& name, const UiButton::Look& well, Vec2 size,
                         ListOrigin origin) {
    ListWindow list;
    list.size = size;
    // Measured from the window's middle: a 4 by 2 window gives (-2, 1) for TopLeft and (-2, 0) for
    // Left.
    list.origin = {-size.x / 2, origin == ListOrigin::TopLeft ? size.y / 2 : 0};
    // The finger finds the box by the draw order of the picture on the same object.
    list.window = UiButton::Picture(parent, name, well)->gameObject();
    list.window->AddComponent<BoxCollider2D>(size);
    list.item = list.window->AddComponent<TouchItem>();
    GameObject* viewport = MetaObject("Viewport", list.window, {list.origin.x, list.origin.y, 0});
    auto* clip = viewport->AddComponent<ClipRegion>();
    clip->size = size;
    // The viewport sits at the origin, not in the middle, so the clip is shifted back by the same
    // amount to cover the window exactly.
    clip->offset = {-list.origin.x, -list.origin.y};
    list.content = MetaObject("Content", viewport, {0, 0, -0.05f});
    return list;
}

ScrollView* ScrollUpAndDown(const ListWindow& list) {
    auto* scroll = list.window->AddComponent<ScrollView>();
    scroll->contentContainer = list.content;
    scroll->scrollAxis = ScrollView::Axis::Y;
    scroll->SetBackgroundItem(list.item);
    scroll->SetVisibleAreaLength(list.size.y);
    return scroll;
}

UISnapScrollableArea* SnapPages(const ListWindow& list, UIGrid*& pages) {
    // Undoes the origin's shift, which puts the grid's own origin at the window's middle.
    GameObject* pagesObject = MetaObject("Pages", list.content, {-list.origin.x, -list.origin.y, 0});
    pages = pagesObject->AddComponent<UIGrid>();
    // A cell is as wide as the visible length set below, so one page fills the window.
    pages->cellSize = list.size;
    auto* snap = list.window->AddComponent<UISnapScrollableArea>();
    snap->scrollAxes = UISnapScrollableArea::Axes::XAxis;
    snap->contentContainer = list.content;
    snap->backgroundUIItem = list.item;
    snap->contentLayoutContainer = pages;
    snap->visibleAreaLength = list.size.x;
    return snap;
}

}  // namespace lw::content
