// The saved progress as it may be found on a device: the input is the store file itself. Opening
// it (damage checks, row checks, a lost-key recovery) and loading the progress from it (decoding
// the byte arrays, fitting them to the fields, the range checks) must never crash, and what loads
// is always within what the game writes.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/AppPaths.h"
#include "game/state/GameStatic.h"
#include "game/state/SaveGameController.h"

namespace {

std::filesystem::path Folder() {
    static const std::filesystem::path folder = [] {
        lw::Log::SetSink([](lw::LogLevel, const std::string&) {});
        // A memory file system where there is one: the store is written and read for every input.
        const std::filesystem::path base = std::filesystem::exists("/dev/shm") ? "/dev/shm"
                                                                                : std::filesystem::temp_directory_path();
        std::string pattern = (base / "lw-fuzz-prefs-XXXXXX").string();
        std::filesystem::path made = mkdtemp(pattern.data());
        lw::AppPaths::SetDataFolder(made);
        return made;
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path folder = Folder();
    // Everything but the key is made afresh; the key stays, as on a device.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename() != "prefs.key") std::filesystem::remove(entry.path());
    {
        std::ofstream out(folder / "prefs.db", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    lw::GameStatic::ResetToInitial();
    lw::GameObject::Create("SaveGameController")->AddComponent<lw::SaveGameController>();
    using lw::GameStatic;
    if (GameStatic::TotalGold() < 0 || GameStatic::TotalTalent() < 0) __builtin_trap();
    if (GameStatic::mLands < 1 || GameStatic::mLands > 5) __builtin_trap();
    if (GameStatic::mHeroesPicked.size() > 6) __builtin_trap();
    for (const auto& land : GameStatic::mStageStar)
        for (const int stars : land)
            if (stars < 0 || stars > 4) __builtin_trap();
    lw::Engine::Reset();
    return 0;
}
