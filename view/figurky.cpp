#include "view/figurky.h"
#include "model/prestavka.h"
#include "model/sachovnice.h"
#include "view/glyf.h"

#include <algorithm>
#include <cstring>

namespace {

const int OKRAJ = 2; // free pixels kept between the piece's ink and the edge

const Barva TMAVE_POLE = {181, 126, 84};   // warm brown
const Barva SVETLE_POLE = {240, 218, 181}; // cream
const Barva BILA_VYPLN = {250, 248, 240};
const Barva BILY_OBRYS = {24, 24, 24};
const Barva CERNA_VYPLN = {34, 30, 28};

// Coverage of one glyph, 0..255 per pixel, on a square's grid.
using Maska = std::vector<int>;

// Places a glyph on a square of side n with its top left pixel at (dx, dy).
Maska umisti(const Glyf& glyf, int n, int dx, int dy) {
    Maska maska(static_cast<size_t>(n * n), 0);
    for (int y = 0; y < glyf.h; ++y) {
        for (int x = 0; x < glyf.w; ++x) {
            const int cx = x + dx, cy = y + dy;
            if (cx >= 0 && cx < n && cy >= 0 && cy < n) {
                maska[static_cast<size_t>(cy * n + cx)] =
                    glyf.pokryti[static_cast<size_t>(y * glyf.w + x)];
            }
        }
    }
    return maska;
}

// The inside of a piece: everything the outside cannot reach without crossing
// the glyphs' ink, the holes of the filled glyph included. It is painted
// solid; the pixels on the rim are left to the ink's own anti-aliasing.
Maska vnitrek(const Maska& obrys, const Maska& vypln, int n) {
    const int PRAH = 128; // coverage that stops the outside
    const size_t vse = static_cast<size_t>(n * n);
    std::vector<bool> stena(vse), venku(vse, false);
    for (size_t i = 0; i < vse; ++i) {
        stena[i] = std::max(obrys[i], vypln[i]) >= PRAH;
    }
    std::vector<int> fronta;
    for (int i = 0; i < n; ++i) {
        for (int j : {i, (n - 1) * n + i, i * n, i * n + n - 1}) {
            if (!stena[static_cast<size_t>(j)] && !venku[static_cast<size_t>(j)]) {
                venku[static_cast<size_t>(j)] = true;
                fronta.push_back(j);
            }
        }
    }
    while (!fronta.empty()) {
        const int i = fronta.back();
        fronta.pop_back();
        const int x = i % n, y = i / n;
        const int sousede[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
        for (const auto& s : sousede) {
            if (s[0] < 0 || s[0] >= n || s[1] < 0 || s[1] >= n) {
                continue;
            }
            const size_t j = static_cast<size_t>(s[1] * n + s[0]);
            if (!stena[j] && !venku[j]) {
                venku[j] = true;
                fronta.push_back(static_cast<int>(j));
            }
        }
    }
    Maska maska(vse, 0);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            const size_t i = static_cast<size_t>(y * n + x);
            const bool na_kraji = venku[i] || (x > 0 && venku[i - 1]) ||
                                  (x + 1 < n && venku[i + 1]) ||
                                  (y > 0 && venku[i - static_cast<size_t>(n)]) ||
                                  (y + 1 < n && venku[i + static_cast<size_t>(n)]);
            maska[i] = na_kraji ? 0 : 255;
        }
    }
    return maska;
}

ObrazPole vyplnene(int n, Barva barva) {
    ObrazPole obraz;
    obraz.strana = n;
    obraz.pixely.assign(static_cast<size_t>(n * n), barva);
    return obraz;
}

int smichej(int pod, int nad, int alfa) {
    return (pod * (255 - alfa) + nad * alfa + 127) / 255;
}

// Paints the colour over the image wherever the mask covers it.
void natri(ObrazPole& obraz, const Maska& maska, Barva barva) {
    for (size_t i = 0; i < obraz.pixely.size(); ++i) {
        Barva& p = obraz.pixely[i];
        p = {smichej(p.r, barva.r, maska[i]), smichej(p.g, barva.g, maska[i]),
             smichej(p.b, barva.b, maska[i])};
    }
}

// Piece letters in the order of the glyphs: king, queen, rook, bishop, knight, pawn.
const char FIGURY[] = "kqrbnp";
const int BILY_KRAL = 0x2654; // outline glyphs; the filled ones follow 6 later

struct Sada {
    Glyf obrys[6], vypln[6];
};

// 1 when the font has the set, 0 when it lacks a glyph, -1 when rendering failed.
int nactisadu(const std::string& cesta, int pt, Sada& sada, std::string& chyba,
              bool jenrozmery = false) {
    std::vector<int> znaky;
    for (int i = 0; i < 12; ++i) {
        znaky.push_back(BILY_KRAL + i);
    }
    std::vector<Glyf> glyfy;
    if (!vykresliznaky(cesta, pt, znaky, glyfy, chyba, jenrozmery)) {
        return -1;
    }
    for (int i = 0; i < 6; ++i) {
        sada.obrys[i] = std::move(glyfy[static_cast<size_t>(i)]);
        sada.vypln[i] = std::move(glyfy[static_cast<size_t>(i + 6)]);
        if (sada.vypln[i].x1 < 0) {
            chyba = cesta + ": no chess glyphs";
            return 0;
        }
    }
    return 1;
}

// Whether the set's largest ink box fits a square of side n with OKRAJ to spare.
bool vejdese(const Sada& sada, int n) {
    int sirka = 0, vyska = 0;
    for (const Glyf* g : {sada.obrys, sada.vypln}) {
        for (int i = 0; i < 6; ++i) {
            sirka = std::max(sirka, g[i].x1 - g[i].x0 + 1);
            vyska = std::max(vyska, g[i].y1 - g[i].y0 + 1);
        }
    }
    return sirka <= n - 2 * OKRAJ && vyska <= n - 2 * OKRAJ;
}

// The set at a point size: 1 fits, 0 does not, -1 the font failed.
int zkusvelikost(const std::string& cesta, int pt, int n, Sada& sada, std::string& chyba,
                 bool jenrozmery = false) {
    if (nactisadu(cesta, pt, sada, chyba, jenrozmery) != 1) {
        return -1;
    }
    return vejdese(sada, n) ? 1 : 0;
}

// For a large side, a point size whose pieces fit, found from near the
// largest: the ink grows in step with the point size, so one set drawn at the
// side's own size tells where to look; the size found there is taken if it
// fits, else the next smaller that does. Each try draws twelve glyphs.
int velikostodhadem(const std::string& cesta, int n, Sada& sada, std::string& chyba) {
    // The search needs only the ink's boxes; the set is drawn whole once, at
    // the size found.
    if (zkusvelikost(cesta, n, n, sada, chyba, true) < 0) {
        return 0;
    }
    int inkoust = 1;
    for (const Glyf* g : {sada.obrys, sada.vypln}) {
        for (int i = 0; i < 6; ++i) {
            inkoust = std::max({inkoust, g[i].x1 - g[i].x0 + 1, g[i].y1 - g[i].y0 + 1});
        }
    }
    // Near enough: a point more would add less than a pixel to a piece.
    for (int pt = std::clamp(n * (n - 2 * OKRAJ) / inkoust, 5, 2 * n); pt > 4; --pt) {
        const int vysledek = zkusvelikost(cesta, pt, n, sada, chyba, true);
        if (vysledek < 0) {
            return 0;
        }
        if (vysledek == 1) {
            // Where measuring drew them anyway (the desktop), they are done.
            const bool nakresleno = !sada.vypln[0].pokryti.empty();
            return nakresleno || zkusvelikost(cesta, pt, n, sada, chyba) == 1 ? pt : 0;
        }
    }
    chyba = cesta + ": the chess glyphs do not fit";
    return 0;
}

// The largest point size, counting down from twice the side, whose pieces fit
// the square; a large side starts near its answer.
int velikostpisma(const std::string& cesta, int n, Sada& sada, std::string& chyba) {
    if (n > 40) {
        return velikostodhadem(cesta, n, sada, chyba);
    }
    for (int pt = 2 * n; pt > 4; --pt) {
        const int vysledek = zkusvelikost(cesta, pt, n, sada, chyba);
        if (vysledek < 0) {
            return 0;
        }
        if (vysledek == 1) {
            return pt;
        }
    }
    chyba = cesta + ": the chess glyphs do not fit";
    return 0;
}

size_t slotsouboru(const std::string& jmeno) {
    const auto kde = std::find_if(SOUBORY_OBRAZKU.begin(), SOUBORY_OBRAZKU.end(),
                                  [&](const char* s) { return jmeno == s; });
    return static_cast<size_t>(kde - SOUBORY_OBRAZKU.begin());
}

} // namespace

bool nakreslisadu(const std::string& pismo, int n, SadaObrazu& vysledek, std::string& chyba) {
    if (n < 2 * OKRAJ + 2) {
        chyba = "a square of " + std::to_string(n) + " pixels is too small for a piece";
        return false;
    }
    Sada sada;
    if (velikostpisma(pismo, n, sada, chyba) == 0) {
        return false;
    }

    // One baseline for all pieces: the union of the ink boxes is centred
    // vertically; each piece is centred horizontally on its own ink.
    int horni = sada.vypln[0].y0, dolni = sada.vypln[0].y1;
    for (int i = 0; i < 6; ++i) {
        horni = std::min({horni, sada.vypln[i].y0, sada.obrys[i].y0});
        dolni = std::max({dolni, sada.vypln[i].y1, sada.obrys[i].y1});
    }
    const int dy = (n - (dolni - horni + 1)) / 2 - horni;

    const Barva pole[2] = {TMAVE_POLE, SVETLE_POLE};
    const char jmenopole[2] = {'b', 'w'};
    for (int p = 0; p < 2; ++p) {
        vysledek[slotsouboru(std::string(1, jmenopole[p]) + ".bmp")] = vyplnene(n, pole[p]);
        for (int i = 0; i < 6; ++i) {
            // A slow phone's start stays in short steps (nothing after it).
            prestavkapristartu();
            const Glyf& v = sada.vypln[i];
            const int dx = (n - (v.x1 - v.x0 + 1)) / 2 - v.x0;
            const Maska vypln = umisti(v, n, dx, dy);
            const Maska obrys = umisti(sada.obrys[i], n, dx, dy);
            const Maska uvnitr = vnitrek(obrys, vypln, n);

            ObrazPole bila = vyplnene(n, pole[p]);
            natri(bila, uvnitr, BILA_VYPLN);
            natri(bila, vypln, BILA_VYPLN);
            natri(bila, obrys, BILY_OBRYS);
            ObrazPole cerna = vyplnene(n, pole[p]);
            natri(cerna, uvnitr, BILA_VYPLN);
            natri(cerna, vypln, CERNA_VYPLN);

            const std::string konec = std::string(1, FIGURY[i]) + jmenopole[p] + ".bmp";
            vysledek[slotsouboru("w" + konec)] = std::move(bila);
            vysledek[slotsouboru("b" + konec)] = std::move(cerna);
        }
    }
    return true;
}
