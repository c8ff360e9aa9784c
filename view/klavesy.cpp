#include "view/klavesy.h"

namespace {
// The Czech layout's top row without Shift, for 1..9, 0: as unicode, and as
// classic SDL 1.2 reports it in sym (Latin-2 keysyms cut to their low byte),
// which it does also when unicode is off.
constexpr int CESKE_ZNAKY[10] = {0x2B,   0x011B, 0x0161, 0x010D, 0x0159,
                                 0x017E, 0x00FD, 0x00E1, 0x00ED, 0x00E9};
constexpr int CESKE_SYM[10] = {43, 236, 185, 232, 248, 190, 253, 225, 237, 233};

int cislicezeznaku(int znak, const int (&tabulka)[10]) {
    for (int i = 0; i < 10; ++i) {
        if (tabulka[i] == znak) {
            return (i + 1) % 10;
        }
    }
    return -1;
}

int cislicezunicode(Uint16 znak) {
    if (znak >= '0' && znak <= '9') {
        return znak - '0';
    }
    return cislicezeznaku(znak, CESKE_ZNAKY);
}

int cislice(const SDL_keysym& k) {
    const int sym = static_cast<int>(k.sym);
    if (sym >= SDLK_0 && sym <= SDLK_9) {
        return sym - SDLK_0;
    }
    // The keypad: its digits only with Num Lock on; off, the keys are arrows
    // and the like, with the same sym and no character.
    static constexpr int KLAVESNICE[10] = {SDLK_KP0, SDLK_KP1, SDLK_KP2, SDLK_KP3, SDLK_KP4,
                                           SDLK_KP5, SDLK_KP6, SDLK_KP7, SDLK_KP8, SDLK_KP9};
    for (int i = 0; i < 10; ++i) {
        if (sym == KLAVESNICE[i]) {
            return (k.mod & KMOD_NUM) != 0 || static_cast<int>(k.unicode) == '0' + i ? i : -1;
        }
    }
    const int podlepolohy = cislicepolohy(k);
    if (podlepolohy >= 0) {
        return podlepolohy;
    }
    const int podleznaku = cislicezunicode(static_cast<Uint16>(k.unicode));
    if (podleznaku >= 0) {
        return podleznaku;
    }
    return cislicezeznaku(sym, CESKE_SYM);
}

bool jemodifikator(int sym) {
    switch (sym) {
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
    case SDLK_LCTRL:
    case SDLK_RCTRL:
    case SDLK_LALT:
    case SDLK_RALT:
    case SDLK_LSUPER:
    case SDLK_RSUPER:
    case SDLK_MODE:
    case SDLK_NUMLOCK:
    case SDLK_CAPSLOCK:
    case SDLK_SCROLLOCK:
        return true;
    default:
        return false;
    }
}

// The Enter or Space held down, or 0, and when its last press came. A press
// of the key still held is a repeat only while repeats keep coming: should a
// release never arrive (a page that kept it), a press a second later counts.
int drzena = 0;
Uint32 naposledy = 0;
constexpr Uint32 OPAKOVANI_MS = 1000;

bool jepotvrzeni(int sym) {
    return sym == SDLK_RETURN || sym == SDLK_KP_ENTER || sym == SDLK_SPACE;
}
} // namespace

Klavesa prelozklavesu(const SDL_keysym& k) {
    const int sym = static_cast<int>(k.sym);
    switch (sym) {
    case SDLK_LEFT:
        return {Klavesa::VLEVO, 0};
    case SDLK_RIGHT:
        return {Klavesa::VPRAVO, 0};
    case SDLK_UP:
        return {Klavesa::NAHORU, 0};
    case SDLK_DOWN:
        return {Klavesa::DOLU, 0};
    case SDLK_TAB:
        return {(k.mod & KMOD_SHIFT) != 0 ? Klavesa::ZPETTAB : Klavesa::TAB, 0};
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    case SDLK_SPACE:
        return {Klavesa::POTVRZENI, 0};
    default:
        break;
    }
    if (jemodifikator(sym)) {
        return {Klavesa::MODIFIKATOR, 0};
    }
    // Letters by sym, which names the letter on the key: unicode follows Caps Lock.
    if (sym >= SDLK_a && sym <= SDLK_z) {
        return {Klavesa::PISMENO, sym};
    }
    const int c = cislice(k);
    if (c >= 0) {
        return {Klavesa::CISLICE, c};
    }
    return {};
}

bool opakovanepotvrzeni(const SDL_Event& udalost) {
    if (udalost.type != SDL_KEYDOWN && udalost.type != SDL_KEYUP) {
        return false;
    }
    const int sym = static_cast<int>(udalost.key.keysym.sym);
    if (!jepotvrzeni(sym)) {
        return false;
    }
    if (udalost.type == SDL_KEYUP) {
        if (sym == drzena) {
            drzena = 0;
        }
        return false;
    }
    const Uint32 ted = SDL_GetTicks();
    const bool opakovani = sym == drzena && ted - naposledy < OPAKOVANI_MS;
    drzena = sym;
    naposledy = ted;
    return opakovani;
}
