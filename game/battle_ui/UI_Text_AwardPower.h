#pragma once
// The floating "+20" of a power award: green for a gain, red for nothing or a loss; rises for
// 0.5 s of game time and returns to the shared spawn pool.

#include "engine/core/Component.h"
#include "engine/render/TextMesh.h"

namespace lw {

class UI_Text_AwardPower : public Component {
public:
    UI_Text_AwardPower();

    Ref<TextMesh> textAwardPower;

    void Awake() override;
    /// Also the message "Initialize".
    void Initialize(int awardPower);
    void OnComplete();
};

}  // namespace lw
