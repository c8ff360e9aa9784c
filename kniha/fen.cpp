/*
 * Writes a position as a FEN string: the board from the eighth rank down with runs of empty
 * squares as digits, then the side to move, castling rights taken from unmoved kings and rooks,
 * and the two counters the caller passes in.
 */
#include "kniha/fen.h"

#include "model/sachovnice.h"

namespace {
// Indexed directly by piece type, so the order of the type numbers must match this string; empty
// squares never index it, because fen counts them instead.
const char ZNAKY[] = ".PNBRQKpnbrqk";

// Whether the piece of type `typ` stands unmoved on the square.
bool nepohnuta(const Sachovnice& hra, int radek, int sloupec, int typ) {
    const Figura* f = hra.pole[radek][sloupec];
    return f->typ == typ && f->nepohnuta;
}

std::string prava(const Sachovnice& hra) {
    std::string text;
    for (const bool bila : {true, false}) {
        // The home rank is 0 for White and 7 for Black; the king must stand unmoved on file 4
        // before either rook counts, and the rook on file 7 gives the king's side.
        const int rada = bila ? 0 : 7;
        if (!nepohnuta(hra, rada, 4, typbarvy(BILY_KRAL, bila))) {
            continue;
        }
        if (nepohnuta(hra, rada, 7, typbarvy(BILA_VEZ, bila))) {
            text += bila ? 'K' : 'k';
        }
        if (nepohnuta(hra, rada, 0, typbarvy(BILA_VEZ, bila))) {
            text += bila ? 'Q' : 'q';
        }
    }
    return text.empty() ? "-" : text;
}
} // namespace

std::string fen(const Sachovnice& hra, int pultahy, int cislotahu) {
    std::string text;
    // Ranks go from 7 down to 0 because FEN starts at Black's back rank; a slash goes only between
    // ranks, not after the last.
    for (int radek = 7; radek >= 0; --radek) {
        int prazdna = 0;
        for (int sloupec = 0; sloupec < 8; ++sloupec) {
            const int typ = hra.pole[radek][sloupec]->typ;
            if (typ == PRAZDNO) {
                ++prazdna;
                continue;
            }
            if (prazdna > 0) {
                text += static_cast<char>('0' + prazdna);
                prazdna = 0;
            }
            text += ZNAKY[typ];
        }
        if (prazdna > 0) {
            text += static_cast<char>('0' + prazdna);
        }
        text += radek > 0 ? "/" : "";
    }
    text += hra.natahu ? " w " : " b ";
    return text + prava(hra) + " - " + std::to_string(pultahy) + " " + std::to_string(cislotahu);
}
