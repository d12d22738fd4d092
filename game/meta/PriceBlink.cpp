/*
 * Flashes a price text with a single tween, whose handle stays with the caller so that the next
 * call can stop it.
 */
#include "game/meta/PriceBlink.h"

#include "engine/render/TextMesh.h"
#include "engine/tween/DOTween.h"

namespace lw {

void PriceBlink::Start(TextMesh* price, TweenPtr& twn) {
    if (twn) twn->Kill();
    twn = nullptr;
    if (!price) return;
    price->SetColor({1, 0, 0, 1});
    // The tween can outlive the text, so the lambdas hold a Ref and test it at each use.
    Ref<TextMesh> text(price);
    twn = DOFade(ColorTarget{price->gameObject(), [text] { return text ? text->GetColor() : Color{}; },
                             [text](Color c) {
                                 if (text) text->SetColor(c);
                             }},
                 0, 0.1f);
    // Three fades of 0.1 s take 0.3 s in all; the final yellow also restores the alpha the fade
    // took to 0.
    twn->SetEase(Ease::Linear).SetLoops(3, LoopType::Restart).OnComplete([text] {
        if (text) text->SetColor({1, 1, 0, 1});
    });
}

}  // namespace lw
