#pragma once
// The catalogue of every sprite name the game shows (assets/content/sprites.json): for each name,
// the painter family that paints it, the family's arguments and what the sprite is for. The
// painters are registered from this list, and the tests walk it, so a name the scenes need is
// either here and painted or missing from here and caught.

#include <map>
#include <string>
#include <vector>

namespace lw::content {

struct SpriteEntry {
    std::string name;
    /// The painter family ("background", "tile", "button", "icon", ...).
    std::string family;
    /// Family arguments, as text ("land" -> "2", "hero" -> "4").
    std::map<std::string, std::string> args;
    /// Where the game uses it (for whoever builds the templates).
    std::string use;

    /// The argument `key`, or `fallback` when absent.
    std::string Arg(const std::string& key, const std::string& fallback = "") const;
    /// The argument `key` as a number; `fallback` when absent or not a number.
    float Number(const std::string& key, float fallback) const;
    int Int(const std::string& key, int fallback) const { return static_cast<int>(Number(key, static_cast<float>(fallback))); }
};

class SpriteCatalogue {
public:
    /// The catalogue of the game, read from the packaged "content/sprites.json" on first use; a
    /// missing or broken file is logged once and gives an empty catalogue.
    static const SpriteCatalogue& Get();
    static void Set(SpriteCatalogue catalogue);

    /// Adds an entry; a repeated name replaces the earlier one (logged: the table has a mistake).
    void Add(SpriteEntry entry);
    const std::vector<SpriteEntry>& entries() const { return mEntries; }
    const SpriteEntry* Find(const std::string& name) const;

private:
    std::vector<SpriteEntry> mEntries;
};

}  // namespace lw::content
