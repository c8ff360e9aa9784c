// How players of the named opening lines fare against a book, read the way
// the game reads it.
#pragma once

#include "kniha/otevreni.h"
#include "kniha/uci.h"

#include <string>
#include <vector>

// A place where games leave the book, and how many do.
struct Odchod {
    double podil = 0;  // of all games
    int pultah = 0;    // plies played in the book before it
    std::string cesta; // the moves up to it, "1. e4 c5 2. Nf3"
    std::string tah;   // White's move that leaves, or why the book ends there
};

// Plies a White player stays in the book, as a distribution over games.
struct Delka {
    double prumer = 0;
    double po10 = 0; // share of games in the book through ply 10
    double po16 = 0; // through ply 16
};

struct Hraci {
    int linii = 0;
    int cele = 0;   // lines the book follows to their end
    int rozdil = 0; // lines it follows until the computer's reply differs
    // White picks among the named lines' moves at each position in
    // proportion to how many lines play them; where they have none, the
    // engine's best (`dal`) or nothing: the game leaves the named lines.
    Delka dal;
    Delka jen;
    std::vector<Odchod> odchody; // of `dal`, most first
};

Hraci zmerhrace(const std::string& text, const std::vector<Linie>& linie, Motory& motory,
                int hloubka);

std::string vypishrace(const Hraci& h);
