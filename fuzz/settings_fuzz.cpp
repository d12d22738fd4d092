// settings.json as a player may leave it: any bytes give the build's addresses or the file's own
// text entries, never a crash.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "game/services/GameSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path file = [] {
        lw::Log::SetSink([](lw::LogLevel, const std::string&) {});
        // A memory file system where there is one: the file is written and read for every input.
        const std::filesystem::path base =
            std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        std::string folder = (base / "lw-fuzz-settings-XXXXXX").string();
        return std::filesystem::path(mkdtemp(folder.data())) / lw::GameSettings::kFileName;
    }();
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    lw::GameSettings::Load(file);
    return 0;
}
