#include "game/meta/Loading.h"

#include "engine/core/SceneManager.h"
#include "engine/render/ClippedSprite.h"
#include "game/services/CiclularProgress.h"

namespace lw {

void Loading::Awake() { ShowProgress(0); }

void Loading::Start() { StartCoroutine(LoadGame()); }

Routine Loading::LoadGame() {
    const auto load = SceneManager::LoadSceneAsync("game");
    // The loading scene goes with the switch, and this routine with it.
    while (!load->isDone) {
        ShowProgress(load->progress);
        co_await NextFrame();
    }
}

void Loading::ShowProgress(float value) {
    if (ClippedSprite* bar = progress.get()) bar->clipRect = {value - 1, 0, 1, 1};
    if (CiclularProgress* circle = progressCircle.get()) circle->fill = value;
}

}  // namespace lw
