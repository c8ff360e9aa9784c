// What a screen reader says of the board, in Czech: the squares' names and
// what each press or button changed. Plain text (UTF-8), built from type
// codes alone, so that it needs no window and is tested without one.
#pragma once

#include "model/figura.h"

#include <array>
#include <string>

// The type codes of a position, [row][column].
using Deska = std::array<std::array<int, 8>, 8>;
Deska sejmidesku(const Mrizka& pole);

// "e4": the square's name in chess notation.
std::string jmenopole(Pozice pole);
// "e4, bílý pěšec", "d8, černá dáma", "e5, prázdné".
std::string popispole(Pozice pole, int typ);

// The move that side `strana` made from `pred` to `po`, as "Bílý: pěšec e2–e4",
// with the piece taken, a castling or the piece a pawn became; empty when the
// two positions differ by no move of that side.
std::string oznamtah(const Deska& pred, const Deska& po, bool strana);
// A piece selected: "Vybrán pěšec e2", "Vybrána dáma d1".
std::string oznamvyber(Pozice pole, int typ);
// A second press that played nothing: the selection dropped, or kept on the
// piece given (typ != PRAZDNO) as after a press on another own piece.
std::string oznamodmitnuti(Pozice vybrana, int typvybrane);
std::string oznamnovouhru(bool jedenhrac);
// The board turned: `otoceno` true shows White's pieces at the top.
std::string oznamotoceni(bool otoceno);

// The names a screen reader reads of the game's buttons (1 "Otočit", 2, 3)
// and of the promotion dialog and its pieces (0 "jezdec" .. 3 "dáma").
std::string popistlacitka(int tlacitko);
std::string popisdialogu();
std::string popisfigurky(int volba);
// What the desktop's own speech says of itself: the game's name at the start
// and speech turned on or off.
std::string nazevhry();
std::string oznamrec(bool zapnuta);
