/*
 * Shows a signed power amount that floats up and then goes back to the pool. Initialize sets the
 * text and starts the rise, whose end calls OnComplete; Awake has to find the TextMesh first, or
 * the text and color stay as they were.
 */
#include "game/battle_ui/UI_Text_AwardPower.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/pool/PoolManager.h"
#include "engine/tween/DOTween.h"

namespace lw {

UI_Text_AwardPower::UI_Text_AwardPower() { OnMessage("Initialize", &UI_Text_AwardPower::Initialize); }

void UI_Text_AwardPower::Awake() { textAwardPower = gameObject()->GetComponentInChildren<TextMesh>(); }

void UI_Text_AwardPower::Initialize(int awardPower) {
    if (TextMesh* text = textAwardPower.get()) {
        std::string shown = std::to_string(awardPower);
        // to_string already gives a loss its minus, and 0 stays unsigned.
        if (awardPower > 0) shown.insert(0, 1, '+');
        text->SetText(std::move(shown));
        text->SetColor(awardPower > 0 ? Color{0, 1, 0, 1} : Color{1, 0, 0, 1});
        text->Commit();
    }
    GameObject* self = gameObject();
    // A reused object still stands where its last rise ended, so each run starts again at y -0.5
    // and ends at -0.2.
    self->SetLocalPosition({3, -0.5f, 0});
    DOLocalMoveY(self, -0.5f + 0.3f, 0.5f)->SetEase(Ease::Linear).OnComplete([ref = Ref<UI_Text_AwardPower>(this)] {
        if (ref) ref->OnComplete();
    });
}

void UI_Text_AwardPower::OnComplete() { PoolManager::Pools("Spawn").Despawn(gameObject()); }

}  // namespace lw
