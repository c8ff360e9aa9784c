// A game on the book's tree, for the generator and the report: a position is
// the list of book codes played from the start, set up again on a new game
// whenever it is needed, so every move, every check test and every step of
// the book cursor is the game's own.
#pragma once

#include "kniha/legalni.h"
#include "model/sachovnice.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

using Strom = std::vector<std::map<int, int>>;
using Kody = std::vector<int>;

// The game holds the tree while it lives and hands it back when it ends.
class Partie {
  public:
    // Throws ChybaMotoru when a stored code no longer plays.
    Partie(Strom& strom, const Kody& kody);
    ~Partie();
    Partie(const Partie&) = delete;
    Partie& operator=(const Partie&) = delete;

    Sachovnice& hra() { return hra_; }
    // The position with its move counters, as the engine gets it.
    std::string fen() const;
    // The position alone (pieces, side, castling rights): what transposed
    // move orders share.
    std::string poloha() const;
    int kod(const LegalniTah& t) { return hra_.kodtahu(t.zapis); }

    // The move of a code for the side to move, the book cursor following it.
    bool zahraj(int kod);
    // The computer's book step: the code it played, or -1.
    int odpovez();

  private:
    // Enough of a position to tell a capture or a pawn's move after it.
    struct Otisk {
        int figur = 0;
        std::uint64_t pesci = 0;
    };
    Otisk otisk() const;
    void pocitej(const Otisk& pred);

    Strom& strom_;
    Sachovnice hra_;
    int pultahy_ = 0;
    int cislo_ = 1;
};

// The legal move the computer makes for a book code, as UCI; "?" for none.
std::string ucikodu(const std::vector<LegalniTah>& tahy, int kod);
