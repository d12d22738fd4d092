/*
 * Opens fonts on demand and keeps them in one process-wide state, made on the first call and torn
 * down at exit. Get starts SDL_ttf if needed, then looks the font up by size, weight and outline
 * before opening its file.
 */
#include "engine/render/FontCache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "engine/core/Log.h"

namespace lw {
namespace {
struct State {
    std::string regular = FontCache::kRegularFile;
    std::string bold = FontCache::kBoldFile;
    std::map<std::tuple<int, bool, int>, TTF_Font*> fonts;
    std::set<std::string> reported;  // files already logged as missing
    bool ttfStarted = false;
    // Fonts are closed at exit too: the map goes with the process, and what it held would leak.
    ~State() {
        // Fonts have to be closed before SDL_ttf shuts down.
        for (auto& [key, font] : fonts) TTF_CloseFont(font);
        if (ttfStarted) TTF_Quit();
    }
};

State& state() {
    static State s;
    return s;
}
}  // namespace

TTF_Font* FontCache::Get(int pixelSize, bool bold, int outline) {
    State& s = state();
    if (!s.ttfStarted) {
        if (TTF_Init() != 0) {
            Log::WarnOnce("render", "ttf-init", std::string("cannot start SDL_ttf: ") + TTF_GetError() + "; text is not drawn");
            return nullptr;
        }
        s.ttfStarted = true;
    }
    // Clamping comes before the key is built, so sizes 600 and 512 share one font.
    pixelSize = std::clamp(pixelSize, 1, 512);
    outline = std::clamp(outline, 0, 64);
    const auto key = std::make_tuple(pixelSize, bold, outline);
    if (auto it = s.fonts.find(key); it != s.fonts.end()) return it->second;
    const std::string& path = bold ? s.bold : s.regular;
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (!font) {
        // A failure is not cached: every call tries the file again, but each path is logged once.
        if (s.reported.insert(path).second)
            Log::Error("render", "cannot open font " + path + ": " + TTF_GetError() + "; text in it is not drawn");
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    if (outline > 0) TTF_SetFontOutline(font, outline);
    s.fonts.emplace(key, font);
    return font;
}

void FontCache::SetFontFiles(std::string regular, std::string bold) {
    // The key does not hold the file name, so fonts of the old files would still be returned if
    // they stayed in the map.
    Clear();
    state().reported.clear();
    state().regular = std::move(regular);
    state().bold = std::move(bold);
}

// Pointers handed out by Get dangle after this.
void FontCache::Clear() {
    for (auto& [key, font] : state().fonts) TTF_CloseFont(font);
    state().fonts.clear();
}

}  // namespace lw
