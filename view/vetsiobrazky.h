// The squares' pictures at the side the board is shown at. At the design's 34
// pixels they are the bitmap files themselves. Larger or smaller, a file that
// is one of the shipped bitmaps is drawn afresh at that side from the glyphs
// it was drawn from (view/figurky.h); a bitmap a player put in its place, or
// any bitmap when the glyphs' font is missing, is resized from the file, so
// the player's own pieces still show.
#pragma once

#include "model/sdl_zdroje.h"

#include <array>
#include <cstdint>

class Sachovnice;

// The picture of bitmap slot `slot` (the order of SOUBORY_OBRAZKU) at side
// `strana`, in the window's format; null where the file failed to load. It
// lives until the side or the game's bitmaps change.
SDL_Surface* obrazekvestrane(const Sachovnice& hra, int slot, int strana);

// The shipped bitmap files by their bytes (FNV-1a, 64 bits), in the order of
// SOUBORY_OBRAZKU; a file of other bytes is a player's own.
extern const std::array<std::uint64_t, 26> OTISKY_OBRAZKU;
std::uint64_t otisksouboru(const char* soubor);

// Frees every picture held for other sides (at the end of the game's life).
void uvolnivetsiobrazky();
