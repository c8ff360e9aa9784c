/*
 * Writes the algebraic notation of a legal move from the board and the list of all legal moves,
 * and reads notation back by writing each candidate move's notation and comparing it with the
 * text. Castling keeps the move's own zapis. Pawns get their file and x on a capture, and =Q when
 * the UCI text has five characters. Other pieces get a letter, plus the origin's file, rank or
 * both when another piece of the same kind reaches the same square.
 */
#include "kniha/san.h"

#include "model/sachovnice.h"

namespace {

std::string pole(Pozice p) {
    // The rank index comes first and the file second, so p = {0, 4} gives "e1".
    return {static_cast<char>('a' + p.second), static_cast<char>('1' + p.first)};
}

int druhna(const Sachovnice& hra, Pozice p) {
    return druh(hra.pole[p.first][p.second]->typ);
}

std::string bezznamek(std::string text) {
    while (!text.empty() &&
           (text.back() == '+' || text.back() == '#' || text.back() == '!' || text.back() == '?')) {
        text.pop_back();
    }
    return text;
}

} // namespace

std::string san(const Sachovnice& hra, const LegalniTah& tah, const std::vector<LegalniTah>& tahy) {
    if (tah.zapis[0] == 'O') {
        return tah.zapis;
    }
    const int kdo = druhna(hra, tah.odkud);
    // A capture is known only from a piece standing on the target square, so a capture onto an
    // empty square is written as a plain pawn move.
    const bool bere = hra.pole[tah.kam.first][tah.kam.second]->jefigura;
    const std::string cil = pole(tah.kam);
    if (kdo == BILY_PESEC) {
        const std::string zacatek = bere ? std::string{pole(tah.odkud)[0], 'x'} : "";
        return zacatek + cil + (tah.uci.size() == 5 ? "=Q" : "");
    }
    // Another piece of the same kind that can go to the same square asks for
    // the file, else the rank, else both.
    bool jiny = false, sloupec = false, radek = false;
    for (const LegalniTah& t : tahy) {
        if (t.kam == tah.kam && t.odkud != tah.odkud && t.zapis[0] != 'O' &&
            druhna(hra, t.odkud) == kdo) {
            jiny = true;
            sloupec |= t.odkud.second == tah.odkud.second;
            radek |= t.odkud.first == tah.odkud.first;
        }
    }
    std::string text(1, "  NBRQK"[kdo]);
    const std::string odkud = pole(tah.odkud);
    // The file is written when it alone tells the pieces apart, or when a rival shares the rank.
    // The rank is written when a rival shares the file. Knights on b1 and f3 going to d2 give
    // Nbd2, and rooks on a1 and a5 going to a3 give R1a3.
    if (jiny && (!sloupec || radek)) {
        text += odkud[0];
    }
    if (jiny && sloupec) {
        text += odkud[1];
    }
    return text + (bere ? "x" : "") + cil;
}

const LegalniTah* najdisan(const Sachovnice& hra, const std::vector<LegalniTah>& tahy,
                           const std::string& text) {
    // The marks are stripped because san never writes them, so "Nf3+" matches the same move as
    // "Nf3".
    const std::string hledany = bezznamek(text);
    // The target square, where the notation names one, rules out most moves
    // before their notation is written.
    const auto rovnase = hledany.find('=');
    const std::string bezpromeny = hledany.substr(0, rovnase);
    // For "e8=Q" the target is "e8". Text shorter than two characters leaves the target empty, and
    // then only castling moves are compared.
    const std::string cil =
        bezpromeny.size() >= 2 ? bezpromeny.substr(bezpromeny.size() - 2) : std::string();
    for (const LegalniTah& t : tahy) {
        const bool rosada = t.zapis[0] == 'O';
        if (!rosada && cil != std::string{static_cast<char>('a' + t.kam.second),
                                          static_cast<char>('1' + t.kam.first)}) {
            continue;
        }
        if (san(hra, t, tahy) == hledany) {
            return &t;
        }
    }
    return nullptr;
}

bool mimochodem(const Sachovnice& hra, const std::string& text) {
    const std::string t = bezznamek(text);
    if (t.size() != 4 || t[0] < 'a' || t[0] > 'h' || t[1] != 'x' || t[2] < 'a' || t[2] > 'h' ||
        (t[3] != '3' && t[3] != '6')) {
        return false;
    }
    // t[3] - '1' is the rank index and t[2] - 'a' the file index, so "exd6" looks at the square
    // d6.
    return !hra.pole[t[3] - '1'][t[2] - 'a']->jefigura;
}
