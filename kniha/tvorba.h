// Checking and measuring any book the way the game plays it. Positions,
// moves and the book's tree all come from the game's own rules and book code.
#pragma once

#include "kniha/uci.h"

#include <map>
#include <string>
#include <vector>

// The report's figures of the engine's best moves: White's best three
// through White's fifth move.
constexpr int PULTAHU = 10;
constexpr int SIRKA = 3;

// The book's text from its lines.
std::string textknihy(const std::vector<std::vector<std::string>>& radky);

// What makes a book unfit for the game: lines that cannot be played out
// (a White move refused, a Black move the computer would not choose) and
// White's first moves the book does not answer.
std::vector<std::string> vadyknihy(const std::string& text);

struct Ztrata {
    int cp = 0;
    std::string fen;
    std::string tah;      // the computer's book move
    std::string nejlepsi; // the engine's best
};

struct Zprava {
    int radky = 0;
    int uzly = 0;
    int mrtve = 0;
    std::vector<std::string> bezodpovedi;       // White's first moves (UCI)
    std::map<int, std::pair<int, int>> pokryti; // by ply: best three covered, of
    double ocekavane = 0;
    bool bile3 = true; // whether the two figures above were measured
    std::vector<Ztrata> ztraty;
};

// `bile3`: also the figures of White's best three moves, the report's most
// searches.
Zprava zmer(const std::string& text, Motory& motory, int hloubka, bool bile3 = true);

// The report's text, as the book's name, its size in bytes and the figures.
std::string vypis(const std::string& nazev, std::size_t bajtu, const Zprava& z, Motory& motory,
                  int hloubka);
