// The game's window: opened at the desktop's scale, resized by the player,
// put full screen with F11, the design drawn at whatever size it has.
#pragma once

#include <SDL.h>

// Opens the window at the desktop's scale, never larger than its usable area,
// and sets the drawing's scale (view/meritko.h). Null, with SDL's error,
// when SDL cannot open it.
SDL_Surface* otevriokno();

// Who draws the whole picture again at the window's new size (the shell).
void nastavprekresleni(void (*prekresli)());

// A resize of the window (the last of a run of them) or F11: the window gets
// its new size, the scale follows and the picture is drawn again. True when
// the event was one of those; the game sees no other.
bool zpracujokno(const SDL_Event& udalost);
