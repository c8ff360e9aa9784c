// Reading the named opening lines on the game's rules: notation matched
// against the game's own legal moves, and lines cut before a move the game
// does not allow, with a warning that names them.
#include "kniha/otevreni.h"
#include "kniha/san.h"
#include "podpora.h"

#include <sstream>
#include <stdexcept>

namespace {

struct Zapis {
    const char* deska; // with White to move, or after `tahy` from the start
    const char* prava;
    const char* tahy; // from the start when `deska` is null
    const char* text;
    const char* tah; // the book's token, or null for no legal move
};

void postav(Sachovnice& hra, const Zapis& z) {
    if (z.deska != nullptr) {
        postavfen(hra, z.deska, true, z.prava);
        return;
    }
    std::istringstream tahy(z.tahy);
    for (std::string t; tahy >> t;) {
        ASSERT_TRUE(hra.zahrajknihovni(hra.kodtahu(t))) << t;
    }
}

TEST(SanAOtevreni, NotationIsTheGamesLegalMove) {
    const Zapis tabulka[] = {
        {nullptr, "", "", "e4", "e2e4"},
        {nullptr, "", "", "Nf3", "g1f3"},
        {nullptr, "", "", "e5", nullptr},  // Black's move, White to move
        {nullptr, "", "", "Ne2", nullptr}, // the square is taken
        {nullptr, "", "e2e4 d7d5", "exd5", "e4d5"},
        {nullptr, "", "e2e4 d7d5", "xd5", nullptr},
        {nullptr, "", "e2e4 d7d6", "Bb5+", "f1b5"},
        {nullptr, "", "e2e4 e7e5 f1c4 b8c6 d1h5 g8f6", "Qxf7#", "h5f7"},
        {nullptr, "", "e2e4 e7e5 g1f3 b8c6 f1c4 f8c5", "O-O", "O-O"},
        {nullptr, "", "e2e4 e7e5 g1f3 b8c6 f1c4 f8c5", "O-O-O", nullptr},
        {nullptr, "", "e2e4 e7e5 g1f3 b8c6 f1c4 f8c5", "Kg1", nullptr},
        {"4k3/8/8/8/8/5N2/8/1N2K3", "-", nullptr, "Nbd2", "b1d2"},
        {"4k3/8/8/8/8/5N2/8/1N2K3", "-", nullptr, "Nfd2", "f3d2"},
        {"4k3/8/8/8/8/5N2/8/1N2K3", "-", nullptr, "Nd2", nullptr},
        {"4k3/8/8/R7/8/8/8/R3K3", "-", nullptr, "R1a3", "a1a3"},
        {"4k3/8/8/R7/8/8/8/R3K3", "-", nullptr, "R5a3", "a5a3"},
        {"4k3/8/8/8/8/Q7/8/Q1Q1K3", "-", nullptr, "Qa1b2", "a1b2"},
        {"4k3/8/8/8/8/Q7/8/Q1Q1K3", "-", nullptr, "Qab2", nullptr},
        {"1n2k3/P7/8/8/8/8/8/4K3", "-", nullptr, "a8=Q", "a7a8"},
        {"1n2k3/P7/8/8/8/8/8/4K3", "-", nullptr, "axb8=Q+", "a7b8"},
        {"1n2k3/P7/8/8/8/8/8/4K3", "-", nullptr, "a8=N", nullptr},
        {"1n2k3/P7/8/8/8/8/8/4K3", "-", nullptr, "a8", nullptr},
    };
    for (const Zapis& z : tabulka) {
        SCOPED_TRACE(std::string(z.tahy ? z.tahy : z.deska) + ": " + z.text);
        auto hra = novahra();
        postav(*hra, z);
        const auto tahy = legalnitahy(*hra);
        const LegalniTah* tah = najdisan(*hra, tahy, z.text);
        if (z.tah == nullptr) {
            EXPECT_EQ(tah, nullptr) << tah->zapis;
        } else {
            ASSERT_NE(tah, nullptr);
            EXPECT_EQ(tah->zapis, z.tah);
        }
        // Every legal move has a notation of its own, and it reads back.
        for (const LegalniTah& t : tahy) {
            const LegalniTah* zpet = najdisan(*hra, tahy, san(*hra, t, tahy));
            ASSERT_NE(zpet, nullptr) << t.uci;
            EXPECT_EQ(zpet->uci, t.uci) << san(*hra, t, tahy);
        }
    }
}

TEST(SanAOtevreni, LinesAreCutBeforeWhatTheGameDoesNotAllow) {
    const std::string soubor =
        "eco\tname\tpgn\n"
        "C50\tItalian Game\t1. e4 e5 2. Nf3 Nc6 3. Bc4 Bc5 4. O-O Nf6\r\n"
        "C00\tFrench Defense: Advance, en passant\t1. e4 e6 2. d4 d5 3. e5 f5 4. exf6 Nxf6\n"
        "A00\tNothing legal\t1. e5 e4\n"
        "B00\tWhole line\t1.e4 b6 2.d4 Bb7\n"
        "bad line without the columns\n";
    std::istringstream vstup(soubor);
    std::vector<std::string> varovani;
    const std::vector<Linie> linie = ctilinie(vstup, "x.tsv", varovani);
    ASSERT_EQ(linie.size(), 3u);
    EXPECT_EQ(linie[0].nazev, "C50 Italian Game (x.tsv:2)");
    EXPECT_EQ(linie[0].tahy, (std::vector<std::string>{"e2e4", "e7e5", "g1f3", "b8c6", "f1c4",
                                                       "f8c5", "O-O", "g8f6"}));
    EXPECT_EQ(linie[1].tahy,
              (std::vector<std::string>{"e2e4", "e7e6", "d2d4", "d7d5", "e4e5", "f7f5"}));
    EXPECT_EQ(linie[2].tahy, (std::vector<std::string>{"e2e4", "b7b6", "d2d4", "c8b7"}));
    EXPECT_EQ(varovani,
              (std::vector<std::string>{
                  "C00 French Defense: Advance, en passant (x.tsv:3) ends before its move 7, exf6: "
                  "en passant, which the game does not know",
                  "A00 Nothing legal (x.tsv:4) ends before its move 1, e5: no legal move of the "
                  "game"}));
}

// The shipped data set reads whole on the game's rules, but for the one line
// that takes en passant.
TEST(SanAOtevreni, TheShippedNamedLinesRead) {
    std::vector<std::string> varovani;
    const std::vector<Linie> linie = ctiotevreni(SACHY_OTEVRENI, varovani);
    EXPECT_EQ(linie.size(), 3807u);
    ASSERT_EQ(varovani.size(), 1u);
    EXPECT_NE(varovani[0].find("Boehnke Gambit (b.tsv:93) ends before its move 5, dxe6: en "
                               "passant"),
              std::string::npos)
        << varovani[0];
    EXPECT_THROW(ctiotevreni(std::string(SACHY_OTEVRENI) + "/COPYING.txt", varovani),
                 std::runtime_error);
}

} // namespace
