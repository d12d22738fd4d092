/*
 * Settles two folders, one for what the game writes and one for what ships with it, and reads
 * shipped files through SDL. An override set by the caller wins; otherwise the default is worked
 * out afresh on each call, so nothing is cached and a later override takes effect at once.
 */
#include "engine/platform/AppPaths.h"

#include <SDL.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "engine/core/Log.h"

namespace lw {
namespace {
// Function-local, so the override exists from its first use, even during static initialisation. An
// empty optional means none was set.
std::optional<std::filesystem::path>& dataOverride() {
    static std::optional<std::filesystem::path> folder;
    return folder;
}
std::optional<std::filesystem::path>& packagedOverride() {
    static std::optional<std::filesystem::path> folder;
    return folder;
}

std::filesystem::path DefaultDataFolder() {
    char* pref = SDL_GetPrefPath("Lanewatch", "Lanewatch");
    if (pref == nullptr) {
        Log::Error("paths", std::string("no per-user data folder (") + SDL_GetError() + "), using the working folder");
        return std::filesystem::current_path();
    }
    std::filesystem::path folder(pref);
    // SDL allocated the string, so SDL_free releases it, after the path has taken its copy.
    SDL_free(pref);
    return folder;
}

std::filesystem::path DefaultPackagedFolder() {
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("LANEWATCH_ASSETS"); env != nullptr && *env != '\0') return env;
    char* base = SDL_GetBasePath();
    // Without a base path (Android) relative names are looked up inside the package itself.
    if (base == nullptr) return {};
    // A base of /opt/game/bin/ gives /opt/game/bin/../assets, which normalises to
    // /opt/game/assets. This works on the text alone and needs no existing folder.
    std::filesystem::path folder = (std::filesystem::path(base) / ".." / "assets").lexically_normal();
    SDL_free(base);
    return folder;
}
}  // namespace

void AppPaths::SetDataFolder(std::filesystem::path folder) { dataOverride() = std::move(folder); }

std::filesystem::path AppPaths::DataFolder() {
    std::filesystem::path folder = dataOverride() ? *dataOverride() : DefaultDataFolder();
    std::error_code ec;
    // The error_code overload reports failure without throwing; the path is returned even then, so
    // callers meet the problem when they write.
    std::filesystem::create_directories(folder, ec);
    if (ec) Log::Error("paths", "cannot create data folder " + folder.string() + ": " + ec.message());
    return folder;
}

std::string AppPaths::CheckDataFolder() {
    const std::filesystem::path folder = dataOverride() ? *dataOverride() : DefaultDataFolder();
    const std::string name = "the data folder " + folder.string();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return name + " cannot be made: " + ec.message();
    if (!std::filesystem::is_directory(folder, ec)) return name + " is not a folder";
    // Only writing a file shows that the saves will land (permissions, a read-only mount, a full disk).
    const std::filesystem::path probe = folder / ".lanewatch-probe";
    std::FILE* file = std::fopen(probe.string().c_str(), "wb");
    bool written = file != nullptr && std::fputc('1', file) != EOF;
    // Buffered output may reach the disk only at fclose, so a full disk can first show here.
    if (file != nullptr && std::fclose(file) != 0) written = false;
    // errno is turned into text before the probe is removed, since that call may overwrite it.
    const std::string why = written ? std::string() : std::strerror(errno);
    std::filesystem::remove(probe, ec);
    if (!written) return name + " takes no new files: " + why;
    return {};
}

void AppPaths::SetPackagedFolder(std::filesystem::path folder) { packagedOverride() = std::move(folder); }

std::filesystem::path AppPaths::PackagedFolder() {
    return packagedOverride() ? *packagedOverride() : DefaultPackagedFolder();
}

std::optional<std::vector<std::byte>> AppPaths::ReadPackagedFile(std::string_view name, std::string* error) {
    const std::string path = (PackagedFolder() / name).string();
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (file == nullptr) {
        if (error) *error = "cannot open packaged file " + path + ": " + SDL_GetError();
        return std::nullopt;
    }
    std::vector<std::byte> bytes;
    std::byte chunk[16384];
    // Read until the end rather than trusting SDL_RWsize, which some streams cannot answer.
    for (;;) {
        const size_t got = SDL_RWread(file, chunk, 1, sizeof chunk);
        // Zero means either the end or a read error; the size comparison below tells them apart
        // where the size is known.
        if (got == 0) break;
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    const Sint64 size = SDL_RWsize(file);
    SDL_RWclose(file);
    // A negative size means the stream cannot tell its length, so the check is skipped.
    if (size >= 0 && static_cast<Sint64>(bytes.size()) != size) {
        if (error) *error = "packaged file " + path + " was cut short while reading";
        return std::nullopt;
    }
    return bytes;
}

}  // namespace lw
