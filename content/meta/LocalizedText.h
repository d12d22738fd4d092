#pragma once
// Keeps a text mesh on one term of the localisation tables, in the current language. The title
// screen chooses the language as it starts, after its labels were built, so the text follows the
// language rather than taking it once.

#include <string>

#include "engine/core/Component.h"

namespace lw::content {

class LocalizedText : public Component {
public:
    explicit LocalizedText(std::string term) : mTerm(std::move(term)) {}
    void OnEnable() override { Refresh(); }
    void Update() override { Refresh(); }

private:
    void Refresh();
    std::string mTerm;
    std::string mShownLanguage;
};

}  // namespace lw::content
