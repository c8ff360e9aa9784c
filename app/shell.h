// The shell: start-up, the window, the three buttons and the main event loop.
#pragma once

#include "model/sachovnice.h"

#include <deque>
#include <memory>
#include <string>

// The window surface and the buttons' caption output.
extern SDL_Surface* obrazovka;
extern Pismo pismo;
extern SDL_Color barvatextu;
extern Povrch obraztextu;
extern SDL_Rect obdelniktextu;

// Where the keyboard's cursor starts in every new game: e2.
constexpr Pozice KURZOR_NOVE_HRY{1, 4};

struct Aplikace {
    std::unique_ptr<Sachovnice> hra;
    SDL_Rect otoctlac{400, 50, 100, 30};
    SDL_Rect newhraci{400, 100, 150, 30};
    SDL_Rect newpc{400, 150, 150, 30};
    Uint32 bila = 0;
    bool jedenhrac = false; // the current game is against the computer
    bool konec = false;     // the window has been asked to close

    // The keyboard (app/klavesnice.cpp). The cursor is a grid square (row,
    // column), e2 in every new game, and stays on its square when the board is
    // turned; the focus is 0 for the board, 1..3 for the buttons above in their
    // order. The frame shows them only once a key has been pressed and goes at
    // the next mouse press. A file letter typed waits for its rank's digit.
    Pozice kurzor = KURZOR_NOVE_HRY;
    int fokus = 0;
    bool ramecek = false;
    int napsanysloupec = -1;
    // What a screen reader is to hear, oldest first (Czech, UTF-8); the web
    // page empties it, and on the desktop it keeps only the latest few.
    std::deque<std::string> oznameni;
};

// The start-up failures, with SDL's error text in place of %s. The window's
// carries one byte outside ASCII: 0xED, an i with an acute accent in Windows-1250.
extern const char ZPRAVA_SDL[];
extern const char ZPRAVA_OKNO[];

// SDL, the window and SDL_ttf; false (with its message written) on failure.
bool inicializace();
// Opens the caption font once; without it the buttons go without captions.
void nastavpismo();
void napis(const char* text, int x, int y);
void vykreslitlacitka(const Aplikace& app);
// The whole picture again on `obrazovka` at the scale set for it: the board,
// the buttons, the promotion dialog while it is open, the frame.
void prekresli(Aplikace& app);
// The first game, drawn with its buttons; the shell is then ready for events.
void spust(Aplikace& app);
void zpracujudalost(Aplikace& app, const SDL_Event& udalost);
// What a mouse press does on screen square (sloupec, radek), each 0..7 from
// the board's top-left corner, and on button 1..3 (rotate, two players, one
// player); a key that presses them goes through the same code.
void stisknipole(Aplikace& app, int sloupec, int radek);
void stisknitlacitko(Aplikace& app, int tlacitko);
// Queues an announcement; an empty text says nothing.
void oznam(Aplikace& app, std::string text);

// The keyboard (app/klavesnice.cpp): a key press or release, and a command
// of the web page (SDL_USEREVENT's code, see view/klavesy.h).
void zpracujklavesu(Aplikace& app, const SDL_Event& udalost);
void zpracujpokyn(Aplikace& app, int pokyn);
// Draws the frame where the focus is, if it shows; and draws that place
// again without it.
void ukazramecek(Aplikace& app);
void schovejramecek(Aplikace& app);
// Waits for events and handles them until the window is closed; the exit status.
int smycka(Aplikace& app);
// Releases the game, the font, SDL_ttf and SDL.
void ukonci(Aplikace& app);
