#include "view/text.h"
#include "view/meritko.h"
#include "view/zobrazeni.h"

#include <cstdio>

bool otevripismo(Pismo& pismo, int velikost) {
    if (!TTF_WasInit()) {
        TTF_Init();
    }
    if (pismo) {
        return true;
    }
    const int vmeritku = delka(velikost);
    pismo.reset(TTF_OpenFont("free.ttf", vmeritku));
    if (!pismo && vmeritku != velikost) {
        // The design's size is the one the font is known to open at.
        static bool receno = false;
        if (!receno) {
            std::fprintf(stderr, "Pismo \"free.ttf\" nelze otevrit ve velikosti %d: %s\n", vmeritku,
                         TTF_GetError());
            receno = true;
        }
        pismo.reset(TTF_OpenFont("free.ttf", velikost));
    }
    return static_cast<bool>(pismo);
}

void vykreslitext(TTF_Font* pismo, const char* text, SDL_Color barva, SDL_Surface* cil, int x,
                  int y, SDL_Rect& obdelnik, Povrch& obraztextu) {
    if (pismo == nullptr) {
        return;
    }
    // The design's own pixels at its own size; larger, the letters' edges
    // are smoothed as everything else on a sharp screen is.
    obraztextu.reset(jezakladni() ? TTF_RenderText_Solid(pismo, text, barva)
                                  : TTF_RenderText_Blended(pismo, text, barva));
    obdelnik.x = static_cast<Sint16>(x);
    obdelnik.y = static_cast<Sint16>(y);
    if (obraztextu && cil != nullptr) {
        // The blit leaves in `obdelnik` the part of the window it covered.
        SDL_BlitSurface(obraztextu.get(), nullptr, cil, &obdelnik);
        ukazoblast(cil, obdelnik);
    }
    obraztextu.reset();
}
