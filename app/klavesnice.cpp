// The keyboard in the main loop: the cursor on the board, the focus among the
// board and the buttons, and presses through the mouse's own code.
#include "app/shell.h"
#include "view/klavesy.h"
#include "view/ramecek.h"

#include <algorithm>

namespace {
const SDL_Rect& tlacitko(const Aplikace& app, int fokus) {
    return fokus == 1 ? app.otoctlac : fokus == 2 ? app.newhraci : app.newpc;
}

// The cursor's square on the screen: (column, row) from the board's top-left.
Pozice naobrazovce(const Aplikace& app) {
    const bool otoceno = app.hra->otoceno;
    return {7 - app.kurzor.second, otoceno ? app.kurzor.first : 7 - app.kurzor.first};
}

// Every change goes the same way: the frame off where it was, the change,
// the frame on where the focus now is.
void presunkurzor(Aplikace& app, Pozice kam) {
    schovejramecek(app);
    app.kurzor = kam;
    app.fokus = 0;
    app.ramecek = true;
    ukazramecek(app);
}

void presunfokus(Aplikace& app, int fokus) {
    schovejramecek(app);
    app.fokus = fokus;
    app.ramecek = true;
    ukazramecek(app);
}

// A press where the focus is: the cursor's square or the focused button.
void stiskni(Aplikace& app) {
    schovejramecek(app);
    app.ramecek = true;
    if (app.fokus == 0) {
        const Pozice s = naobrazovce(app);
        stisknipole(app, s.first, s.second);
    } else {
        stisknitlacitko(app, app.fokus);
    }
    ukazramecek(app);
}

// An arrow moves the cursor one square on the screen, up to the board's edge.
Pozice posun(const Aplikace& app, Klavesa::Druh smer) {
    Pozice s = naobrazovce(app);
    switch (smer) {
    case Klavesa::VLEVO:
        s.first -= 1;
        break;
    case Klavesa::VPRAVO:
        s.first += 1;
        break;
    case Klavesa::NAHORU:
        s.second -= 1;
        break;
    default:
        s.second += 1;
        break;
    }
    s.first = std::clamp(s.first, 0, 7);
    s.second = std::clamp(s.second, 0, 7);
    return {app.hra->otoceno ? s.second : 7 - s.second, 7 - s.first};
}

bool jepole(int i) {
    return i >= 0 && i < 64;
}
} // namespace

void zpracujklavesu(Aplikace& app, const SDL_Event& udalost) {
    if (opakovanepotvrzeni(udalost) || udalost.type != SDL_KEYDOWN) {
        return;
    }
    const Klavesa k = prelozklavesu(udalost.key.keysym);
    if (k.druh == Klavesa::MODIFIKATOR) {
        return; // Shift before a Shift+Tab or a Czech digit keeps a letter typed
    }
    const int sloupec = app.napsanysloupec;
    app.napsanysloupec = -1;
    switch (k.druh) {
    case Klavesa::VLEVO:
    case Klavesa::VPRAVO:
    case Klavesa::NAHORU:
    case Klavesa::DOLU:
        presunkurzor(app, posun(app, k.druh));
        break;
    case Klavesa::TAB:
        presunfokus(app, (app.fokus + 1) % 4);
        break;
    case Klavesa::ZPETTAB:
        presunfokus(app, (app.fokus + 3) % 4);
        break;
    case Klavesa::POTVRZENI:
        stiskni(app);
        break;
    case Klavesa::PISMENO:
        if (k.hodnota >= 'a' && k.hodnota <= 'h') {
            app.napsanysloupec = k.hodnota - 'a';
        }
        break;
    case Klavesa::CISLICE:
        if (sloupec >= 0 && k.hodnota >= 1 && k.hodnota <= 8) {
            presunkurzor(app, {k.hodnota - 1, sloupec});
        }
        break;
    default:
        break;
    }
}

void zpracujpokyn(Aplikace& app, int pokyn) {
    app.napsanysloupec = -1;
    if (jepole(pokyn - POKYN_POLE)) {
        presunkurzor(app, {(pokyn - POKYN_POLE) / 8, (pokyn - POKYN_POLE) % 8});
        stiskni(app);
    } else if (pokyn >= POKYN_FOKUS && pokyn < POKYN_FOKUS + 4) {
        presunfokus(app, pokyn - POKYN_FOKUS);
    } else if (pokyn > POKYN_TLACITKO && pokyn < POKYN_TLACITKO + 4) {
        presunfokus(app, pokyn - POKYN_TLACITKO);
        stiskni(app);
    } else if (jepole(pokyn - POKYN_KURZOR)) {
        presunkurzor(app, {(pokyn - POKYN_KURZOR) / 8, (pokyn - POKYN_KURZOR) % 8});
    }
}

void ukazramecek(Aplikace& app) {
    if (!app.ramecek || !app.hra) {
        return;
    }
    if (app.fokus == 0) {
        ramecekpole(obrazovka, app.hra->mistopole(app.kurzor));
    } else {
        ramecektlacitka(obrazovka, tlacitko(app, app.fokus), false);
    }
}

void schovejramecek(Aplikace& app) {
    if (!app.ramecek || !app.hra) {
        return;
    }
    if (app.fokus == 0) {
        app.hra->vykreslipole(app.kurzor);
    } else {
        ramecektlacitka(obrazovka, tlacitko(app, app.fokus), true);
    }
}
