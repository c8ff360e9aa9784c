// Standard algebraic notation (Nf3, exd5, O-O, e8=Q, Nbd2), written and read
// with the game's own list of legal moves: a move of the notation is the
// legal move of the game whose notation it is.
#pragma once

#include "kniha/legalni.h"

#include <string>
#include <vector>

// The notation of a legal move among all the legal moves `tahy` of the
// position, without a check mark; a promotion is to a queen, the only piece
// the book's pawns become.
std::string san(const Sachovnice& hra, const LegalniTah& tah, const std::vector<LegalniTah>& tahy);

// The legal move whose notation the text is, check marks and ! or ? after it
// allowed; null when there is none.
const LegalniTah* najdisan(const Sachovnice& hra, const std::vector<LegalniTah>& tahy,
                           const std::string& text);

// Whether the text is a pawn's capture onto an empty square: en passant,
// which the game does not know.
bool mimochodem(const Sachovnice& hra, const std::string& text);
