/*
 * Puts the rating question to a replaceable asker or, when none is set, to the platform's dialog,
 * and acts only on a yes.
 */
#include "engine/platform/RatePrompt.h"

#include "engine/platform/Platform.h"

namespace lw {
namespace {

// Created on first use, so it exists even if SetAsker is called during static initialisation. An
// empty function brings the dialog back.
std::function<bool()>& Asker() {
    static std::function<bool()> asker;
    return asker;
}

}  // namespace

void RatePrompt::SetAsker(std::function<bool()> asker) { Asker() = std::move(asker); }

void RatePrompt::Show(const std::string& storeUrl) {
    const bool rate = Asker() ? Asker()()
                              : Platform::Ask("Enjoying Lanewatch?",
                                              "If you like defending the Goddess, please take a moment to rate the game.",
                                              "Rate now", "Later");
    if (!rate) return;
    Platform::OpenURL(storeUrl);
    OnUserAttemptToRate.Raise();
}

}  // namespace lw
