#pragma once
// The scrolled lists of the meta dialogs (the gallery's avatars, the skill dialog's heroes and
// talent pages, the hero selection's boxes): a window over a longer content. The window's box
// takes the finger; a clip keeps what lies beside it out of sight and out of reach.

#include <string>

#include "content/ui/UiButton.h"
#include "engine/core/Math.h"

namespace lw {
class GameObject;
class ScrollView;
class TouchItem;
class UIGrid;
class UISnapScrollableArea;
}  // namespace lw

namespace lw::content {

/// Where a list's content hangs in its window.
enum class ListOrigin { TopLeft, Left };

struct ListWindow {
    /// The well's picture, with the box and the touch item of the window.
    GameObject* window = nullptr;
    TouchItem* item = nullptr;
    /// What scrolls.
    GameObject* content = nullptr;
    Vec2 size;
    /// The content's origin from the window's middle.
    Vec2 origin;
};

/// A window `size` across named `name` under `parent`, drawn as `well` (a picture larger than the
/// window rims it).
ListWindow AddListWindow(GameObject& parent, const std::string& name, const UiButton::Look& well, Vec2 size,
                         ListOrigin origin = ListOrigin::TopLeft);

/// The list scrolls up and down, the window's height in sight.
ScrollView* ScrollUpAndDown(const ListWindow& list);

/// Pages of the window's size side by side in the list, "Pages", the first in the window; a
/// swipe turns them one at a time.
UISnapScrollableArea* SnapPages(const ListWindow& list, UIGrid*& pages);

}  // namespace lw::content
