// The keyboard's frame: around the cursor's square, the dialog's focused
// piece or the focused button. It is drawn only after a key, so that a player
// who uses the mouse alone sees the window as it always was.
#pragma once

#include <SDL.h>

struct Rgb {
    Uint8 r, g, b;
};
// Dark blue on the squares: over 3 : 1 against the light and the dark square.
constexpr Rgb BARVA_RAMECKU_POLE{0, 0, 160};
// Amber around a button, on the black beside it.
constexpr Rgb BARVA_RAMECKU_TLACITKA{255, 210, 0};
// The frame's width in the design, scaled with the rest. No piece comes nearer
// than 2 pixels of its 34 to the edge of its square, so a frame along the
// inside of the edge hides no part of a piece.
constexpr int SIRKA_RAMECKU = 2;

// The frame along the inside edge of the square `ctverec` of the window. Like
// everything a key changes, it goes to the screen before the game waits.
void ramecekpole(SDL_Surface* okno, const SDL_Rect& ctverec);
// The frame around the button (a rectangle of the design), a gap of the
// frame's width away from it; or (smazat) the same ring in black, where the
// window is black around the buttons.
void ramecektlacitka(SDL_Surface* okno, const SDL_Rect& tlacitko, bool smazat);
// The ring ramecektlacitka draws, as the rectangle of the window around it.
SDL_Rect oblastramecku(const SDL_Rect& tlacitko);
