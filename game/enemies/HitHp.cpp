#include "game/enemies/HitHp.h"

#include "engine/core/GameObject.h"
#include "engine/pool/PoolManager.h"
#include "engine/tween/DOTween.h"

namespace lw {

HitHp::HitHp() { OnMessage("SetText", &HitHp::SetText); }

void HitHp::SetText(const std::string& text) {
    if (TextMesh* mesh = txtHp.get(); mesh && !text.empty()) {
        mesh->SetText(text);
        mesh->Commit();
    }
    Init();
}

void HitHp::Init() {
    GameObject* self = gameObject();
    // Two yoyo loops end on the template's own scale, so the pooled number comes back as it was.
    DOScale(self, {1, 1, 1}, 0.2f)->SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    DOMoveY(self, self->position().y + 0.8f, 0.5f)->SetEase(Ease::Linear).OnComplete([ref = Ref<HitHp>(this)] {
        if (ref) ref->CompleteCallback();
    });
}

void HitHp::CompleteCallback() { PoolManager::Pools("Spawn").Despawn(gameObject()); }

}  // namespace lw
