// Draws the board bitmaps: the two empty squares and the twelve pieces on
// each square colour, 34 x 34 pixels, 24-bit BMP.
//
//   generuj_obrazky <font.ttf> <output directory> [side]
//
// The pieces are the chess glyphs U+2654..U+265F of the given font (DejaVu Sans
// is what the assets are made with), drawn by the game's own code
// (view/figurky.h), which draws them the same way at any side when the board
// is shown larger.
#include "model/sachovnice.h"
#include "view/figurky.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

bool uloz(const ObrazPole& obraz, const std::string& cesta) {
    const int n = obraz.strana;
#if SDL_BYTEORDER == SDL_LIL_ENDIAN
    const Uint32 rm = 0xFF0000, gm = 0x00FF00, bm = 0x0000FF;
#else
    const Uint32 rm = 0x0000FF, gm = 0x00FF00, bm = 0xFF0000;
#endif
    SDL_Surface* povrch = SDL_CreateRGBSurface(SDL_SWSURFACE, n, n, 24, rm, gm, bm, 0);
    if (!povrch) {
        return false;
    }
    SDL_LockSurface(povrch);
    Uint8* data = static_cast<Uint8*>(povrch->pixels);
    std::fill(data, data + povrch->h * povrch->pitch, Uint8{0});
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            const Barva& b = obraz.pixely[static_cast<size_t>(y * n + x)];
            Uint32 pixel = SDL_MapRGB(povrch->format, static_cast<Uint8>(b.r),
                                      static_cast<Uint8>(b.g), static_cast<Uint8>(b.b));
            Uint8* p = data + y * povrch->pitch + x * 3;
#if SDL_BYTEORDER == SDL_LIL_ENDIAN
            p[0] = static_cast<Uint8>(pixel);
            p[1] = static_cast<Uint8>(pixel >> 8);
            p[2] = static_cast<Uint8>(pixel >> 16);
#else
            p[0] = static_cast<Uint8>(pixel >> 16);
            p[1] = static_cast<Uint8>(pixel >> 8);
            p[2] = static_cast<Uint8>(pixel);
#endif
        }
    }
    SDL_UnlockSurface(povrch);
    bool ok = SDL_SaveBMP(povrch, cesta.c_str()) == 0;
    SDL_FreeSurface(povrch);
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: %s <font.ttf> <output directory> [side]\n", argv[0]);
        return 2;
    }
    const std::string adresar = argv[2];
    const int strana = argc == 4 ? std::atoi(argv[3]) : 34;
    if (SDL_Init(0) != 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
        return 1;
    }
    SadaObrazu sada;
    std::string chyba;
    if (!nakreslisadu(argv[1], strana, sada, chyba)) {
        std::fprintf(stderr, "%s\n", chyba.c_str());
        return 1;
    }
    int chyby = 0;
    for (size_t i = 0; i < sada.size(); ++i) {
        if (!uloz(sada[i], adresar + "/" + SOUBORY_OBRAZKU[i])) {
            ++chyby;
        }
    }
    if (chyby) {
        std::fprintf(stderr, "%s: cannot write the bitmaps: %s\n", adresar.c_str(), SDL_GetError());
    }
    TTF_Quit();
    SDL_Quit();
    return chyby ? 1 : 0;
}
