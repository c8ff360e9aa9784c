// The squares and pieces drawn from a font's chess glyphs, at any side: the
// shipped bitmaps are this drawing at 34 pixels, and a larger board draws
// its pieces afresh rather than enlarging those.
#pragma once

#include <array>
#include <string>
#include <vector>

struct Barva {
    int r, g, b;
};

// One square's picture, row by row, `strana` pixels a side.
struct ObrazPole {
    int strana = 0;
    std::vector<Barva> pixely;
};

// The 26 pictures in the order of the bitmap files (SOUBORY_OBRAZKU): the empty
// squares and every piece on either square colour. Every piece starts as its
// silhouette painted light. A white piece then gets the outline glyph painted
// dark over it; a black piece gets the filled glyph painted dark, so the
// glyph's holes stay light as detail lines. All arithmetic is on integers, so
// the same font and the same FreeType give the same pixels on every run.
// SDL_ttf must be initialised. `pismo` is PISMO_FIGUREK (view/glyf.h) or
// another font with the chess glyphs. False, with the reason in `chyba`, when the font
// cannot be opened or has no chess glyphs that fit.
using SadaObrazu = std::array<ObrazPole, 26>;
bool nakreslisadu(const std::string& pismo, int strana, SadaObrazu& sada, std::string& chyba);
