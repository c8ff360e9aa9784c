/*
 * Keeps one current scale that every drawing call maps design coordinates through, and maps mouse
 * events back through it. meritkookna fits and centres a scale for a window; nastavmeritko stores
 * it with the scale clamped again, and nax, nay, naokno, delka, stranapole and ctverec all read
 * it. dobodunavrhu inverts it, snapping presses on the board's 8 x 8 squares and the dialog's 4
 * squares to their design centres.
 */
#include "view/meritko.h"

#include <algorithm>
#include <cmath>

namespace {
// Starts at the struct's defaults, scale 1 at offset 0, so before any nastavmeritko call every
// mapping is the identity.
Meritko aktualni;

// The largest scale of any window the game opens: a 20,000-pixel-wide window
// still draws at a size SDL's 16-bit rectangles hold.
constexpr double NEJVETSI = 24.0;
constexpr double NEJMENSI = 1.0 / 64;

// Out-of-range positions are pinned at the edge of Sint16 rather than wrapped to the other side.
Sint16 kratke(long v) {
    return static_cast<Sint16>(std::clamp<long>(v, -32768, 32767));
}

// Square (i, j) of a grid of `pocet` x `radky` squares at (x0, y0) holding
// the point, if it does.
bool nactverci(int x0, int y0, int sloupce, int radky, int x, int y, int& i, int& j) {
    const int s = stranapole();
    const int dx = x - nax(x0);
    const int dy = y - nay(y0);
    if (dx < 0 || dy < 0 || dx >= sloupce * s || dy >= radky * s) {
        return false;
    }
    i = dx / s;
    j = dy / s;
    return true;
}
} // namespace

Meritko meritkookna(int w, int h, int vyrezw, int vyrezh) {
    Meritko m;
    m.s = std::clamp(std::min(static_cast<double>(w) / vyrezw, static_cast<double>(h) / vyrezh),
                     NEJMENSI, NEJVETSI);
    // Centres the scaled cut-out: a 1000 x 600 window showing 800 x 600 gets s = min(1.25, 1) = 1,
    // ox = 100, oy = 0. A negative margin, possible once s is clamped up to NEJMENSI, becomes 0.
    m.ox = std::max(0, static_cast<int>((w - std::lround(vyrezw * m.s)) / 2));
    m.oy = std::max(0, static_cast<int>((h - std::lround(vyrezh * m.s)) / 2));
    return m;
}

void nastavmeritko(const Meritko& m) {
    aktualni = m;
    aktualni.s = std::clamp(m.s, NEJMENSI, NEJVETSI);
}

const Meritko& meritko() {
    return aktualni;
}

bool jezakladni() {
    return aktualni.s == 1.0 && aktualni.ox == 0 && aktualni.oy == 0;
}

int nax(int x) {
    return aktualni.ox + static_cast<int>(std::lround(x * aktualni.s));
}

int nay(int y) {
    return aktualni.oy + static_cast<int>(std::lround(y * aktualni.s));
}

SDL_Rect naokno(const SDL_Rect& n) {
    const int x0 = nax(n.x), y0 = nay(n.y);
    SDL_Rect r{};
    r.x = kratke(x0);
    r.y = kratke(y0);
    // Clamped at 0, so a negative design width gives an empty rectangle.
    r.w = static_cast<Uint16>(std::clamp(nax(n.x + n.w) - x0, 0, 65535));
    r.h = static_cast<Uint16>(std::clamp(nay(n.y + n.h) - y0, 0, 65535));
    return r;
}

int delka(int navrh) {
    return std::max(1, static_cast<int>(std::lround(navrh * aktualni.s)));
}

int stranapole() {
    return delka(STRANA_NAVRHU);
}

SDL_Rect ctverec(int x0, int y0, int i, int j) {
    const int s = stranapole();
    SDL_Rect r{};
    // Squares step by the rounded side. At scale 1.3 the side is 44, so square 7 starts 7 * 44 =
    // 308 pixels right of the corner, where nax of its design position would give 310.
    r.x = kratke(nax(x0) + static_cast<long>(i) * s);
    r.y = kratke(nay(y0) + static_cast<long>(j) * s);
    r.w = static_cast<Uint16>(s);
    r.h = static_cast<Uint16>(s);
    return r;
}

void dobodunavrhu(int& x, int& y) {
    // At the design's own scale, window and design pixels coincide, so the point stays exactly as
    // SDL gave it.
    if (jezakladni()) {
        return;
    }
    int i = 0, j = 0;
    const int pul = STRANA_NAVRHU / 2;
    if (nactverci(DESKA_X, DESKA_Y, 8, 8, x, y, i, j)) {
        x = DESKA_X + STRANA_NAVRHU * i + pul;
        y = DESKA_Y + STRANA_NAVRHU * j + pul;
    } else if (nactverci(VOLBY_X, VOLBY_Y, 4, 1, x, y, i, j)) {
        x = VOLBY_X + STRANA_NAVRHU * i + pul;
        y = VOLBY_Y + pul;
    } else {
        // Outside the design, the corner nothing is pressed at.
        const double nx = std::floor((x - aktualni.ox) / aktualni.s);
        const double ny = std::floor((y - aktualni.oy) / aktualni.s);
        // A sliver beside a grid whose squares were rounded smaller than
        // the design's is still the grid's in the design: it hits nothing.
        const auto vmrizce = [&](int x0, int y0, int sloupce, int radky) {
            return nx >= x0 && ny >= y0 && nx < x0 + sloupce * STRANA_NAVRHU &&
                   ny < y0 + radky * STRANA_NAVRHU;
        };
        const bool venku = nx < 0 || ny < 0 || nx >= SIRKA_NAVRHU || ny >= VYSKA_NAVRHU ||
                           vmrizce(DESKA_X, DESKA_Y, 8, 8) || vmrizce(VOLBY_X, VOLBY_Y, 4, 1);
        x = venku ? 0 : static_cast<int>(nx);
        y = venku ? 0 : static_cast<int>(ny);
    }
}

void prevedmys(SDL_Event& u) {
    if (u.type == SDL_MOUSEBUTTONDOWN || u.type == SDL_MOUSEBUTTONUP) {
        int x = u.button.x, y = u.button.y;
        dobodunavrhu(x, y);
        // Every converted point is a square's middle, a point inside 800 x 600, or (0, 0), so it
        // fits the Uint16 fields.
        u.button.x = static_cast<Uint16>(x);
        u.button.y = static_cast<Uint16>(y);
    } else if (u.type == SDL_MOUSEMOTION) {
        int x = u.motion.x, y = u.motion.y;
        dobodunavrhu(x, y);
        u.motion.x = static_cast<Uint16>(x);
        u.motion.y = static_cast<Uint16>(y);
    }
}
