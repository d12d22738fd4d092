#pragma once
// The after-battle report page, opened from the win and lose dialogs' "Report" button in their
// place (they are hidden while it is open, so nothing of them shows through), closed by its own
// close button, which brings them back. What it shows is the battle's BattleReport.
//
// Its button reaches it as the message "OnClickClose".

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace lw {

class DialogReport : public Component {
public:
    DialogReport();

    /// Opens the page over the end dialog (once: a second tap while it is open does nothing).
    static void Open();
    void OnClickClose();

private:
    std::vector<Ref<GameObject>> mHidden;  // the end dialogs it stands in for
};

}  // namespace lw
