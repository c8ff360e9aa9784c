// Whole games through the shell's event handling: seeded random clicks,
// keys and the web page's commands on the board, the buttons and the
// promotion dialog, mixed in any order, and a one-player game played to its
// end. The grid's invariants must hold after every event, and no event may
// play more than one move of the player (and the computer's answer).
#include "app/shell.h"
#include "podpora.h"
#include "view/klavesy.h"

#include <algorithm>
#include <cstdlib>
#include <random>
#include <unistd.h>

namespace {

// Keeps one pick waiting in the queue for a promotion dialog that may open:
// a press, a letter or the page's command.
void volbapripravena(std::mt19937& nahoda) {
    SDL_PumpEvents();
    SDL_Event e;
    if (SDL_PeepEvents(&e, 1, SDL_PEEKEVENT, SDL_ALLEVENTS) == 0) {
        switch (nahoda() % 4) {
        case 0:
            e = klavesa("jsvd"[nahoda() % 4]);
            SDL_PushEvent(&e);
            break;
        case 1:
            e = pokyn(POKYN_VYBER + static_cast<int>(nahoda() % 4));
            SDL_PushEvent(&e);
            break;
        default:
            stiskni(102 + static_cast<int>(nahoda() % 136), 350 + static_cast<int>(nahoda() % 35));
            break;
        }
    }
}

// Any key the game knows or not, pressed or released, as either SDL 1.2 and
// layout report it.
SDL_Event nahodnaklavesa(std::mt19937& nahoda) {
    struct K {
        int sym;
        Uint16 unicode;
        int mod;
    };
    static const K KLAVESY[] = {
        {SDLK_LEFT, 0, 0},      {SDLK_RIGHT, 0, 0},        {SDLK_UP, 0, 0},
        {SDLK_DOWN, 0, 0},      {SDLK_TAB, '\t', 0},       {SDLK_TAB, 0, KMOD_LSHIFT},
        {SDLK_RETURN, '\r', 0}, {SDLK_KP_ENTER, '\r', 0},  {SDLK_SPACE, ' ', 0},
        {SDLK_a, 'a', 0},       {SDLK_e, 'e', 0},          {SDLK_h, 'h', 0},
        {SDLK_j, 'j', 0},       {SDLK_s, 's', 0},          {SDLK_v, 'v', 0},
        {SDLK_d, 'd', 0},       {SDLK_1, '1', 0},          {SDLK_4, '4', 0},
        {SDLK_8, '8', 0},       {SDLK_9, '9', 0},          {236, 0x011B, 0},
        {232, 0x010D, 0},       {SDLK_KP5, '5', KMOD_NUM}, {SDLK_KP5, 0, 0},
        {SDLK_LSHIFT, 0, 0},    {SDLK_ESCAPE, 27, 0},      {SDLK_F5, 0, 0},
        {SDLK_UNKNOWN, 0, 0},   {SDLK_z, 'z', 0},          {SDLK_b, 'b', KMOD_CAPS},
    };
    const K& k = KLAVESY[nahoda() % (sizeof KLAVESY / sizeof KLAVESY[0])];
    return klavesa(k.sym, k.unicode, k.mod, nahoda() % 4 == 0 ? SDL_KEYUP : SDL_KEYDOWN);
}

// A square pressed by keys: the page's command, or the cursor put there (by
// the page or by its name typed) and Enter or Space, released or held.
std::vector<SDL_Event> klavesamina(std::mt19937& nahoda, Pozice p) {
    const int i = p.first * 8 + p.second;
    switch (nahoda() % 3) {
    case 0:
        return {pokyn(POKYN_POLE + i)};
    case 1: {
        const int potvrzeni = nahoda() % 2 ? SDLK_RETURN : SDLK_SPACE;
        std::vector<SDL_Event> v = {pokyn(POKYN_KURZOR + i), klavesa(potvrzeni)};
        if (nahoda() % 8 != 0) {
            v.push_back(klavesa(potvrzeni, 0, KMOD_NONE, SDL_KEYUP));
        }
        return v;
    }
    default:
        return {klavesa('a' + p.second, static_cast<Uint16>('a' + p.second)),
                klavesa('1' + p.first, static_cast<Uint16>('1' + p.first)), klavesa(SDLK_RETURN),
                klavesa(SDLK_RETURN, 0, KMOD_NONE, SDL_KEYUP)};
    }
}

// Announcements of moves among the newest `kolik`.
int oznamenychtahu(const Aplikace& app, std::size_t kolik) {
    int n = 0;
    for (std::size_t i = app.oznameni.size() - std::min(kolik, app.oznameni.size());
         i < app.oznameni.size(); ++i) {
        const std::string& t = app.oznameni[i];
        n += t.rfind("Bílý: ", 0) == 0 || t.rfind("Černý: ", 0) == 0;
    }
    return n;
}

long pocetudalosti(long vychozi) {
    const char* z = std::getenv("SACHY_SOAK_EVENTS");
    return z ? std::atol(z) : vychozi;
}

class Hra : public ::testing::Test {
  protected:
    Povrch pamet; // outlives the game drawing on it
    Aplikace app;

    void SetUp() override { hrajna(obrazovkatestu()); }
    void TearDown() override {
        app.hra.reset();
        obrazovka = obrazovkatestu();
        vyprazdnifrontu();
    }

    // Starts the shell drawing on `okno` instead of SDL's window.
    void hrajna(SDL_Surface* okno) {
        obrazovka = okno;
        ASSERT_EQ(chdir(SACHY_ASSETS), 0);
        vyprazdnifrontu();
        spust(app);
    }

    // The press on the centre of grid square (r, c) in the current orientation.
    SDL_Event napoli(int r, int c) const {
        const SDL_Rect s = stredpole(*app.hra, r, c);
        return mys(s.x, s.y);
    }
};

// The soak draws everything, but into memory in the window's format: on
// sdl12-compat every update of the dummy driver's window costs milliseconds,
// which a million events would spend on nothing but the screen.
TEST_F(Hra, RandomClicksKeepTheGridWhole) {
    pamet.reset(SDL_ConvertSurface(obrazovka, obrazovka->format, SDL_SWSURFACE));
    ASSERT_TRUE(pamet);
    app.hra.reset();
    hrajna(pamet.get());
    std::mt19937 nahoda(20261210);
    const long udalosti = pocetudalosti(10000);
    long tahu = 0;
    long klavesami = 0;
    for (long i = 0; i < udalosti; ++i) {
        volbapripravena(nahoda);
        const unsigned druh = nahoda() % 1000;
        SDL_Event e{};
        Pozice cil{-1, -1};
        if (druh < 3) {
            e = mys(470, 115); // a new two-player game
        } else if (druh < 6) {
            e = mys(470, 165); // a new game against the computer
        } else if (druh < 20) {
            e = mys(450, 65); // rotate
        } else if (druh < 30) {
            e = nahodnaklavesa(nahoda);
        } else if (druh < 35) {
            e = pokyn(static_cast<int>(nahoda() % 280) - 5);
        } else if (druh < 40) {
            e.type = SDL_MOUSEMOTION;
            e.motion.x = static_cast<Uint16>(nahoda() % 800);
            e.motion.y = static_cast<Uint16>(nahoda() % 600);
        } else if (druh < 50) {
            e = mys(static_cast<int>(nahoda() % 800), static_cast<int>(nahoda() % 600),
                    static_cast<Uint8>(1 + nahoda() % 5));
        } else if (app.hra->stav == 0 && druh < 600) {
            // Aim the first click at a piece of the side to move, so games go on.
            std::vector<Pozice> vlastni;
            for (int r = 0; r < 8; ++r) {
                for (int c = 0; c < 8; ++c) {
                    const Figura* f = app.hra->pole[r][c];
                    if (f->jefigura && f->barva == app.hra->natahu) {
                        vlastni.emplace_back(r, c);
                    }
                }
            }
            cil = vlastni[nahoda() % vlastni.size()];
        } else if (app.hra->stav == 1 && druh < 800) {
            // Aim the second click near the selected piece, where its moves are.
            const Pozice p = app.hra->vybrana->pozice;
            cil = {std::clamp(p.first + static_cast<int>(nahoda() % 5) - 2, 0, 7),
                   std::clamp(p.second + static_cast<int>(nahoda() % 5) - 2, 0, 7)};
        } else {
            cil = {static_cast<int>(nahoda() % 8), static_cast<int>(nahoda() % 8)};
        }
        // A third of the aimed presses by keys, the rest by the mouse.
        std::vector<SDL_Event> rada;
        if (cil.first >= 0 && nahoda() % 3 == 0) {
            rada = klavesamina(nahoda, cil);
            ++klavesami;
        } else {
            rada = {cil.first >= 0 ? napoli(cil.first, cil.second) : e};
        }
        const Sachovnice* hra = app.hra.get();
        const std::string pred = diagram(*app.hra);
        const bool jedenhrac = app.jedenhrac;
        app.oznameni.clear();
        for (const SDL_Event& u : rada) {
            zpracujudalost(app, u);
        }
        tahu += hra == app.hra.get() && pred != diagram(*app.hra);
        ASSERT_TRUE(invarianty(*app.hra)) << "after event " << i;
        ASSERT_LE(oznamenychtahu(app, app.oznameni.size()), jedenhrac ? 2 : 1)
            << "after event " << i;
        ASSERT_FALSE(app.konec);
    }
    // The clicks and keys did make moves, not only selections, and the buttons were drawn.
    EXPECT_GT(tahu, udalosti / 50);
    EXPECT_GT(klavesami, udalosti / 10);
    EXPECT_EQ(pixel(pamet.get(), 401, 51), app.bila);
}

TEST_F(Hra, OnePlayerGameToTheEnd) {
    std::mt19937 nahoda(7);
    zpracujudalost(app, mys(470, 165));
    ASSERT_TRUE(app.jedenhrac);
    int pultahu = 0;
    while (pultahu < 200) {
        ASSERT_TRUE(app.hra->natahu) << "the computer must have answered";
        // The human plays a random legal move, found by trying clicks.
        std::vector<std::pair<Pozice, Pozice>> kandidati;
        for (int r = 0; r < 8; ++r) {
            for (int c = 0; c < 8; ++c) {
                const Figura* f = app.hra->pole[r][c];
                if (f->jefigura && f->barva) {
                    for (int i = 0; i < 64; ++i) {
                        kandidati.push_back({{r, c}, {i / 8, i % 8}});
                    }
                }
            }
        }
        std::shuffle(kandidati.begin(), kandidati.end(), nahoda);
        bool tahnul = false;
        const std::string pred = diagram(*app.hra);
        for (const auto& [z, na] : kandidati) {
            volbapripravena(nahoda);
            zpracujudalost(app, napoli(z.first, z.second));
            zpracujudalost(app, napoli(na.first, na.second));
            if (app.hra->stav == 1) {
                zpracujudalost(app, napoli(z.first, z.second)); // not a move
                zpracujudalost(app, mys(34, 34));
                app.hra->stav = 0;
            }
            ASSERT_TRUE(invarianty(*app.hra));
            if (diagram(*app.hra) != pred) {
                tahnul = true;
                break;
            }
        }
        if (!tahnul) {
            break; // White has no legal move
        }
        pultahu += 1;
        if (!app.hra->natahu) {
            break; // Black had no legal move
        }
        pultahu += 1;
    }
    EXPECT_GT(pultahu, 10);
}

} // namespace
