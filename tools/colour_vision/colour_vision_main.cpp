// lw_colour_vision protanopia|deuteranopia IN.png OUT.png: the picture as an eye without red or
// green cones sees it, to check screenshots of the game for colour-blind players.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <string>

#include "engine/render/ColourVision.h"

int main(int argc, char** argv) {
    const auto kind = argc == 4 ? lw::ColourVision::Named(argv[1]) : std::nullopt;
    if (!kind) {
        std::fprintf(stderr, "usage: lw_colour_vision protanopia|deuteranopia IN.png OUT.png\n");
        return 2;
    }
    SDL_Surface* loaded = IMG_Load(argv[2]);
    if (!loaded) {
        std::fprintf(stderr, "lw_colour_vision: cannot read %s: %s\n", argv[2], IMG_GetError());
        return 1;
    }
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    const bool ok = picture && lw::ColourVision::Simulate(picture, *kind) && IMG_SavePNG(picture, argv[3]) == 0;
    if (!ok) std::fprintf(stderr, "lw_colour_vision: cannot write %s: %s\n", argv[3], IMG_GetError());
    SDL_FreeSurface(picture);
    return ok ? 0 : 1;
}
