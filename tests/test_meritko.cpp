// The game drawn at other scales than the design's: the desktop's scale read
// from its settings, the scale of a window of any size, every square, piece,
// button, the dialog and the frame where the scaled design puts them, and a
// press on any pixel of what is shown hitting it.
#include "app/shell.h"
#include "podpora.h"
#include "spusteny_shell.h"
#include "view/figurky.h"
#include "view/glyf.h"
#include "view/meritko.h"
#include "view/meritkoplochy.h"
#include "view/okno.h"
#include "view/ramecek.h"
#include "view/vetsiobrazky.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

TEST(MeritkoPlochy, GdkScaleThenXftDpiThenOneAndBadValuesPassedOver) {
    struct Pripad {
        const char* gdk;
        const char* dpi;
        double meritko;
        bool varovani;
    } pripady[] = {
        {nullptr, nullptr, 1.0, false}, {nullptr, "96", 1.0, false},
        {nullptr, "192", 2.0, false},   {nullptr, "144", 1.5, false},
        {nullptr, "120", 1.25, false},  {nullptr, " 168 ", 1.75, false},
        {"2", "96", 2.0, false},        {"1.5", nullptr, 1.5, false},
        {"", "192", 2.0, false},        {"0", "144", 1.5, true},
        {"-2", nullptr, 1.0, true},     {"10000", "192", 2.0, true},
        {"abc", nullptr, 1.0, true},    {"2x", nullptr, 1.0, true},
        {nullptr, "0", 1.0, true},      {nullptr, "-96", 1.0, true},
        {nullptr, "10000", 1.0, true},  {nullptr, "dpi", 1.0, true},
        {"nan", "inf", 1.0, true},      {"1e400", nullptr, 1.0, true},
    };
    for (const Pripad& p : pripady) {
        std::string varovani;
        const std::string popis = std::string("GDK_SCALE=") + (p.gdk ? p.gdk : "(unset)") +
                                  " Xft.dpi=" + (p.dpi ? p.dpi : "(unset)");
        EXPECT_DOUBLE_EQ(meritkoplochy(p.gdk, p.dpi, varovani), p.meritko) << popis;
        EXPECT_EQ(!varovani.empty(), p.varovani) << popis << ": " << varovani;
    }
}

TEST(MeritkoPlochy, TheWindowNeverOutgrowsTheUsableArea) {
    EXPECT_DOUBLE_EQ(meritkovplose(2.0, 3840, 2160), 2.0);
    EXPECT_DOUBLE_EQ(meritkovplose(2.0, 1920, 1080), 1.8);
    EXPECT_DOUBLE_EQ(meritkovplose(1.0, 640, 480), 0.8);
    EXPECT_DOUBLE_EQ(meritkovplose(1.5, 0, 0), 1.5); // nothing known about the screen
}

TEST(MeritkoOkna, TheWholeDesignAsLargeAsFitsCentred) {
    struct Pripad {
        int w, h;
        double s;
        int ox, oy;
    } pripady[] = {
        {800, 600, 1.0, 0, 0},           {1600, 1200, 2.0, 0, 0},  {1920, 1080, 1.8, 240, 0},
        {1400, 1050, 1.75, 0, 0},        {1000, 600, 1.0, 100, 0}, {800, 1000, 1.0, 0, 200},
        {20000, 20000, 24.0, 400, 2800},
    };
    for (const Pripad& p : pripady) {
        const Meritko m = meritkookna(p.w, p.h);
        EXPECT_DOUBLE_EQ(m.s, p.s) << p.w << "x" << p.h;
        EXPECT_EQ(m.ox, p.ox) << p.w << "x" << p.h;
        EXPECT_EQ(m.oy, p.oy) << p.w << "x" << p.h;
    }
    // A window of one pixel still has a scale to draw at, and squares of one.
    nastavmeritko(meritkookna(1, 1));
    EXPECT_GT(meritko().s, 0.0);
    EXPECT_EQ(stranapole(), 1);
    nastavmeritko(Meritko{});
}

size_t slotsouboru(const std::string& jmeno) {
    for (size_t i = 0; i < SOUBORY_OBRAZKU.size(); ++i) {
        if (jmeno == SOUBORY_OBRAZKU[i]) {
            return i;
        }
    }
    return 0;
}

// The scales of the tests, and the window sizes they are drawn in: the design's
// size scaled, and wider or taller ones where the design stands centred.
struct Okno {
    int w, h;
};
const Okno OKNA[] = {{1200, 900}, {1600, 1200}, {2400, 1800},
                     {1000, 750}, {1920, 1080}, {700, 900}};

class Meritka : public SpustenyShell, public ::testing::WithParamInterface<Okno> {
  protected:
    void SetUp() override {
        SpustenyShell::SetUp();
        const SDL_PixelFormat* f = obrazovkatestu()->format;
        okno.reset(SDL_CreateRGBSurface(SDL_SWSURFACE, GetParam().w, GetParam().h, 32, f->Rmask,
                                        f->Gmask, f->Bmask, f->Amask));
        ASSERT_TRUE(okno);
        nastavmeritko(meritkookna(okno->w, okno->h));
        obrazovka = okno.get();
        app.hra->obrazovka = okno.get();
        prekresli(app);
        std::string chyba;
        ASSERT_TRUE(nakreslisadu(PISMO_FIGUREK, stranapole(), sada, chyba)) << chyba;
    }
    void TearDown() override {
        nastavmeritko(Meritko{});
        obrazovka = obrazovkatestu();
        app.hra->obrazovka = obrazovka;
        pismo.reset();
        app.hra->pismo.reset();
        uvolnivetsiobrazky();
        SpustenyShell::TearDown();
    }
    Uint32 barva(int r, int g, int b) const {
        return SDL_MapRGB(okno->format, static_cast<Uint8>(r), static_cast<Uint8>(g),
                          static_cast<Uint8>(b)) &
               maska(okno.get());
    }
    // The square of the window shows the glyphs' picture of the bitmap slot,
    // but where the frame of width `ramecek` runs along its edge.
    ::testing::AssertionResult ukazujeslot(const SDL_Rect& r, size_t slot, int ramecek = 0) const {
        const ObrazPole& o = sada[slot];
        const Uint32 modra =
            barva(BARVA_RAMECKU_POLE.r, BARVA_RAMECKU_POLE.g, BARVA_RAMECKU_POLE.b);
        for (int y = 0; y < r.h; ++y) {
            for (int x = 0; x < r.w; ++x) {
                const bool okraj =
                    x < ramecek || y < ramecek || x >= r.w - ramecek || y >= r.h - ramecek;
                const Barva& b = o.pixely[static_cast<size_t>(y * o.strana + x)];
                const Uint32 ma = okraj ? modra : barva(b.r, b.g, b.b);
                if (pixel(okno.get(), r.x + x, r.y + y) != ma) {
                    return ::testing::AssertionFailure()
                           << SOUBORY_OBRAZKU[slot] << " at (" << r.x << "," << r.y
                           << ") differs at (" << x << "," << y << ")";
                }
            }
        }
        return ::testing::AssertionSuccess();
    }
    static std::string soubor(int typ, bool tmave) {
        const char ctverec = tmave ? 'b' : 'w';
        if (typ == PRAZDNO) {
            return std::string(1, ctverec) + ".bmp";
        }
        return std::string{typ <= BILY_KRAL ? 'w' : 'b', "pnbrqk"[(typ - 1) % 6], ctverec} + ".bmp";
    }
    // A mouse press at a pixel of the window, as the wait hands it over.
    void stiskni(int x, int y) {
        SDL_Event u{};
        u.type = SDL_MOUSEBUTTONDOWN;
        u.button.button = SDL_BUTTON_LEFT;
        u.button.x = static_cast<Uint16>(x);
        u.button.y = static_cast<Uint16>(y);
        prevedmys(u);
        zpracujudalost(app, u);
    }

    Povrch okno;
    SadaObrazu sada;
};

TEST_P(Meritka, EverySquareAndPieceIsDrawnAtTheSideShownInBothOrientations) {
    for (int otoceni = 0; otoceni < 2; ++otoceni) {
        for (int r = 0; r < 8; ++r) {
            for (int c = 0; c < 8; ++c) {
                const SDL_Rect kde = app.hra->mistopole({r, c});
                // A regular grid from the design's corner of the board.
                const int i = app.hra->otoceno ? r : 7 - r;
                EXPECT_EQ(kde.x, nax(34) + (7 - c) * stranapole());
                EXPECT_EQ(kde.y, nay(34) + i * stranapole());
                EXPECT_TRUE(ukazujeslot(
                    kde, slotsouboru(soubor(app.hra->pole[r][c]->typ, (r + c) % 2 == 0))));
            }
        }
        stisknitlacitko(app, 1);
    }
}

TEST_P(Meritka, ButtonsAndCaptionsStandWhereTheScaledDesignPutsThem) {
    const Uint32 bila = barva(255, 255, 255), cerna = barva(0, 0, 0);
    for (const SDL_Rect& navrh : {app.otoctlac, app.newhraci, app.newpc}) {
        const SDL_Rect r = naokno(navrh);
        EXPECT_EQ(r.x, static_cast<int>(std::lround(navrh.x * meritko().s)) + meritko().ox);
        EXPECT_EQ(pixel(okno.get(), r.x, r.y + r.h - 1), bila);
        EXPECT_EQ(pixel(okno.get(), r.x + r.w - 1, r.y + r.h - 1), bila);
        EXPECT_EQ(pixel(okno.get(), r.x - 1, r.y + r.h / 2), cerna);
        EXPECT_EQ(pixel(okno.get(), r.x + 1, r.y + r.h), cerna);
        // The caption is rendered at the scaled font size: ink all along the
        // line's height, not a picture of 16-pixel text.
        int inkoust = 0, nejnizsi = 0;
        for (int y = r.y; y < r.y + r.h; ++y) {
            for (int x = r.x; x < r.x + r.w; ++x) {
                Uint8 cr, cg, cb;
                SDL_GetRGB(pixel(okno.get(), x, y), okno->format, &cr, &cg, &cb);
                if (cr < 128) {
                    ++inkoust;
                    nejnizsi = y - r.y;
                }
            }
        }
        EXPECT_GT(inkoust, 0);
        EXPECT_GE(nejnizsi, delka(12)) << "the caption is too small for the scale";
    }
}

TEST_P(Meritka, TheDialogTheFramesAndTheirPlacesScaleWithTheRest) {
    Sachovnice& hra = *app.hra;
    hra.volbapromeny = 1;
    hra.ramecekpromeny = true;
    hra.vykreslipromenu();
    const int sirka = delka(SIRKA_RAMECKU);
    const char* volby[4] = {"wnw.bmp", "wbb.bmp", "wrw.bmp", "wqb.bmp"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(ukazujeslot(ctverec(VOLBY_X, VOLBY_Y, i, 0), slotsouboru(volby[i]),
                                i == 1 ? sirka : 0));
    }
    // The prompt: white letters from its scaled corner on.
    int bile = 0;
    for (int y = nay(320); y < nay(320) + delka(18); ++y) {
        for (int x = nax(34); x < nax(34) + delka(300); ++x) {
            bile += pixel(okno.get(), x, y) == barva(255, 255, 255);
        }
    }
    EXPECT_GT(bile, 0);
    hra.volbapromeny = -1;
    hra.ramecekpromeny = false;

    // The keyboard's frame on the cursor's square (e2) and round a button.
    app.ramecek = true;
    app.fokus = 0;
    ukazramecek(app);
    EXPECT_TRUE(ukazujeslot(hra.mistopole(app.kurzor), slotsouboru("wpw.bmp"), sirka));
    schovejramecek(app);
    EXPECT_TRUE(ukazujeslot(hra.mistopole(app.kurzor), slotsouboru("wpw.bmp")));
    app.fokus = 1;
    ukazramecek(app);
    const SDL_Rect ring = oblastramecku(app.otoctlac);
    const Rgb a = BARVA_RAMECKU_TLACITKA;
    EXPECT_EQ(pixel(okno.get(), ring.x, ring.y), barva(a.r, a.g, a.b));
    EXPECT_EQ(pixel(okno.get(), ring.x + sirka - 1, ring.y + ring.h - 1), barva(a.r, a.g, a.b));
    EXPECT_EQ(pixel(okno.get(), ring.x + sirka, ring.y + sirka), barva(0, 0, 0));
    EXPECT_EQ(ring.x, naokno(app.otoctlac).x - 2 * sirka);
}

TEST_P(Meritka, APressOnAnyPixelOfASquareOrButtonHitsIt) {
    // e2-e4 pressed at the squares' far corners, e7-e5 at their near ones.
    const auto roh = [&](const char* pole, bool daleko) {
        const SDL_Rect r = app.hra->mistopole({pole[1] - '1', pole[0] - 'a'});
        return daleko ? std::pair<int, int>{r.x + r.w - 1, r.y + r.h - 1}
                      : std::pair<int, int>{r.x, r.y};
    };
    for (const auto& [pole, daleko] :
         {std::pair{"e2", true}, {"e4", true}, {"e7", false}, {"e5", false}}) {
        const auto [x, y] = roh(pole, daleko);
        stiskni(x, y);
    }
    EXPECT_EQ(app.hra->pole[3][4]->typ, BILY_PESEC);
    EXPECT_EQ(app.hra->pole[4][4]->typ, CERNY_PESEC);
    // Just beside the board nothing is pressed: a selection would follow.
    const SDL_Rect h1 = app.hra->mistopole({0, 7});
    stiskni(h1.x - 1, h1.y + 1);
    EXPECT_EQ(app.hra->stav, 0);
    // The rotate button at its last pixel.
    const SDL_Rect r = naokno(app.otoctlac);
    const bool pred = app.hra->otoceno;
    stiskni(r.x + r.w - 1, r.y + r.h - 1);
    EXPECT_NE(app.hra->otoceno, pred);
    // Outside the design (the black around it) nothing is pressed.
    stiskni(0, 0);
    stiskni(okno->w - 1, okno->h - 1);
    EXPECT_NE(app.hra->otoceno, pred);
}

INSTANTIATE_TEST_SUITE_P(Okna, Meritka, ::testing::ValuesIn(OKNA), [](const auto& info) {
    return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
});

TEST(MeritkoOkna, AResizeWithTheDialogOpenDrawsItAgainWhereItsPressesLand) {
    ASSERT_NE(obrazovkatestu(), nullptr);
    ASSERT_EQ(chdir(SACHY_ASSETS), 0);
    vyprazdnifrontu();
    // The window as the game opens it, resizable; the shell draws it again.
    obrazovka = otevriokno();
    ASSERT_NE(obrazovka, nullptr);
    Aplikace app;
    spust(app);
    postavfen(*app.hra, "7k/P7/8/8/8/8/8/K7", true, "-");
    app.hra->knihovna.clear();
    // The player makes the window half as large while the dialog waits (the
    // dummy driver's screen is the test window: no window outgrows it), then
    // presses the knight where it is drawn now; a queen by key, should that
    // press be lost, rather than a dialog that waits for ever.
    SDL_Event zmena{};
    zmena.type = zmena.resize.type = SDL_VIDEORESIZE;
    zmena.resize.w = 400;
    zmena.resize.h = 300;
    SDL_PushEvent(&zmena);
    SDL_Event stisk{};
    stisk.type = SDL_MOUSEBUTTONDOWN;
    stisk.button.button = SDL_BUTTON_LEFT;
    stisk.button.x = VOLBY_X / 2 + 8; // the middle of the first piece at scale 1/2
    stisk.button.y = VOLBY_Y / 2 + 8;
    SDL_PushEvent(&stisk);
    SDL_Event dama{};
    dama.type = SDL_KEYDOWN;
    dama.key.keysym.sym = SDLK_d;
    dama.key.keysym.unicode = 'd';
    SDL_PushEvent(&dama);

    const SDL_Rect a7 = app.hra->mistopole({6, 0});
    stisknipole(app, (a7.x - nax(34)) / stranapole(), (a7.y - nay(34)) / stranapole());
    const SDL_Rect a8 = app.hra->mistopole({7, 0});
    stisknipole(app, (a8.x - nax(34)) / stranapole(), (a8.y - nay(34)) / stranapole());

    EXPECT_EQ(app.hra->pole[7][0]->typ, BILY_KUN);
    ASSERT_NE(SDL_GetVideoSurface(), nullptr);
    EXPECT_EQ(SDL_GetVideoSurface()->w, 400);
    EXPECT_DOUBLE_EQ(meritko().s, 0.5);
    // Drawn again at the new size: the board's squares as scale 1/2 puts them.
    EXPECT_EQ(app.hra->mistopole({7, 0}).w, 17);
    app.hra.reset();
    nastavprekresleni(nullptr);
    pismo.reset();
    uvolnivetsiobrazky();
    nastavmeritko(Meritko{});
    vyprazdnifrontu();
}

TEST(MeritkoVlastniObrazky, TheShippedBitmapsAreKnownByTheirBytes) {
    // Redrawn bitmaps need their new prints in OTISKY_OBRAZKU, or every
    // player would get them enlarged as if they were their own.
    std::string tabulka;
    bool shoda = true;
    for (size_t i = 0; i < SOUBORY_OBRAZKU.size(); ++i) {
        const std::string cesta = std::string(SACHY_ASSETS) + "/" + SOUBORY_OBRAZKU[i];
        const std::uint64_t otisk = otisksouboru(cesta.c_str());
        char radek[64];
        std::snprintf(radek, sizeof radek, "0x%016llxull, // %s\n",
                      static_cast<unsigned long long>(otisk), SOUBORY_OBRAZKU[i]);
        tabulka += radek;
        shoda = shoda && otisk == OTISKY_OBRAZKU[i];
    }
    EXPECT_TRUE(shoda) << "the prints of assets/ are now:\n" << tabulka;
}

TEST(MeritkoVlastniObrazky, APlayersOwnBitmapIsShownEnlargedNotReplaced) {
    namespace fs = std::filesystem;
    SDL_Surface* test = obrazovkatestu();
    ASSERT_NE(test, nullptr);
    const fs::path adresar = fs::temp_directory_path() / "sachy-vlastni-obrazky";
    fs::remove_all(adresar);
    fs::create_directories(adresar);
    for (const auto& f : fs::directory_iterator(SACHY_ASSETS)) {
        fs::copy(f.path(), adresar / f.path().filename());
    }
    // The white queen on her light square: the player drew a black king there.
    fs::copy_file(adresar / "bkb.bmp", adresar / "wqw.bmp", fs::copy_options::overwrite_existing);
    const fs::path puvodni = fs::current_path();
    fs::current_path(adresar);
    {
        const SDL_PixelFormat* f = test->format;
        Povrch okno(SDL_CreateRGBSurface(SDL_SWSURFACE, 1600, 1200, 32, f->Rmask, f->Gmask,
                                         f->Bmask, f->Amask));
        Sachovnice hra(okno.get());
        nastavmeritko(meritkookna(1600, 1200));
        hra.vykresli();
        const SDL_Rect d1 = hra.mistopole({0, 3});
        const SDL_Surface* vlastni = hra.obrazky[slotsouboru("wqw.bmp")].get();
        ASSERT_NE(vlastni, nullptr);
        for (int y = 0; y < d1.h; ++y) {
            for (int x = 0; x < d1.w; ++x) {
                ASSERT_EQ(pixel(okno.get(), d1.x + x, d1.y + y), pixel(vlastni, x / 2, y / 2))
                    << "(" << x << "," << y << ")";
            }
        }
        nastavmeritko(Meritko{});
        uvolnivetsiobrazky();
    }
    fs::current_path(puvodni);
    fs::remove_all(adresar);
}

} // namespace
