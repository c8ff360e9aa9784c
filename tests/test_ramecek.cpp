// The keyboard's frame: it stands out on both square colours, hides no part
// of a piece, shows only after a key and leaves no trace after a mouse press.
#include "app/shell.h"
#include "podpora.h"
#include "spusteny_shell.h"
#include "view/klavesy.h"
#include "view/ramecek.h"

#include <cmath>
#include <unistd.h>
#include <vector>

namespace {

// Relative luminance and contrast ratio as the web's accessibility guidelines
// define them, from 8-bit sRGB.
double jas(Rgb b) {
    const auto slozka = [](Uint8 c) {
        const double s = c / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * slozka(b.r) + 0.7152 * slozka(b.g) + 0.0722 * slozka(b.b);
}
double kontrast(Rgb a, Rgb b) {
    const double ja = jas(a), jb = jas(b);
    return (std::max(ja, jb) + 0.05) / (std::min(ja, jb) + 0.05);
}

Rgb barvabodu(SDL_Surface* s, int x, int y) {
    Rgb b{};
    SDL_GetRGB(pixel(s, x, y), s->format, &b.r, &b.g, &b.b);
    return b;
}

Uint32 namapuj(SDL_Surface* s, Rgb b) {
    return SDL_MapRGB(s->format, b.r, b.g, b.b) & maska(s);
}

bool vramecku(int x, int y) {
    const int s = SIRKA_RAMECKU;
    return x < s || y < s || x >= 34 - s || y >= 34 - s;
}

// The 34 x 34 block at (x, y) is the bitmap with the frame along its edge:
// every pixel of the frame's colour, every other pixel the bitmap's own.
::testing::AssertionResult oramovano(SDL_Surface* okno, int x, int y, const std::string& jmeno) {
    const Povrch bmp = nacti(jmeno);
    const Uint32 ramecek = namapuj(okno, BARVA_RAMECKU_POLE);
    for (int py = 0; py < 34; ++py) {
        for (int px = 0; px < 34; ++px) {
            const Uint32 ma = vramecku(px, py) ? ramecek : pixel(bmp.get(), px, py);
            if (pixel(okno, x + px, y + py) != ma) {
                return ::testing::AssertionFailure()
                       << "(" << x << "," << y << ") pixel (" << px << "," << py << ") is not "
                       << jmeno << " framed";
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// Every pixel of the ring around the button has the colour.
bool prstenec(SDL_Surface* okno, const SDL_Rect& tlacitko, Uint32 barva) {
    const SDL_Rect r = oblastramecku(tlacitko);
    for (int y = r.y; y < r.y + r.h; ++y) {
        for (int x = r.x; x < r.x + r.w; ++x) {
            const bool uvnitr = x >= r.x + SIRKA_RAMECKU && x < r.x + r.w - SIRKA_RAMECKU &&
                                y >= r.y + SIRKA_RAMECKU && y < r.y + r.h - SIRKA_RAMECKU;
            if (!uvnitr && pixel(okno, x, y) != barva) {
                return false;
            }
        }
    }
    return true;
}

TEST(Ramecek, StandsOutOnBothSquareColoursAndBesideTheButtons) {
    obrazovkatestu();
    const Povrch tmave = nacti("b.bmp");
    const Povrch svetle = nacti("w.bmp");
    ASSERT_TRUE(tmave && svetle);
    for (SDL_Surface* pole : {tmave.get(), svetle.get()}) {
        const Rgb barva = barvabodu(pole, 0, 0);
        SCOPED_TRACE(::testing::Message() << "square colour " << int(barva.r) << "," << int(barva.g)
                                          << "," << int(barva.b));
        EXPECT_GE(kontrast(BARVA_RAMECKU_POLE, barva), 3.0);
    }
    // A button's frame stands on the window's black, a gap away from the white button.
    EXPECT_GE(kontrast(BARVA_RAMECKU_TLACITKA, Rgb{0, 0, 0}), 3.0);
}

TEST(Ramecek, NoPieceReachesTheFramesEdgeOfItsSquare) {
    obrazovkatestu();
    for (const char* jmeno : SOUBORY_OBRAZKU) {
        const Povrch bmp = nacti(jmeno);
        ASSERT_TRUE(bmp) << jmeno;
        const Uint32 pozadi = pixel(bmp.get(), 0, 0);
        int zakryto = 0;
        for (int y = 0; y < 34; ++y) {
            for (int x = 0; x < 34; ++x) {
                zakryto += vramecku(x, y) && pixel(bmp.get(), x, y) != pozadi;
            }
        }
        EXPECT_EQ(zakryto, 0) << jmeno << ": the frame would hide part of the piece";
    }
}

class RamecekShellu : public SpustenyShell {
  protected:
    void zmackni(int sym, int mod = KMOD_NONE) {
        zpracujudalost(app, klavesa(sym, 0, mod));
        zpracujudalost(app, klavesa(sym, 0, mod, SDL_KEYUP));
    }
    std::vector<Uint32> snimek() const {
        std::vector<Uint32> v;
        for (int y = 0; y < 600; ++y) {
            for (int x = 0; x < 800; ++x) {
                v.push_back(pixel(obrazovka, x, y));
            }
        }
        return v;
    }
};

TEST_F(RamecekShellu, ShowsAfterAKeyAroundTheSquareOrTheButtonAndGoesAtAMousePress) {
    // The start: the cursor on e2 (grid (1, 4)), drawn at (136, 68); no frame.
    EXPECT_TRUE(ukazuje(obrazovka, 136, 68, "wpw.bmp"));
    zmackni(SDLK_UP); // on the screen, towards White's back rank at the top: e1
    EXPECT_EQ(app.kurzor, (Pozice{0, 4}));
    EXPECT_TRUE(oramovano(obrazovka, 136, 34, "wkb.bmp"));
    EXPECT_TRUE(ukazuje(obrazovka, 136, 68, "wpw.bmp"));

    zmackni(SDLK_TAB); // the rotate button
    EXPECT_TRUE(ukazuje(obrazovka, 136, 34, "wkb.bmp"));
    const Uint32 cerna = SDL_MapRGB(obrazovka->format, 0, 0, 0) & maska(obrazovka);
    EXPECT_TRUE(prstenec(obrazovka, app.otoctlac, namapuj(obrazovka, BARVA_RAMECKU_TLACITKA)));
    zmackni(SDLK_RETURN); // the board turns, the focus and its frame stay
    EXPECT_TRUE(prstenec(obrazovka, app.otoctlac, namapuj(obrazovka, BARVA_RAMECKU_TLACITKA)));
    zmackni(SDLK_TAB, KMOD_LSHIFT);
    // Turned, e1 is drawn at the bottom: (136, 272).
    EXPECT_TRUE(oramovano(obrazovka, 136, 272, "wkb.bmp"));
    EXPECT_TRUE(prstenec(obrazovka, app.otoctlac, cerna));

    zpracujudalost(app, mys(700, 500)); // a press on nothing
    EXPECT_FALSE(app.ramecek);
    EXPECT_TRUE(ukazuje(obrazovka, 136, 272, "wkb.bmp"));
    zmackni(SDLK_TAB);
    zmackni(SDLK_TAB);
    zpracujudalost(app, mys(153, 153)); // a press on the board
    EXPECT_TRUE(prstenec(obrazovka, app.newhraci, cerna));
}

TEST_F(RamecekShellu, AMousePressAfterKeysLeavesTheSamePictureAsTheMouseAlone) {
    // The mouse alone: a rotation and e2-e4 on the turned board.
    const auto mysi = [this] {
        zpracujudalost(app, mys(450, 65));
        for (const Pozice& p : {Pozice{1, 4}, Pozice{3, 4}}) {
            const SDL_Rect s = stredpole(*app.hra, p.first, p.second);
            zpracujudalost(app, mys(s.x, s.y));
        }
    };
    mysi();
    const std::vector<Uint32> jenmys = snimek();
    EXPECT_FALSE(app.ramecek);

    spust(app);
    zmackni(SDLK_LEFT);
    zmackni(SDLK_TAB);
    zmackni(SDLK_TAB);
    zmackni(SDLK_TAB); // the frame on the last button
    zmackni(SDLK_ESCAPE);
    ASSERT_TRUE(app.ramecek);
    mysi();
    EXPECT_FALSE(app.ramecek);
    EXPECT_TRUE(snimek() == jenmys) << "the frame left a trace";
}

TEST_F(RamecekShellu, TheDialogsFrameFollowsItsKeysAndGoesAtAMousePress) {
    Sachovnice& hra = *app.hra;
    const auto fronta = [](SDL_Event e) { SDL_PushEvent(&e); };
    hra.ramecekpromeny = true;   // opened by a key
    fronta(klavesa(SDLK_LEFT));  // the rook
    fronta(klavesa(SDLK_LEFT));  // the bishop
    fronta(klavesa(SDLK_RIGHT)); // the rook again
    fronta(mys(300, 360));       // a press beside the pieces: the frame goes
    fronta(klavesa(SDLK_RIGHT)); // the queen, framed again
    fronta(klavesa(SDLK_q));     // a key the dialog does not know
    fronta(klavesa(SDLK_RETURN));
    EXPECT_EQ(hra.promena(), BILA_DAMA);
    EXPECT_EQ(hra.volbapromeny, -1);
    EXPECT_TRUE(hra.ramecekpromeny);
    EXPECT_TRUE(ukazuje(obrazovka, 136, 350, "wbb.bmp"));
    EXPECT_TRUE(ukazuje(obrazovka, 170, 350, "wrw.bmp"));
    EXPECT_TRUE(oramovano(obrazovka, 204, 350, "wqb.bmp"));

    // Chosen by the mouse, the frame goes.
    vyprazdnifrontu();
    fronta(klavesa(SDLK_TAB)); // the knight
    stiskni(180, 360);         // the rook
    EXPECT_EQ(hra.promena(), BILA_VEZ);
    EXPECT_FALSE(hra.ramecekpromeny);
    EXPECT_TRUE(ukazuje(obrazovka, 102, 350, "wnw.bmp"));
}

} // namespace
