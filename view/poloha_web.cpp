// The web version's counterpart of poloha.cpp: Emscripten's SDL gives no
// position of a key, and the page hands the top row's digits to the game as
// SDLK_0..SDLK_9 on any layout.
#include "view/klavesy.h"

int cislicepolohy(const SDL_keysym&) {
    return -1;
}
