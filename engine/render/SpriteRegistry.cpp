/*
 * Resolves sprite names to painters and keeps one Sprite for each name asked for through Get.
 * Lookup tries an exact name, then the longest family prefix that accepts it, then the name
 * without its gray suffix with desaturation added, and last the placeholder. Registering a painter
 * rebinds the affected sprites in place, so references handed out earlier stay usable, and raises
 * the generation that holders compare. Get only binds a paint function for the sprite to run
 * later, while PaintToCanvas runs it at once.
 */
#include "engine/render/SpriteRegistry.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace lw {
namespace {
constexpr std::string_view kGraySuffix = "_gray";

void paintPlaceholder(Canvas& c) {
    const Color magenta{1, 0, 1, 1}, black{0, 0, 0, 1};
    const int cell = 8;
    for (int y = 0; y < c.height(); y += cell)
        for (int x = 0; x < c.width(); x += cell)
            c.Fill(Shape::RoundedRect({static_cast<float>(x), static_cast<float>(y), cell, cell}, 0), ((x + y) / cell) % 2 ? black : magenta);
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    c.Fill(Shape::Capsule({4, 4}, {w - 4, h - 4}, 2.5f), Color{1, 1, 1, 1});
    c.Fill(Shape::Capsule({w - 4, 4}, {4, h - 4}, 2.5f), Color{1, 1, 1, 1});
}
}  // namespace

SpriteRegistry& SpriteRegistry::Instance() {
    static SpriteRegistry registry;
    return registry;
}

void SpriteRegistry::RegisterPainter(std::string name, SpriteDef def, Painter painter) {
    const std::string gray = name + std::string(kGraySuffix);
    mExact[name] = Exact{def, std::move(painter)};
    // Registering "coin" also rebinds a sprite already made for "coin_gray", since that one may be
    // derived from the new painter.
    Rebind([&](std::string_view drawn) { return drawn == name || drawn == gray; });
}

void SpriteRegistry::RegisterFamily(std::string prefix, SpriteDef def, FamilyPainter painter, Accepts accepts) {
    // Keeps at most one family per prefix: registering a prefix again replaces its painter and its
    // accept test.
    std::erase_if(mFamilies, [&](const Family& f) { return f.prefix == prefix; });
    mFamilies.push_back({prefix, def, std::move(painter), std::move(accepts)});
    // Longest prefix first, so "bg_night_" wins over "bg_".
    std::stable_sort(mFamilies.begin(), mFamilies.end(), [](const Family& a, const Family& b) { return a.prefix.size() > b.prefix.size(); });
    Rebind([&](std::string_view drawn) { return drawn.starts_with(prefix); });
}

void SpriteRegistry::Rebind(const std::function<bool(std::string_view)>& affected) {
    ++mGeneration;
    // Only the names the new painter can paint: the rest keep their pictures, drawn or painted ahead.
    for (auto& [name, sprite] : mSprites) {
        if (!affected(name)) continue;
        Resolved r = Resolve(name);
        sprite->Bind(r.def, std::move(r.paint), !r.painted);
    }
}

const SpriteRegistry::Family* SpriteRegistry::FindFamily(std::string_view name) const {
    for (const Family& f : mFamilies) {
        if (name.size() < f.prefix.size() || name.substr(0, f.prefix.size()) != f.prefix) continue;
        // A family that rejects the rest does not end the search; a shorter prefix may still take
        // the name.
        if (!f.accepts || f.accepts(name.substr(f.prefix.size()))) return &f;
    }
    return nullptr;
}

SpriteRegistry::Resolved SpriteRegistry::Resolve(std::string_view name) const {
    if (auto it = mExact.find(name); it != mExact.end()) return {it->second.def, it->second.painter, true};
    if (const Family* f = FindFamily(name)) {
        FamilyPainter painter = f->painter;
        // The name is copied into the function because the view may no longer be valid when the
        // sprite is painted.
        return {f->def, [painter, full = std::string(name)](Canvas& c) { painter(c, full); }, true};
    }
    // Reached only when no family took the full name: if "bg_" accepts every rest, "bg_7_gray"
    // goes to that family as it is and is not desaturated here.
    if (name.size() > kGraySuffix.size() && name.ends_with(kGraySuffix)) {
        // Each recursion drops the five-character suffix, so the name shortens and the recursion
        // ends.
        Resolved base = Resolve(name.substr(0, name.size() - kGraySuffix.size()));
        if (base.painted) {
            return {base.def, [paint = std::move(base.paint)](Canvas& c) {
                        paint(c);
                        c.Desaturate();
                    }, true};
        }
    }
    return {SpriteDef{}, paintPlaceholder, false};
}

bool SpriteRegistry::IsPainted(std::string_view name) const {
    if (mExact.contains(name) || FindFamily(name)) return true;
    return name.size() > kGraySuffix.size() && name.ends_with(kGraySuffix) &&
           IsPainted(name.substr(0, name.size() - kGraySuffix.size()));
}

std::vector<std::string> SpriteRegistry::Names() const {
    std::vector<std::string> out;
    out.reserve(mExact.size());
    for (const auto& [name, exact] : mExact) out.push_back(name);
    std::sort(out.begin(), out.end());
    return out;
}

Sprite& SpriteRegistry::Get(std::string_view name) {
    if (auto it = mSprites.find(name); it != mSprites.end()) return *it->second;
    Resolved r = Resolve(name);
    if (!r.painted)
        Log::WarnOnce("render", "sprite:" + std::string(name), "no painter for sprite '" + std::string(name) + "'; a placeholder is drawn");
    auto sprite = std::make_unique<Sprite>();
    sprite->mName = std::string(name);
    sprite->Bind(r.def, std::move(r.paint), !r.painted);
    Sprite& out = *sprite;
    // The map owns the sprite through a pointer, so a rehash leaves the returned reference valid.
    mSprites.emplace(out.mName, std::move(sprite));
    return out;
}

Canvas SpriteRegistry::PaintToCanvas(std::string_view name) {
    Resolved r = Resolve(name);
    Canvas canvas(r.def.width, r.def.height);
    r.paint(canvas);
    return canvas;
}

void SpriteRegistry::Clear() {
    mExact.clear();
    mFamilies.clear();
    mSprites.clear();
    // Counts on instead of restarting, so that holders of the sprites just destroyed see a change.
    ++mGeneration;
}

}  // namespace lw
