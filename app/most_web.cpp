// The web version's counterpart of most.cpp: what the page calls, from its
// Module.cekani (which the game calls before every wait) or from its own
// event handlers while the game sleeps.
#include "app/most.h"
#include "app/stavhry.h"

#include <SDL.h>
#include <emscripten.h>

#include <string>

namespace {
Aplikace* aplikace = nullptr;
std::string posledni; // the text the page reads, valid until the next call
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
}
