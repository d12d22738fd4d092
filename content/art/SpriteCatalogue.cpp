/*
 * Keeps one shared sprite catalogue and answers lookups in it. The first Get loads it from the
 * packaged table, unless Set has already supplied one. Add keeps names unique, and entries hand
 * out their text arguments as strings or numbers.
 */
#include "content/art/SpriteCatalogue.h"

#include <cstdlib>
#include <optional>

#include "content/art/ContentTables.h"
#include "engine/core/Log.h"

namespace lw::content {
namespace {
std::optional<SpriteCatalogue>& Current() {
    static std::optional<SpriteCatalogue> catalogue;
    return catalogue;
}
}  // namespace

std::string SpriteEntry::Arg(const std::string& key, const std::string& fallback) const {
    auto it = args.find(key);
    return it == args.end() ? fallback : it->second;
}

float SpriteEntry::Number(const std::string& key, float fallback) const {
    auto it = args.find(key);
    // Empty text is caught here because strtof would leave end on the terminator and let it pass
    // as 0.
    if (it == args.end() || it->second.empty()) return fallback;
    char* end = nullptr;
    const float v = std::strtof(it->second.c_str(), &end);
    // The whole text must parse: "12px" stops at 'p' and gives the fallback.
    if (end == nullptr || *end != '\0') {
        Log::WarnOnce("art", name + ":" + key, "sprite '" + name + "': argument '" + key + "' is not a number");
        return fallback;
    }
    return v;
}

const SpriteCatalogue& SpriteCatalogue::Get() {
    if (!Current()) Current() = ContentTables::LoadSpriteCatalogue("content/sprites.json");
    return *Current();
}

void SpriteCatalogue::Set(SpriteCatalogue catalogue) { Current() = std::move(catalogue); }

void SpriteCatalogue::Add(SpriteEntry entry) {
    for (auto& e : mEntries) {
        if (e.name == entry.name) {
            Log::Warn("art", "sprite catalogue lists '" + entry.name + "' twice; the later entry is kept");
            // Overwriting in place keeps the earlier entry's position in the list.
            e = std::move(entry);
            return;
        }
    }
    mEntries.push_back(std::move(entry));
}

const SpriteEntry* SpriteCatalogue::Find(const std::string& name) const {
    for (const auto& e : mEntries)
        if (e.name == name) return &e;
    return nullptr;
}

}  // namespace lw::content
