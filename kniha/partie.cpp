/*
 * Replays a list of book codes on a game that holds the shared tree. The constructor passes the
 * tree to the game with std::move and plays each code, and the destructor moves the game's tree
 * back into the caller's reference. Around each move, pocitej keeps the FEN counters from a
 * snapshot, taken before the move, of the piece count and of the squares whose druh is BILY_PESEC.
 */
#include "kniha/partie.h"

#include "kniha/fen.h"
#include "kniha/uci.h"

Partie::Partie(Strom& strom, const Kody& kody) : strom_(strom), hra_(nullptr, std::move(strom)) {
    for (const int kod : kody) {
        if (!zahraj(kod)) {
            throw ChybaMotoru("internal: a stored move no longer plays");
        }
    }
}

Partie::~Partie() {
    strom_ = std::move(hra_.knihovna);
}

std::string Partie::fen() const {
    return ::fen(hra_, pultahy_, cislo_);
}

std::string Partie::poloha() const {
    const std::string text = ::fen(hra_, 0, 1);
    // With counters 0 and 1 the FEN always ends in " 0 1", which is four characters.
    return text.substr(0, text.size() - 4); // " 0 1"
}

bool Partie::zahraj(int kod) {
    const Otisk pred = otisk();
    if (!hra_.zahrajknihovni(kod)) {
        return false;
    }
    hra_.posunuzel(kod);
    pocitej(pred);
    return true;
}

int Partie::odpovez() {
    const Otisk pred = otisk();
    const int kod = hra_.volbaknihovny();
    if (kod >= 0) {
        pocitej(pred);
    }
    return kod;
}

Partie::Otisk Partie::otisk() const {
    Otisk o;
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 8; ++c) {
            const Figura* f = hra_.pole[r][c];
            o.figur += f->jefigura ? 1 : 0;
            o.pesci |= std::uint64_t{druh(f->typ) == BILY_PESEC} << (r * 8 + c);
        }
    }
    return o;
}

// The move counters of a FEN: plies since a capture or a pawn's move, and
// the number of the move, which Black's move ends.
void Partie::pocitej(const Otisk& pred) {
    const Otisk po = otisk();
    // A change in the piece count marks a capture, and a change in those squares marks a pawn
    // move. Either one resets the counter; otherwise it grows by one.
    pultahy_ = po.figur != pred.figur || po.pesci != pred.pesci ? 0 : pultahy_ + 1;
    cislo_ += hra_.natahu ? 1 : 0;
}

std::string ucikodu(const std::vector<LegalniTah>& tahy, int kod) {
    Pozice odkud, kam;
    const bool pole = Sachovnice::polakodu(kod, odkud, kam);
    for (const LegalniTah& t : tahy) {
        // Code 8 is matched to O-O and 9 to O-O-O. Only codes above 9 are matched by their
        // squares, and castlings are skipped for them.
        const bool rosada = t.zapis[0] == 'O';
        if ((kod == 8 && t.zapis == "O-O") || (kod == 9 && t.zapis == "O-O-O") ||
            (kod > 9 && pole && !rosada && t.odkud == odkud && t.kam == kam)) {
            return t.uci;
        }
    }
    return "?";
}
