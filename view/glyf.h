// A character of a font rendered as coverage: on the desktop by SDL_ttf from
// the font file, in a browser by the page's canvas from the font the page has
// registered. The pieces are drawn from such glyphs (view/figurky.h).
#pragma once

#include <string>
#include <vector>

struct Glyf {
    int w = 0, h = 0;
    std::vector<int> pokryti;             // 0..255 per pixel, row by row
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1; // the ink's box, inclusive; x1 < x0 with no ink
};

// The characters at `pt` pixels to the em, all laid out from one origin, so
// that their ink boxes compare. With `jenrozmery` only the ink boxes are
// needed, which a browser measures without drawing (its boxes may be a pixel
// larger than the ink); the desktop draws anyway. False, with the reason in
// `chyba`, when the font cannot be used.
bool vykresliznaky(const std::string& pismo, int pt, const std::vector<int>& znaky,
                   std::vector<Glyf>& glyfy, std::string& chyba, bool jenrozmery = false);

// The font of the pieces' glyphs: on the desktop Debian's DejaVu Sans, in a
// browser the family the page registers from a cut of it.
extern const char PISMO_FIGUREK[];
