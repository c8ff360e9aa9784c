#include "view/okno.h"
#include "view/meritko.h"
#include "view/meritkoplochy.h"
#include "view/plocha.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
void (*prekresleni)() = nullptr;
constexpr int NEJVETSI_STRANA = 8192;

// The screen's size (the X server's, else SDL's before the first window): the
// size of full screen, without a change of the screen's mode, and the most
// any resizable window is given.
int obrazovkaw = 0;
int obrazovkah = 0;
bool menitelne = false;
bool celaobrazovka = false;
bool f11drzeno = false;   // a held key repeats: one press, one change
int oknow = SIRKA_NAVRHU; // the window's size outside full screen
int oknoh = VYSKA_NAVRHU;
int vyrezw = SIRKA_NAVRHU; // the part of the design the window shows
int vyrezh = VYSKA_NAVRHU;

Uint32 priznaky(bool cela) {
    // Drawn in memory and shown by the game itself, double-buffered where the
    // hardware allows, as ever.
    Uint32 p = SDL_HWSURFACE | SDL_DOUBLEBUF;
    if (menitelne) {
        p |= cela ? SDL_FULLSCREEN : SDL_RESIZABLE;
    }
    return p;
}

// The window at w x h, the scale set for it; null if SDL fails.
SDL_Surface* nastavrezim(int w, int h, bool cela) {
    if (menitelne && obrazovkaw > 0 && obrazovkah > 0) {
        w = std::min(w, obrazovkaw);
        h = std::min(h, obrazovkah);
    }
    // A page's canvas: as large as browsers draw a canvas at all.
    w = std::clamp(w, 1, NEJVETSI_STRANA);
    h = std::clamp(h, 1, NEJVETSI_STRANA);
    SDL_Surface* okno = SDL_SetVideoMode(w, h, 32, priznaky(cela));
    if (okno != nullptr) {
        nastavmeritko(meritkookna(okno->w, okno->h, vyrezw, vyrezh));
    }
    return okno;
}

void prekresli() {
    if (prekresleni != nullptr) {
        prekresleni();
    }
}
} // namespace

SDL_Surface* otevriokno() {
    const Plocha plocha = zjistiplochu();
    // The screen as the X server has it; else as SDL found it, which is the
    // desktop's only before the first window.
    obrazovkaw = plocha.obrazovkaw;
    obrazovkah = plocha.obrazovkah;
    const SDL_VideoInfo* info = SDL_GetVideoInfo();
    if ((obrazovkaw <= 0 || obrazovkah <= 0) && info != nullptr) {
        obrazovkaw = info->current_w;
        obrazovkah = info->current_h;
    }
    menitelne = plocha.menitelne;
    vyrezw = plocha.vyrezw;
    vyrezh = plocha.vyrezh;
    if (!plocha.varovani.empty()) {
        std::fprintf(stderr, "%s, meritko %g\n", plocha.varovani.c_str(), plocha.meritko);
    }
    // A desktop's scale shrinks to fit its screen; a page's is its own.
    const double s =
        plocha.menitelne
            ? meritkovplose(plocha.meritko, plocha.sirka > 0 ? plocha.sirka : obrazovkaw,
                            plocha.vyska > 0 ? plocha.vyska : obrazovkah)
            : std::clamp(plocha.meritko > 0 ? plocha.meritko : 1.0, 1.0 / 64, 24.0);
    oknow = std::max(1, static_cast<int>(std::lround(vyrezw * s)));
    oknoh = std::max(1, static_cast<int>(std::lround(vyrezh * s)));
    // The design's own size keeps its own scale exactly.
    if (std::fabs(s - 1.0) < 1e-9) {
        oknow = vyrezw;
        oknoh = vyrezh;
    }
    return nastavrezim(oknow, oknoh, false);
}

void nastavprekresleni(void (*prekresli)()) {
    prekresleni = prekresli;
}

bool zpracujokno(const SDL_Event& udalost) {
    if (udalost.type == SDL_VIDEORESIZE) {
        // A run of resizes (a drag) is drawn once, at the last size.
        SDL_Event posledni = udalost;
        SDL_Event dalsi;
        while (SDL_PeepEvents(&dalsi, 1, SDL_GETEVENT, SDL_VIDEORESIZEMASK) == 1) {
            posledni = dalsi;
        }
        // A window full screen keeps the screen's size.
        if (celaobrazovka) {
            return true;
        }
        const SDL_Surface* ted = SDL_GetVideoSurface();
        if (ted != nullptr && ted->w == posledni.resize.w && ted->h == posledni.resize.h) {
            return true;
        }
        if (nastavrezim(posledni.resize.w, posledni.resize.h, false) != nullptr) {
            if (const SDL_Surface* okno = SDL_GetVideoSurface()) {
                oknow = okno->w;
                oknoh = okno->h;
            }
        } else {
            // What SDL could not give, the window it had can still show.
            nastavrezim(oknow, oknoh, false);
        }
        prekresli();
        return true;
    }
    if (udalost.type == SDL_KEYUP && udalost.key.keysym.sym == SDLK_F11) {
        f11drzeno = false;
        return menitelne;
    }
    if (udalost.type == SDL_KEYDOWN && udalost.key.keysym.sym == SDLK_F11 && menitelne) {
        if (f11drzeno || obrazovkaw <= 0 || obrazovkah <= 0) {
            return true;
        }
        f11drzeno = true;
        celaobrazovka = !celaobrazovka;
        SDL_Surface* okno = celaobrazovka ? nastavrezim(obrazovkaw, obrazovkah, true)
                                          : nastavrezim(oknow, oknoh, false);
        if (okno == nullptr) {
            celaobrazovka = false;
            nastavrezim(oknow, oknoh, false);
        }
        prekresli();
        return true;
    }
    return false;
}
