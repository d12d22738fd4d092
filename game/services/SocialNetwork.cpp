/*
 * Stands in for the network's SDK with one in-memory state: started or not, a count of
 * activations, and the hide handler. Init must come first, since ActivateApp counts nothing before
 * it succeeds. OpenPage does not depend on it.
 */
#include "game/services/SocialNetwork.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "game/services/GameSettings.h"

namespace lw {
namespace {

constexpr std::string_view kModule = "social";

struct State {
    bool initialized = false;
    int activations = 0;
    SocialNetwork::HideDelegate onHide;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

bool SocialNetwork::IsInitialized() { return state().initialized; }

void SocialNetwork::Init(InitDelegate onInitComplete, HideDelegate onHideUnity) {
    State& s = state();
    // Kept before `onInitComplete` runs, so that callback already finds the handler and the final
    // IsInitialized answer.
    s.onHide = std::move(onHideUnity);
    s.initialized = !GameSettings::Get().socialPageUrl.empty();
    if (onInitComplete) onInitComplete();
}

void SocialNetwork::ActivateApp() {
    if (!IsInitialized()) return;
    ++state().activations;
    Log::Info(kModule, "app activated (" + std::to_string(state().activations) + " this run)");
}

int SocialNetwork::ActivationCount() { return state().activations; }

bool SocialNetwork::OpenPage() { return Platform::OpenURL(GameSettings::Get().socialPageUrl); }

void SocialNetwork::SetGameShown(bool isGameShown) {
    if (state().onHide) state().onHide(isGameShown);
}

// Drops the hide handler and the count as well.
void SocialNetwork::Reset() { state() = State{}; }

}  // namespace lw
