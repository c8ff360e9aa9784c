// The web version's counterpart of most.cpp: what the page calls, from its
// Module.cekani (which the game calls before every wait) or from its own
// event handlers while the game sleeps.
#include "app/most.h"
#include "app/stavhry.h"
#include "view/meritko.h"

#include <SDL.h>
#include <emscripten.h>

#include <string>

namespace {
Aplikace* aplikace = nullptr;
std::string posledni; // the text the page reads, valid until the next call
int casti[14];        // the parts' rectangles the page reads, and the canvas's size
} // namespace

void zpristupni(Aplikace* app) {
    aplikace = app;
}

extern "C" {
// The state as JSON (app/stavhry.h), NUL-terminated UTF-8.
EMSCRIPTEN_KEEPALIVE const char* sachy_stav() {
    posledni = aplikace != nullptr ? stavjson(*aplikace) : std::string("null");
    return posledni.c_str();
}

// A command (view/klavesy.h) queued as an SDL_USEREVENT; the page then
// dispatches the window event "sachypokyn", which wakes the game.
EMSCRIPTEN_KEEPALIVE void sachy_pokyn(int pokyn) {
    SDL_Event udalost{};
    udalost.type = SDL_USEREVENT;
    udalost.user.type = SDL_USEREVENT;
    udalost.user.code = pokyn;
    SDL_PushEvent(&udalost);
}

// The canvas drawn at another size (the page's layout changed): queued as a
// resize of the window, which the game draws again at the new size; the
// page then wakes the game as after a command.
EMSCRIPTEN_KEEPALIVE void sachy_velikost(int w, int h) {
    SDL_Event udalost{};
    udalost.type = SDL_VIDEORESIZE;
    udalost.resize.type = SDL_VIDEORESIZE;
    udalost.resize.w = w;
    udalost.resize.h = h;
    SDL_PushEvent(&udalost);
}

// Where the page's parts lie on the canvas as the game now draws it, in its
// pixels: the board, the buttons (x 400-550, y 50-180 of the design) and the
// promotion strip (x 34-336, y 317-384), each x, y, w, h; then the canvas's
// width and height.
EMSCRIPTEN_KEEPALIVE const int* sachy_casti() {
    SDL_Rect deska = ctverec(DESKA_X, DESKA_Y, 0, 0);
    deska.w = deska.h = static_cast<Uint16>(8 * stranapole());
    const SDL_Rect cast[3] = {deska, naokno(SDL_Rect{400, 50, 150, 130}),
                              naokno(SDL_Rect{34, 317, 302, 67})};
    for (int i = 0; i < 3; ++i) {
        casti[4 * i] = cast[i].x;
        casti[4 * i + 1] = cast[i].y;
        casti[4 * i + 2] = cast[i].w;
        casti[4 * i + 3] = cast[i].h;
    }
    const SDL_Surface* okno = SDL_GetVideoSurface();
    casti[12] = okno != nullptr ? okno->w : 0;
    casti[13] = okno != nullptr ? okno->h : 0;
    return casti;
}
}
