/*
 * Builds screen-reader text from plain type codes. sejmidesku copies a grid of pieces into a Deska
 * of codes. oznamtah compares two such boards to recognise one move of a side, with its capture,
 * promotion or castling. The other functions fill fixed phrases with square names, choosing
 * feminine or masculine forms by each kind's zenske flag.
 */
#include "view/popisy.h"

#include <vector>

namespace {
// A kind's two grammatical forms, and whether its adjectives and participles take feminine
// endings.
struct Jmeno {
    const char* prvni;  // nominative
    const char* ctvrty; // accusative, as taken or as a pawn's new piece
    bool zenske;
};
// By kind, pawn 1 .. king 6.
const Jmeno JMENA[7] = {{"", "", false},
                        {"pěšec", "pěšce", false},
                        {"jezdec", "jezdce", false},
                        {"střelec", "střelce", false},
                        {"věž", "věž", true},
                        {"dáma", "dámu", true},
                        {"král", "krále", false}};

const Jmeno& jmeno(int typ) {
    const int d = druh(typ);
    // Any kind outside 0..6 falls back to entry 0, whose empty names keep the text well formed.
    return JMENA[d >= 0 && d <= 6 ? d : 0];
}

std::string strana(bool bila) {
    return bila ? "Bílý: " : "Černý: ";
}

// "e2–e4" with an en dash.
std::string cesta(Pozice odkud, Pozice kam) {
    return jmenopole(odkud) + "\u2013" + jmenopole(kam);
}

bool platny(Pozice p) {
    return napoli(p.first, p.second);
}
} // namespace

Deska sejmidesku(const Mrizka& pole) {
    Deska d{};
    // Rows or columns the grid lacks keep the 0 that d{} gave them.
    for (int r = 0; r < 8 && r < static_cast<int>(pole.size()); ++r) {
        for (int c = 0; c < 8 && c < static_cast<int>(pole[r].size()); ++c) {
            d[r][c] = pole[r][c] != nullptr ? pole[r][c]->typ : PRAZDNO;
        }
    }
    return d;
}

std::string jmenopole(Pozice pole) {
    if (!platny(pole)) {
        return "?";
    }
    // Column 0 is file a and row 0 is rank 1, so (3, 4) becomes "e4".
    return std::string{static_cast<char>('a' + pole.second), static_cast<char>('1' + pole.first)};
}

std::string popispole(Pozice pole, int typ) {
    // Codes at or below PRAZDNO or above CERNY_KRAL read as an empty square.
    if (typ <= PRAZDNO || typ > CERNY_KRAL) {
        return jmenopole(pole) + ", prázdné";
    }
    const Jmeno& j = jmeno(typ);
    const bool bila = jebarvy(typ, true);
    const char* barva = bila ? (j.zenske ? "bílá" : "bílý") : (j.zenske ? "černá" : "černý");
    return jmenopole(pole) + ", " + barva + " " + j.prvni;
}

std::string oznamtah(const Deska& pred, const Deska& po, bool bila) {
    // The squares the side emptied and the squares where its pieces now stand anew.
    std::vector<Pozice> opustene;
    std::vector<Pozice> obsazene;
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 8; ++c) {
            if (pred[r][c] == po[r][c]) {
                continue;
            }
            // A capture shows as the side's own piece on a square that held another, so it lands
            // in obsazene. A changed square that neither held the side's piece before nor holds
            // one now ends the search with an empty result.
            if (jebarvy(pred[r][c], bila) && po[r][c] == PRAZDNO) {
                opustene.emplace_back(r, c);
            } else if (jebarvy(po[r][c], bila)) {
                obsazene.emplace_back(r, c);
            } else {
                return {}; // a change no move of this side makes
            }
        }
    }
    // Two squares left and two filled is read only as castling; any other pair returns empty.
    if (opustene.size() == 2 && obsazene.size() == 2) {
        // Castling: the king went two squares along its back row.
        const int kral = typbarvy(BILY_KRAL, bila);
        for (const Pozice& odkud : opustene) {
            for (const Pozice& kam : obsazene) {
                if (pred[odkud.first][odkud.second] == kral && po[kam.first][kam.second] == kral &&
                    odkud.first == kam.first &&
                    (kam.second - odkud.second == 2 || kam.second - odkud.second == -2)) {
                    const bool kralovska = kam.second > odkud.second;
                    // The rook's squares are derived, not found: kingside from column 7 to 5,
                    // queenside from 0 to 3, so king e1–g1 gives rook h1–f1.
                    const Pozice vezodkud{odkud.first, kralovska ? 7 : 0};
                    const Pozice vezkam{odkud.first, kralovska ? 5 : 3};
                    return strana(bila) + (kralovska ? "malá rošáda" : "velká rošáda") + ", král " +
                           cesta(odkud, kam) + ", věž " + cesta(vezodkud, vezkam);
                }
            }
        }
        return {};
    }
    if (opustene.size() != 1 || obsazene.size() != 1) {
        return {};
    }
    const Pozice odkud = opustene[0];
    const Pozice kam = obsazene[0];
    const int kdo = pred[odkud.first][odkud.second];
    // What stood on the target square before is what was taken.
    const int sebrana = pred[kam.first][kam.second];
    const int novy = po[kam.first][kam.second];
    std::string text = strana(bila) + jmeno(kdo).prvni + " " + cesta(odkud, kam);
    if (sebrana != PRAZDNO) {
        text += ", bere ";
        text += jmeno(sebrana).ctvrty;
    }
    // A piece whose kind changed is a promotion: a pawn e7–e8 that became a queen adds ", proměna
    // v dámu".
    if (druh(novy) != druh(kdo)) {
        // "ve střelce", "ve věž", before a cluster and a v; "v" elsewhere.
        const int d = druh(novy);
        text += d == BILY_STRELEC || d == BILA_VEZ ? ", proměna ve " : ", proměna v ";
        text += jmeno(novy).ctvrty;
    }
    return text;
}

std::string oznamvyber(Pozice pole, int typ) {
    const Jmeno& j = jmeno(typ);
    return std::string(j.zenske ? "Vybrána " : "Vybrán ") + j.prvni + " " + jmenopole(pole);
}

std::string oznamodmitnuti(Pozice vybrana, int typvybrane) {
    // With PRAZDNO nothing stays selected, so no piece is named.
    if (typvybrane == PRAZDNO) {
        return "Tah nelze zahrát, výběr zrušen";
    }
    const Jmeno& j = jmeno(typvybrane);
    return std::string("Tah nelze zahrát, ") + (j.zenske ? "vybrána zůstává " : "vybrán zůstává ") +
           j.prvni + " " + jmenopole(vybrana);
}

std::string oznamnovouhru(bool jedenhrac) {
    return jedenhrac ? "Nová hra, jeden hráč: hrajete bílými" : "Nová hra, dva hráči";
}

std::string oznamotoceni(bool otoceno) {
    return otoceno ? "Šachovnice otočena, bílé figury nahoře"
                   : "Šachovnice otočena, bílé figury dole";
}

std::string popistlacitka(int tlacitko) {
    static const char* const NAZVY[] = {"Otočit", "Nová hra, dva hráči", "Nová hra, jeden hráč"};
    // Buttons count from 1; any other number gives an empty name.
    return tlacitko >= 1 && tlacitko <= 3 ? NAZVY[tlacitko - 1] : "";
}

std::string popisdialogu() {
    return "Vyberte figurku, v kterou se má pěšec proměnit";
}

std::string popisfigurky(int volba) {
    static const char* const NAZVY[] = {"jezdec", "střelec", "věž", "dáma"};
    // Choices count from 0, knight to queen; others give an empty name.
    return volba >= 0 && volba <= 3 ? NAZVY[volba] : "";
}

std::string nazevhry() {
    return "Šachy";
}

std::string oznamrec(bool zapnuta) {
    return zapnuta ? "Řeč zapnuta" : "Řeč vypnuta";
}
