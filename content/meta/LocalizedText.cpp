/*
 * Writes the text of one term into the text mesh on the same object, and writes again only when
 * the current language has changed.
 */
#include "content/meta/LocalizedText.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Localization.h"
#include "engine/render/TextMesh.h"

namespace lw::content {

void LocalizedText::Refresh() {
    const std::string& language = Localization::CurrentLanguage();
    if (language == mShownLanguage) return;
    if (auto* text = gameObject()->GetComponent<TextMesh>()) {
        text->SetText(Localization::Get(mTerm));
        mShownLanguage = language;
    }
}

}  // namespace lw::content
