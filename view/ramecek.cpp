#include "view/ramecek.h"
#include "view/meritko.h"
#include "view/zobrazeni.h"

namespace {
SDL_Rect obdelnik(int x, int y, int w, int h) {
    SDL_Rect r{};
    r.x = static_cast<Sint16>(x);
    r.y = static_cast<Sint16>(y);
    r.w = static_cast<Uint16>(w);
    r.h = static_cast<Uint16>(h);
    return r;
}

// A ring SIRKA_RAMECKU wide along the inside of the rectangle.
void prstenec(SDL_Surface* okno, const SDL_Rect& r, Uint32 barva) {
    const int s = delka(SIRKA_RAMECKU);
    SDL_Rect casti[4] = {obdelnik(r.x, r.y, r.w, s), obdelnik(r.x, r.y + r.h - s, r.w, s),
                         obdelnik(r.x, r.y + s, s, r.h - 2 * s),
                         obdelnik(r.x + r.w - s, r.y + s, s, r.h - 2 * s)};
    for (SDL_Rect& c : casti) {
        SDL_FillRect(okno, &c, barva);
    }
    // Shown with the whole window before the game waits, as every key's
    // change is: updating the part at once would put the window on the
    // screen a second time (on sdl12-compat a whole present) for nothing.
    oznacnakresleno();
}
} // namespace

void ramecekpole(SDL_Surface* okno, const SDL_Rect& ctverec) {
    if (okno == nullptr) {
        return;
    }
    const Rgb b = BARVA_RAMECKU_POLE;
    prstenec(okno, ctverec, SDL_MapRGB(okno->format, b.r, b.g, b.b));
}

SDL_Rect oblastramecku(const SDL_Rect& tlacitko) {
    const SDL_Rect t = naokno(tlacitko);
    const int o = 2 * delka(SIRKA_RAMECKU);
    return obdelnik(t.x - o, t.y - o, t.w + 2 * o, t.h + 2 * o);
}

void ramecektlacitka(SDL_Surface* okno, const SDL_Rect& tlacitko, bool smazat) {
    if (okno == nullptr) {
        return;
    }
    const Rgb b = smazat ? Rgb{0, 0, 0} : BARVA_RAMECKU_TLACITKA;
    prstenec(okno, oblastramecku(tlacitko), SDL_MapRGB(okno->format, b.r, b.g, b.b));
}
