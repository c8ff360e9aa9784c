// The book grown from the named opening lines: the moves people play, and
// the computer's one reply wherever they lead.
#pragma once

#include "kniha/legalni.h"
#include "kniha/otevreni.h"
#include "kniha/uci.h"

#include <map>
#include <string>
#include <vector>

struct Rust {
    int hloubka = 18;
    int nejvyse = 18;    // plies of a line at most; a line ends with Black's reply
    int mez = 30;        // cp a named reply may lose against the engine's best
    double prah = 0.002; // the share of games below which a line is not carried on
};

// For each position (Partie::poloha), the moves the named lines play there,
// whatever the move order that reached it, with how many lines play each.
using Cetnosti = std::map<std::string, std::map<std::string, int>>;
Cetnosti cetnosti(const std::vector<Linie>& linie);

// The book's lines. At the start, all of White's first moves; at every later
// White position every move a named line plays there; at every Black
// position one reply: the named lines' reply that most lines play, if the
// engine rates it within `mez` of its best, else the engine's best. Where the
// named lines have no more moves and a White player who picks among their
// moves in proportion to how many lines play them still reaches the
// position in at least `prah` of games, the line goes on with the engine's
// best moves, up to `nejvyse` plies. `prubeh` hears of each finished ply.
std::vector<std::vector<std::string>> generujknihu(Motory& motory, const std::vector<Linie>& linie,
                                                   const Rust& rust,
                                                   void (*prubeh)(int pultah, Motory&) = nullptr);

// A search of the best moves under the game's rules: no en passant (the FEN
// has no square for it) and no under-promotion (searchmoves, when a pawn can
// promote).
Dotaz dotaz(const std::string& fen, const std::vector<LegalniTah>& tahy, int hloubka, int multipv);
