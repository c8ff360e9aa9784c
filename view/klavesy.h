// Keys as the game reads them, whatever the keyboard layout and whichever
// SDL 1.2 reports them: the shell and the promotion dialog share this.
#pragma once

#include <SDL.h>

struct Klavesa {
    enum Druh {
        NIC,         // a key the game does not know
        MODIFIKATOR, // Shift, Ctrl, Alt and the like: on their own they do nothing
        VLEVO,
        VPRAVO,
        NAHORU,
        DOLU,
        TAB,
        ZPETTAB,   // Shift+Tab
        POTVRZENI, // Enter (either) or Space
        PISMENO,   // hodnota: the lower-case ASCII letter
        CISLICE,   // hodnota: 0..9
    };
    Druh druh = NIC;
    int hodnota = 0;
};

// The web page's commands, as the code of an SDL_USEREVENT: what its own keys
// and a screen reader ask of the game. A square is row * 8 + column (a1 0, h8 63).
constexpr int POKYN_POLE = 0;           // + square: the cursor there, then pressed
constexpr int POKYN_FOKUS = 100;        // + focus (0 board, 1..3 the buttons)
constexpr int POKYN_TLACITKO = 110;     // + button 1..3: pressed, the focus on it
constexpr int POKYN_VYBER = 120;        // + piece (0 knight .. 3 queen): the dialog chooses it
constexpr int POKYN_FOKUSPROMENY = 130; // + piece: the dialog's focus to it
constexpr int POKYN_KURZOR = 200;       // + square: the cursor there, the focus on the board

// What a key press means. A digit is the key that bears it: the top row on
// any layout (on the Czech one it types + ě š č ř ž ý á í é), or the keypad
// with Num Lock on.
Klavesa prelozklavesu(const SDL_keysym& klavesa);

// A key press or release, as seen by the loops: true for a press of Enter or
// Space that repeats one still held (auto-repeat: no release in between, the
// last press less than a second before), which must not act twice.
bool opakovanepotvrzeni(const SDL_Event& udalost);

// The digit of a top-row key by where the key lies, or -1 when the platform
// does not tell (platform file: view/poloha.cpp, view/poloha_web.cpp).
int cislicepolohy(const SDL_keysym& klavesa);
