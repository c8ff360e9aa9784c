// The named opening lines (kniha/otevreni/*.tsv: columns eco, name and pgn,
// the moves in standard algebraic notation with move numbers), read on the
// game's own rules.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

struct Linie {
    std::string nazev;             // "B20 Sicilian Defense (b.tsv:2)"
    std::vector<std::string> tahy; // as the book writes them: e2e4, O-O, e7e8
};

// The lines of one file; `soubor` names it in the warnings. A line ends
// before a move the game does not allow (en passant, an under-promotion),
// with a warning that names the line; a line without a move is left out.
std::vector<Linie> ctilinie(std::istream& vstup, const std::string& soubor,
                            std::vector<std::string>& varovani);

// Every *.tsv of the directory, in the order of their names. Throws
// std::runtime_error when there is none or one cannot be read.
std::vector<Linie> ctiotevreni(const std::string& adresar, std::vector<std::string>& varovani);
