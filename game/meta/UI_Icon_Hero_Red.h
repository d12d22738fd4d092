#pragma once
// A hero of the skill dialog's list: which hero it is (hero index and unit id) and the dialog that
// made it. Its touch item's click message "OnClickHeroItem" selects the hero.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace lw {

class DialogSkills;
class TouchItem;

class UI_Icon_Hero_Red : public Component {
public:
    UI_Icon_Hero_Red();

    Ref<DialogSkills> scrDialogSkills;
    int index = 0;
    std::string id;

    /// Tap on the item: the dialog shows this hero's talents.
    void OnClickHeroItem(TouchItem* uiitem);
};

}  // namespace lw
