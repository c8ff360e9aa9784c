// The book grown from named lines, with a fake engine that answers from a
// table: which White moves and which Black reply each position gets, where a
// line goes on with the engine's moves, the same file from any number of
// processes; and how the named lines' players fare against a book.
#include "kniha/hraci.h"
#include "kniha/partie.h"
#include "kniha/rust.h"
#include "kniha/tvorba.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::vector<Linie> linie(const std::string& pgn) {
    std::istringstream vstup("eco\tname\tpgn\n" + pgn);
    std::vector<std::string> varovani;
    auto l = ctilinie(vstup, "t.tsv", varovani);
    EXPECT_TRUE(varovani.empty());
    return l;
}

// The FEN after the moves, as the generator asks the engine.
std::string fenpo(const std::string& tahy) {
    Strom zadny;
    Partie p(zadny, {});
    std::istringstream cteni(tahy);
    for (std::string t; cteni >> t;) {
        EXPECT_TRUE(p.zahraj(p.hra().kodtahu(t))) << t;
    }
    return p.fen();
}

class RustKnihy : public ::testing::Test {
  protected:
    fs::path tabulka = fs::temp_directory_path() / ("rust_knihy_" + std::to_string(getpid()));

    void zapistabulku(const std::vector<std::pair<std::string, std::string>>& radky) {
        std::ofstream soubor(tabulka);
        for (const auto& [tahy, odpoved] : radky) {
            soubor << fenpo(tahy) << '\t' << odpoved << '\n';
        }
        setenv("FALESNY_TABULKA", tabulka.c_str(), 1);
        unsetenv("FALESNY_REZIM");
    }
    void TearDown() override { fs::remove(tabulka); }
};

// Italian and Spanish games, the Queen's pawn by two move orders that meet
// after 2...d5, the Queen's Gambit and the English.
const char* const POJMENOVANE = "C60\tRuy Lopez\t1. e4 e5 2. Nf3 Nc6 3. Bb5\n"
                                "C68\tRuy Lopez: Morphy\t1. e4 e5 2. Nf3 Nc6 3. Bb5 a6\n"
                                "C65\tRuy Lopez: Berlin\t1. e4 e5 2. Nf3 Nc6 3. Bb5 Nf6\n"
                                "C50\tItalian\t1. e4 e5 2. Nf3 Nc6 3. Bc4\n"
                                "B27\tSicilian\t1. e4 c5 2. Nf3\n"
                                "D02\tQueen's pawn\t1. d4 Nf6 2. Nf3 d5 3. c4\n"
                                "A45\tIndian\t1. d4 Nf6 2. c4\n"
                                "D00\tQueen's pawn\t1. d4 d5\n"
                                "D06\tQueen's Gambit\t1. d4 d5 2. c4\n"
                                "D10\tSlav\t1. d4 d5 2. c4 c6\n"
                                "A06\tReti\t1. Nf3 Nf6 2. d4 d5 3. Bf4\n"
                                "A20\tEnglish\t1. c4 e5 2. Nc3\n";

TEST_F(RustKnihy, GrowsFromTheNamedLines) {
    std::vector<std::pair<std::string, std::string>> t;
    for (const char* prvni : {"a2a3", "a2a4", "b1a3", "b1c3", "b2b3", "b2b4", "c2c3", "d2d3",
                              "e2e3", "f2f3", "f2f4", "g1h3", "g2g3", "g2g4", "h2h3", "h2h4"}) {
        t.emplace_back(prvni, "e7e5:0");
    }
    // The most played reply within 30 cp of the engine's best.
    t.emplace_back("e2e4", "c7c5:-20,e7e5:-45");
    // The most played is 50 cp worse: the next one.
    t.emplace_back("d2d4", "e7e6:0,g8f6:-10,d7d5:-50");
    // No named reply good enough: the engine's best.
    t.emplace_back("c2c4", "c7c5:0,e7e5:-40");
    t.emplace_back("g1f3", "g8f6:0");
    t.emplace_back("g1f3 g8f6 d2d4", "d7d5:0");
    t.emplace_back("d2d4 g8f6 g1f3", "d7d5:0");
    t.emplace_back("d2d4 g8f6 c2c4", "e7e6:0");
    t.emplace_back("d2d4 g8f6 g1f3 d7d5 c2c4", "e7e6:0");
    t.emplace_back("d2d4 g8f6 g1f3 d7d5 c1f4", "c7c5:0");
    t.emplace_back("e2e4 e7e5 g1f3", "b8c6:-30");
    t.emplace_back("e2e4 e7e5 g1f3 b8c6 f1b5", "a7a6:-30");
    t.emplace_back("e2e4 e7e5 g1f3 b8c6 f1c4", "f8c5:-30");
    // Past the named lines' end, where a third of the games arrive.
    t.emplace_back("e2e4 e7e5 g1f3 b8c6 f1b5 a7a6", "b5a4:30");
    t.emplace_back("e2e4 e7e5 g1f3 b8c6 f1b5 a7a6 b5a4", "g8f6:-30");
    zapistabulku(t);

    const std::string ocekavana = "a2a3 e7e5\n"
                                  "a2a4 e7e5\n"
                                  "b1a3 e7e5\n"
                                  "b1c3 e7e5\n"
                                  "b2b3 e7e5\n"
                                  "b2b4 e7e5\n"
                                  "c2c3 e7e5\n"
                                  "c2c4 c7c5\n"
                                  "d2d3 e7e5\n"
                                  "d2d4 g8f6 c2c4 e7e6\n"
                                  "d2d4 g8f6 g1f3 d7d5 c1f4 c7c5\n"
                                  "d2d4 g8f6 g1f3 d7d5 c2c4 e7e6\n"
                                  "e2e3 e7e5\n"
                                  "e2e4 e7e5 g1f3 b8c6 f1b5 a7a6 b5a4 g8f6\n"
                                  "e2e4 e7e5 g1f3 b8c6 f1c4 f8c5\n"
                                  "f2f3 e7e5\n"
                                  "f2f4 e7e5\n"
                                  "g1f3 g8f6 d2d4 d7d5 c1f4 c7c5\n"
                                  "g1f3 g8f6 d2d4 d7d5 c2c4 e7e6\n"
                                  "g1h3 e7e5\n"
                                  "g2g3 e7e5\n"
                                  "g2g4 e7e5\n"
                                  "h2h3 e7e5\n"
                                  "h2h4 e7e5\n";
    Rust rust;
    rust.hloubka = 5;
    rust.nejvyse = 8;
    rust.prah = 0.25;
    for (const int procesu : {1, 2, 3}) {
        Motory motory(SACHY_FALESNY_MOTOR, "", procesu, 10);
        const std::string text = textknihy(generujknihu(motory, linie(POJMENOVANE), rust));
        EXPECT_EQ(text, ocekavana) << procesu << " processes";
        EXPECT_TRUE(vadyknihy(text).empty());
    }
}

// Named lines against a book written by hand: the Spanish leaves it where
// the book ends, the Italian goes on with the engine's move where the named
// lines end, the Queen's Gambit leaves it at once.
TEST_F(RustKnihy, ReportsHowThePlayersOfTheNamedLinesFare) {
    zapistabulku({{"e2e4 e7e5 g1f3 b8c6 f1c4 f8c5", "c2c3:20"}});
    const std::string kniha = "e2e4 e7e5 g1f3 b8c6 f1b5 a7a6\n"
                              "e2e4 e7e5 g1f3 b8c6 f1c4 f8c5 c2c3 g8f6\n"
                              "d2d4 d7d5 g1f3 g8f6\n";
    const auto l = linie("C60\tRuy Lopez\t1. e4 e5 2. Nf3 Nc6 3. Bb5\n"
                         "C68\tRuy Lopez: Morphy\t1. e4 e5 2. Nf3 Nc6 3. Bb5 a6\n"
                         "C50\tItalian\t1. e4 e5 2. Nf3 Nc6 3. Bc4\n"
                         "B27\tSicilian\t1. e4 c5 2. Nf3\n"
                         "D06\tQueen's Gambit\t1. d4 d5 2. c4\n");
    Motory motory(SACHY_FALESNY_MOTOR, "", 2, 10);
    const Hraci h = zmerhrace(kniha, l, motory, 5);
    EXPECT_EQ(vypishrace(h),
              "named lines followed to their end or until the computer's reply differs: 4 of 5 "
              "(80 %)\n"
              "  to their end, of the lines the computer's replies agree with: 3 of 4 (75 %)\n"
              "White picking among the named lines' moves as often as lines play them:\n"
              "  then the engine's best where they end: 5.7 plies in book, 0 % through ply 10, "
              "0 % through ply 16\n"
              "  leaving where they end: 5.2 plies in book, 0 % through ply 10, 0 % through ply "
              "16\n"
              "where games leave the book most (share of games, plies in book, moves):\n"
              "   53.3 %   6  1. e4 e5 2. Nf3 Nc6 3. Bb5 a6, (the book ends)\n"
              "   26.7 %   8  1. e4 e5 2. Nf3 Nc6 3. Bc4 Bc5 4. c3 Nf6, (the book ends)\n"
              "   20.0 %   2  1. d4 d5, 2. c4");
}

} // namespace
