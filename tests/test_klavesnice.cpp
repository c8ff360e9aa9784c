// The keyboard and the web page's commands play what the mouse plays: each
// case of the table is played by mouse and again by keys in several ways
// (square names typed on the US and on the Czech layout, arrows, the page's
// commands), and every way must end in the same game and say the same.
#include "app/shell.h"
#include "app/stavhry.h"
#include "podpora.h"
#include "spusteny_shell.h"
#include "view/klavesy.h"

#include <algorithm>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

enum class Ovladani { MYS, PSANI, CESKE, SIPKY, POKYNY };
const char* nazev(Ovladani o) {
    switch (o) {
    case Ovladani::MYS:
        return "mouse";
    case Ovladani::PSANI:
        return "typed names, Enter";
    case Ovladani::CESKE:
        return "typed names on the Czech layout, keypad Enter";
    case Ovladani::SIPKY:
        return "arrows, Space, Shift+Tab";
    default:
        return "the page's commands";
    }
}

// One press of the player: a square (by its name) or a button (1..3), and the
// piece (0 knight .. 3 queen) chosen in the dialog the press opens, if any.
struct Krok {
    std::string pole;
    int tlacitko = 0;
    int promena = -1;
};
Krok P(const char* pole, int promena = -1) {
    return {pole, 0, promena};
}
Krok T(int tlacitko) {
    return {"", tlacitko, -1};
}

// The Czech layout's top row as classic SDL 1.2 reports it (sym, unicode),
// for the digits 1..8.
constexpr int CESKY_SYM[8] = {43, 236, 185, 232, 248, 190, 253, 225};
constexpr Uint16 CESKY_ZNAK[8] = {0x2B, 0x011B, 0x0161, 0x010D, 0x0159, 0x017E, 0x00FD, 0x00E1};

class Klavesnice : public SpustenyShell {
  protected:
    void SetUp() override {
        SpustenyShell::SetUp();
        app.oznameni.clear();
    }

    void posli(const SDL_Event& e) { zpracujudalost(app, e); }
    // A key pressed and released.
    void zmackni(int sym, Uint16 unicode = 0, int mod = KMOD_NONE) {
        posli(klavesa(sym, unicode, mod));
        posli(klavesa(sym, unicode, mod, SDL_KEYUP));
    }
    // What the loops have left in SDL's queue goes through the shell, as the
    // main loop would take it after the dialog.
    void dozpracuj() {
        SDL_Event e;
        while (SDL_PollEvent(&e) == 1) {
            posli(e);
        }
    }

    // Queues what the dialog is to read: the release of the key that opened
    // it, then the choice.
    void pripravvolbu(int volba, Ovladani o, int aktivace) {
        if (aktivace != 0) {
            SDL_Event e = klavesa(aktivace, 0, KMOD_NONE, SDL_KEYUP);
            SDL_PushEvent(&e);
        }
        const auto fronta = [](SDL_Event e) { SDL_PushEvent(&e); };
        switch (o) {
        case Ovladani::MYS:
            stiskni(102 + 17 + 34 * volba, 367);
            break;
        case Ovladani::PSANI:
            fronta(klavesa("jsvd"[volba]));
            break;
        case Ovladani::CESKE: // Tab from the queen, then Space
            for (int i = 0; i < (volba + 1) % 4; ++i) {
                fronta(klavesa(SDLK_TAB));
            }
            fronta(klavesa(SDLK_SPACE));
            fronta(klavesa(SDLK_SPACE, 0, KMOD_NONE, SDL_KEYUP));
            break;
        case Ovladani::SIPKY: // Left from the queen, then Enter
            for (int i = volba; i < 3; ++i) {
                fronta(klavesa(SDLK_LEFT));
            }
            fronta(klavesa(SDLK_RETURN));
            fronta(klavesa(SDLK_RETURN, 0, KMOD_NONE, SDL_KEYUP));
            break;
        case Ovladani::POKYNY:
            fronta(pokyn(POKYN_FOKUSPROMENY + volba));
            fronta(pokyn(POKYN_VYBER + volba));
            break;
        }
    }

    // Where the cursor must go on the screen: arrows, counted on the screen.
    void sipkyna(Pozice cil) {
        const bool ot = app.hra->otoceno;
        const auto naobrazovce = [ot](Pozice p) {
            return Pozice{7 - p.second, ot ? p.first : 7 - p.first};
        };
        const Pozice od = naobrazovce(app.kurzor);
        const Pozice kam = naobrazovce(cil);
        for (int i = od.first; i < kam.first; ++i) {
            zmackni(SDLK_RIGHT);
        }
        for (int i = od.first; i > kam.first; --i) {
            zmackni(SDLK_LEFT);
        }
        for (int i = od.second; i < kam.second; ++i) {
            zmackni(SDLK_DOWN);
        }
        for (int i = od.second; i > kam.second; --i) {
            zmackni(SDLK_UP);
        }
    }

    void proved(const Krok& k, Ovladani o) {
        if (k.tlacitko != 0) {
            tlacitko(k.tlacitko, o);
            return;
        }
        const Pozice p{k.pole[1] - '1', k.pole[0] - 'a'};
        int aktivace = 0;
        switch (o) {
        case Ovladani::PSANI:
            zmackni(k.pole[0], static_cast<Uint16>(k.pole[0]));
            zmackni(k.pole[1], static_cast<Uint16>(k.pole[1]));
            aktivace = SDLK_RETURN;
            break;
        case Ovladani::CESKE:
            zmackni(k.pole[0], static_cast<Uint16>(k.pole[0]));
            zmackni(CESKY_SYM[p.first], CESKY_ZNAK[p.first]);
            aktivace = SDLK_KP_ENTER;
            break;
        case Ovladani::SIPKY:
            sipkyna(p);
            while (app.fokus != 0) { // no arrow was needed, and the focus is on a button
                zmackni(SDLK_TAB, 0, KMOD_RSHIFT);
            }
            ASSERT_EQ(app.kurzor, p);
            aktivace = SDLK_SPACE;
            break;
        default:
            break;
        }
        if (k.promena >= 0) {
            pripravvolbu(k.promena, o, aktivace);
        }
        if (o == Ovladani::MYS) {
            const SDL_Rect s = stredpole(*app.hra, p.first, p.second);
            posli(mys(s.x, s.y));
        } else if (o == Ovladani::POKYNY) {
            posli(pokyn(POKYN_POLE + p.first * 8 + p.second));
        } else {
            ASSERT_EQ(app.kurzor, p);
            posli(klavesa(aktivace));
            if (k.promena < 0) {
                posli(klavesa(aktivace, 0, KMOD_NONE, SDL_KEYUP));
            }
        }
        dozpracuj();
    }

    void tlacitko(int b, Ovladani o) {
        switch (o) {
        case Ovladani::MYS:
            posli(mys(450, 15 + 50 * b));
            break;
        case Ovladani::POKYNY:
            posli(pokyn(POKYN_TLACITKO + b));
            break;
        case Ovladani::SIPKY:
            while (app.fokus != b) {
                zmackni(SDLK_TAB, 0, KMOD_LSHIFT);
            }
            zmackni(SDLK_SPACE);
            break;
        default:
            while (app.fokus != b) {
                zmackni(SDLK_TAB);
            }
            zmackni(SDLK_RETURN);
            break;
        }
        EXPECT_EQ(app.fokus, b) << "the focus stays on the button pressed";
    }
};

struct Pripad {
    const char* nazev;
    const char* fen; // the board part; null for the start position
    bool bily;
    const char* prava;
    std::vector<Krok> kroky;
    std::vector<std::string> oznameni;
};

struct Konec {
    std::string diagram;
    bool natahu, otoceno, jedenhrac;
    int stav, uzel;
    std::vector<std::string> oznameni;
};

TEST_F(Klavesnice, KeysAndCommandsPlayWhatTheMousePlaysAndSayTheSame) {
    const std::vector<Pripad> PRIPADY = {
        {"a move of each side, a capture",
         nullptr,
         true,
         "",
         {P("e2"), P("e4"), P("d7"), P("d5"), P("e4"), P("d5")},
         {"Vybrán pěšec e2", "Bílý: pěšec e2–e4", "Vybrán pěšec d7", "Černý: pěšec d7–d5",
          "Vybrán pěšec e4", "Bílý: pěšec e4–d5, bere pěšce"}},
        {"a knight's move, a refusal, a selection kept",
         nullptr,
         true,
         "",
         {P("g1"), P("g4"), P("g1"), P("f3"), P("b8"), P("d8"), P("c6")},
         {"Vybrán jezdec g1", "Tah nelze zahrát, výběr zrušen", "Vybrán jezdec g1",
          "Bílý: jezdec g1–f3", "Vybrán jezdec b8", "Tah nelze zahrát, vybrán zůstává jezdec b8",
          "Černý: jezdec b8–c6"}},
        {"castling on the king's side, then on the queen's",
         "r3k2r/pppq1ppp/8/8/8/8/PPP2PPP/R3K2R",
         true,
         "KQkq",
         {P("e1"), P("g1"), P("e8"), P("c8")},
         {"Vybrán král e1", "Bílý: malá rošáda, král e1–g1, věž h1–f1", "Vybrán král e8",
          "Černý: velká rošáda, král e8–c8, věž a8–d8"}},
        {"promotions with and without a capture, both colours",
         "1r2k3/P7/8/8/8/8/6p1/4K3",
         true,
         "-",
         {P("a7"), P("b8", 0), P("g2"), P("g1", 2)},
         {"Vybrán pěšec a7", "Bílý: pěšec a7–b8, bere věž, proměna v jezdce", "Vybrán pěšec g2",
          "Černý: pěšec g2–g1, proměna ve věž"}},
        {"a promotion to a queen and one to a bishop",
         "8/1P6/8/7k/8/8/6p1/4K3",
         true,
         "-",
         {P("b7"), P("b8", 3), P("g2"), P("g1", 1)},
         {"Vybrán pěšec b7", "Bílý: pěšec b7–b8, proměna v dámu", "Vybrán pěšec g2",
          "Černý: pěšec g2–g1, proměna ve střelce"}},
        {"the board turned, and moves on it",
         nullptr,
         true,
         "",
         {T(1), P("e2"), P("e4"), P("g8"), P("f6"), T(1)},
         {"Šachovnice otočena, bílé figury dole", "Vybrán pěšec e2", "Bílý: pěšec e2–e4",
          "Vybrán jezdec g8", "Černý: jezdec g8–f6", "Šachovnice otočena, bílé figury nahoře"}},
        {"a game against the computer, then one for two",
         nullptr,
         true,
         "",
         {T(3), P("a2"), P("a3"), T(2), P("d2"), P("d4")},
         {"Nová hra, jeden hráč: hrajete bílými", "Vybrán pěšec a2", "Bílý: pěšec a2–a3",
          "Černý: pěšec e7–e5", "Nová hra, dva hráči", "Vybrán pěšec d2", "Bílý: pěšec d2–d4"}},
    };
    for (const Pripad& p : PRIPADY) {
        std::vector<Konec> konce;
        for (Ovladani o :
             {Ovladani::MYS, Ovladani::PSANI, Ovladani::CESKE, Ovladani::SIPKY, Ovladani::POKYNY}) {
            SCOPED_TRACE(::testing::Message() << p.nazev << ", " << nazev(o));
            spust(app);
            if (p.fen != nullptr) {
                postavfen(*app.hra, p.fen, p.bily, p.prava);
                app.hra->knihovna.clear();
            }
            app.oznameni.clear();
            for (const Krok& k : p.kroky) {
                proved(k, o);
                ASSERT_TRUE(invarianty(*app.hra));
                EXPECT_EQ(app.ramecek, o != Ovladani::MYS);
            }
            Konec k{diagram(*app.hra),
                    app.hra->natahu,
                    app.hra->otoceno,
                    app.jedenhrac,
                    app.hra->stav,
                    app.hra->uzel,
                    {}};
            k.oznameni.assign(app.oznameni.begin(), app.oznameni.end());
            EXPECT_EQ(k.oznameni, p.oznameni);
            if (!konce.empty()) {
                EXPECT_EQ(k.diagram, konce[0].diagram);
                EXPECT_EQ(k.natahu, konce[0].natahu);
                EXPECT_EQ(k.otoceno, konce[0].otoceno);
                EXPECT_EQ(k.jedenhrac, konce[0].jedenhrac);
                EXPECT_EQ(k.stav, konce[0].stav);
                EXPECT_EQ(k.uzel, konce[0].uzel);
            }
            konce.push_back(k);
        }
    }
}

TEST_F(Klavesnice, ThePageReadsTheSquaresTheFocusAndTheNewAnnouncements) {
    zmackni(SDLK_TAB);
    zmackni(SDLK_RETURN);                   // the board turned
    posli(pokyn(POKYN_KURZOR + 8 * 6 + 3)); // d7
    const std::string json = stavjson(app);
    const std::string pole = json.substr(0, json.find(']') + 1);
    // a1 first, h8 last, row by row; 64 names in all.
    EXPECT_EQ(pole.find("{\"pole\":[\"a1, bílá věž\",\"b1, bílý jezdec\","), 0u) << pole;
    EXPECT_NE(pole.find(",\"e2, bílý pěšec\",\"f2, bílý pěšec\","), std::string::npos);
    EXPECT_NE(pole.find(",\"d4, prázdné\","), std::string::npos);
    EXPECT_NE(pole.find(",\"d8, černá dáma\",\"e8, černý král\","), std::string::npos);
    const std::string posledni = "\"h8, černá věž\"]";
    EXPECT_EQ(pole.substr(pole.size() - posledni.size()), posledni);
    EXPECT_EQ(std::count(pole.begin(), pole.end(), '"'), 2 * 64 + 2);
    EXPECT_NE(json.find("\"kurzor\":51,\"fokus\":0,\"ramecek\":true,\"promena\":-1,"
                        "\"otoceno\":false,\"jedenhrac\":false,"
                        "\"oznameni\":[\"Šachovnice otočena, bílé figury dole\"]}"),
              std::string::npos)
        << json;
    // The names the page gives the buttons and the dialog, as the desktop says them.
    EXPECT_NE(json.find("\"tlacitka\":[\"Otočit\",\"Nová hra, dva hráči\",\"Nová hra, jeden "
                        "hráč\"],\"dialog\":\"Vyberte figurku, v kterou se má pěšec proměnit\","
                        "\"figurky\":[\"jezdec\",\"střelec\",\"věž\",\"dáma\"],"),
              std::string::npos)
        << json;
    // The announcements are taken; a text with quotes would be escaped.
    oznam(app, "a \"b\" \\ c");
    EXPECT_NE(stavjson(app).find("\"oznameni\":[\"a \\\"b\\\" \\\\ c\"]}"), std::string::npos);
    EXPECT_NE(stavjson(app).find("\"oznameni\":[]}"), std::string::npos);
}

// What each SDL 1.2 reports for a key (measured on classic SDL 1.2 and
// sdl12-compat, US and Czech layouts), and what the game makes of it.
TEST(Klavesy, EachLibraryAndLayoutsKeysMeanTheSame) {
    struct Radek {
        const char* co;
        int sym;
        Uint16 unicode;
        int mod;
        Klavesa::Druh druh;
        int hodnota;
    };
    const Radek TABULKA[] = {
        {"2, US layout", SDLK_2, '2', 0, Klavesa::CISLICE, 2},
        {"1 on the Czech layout, classic", '+', '+', 0, Klavesa::CISLICE, 1},
        {"2 on the Czech layout, classic", 236, 0x011B, 0, Klavesa::CISLICE, 2},
        {"8 on the Czech layout, classic", 225, 0x00E1, 0, Klavesa::CISLICE, 8},
        {"0 on the Czech layout, classic", 233, 0x00E9, 0, Klavesa::CISLICE, 0},
        {"5 on the Czech layout, classic, no unicode", 248, 0, 0, Klavesa::CISLICE, 5},
        {"2 on the Czech layout, sdl12-compat", SDLK_2, 0x011B, 0, Klavesa::CISLICE, 2},
        {"Shift+2 on the Czech layout, classic", 236, '2', KMOD_LSHIFT, Klavesa::CISLICE, 2},
        {"keypad 4, Num Lock on", SDLK_KP4, '4', KMOD_NUM, Klavesa::CISLICE, 4},
        {"keypad 4, Num Lock off", SDLK_KP4, 0, 0, Klavesa::NIC, 0},
        {"a", SDLK_a, 'a', 0, Klavesa::PISMENO, 'a'},
        {"a with Caps Lock", SDLK_a, 'A', KMOD_CAPS, Klavesa::PISMENO, 'a'},
        {"Return", SDLK_RETURN, '\r', 0, Klavesa::POTVRZENI, 0},
        {"keypad Enter", SDLK_KP_ENTER, '\r', 0, Klavesa::POTVRZENI, 0},
        {"Space", SDLK_SPACE, ' ', 0, Klavesa::POTVRZENI, 0},
        {"Tab", SDLK_TAB, '\t', 0, Klavesa::TAB, 0},
        {"Shift+Tab, classic", SDLK_TAB, 0, KMOD_LSHIFT, Klavesa::ZPETTAB, 0},
        {"Shift+Tab, sdl12-compat", SDLK_TAB, '\t', KMOD_RSHIFT, Klavesa::ZPETTAB, 0},
        {"Shift alone", SDLK_LSHIFT, 0, 0, Klavesa::MODIFIKATOR, 0},
        {"Up", SDLK_UP, 0, 0, Klavesa::NAHORU, 0},
        {"Escape", SDLK_ESCAPE, 27, 0, Klavesa::NIC, 0},
        {"F5", SDLK_F5, 0, 0, Klavesa::NIC, 0},
        {"9 on the Czech layout with unicode only", SDLK_UNKNOWN, 0x00ED, 0, Klavesa::CISLICE, 9},
    };
    for (const Radek& r : TABULKA) {
        SCOPED_TRACE(r.co);
        const SDL_Event e = klavesa(r.sym, r.unicode, r.mod);
        const Klavesa k = prelozklavesu(e.key.keysym);
        EXPECT_EQ(k.druh, r.druh);
        EXPECT_EQ(k.hodnota, r.hodnota);
    }
}

TEST_F(Klavesnice, ArrowsMoveOnTheScreenAndStopAtTheEdgeEitherWayUp) {
    struct Pripad {
        bool otoceno;
        const char* od;
        int sipka;
        const char* kam;
    };
    // Every new game shows White at the top, the h-file on the left.
    const Pripad TABULKA[] = {
        {true, "a1", SDLK_UP, "a1"},    {true, "a1", SDLK_RIGHT, "a1"},
        {true, "a1", SDLK_DOWN, "a2"},  {true, "a1", SDLK_LEFT, "b1"},
        {true, "h8", SDLK_DOWN, "h8"},  {true, "h8", SDLK_LEFT, "h8"},
        {true, "h8", SDLK_UP, "h7"},    {true, "h8", SDLK_RIGHT, "g8"},
        {false, "a1", SDLK_DOWN, "a1"}, {false, "a1", SDLK_RIGHT, "a1"},
        {false, "a1", SDLK_UP, "a2"},   {false, "a1", SDLK_LEFT, "b1"},
        {false, "h8", SDLK_UP, "h8"},   {false, "h8", SDLK_LEFT, "h8"},
        {false, "h8", SDLK_DOWN, "h7"}, {false, "h8", SDLK_RIGHT, "g8"},
    };
    for (const Pripad& p : TABULKA) {
        SCOPED_TRACE(::testing::Message()
                     << p.od << (p.otoceno ? " (White at the top)" : "") << " arrow " << p.sipka);
        app.hra->otoceno = p.otoceno;
        posli(pokyn(POKYN_KURZOR + (p.od[1] - '1') * 8 + (p.od[0] - 'a')));
        zmackni(p.sipka);
        zmackni(p.sipka); // a second press towards the edge stays there too
        const int krat = std::string(p.od) == p.kam ? 2 : 1;
        if (krat == 1) {
            // The second press went one square further (or stayed at the edge):
            // step back to check the first.
            posli(pokyn(POKYN_KURZOR + (p.od[1] - '1') * 8 + (p.od[0] - 'a')));
            zmackni(p.sipka);
        }
        EXPECT_EQ(app.kurzor, (Pozice{p.kam[1] - '1', p.kam[0] - 'a'}));
        EXPECT_EQ(app.fokus, 0);
    }
}

TEST_F(Klavesnice, HeldKeysUnknownKeysAndHalfNamesChangeNothingTheyShouldNot) {
    // A held Enter repeats its press without a release: it presses once.
    zmackni(SDLK_TAB);
    posli(klavesa(SDLK_RETURN));
    posli(klavesa(SDLK_RETURN));
    posli(klavesa(SDLK_RETURN));
    EXPECT_FALSE(app.hra->otoceno) << "the board turned more than once";
    posli(klavesa(SDLK_RETURN, 0, KMOD_NONE, SDL_KEYUP));
    zmackni(SDLK_SPACE);
    EXPECT_TRUE(app.hra->otoceno) << "a new press after the release counts";
    // A release that never came holds back the next press only while repeats would come.
    posli(klavesa(SDLK_SPACE));
    SDL_Delay(1100);
    posli(klavesa(SDLK_SPACE));
    posli(klavesa(SDLK_SPACE, 0, KMOD_NONE, SDL_KEYUP));
    EXPECT_TRUE(app.hra->otoceno) << "a press a second after the last counts";

    // Half a name, a name broken by another key, a rank that is no rank.
    posli(pokyn(POKYN_KURZOR + 12)); // e2
    const Pozice e2{1, 4};
    for (const std::vector<int>& klavesy : std::vector<std::vector<int>>{{'e'},
                                                                         {'4'},
                                                                         {'e', SDLK_ESCAPE, '4'},
                                                                         {'e', '9'},
                                                                         {'e', '0'},
                                                                         {'i', '4'},
                                                                         {'x', '4'},
                                                                         {SDLK_F1, '3'}}) {
        for (int k : klavesy) {
            zmackni(k, static_cast<Uint16>(k < 128 ? k : 0));
        }
        EXPECT_EQ(app.kurzor, e2);
        zmackni(SDLK_ESCAPE); // so that a letter left waiting goes
    }
    // Shift between the letter and the digit (the Czech way to type a digit) is no break.
    posli(klavesa('e', 'e'));
    posli(klavesa(SDLK_LSHIFT, 0, KMOD_LSHIFT));
    posli(klavesa(236, '2', KMOD_LSHIFT));
    EXPECT_EQ(app.kurzor, e2);
    posli(klavesa('d', 'd'));
    posli(klavesa(SDLK_LSHIFT, 0, KMOD_LSHIFT));
    posli(klavesa(232, '4', KMOD_LSHIFT));
    EXPECT_EQ(app.kurzor, (Pozice{3, 3}));
    EXPECT_EQ(app.hra->stav, 0);
    EXPECT_EQ(diagram(*app.hra), VYCHOZI);
    EXPECT_EQ(app.oznameni.size(), 4u); // the four rotations alone

    // Commands out of range do nothing.
    for (int kod : {-1, 64, 99, 104, 110, 114, 120, 130, 199, 264, 1000}) {
        posli(pokyn(kod));
    }
    EXPECT_EQ(app.kurzor, (Pozice{3, 3}));
    EXPECT_EQ(app.fokus, 0);
    EXPECT_EQ(diagram(*app.hra), VYCHOZI);
}

TEST_F(Klavesnice, WhileTheDialogIsOpenItsKeysActOnItAlone) {
    postavfen(*app.hra, "4k3/P7/8/8/8/8/8/4K3", true, "-");
    const auto fronta = [](SDL_Event e) { SDL_PushEvent(&e); };
    fronta(klavesa(SDLK_RETURN, 0, KMOD_NONE, SDL_KEYUP));
    // None of these may turn the board, start a game or move the cursor.
    fronta(pokyn(POKYN_TLACITKO + 1));
    fronta(pokyn(POKYN_TLACITKO + 3));
    fronta(pokyn(POKYN_KURZOR + 5));
    fronta(pokyn(POKYN_POLE + 9));
    fronta(klavesa('e', 'e'));
    fronta(klavesa('5', '5'));
    fronta(klavesa(SDLK_UP));
    fronta(klavesa(SDLK_ESCAPE));
    fronta(klavesa('s', 's'));       // the bishop
    posli(pokyn(POKYN_KURZOR + 48)); // a7
    zmackni(SDLK_RETURN);
    posli(klavesa('a', 'a'));
    posli(klavesa('8', '8'));
    posli(klavesa(SDLK_RETURN));
    dozpracuj();
    EXPECT_EQ(app.hra->pole[7][0]->typ, BILY_STRELEC);
    EXPECT_FALSE(app.hra->natahu);
    EXPECT_TRUE(app.hra->otoceno);
    EXPECT_FALSE(app.jedenhrac);
    EXPECT_EQ(app.kurzor, (Pozice{7, 0}));
    EXPECT_EQ(app.fokus, 0);
    EXPECT_TRUE(invarianty(*app.hra));
}

} // namespace
