#pragma once
// Every sprite name the game draws, and who paints it. Content registers painters at start-up;
// a sprite is painted the first time it is drawn and kept as a texture. A name ending in
// "_gray" is the desaturated form of the name without it, unless painted on its own. A name
// nobody paints draws as a magenta and black checker with a cross, and is logged once.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/Canvas.h"
#include "engine/render/Sprite.h"

namespace lw {

class SpriteRegistry {
public:
    using Painter = std::function<void(Canvas&)>;
    /// Paints one member of a family; gets the full sprite name.
    using FamilyPainter = std::function<void(Canvas&, std::string_view name)>;
    /// Whether a family paints the name with this rest after its prefix ("7" of "bg_7").
    using Accepts = std::function<bool(std::string_view rest)>;

    static SpriteRegistry& Instance();

    /// Registers (or replaces) the painter of one name. The sprites it paints (the name and its
    /// "_gray" form) are repainted if already drawn; the others keep their pictures.
    /// Painters run during the Draw step: they may only paint their canvas (no objects, no
    /// registering).
    void RegisterPainter(std::string name, SpriteDef def, Painter painter);
    /// Registers a painter for every name that starts with `prefix` and whose rest `accepts`
    /// (every rest when empty). Exact names win over families, longer prefixes over shorter.
    void RegisterFamily(std::string prefix, SpriteDef def, FamilyPainter painter, Accepts accepts = {});

    /// Whether drawing `name` shows a painted picture rather than the placeholder.
    bool IsPainted(std::string_view name) const;
    /// The names registered one by one (families and "_gray" forms not expanded), sorted.
    std::vector<std::string> Names() const;

    /// The sprite of a name; never null: an unpainted name gives its placeholder (logged once).
    /// The reference stays valid until Clear().
    Sprite& Get(std::string_view name);
    /// Paints a name into a new canvas, as it would be drawn (tests and tools; no device needed).
    Canvas PaintToCanvas(std::string_view name);

    /// Changes whenever painters are registered or cleared; holders of Sprite references
    /// compare it to know when to look their sprite up again.
    std::uint64_t generation() const { return mGeneration; }
    /// Forgets every painter and sprite (tests).
    void Clear();

private:
    struct Family {
        std::string prefix;
        SpriteDef def;
        FamilyPainter painter;
        Accepts accepts;
    };
    struct Exact {
        SpriteDef def;
        Painter painter;
    };
    struct Resolved {
        SpriteDef def;
        Sprite::PaintFn paint;
        bool painted = false;
    };
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    Resolved Resolve(std::string_view name) const;
    const Family* FindFamily(std::string_view name) const;
    void Rebind(const std::function<bool(std::string_view)>& affected);

    std::unordered_map<std::string, Exact, Hash, std::equal_to<>> mExact;
    std::vector<Family> mFamilies;
    std::unordered_map<std::string, std::unique_ptr<Sprite>, Hash, std::equal_to<>> mSprites;
    std::uint64_t mGeneration = 1;
};

}  // namespace lw
