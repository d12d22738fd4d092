#pragma once
// A floating damage number: it pops (grows and shrinks back), rises 0.8 units in 0.5 s of game
// time and returns to the shared spawn pool.

#include <string>

#include "engine/core/Component.h"
#include "engine/render/TextMesh.h"

namespace lw {

class HitHp : public Component {
public:
    HitHp();

    Ref<TextMesh> txtHp;

    /// Writes a non-empty text into txtHp (when set), then Init. Also the message "SetText".
    void SetText(const std::string& text);
    void Init();
    void CompleteCallback();
};

}  // namespace lw
