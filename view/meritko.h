// The scale the game is drawn at. The design is an 800 x 600 picture; a
// window of another size shows it whole, as large as fits with its 4 : 3 kept,
// centred, black around it. Every position and size of the design is
// multiplied by the scale, except that the squares of the board and of the
// promotion dialog are all one whole number of pixels, so that the board stays
// a regular grid. At scale 1 in an 800 x 600 window nothing moves by a pixel.
#pragma once

#include <SDL.h>

constexpr int SIRKA_NAVRHU = 800;
constexpr int VYSKA_NAVRHU = 600;
constexpr int STRANA_NAVRHU = 34; // a square of the design

struct Meritko {
    double s = 1.0; // window pixels per pixel of the design
    int ox = 0;     // where the design's top left corner lies in the window
    int oy = 0;
};

// The scale that shows the whole design in a window of w x h pixels, centred;
// or of its top left `vyrezw` x `vyrezh` pixels (a page shows only the part
// of the design that holds anything, not the black beyond it).
Meritko meritkookna(int w, int h, int vyrezw = SIRKA_NAVRHU, int vyrezh = VYSKA_NAVRHU);

void nastavmeritko(const Meritko& m);
const Meritko& meritko();
// Scale 1 with the design at the window's corner: the design's own pixels.
bool jezakladni();

// A point of the design in the window; a rectangle of the design in the
// window, its edges mapped as points so that neighbours stay neighbours.
int nax(int x);
int nay(int y);
SDL_Rect naokno(const SDL_Rect& navrh);
// A length of the design (a line's width, a font's size), at least 1.
int delka(int navrh);

// The side of every square in the window.
int stranapole();
// Square (i, j) of a grid of squares whose top left corner lies at (x0, y0)
// in the design: the board at (34, 34), the dialog's pieces at (102, 350).
SDL_Rect ctverec(int x0, int y0, int i, int j);
constexpr int DESKA_X = 34;
constexpr int DESKA_Y = 34;
constexpr int VOLBY_X = 102;
constexpr int VOLBY_Y = 350;

// A point of the window as a point of the design: what a mouse press hit.
// A point on a square of the board or the dialog becomes that square's
// middle in the design, so every pixel of a drawn square hits it; a point
// outside the design lands outside everything the design's presses hit.
void dobodunavrhu(int& x, int& y);
// The same for a mouse event's coordinates; other events pass unchanged.
void prevedmys(SDL_Event& udalost);
