/*
 * These helpers let tests drive a game without a display. They open one dummy window, build games
 * in the assets directory, and rewrite the grid by hand. To set up a position they replace every
 * object on the grid with a new one, either from a list, a snapshot or a FEN board. Moves go in
 * through kliknuti at the screen point a square has, and dialog input is queued as SDL events
 * beforehand. Checks compare window pixels with asset bitmaps, or the grid with its invariants.
 */
#include "podpora.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <unistd.h>

namespace fs = std::filesystem;

// Row 7 comes first, so Black's pieces are on top, in lower case.
const char* const VYCHOZI = "rnbqkbnr\n"
                            "pppppppp\n"
                            "........\n"
                            "........\n"
                            "........\n"
                            "........\n"
                            "PPPPPPPP\n"
                            "RNBQKBNR\n";

// Only the colour channels count, so unused or alpha bits never make two equal colours differ.
Uint32 maska(const SDL_Surface* s) {
    return s->format->Rmask | s->format->Gmask | s->format->Bmask;
}

Uint32 pixel(const SDL_Surface* s, int x, int y) {
    // pitch is in bytes, so a quarter of it is the row stride in 32-bit pixels, padding included.
    return static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x] & maska(s);
}

Povrch nacti(const std::string& jmeno) {
    Povrch bmp(SDL_LoadBMP((std::string(SACHY_ASSETS) + "/" + jmeno).c_str()));
    if (!bmp) {
        return bmp;
    }
    // The bitmap is converted into the test window's format so its pixels compare with what the
    // game copied there. When conversion fails, the result is null.
    return Povrch(SDL_ConvertSurface(bmp.get(), obrazovkatestu()->format, SDL_SWSURFACE));
}

::testing::AssertionResult ukazuje(SDL_Surface* okno, int x, int y, const std::string& jmeno) {
    const Povrch bmp = nacti(jmeno);
    if (!bmp) {
        return ::testing::AssertionFailure() << "cannot load " << jmeno;
    }
    // A square is 34 pixels wide. The whole block is compared, and the first differing pixel is
    // reported.
    for (int py = 0; py < 34; ++py) {
        for (int px = 0; px < 34; ++px) {
            if (pixel(okno, x + px, y + py) != pixel(bmp.get(), px, py)) {
                return ::testing::AssertionFailure()
                       << "(" << x << "," << y << ") is not " << jmeno << ": pixel (" << px << ","
                       << py << ") differs";
            }
        }
    }
    return ::testing::AssertionSuccess();
}

std::vector<Figura*> objekty(const Sachovnice& hra) {
    std::vector<Figura*> v;
    for (const auto& rada : hra.pole) {
        v.insert(v.end(), rada.begin(), rada.end());
    }
    return v;
}

SDL_Surface* obrazovkatestu() {
    // The static lambda runs on the first call only. Every later call returns the same surface, or
    // null when SDL_Init failed, and that failure is reported just once.
    static SDL_Surface* okno = [] {
        // Without a display SDL 1.2 would otherwise fall back to an ASCII-art driver.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        if (SDL_Init(SDL_INIT_VIDEO) < 0) {
            ADD_FAILURE() << "SDL_Init: " << SDL_GetError();
            return static_cast<SDL_Surface*>(nullptr);
        }
        // TTF_Init is called only when SDL_ttf is not running yet, because games open their font
        // through it.
        if (!TTF_WasInit()) {
            TTF_Init();
        }
        return SDL_SetVideoMode(800, 600, 32, SDL_SWSURFACE);
    }();
    return okno;
}

std::unique_ptr<Sachovnice> novahra() {
    SDL_Surface* okno = obrazovkatestu();
    // The game opens its bitmaps by bare file names, so they resolve only with the assets
    // directory as the working directory. A failed change is reported, but the game is still
    // built.
    if (chdir(SACHY_ASSETS) != 0) {
        ADD_FAILURE() << "no assets directory";
    }
    return std::make_unique<Sachovnice>(okno);
}

void postav(Sachovnice& hra, std::initializer_list<Umisteni> figury) {
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 8; ++c) {
            delete hra.pole[r][c];
            // Every old object is deleted and replaced by a new empty one, so each square keeps
            // exactly one object whose position is that square.
            hra.pole[r][c] = new Prazdno(false, {r, c});
        }
    }
    for (const Umisteni& u : figury) {
        // A later entry on the same square replaces an earlier one.
        delete hra.pole[u.radek][u.sloupec];
        Figura* f = novafigura(u.typ, {u.radek, u.sloupec});
        hra.pole[u.radek][u.sloupec] = f;
        if (u.typ == BILY_KRAL) {
            hra.kralbily = f;
        } else if (u.typ == CERNY_KRAL) {
            hra.kralcerny = f;
        }
    }
    hra.natahu = true;
    hra.stav = 0;
}

::testing::AssertionResult invarianty(const Sachovnice& hra) {
    if (hra.pole.size() != 8) {
        return ::testing::AssertionFailure() << "rows: " << hra.pole.size();
    }
    std::set<const Figura*> videne;
    const Figura* bily = nullptr;
    const Figura* cerny = nullptr;
    int bilych = 0, cernych = 0;
    for (int r = 0; r < 8; ++r) {
        if (hra.pole[r].size() != 8) {
            return ::testing::AssertionFailure() << "row " << r << " has " << hra.pole[r].size();
        }
        for (int c = 0; c < 8; ++c) {
            const Figura* f = hra.pole[r][c];
            // A failed insert means the object was already seen on another square.
            if (f == nullptr || !videne.insert(f).second) {
                return ::testing::AssertionFailure()
                       << "square " << r << "," << c << " is null or shared";
            }
            if (f->pozice != Pozice{r, c}) {
                return ::testing::AssertionFailure()
                       << "square " << r << "," << c << " holds a piece at " << f->pozice.first
                       << "," << f->pozice.second;
            }
            // Codes run from 0 to 12. Code 0 is the only empty one, codes 1 to 6 are White (barva
            // true) and 7 to 12 are Black.
            if (f->typ < 0 || f->typ > 12 || f->jefigura != (f->typ != 0) ||
                (f->typ != 0 && f->barva != (f->typ <= 6))) {
                return ::testing::AssertionFailure() << "bad piece on " << r << "," << c;
            }
            if (f->typ == BILY_KRAL) {
                bily = f;
                ++bilych;
            } else if (f->typ == CERNY_KRAL) {
                cerny = f;
                ++cernych;
            }
        }
    }
    if (bilych != 1 || cernych != 1 || hra.kralbily != bily || hra.kralcerny != cerny) {
        return ::testing::AssertionFailure()
               << "kings: " << bilych << " white, " << cernych << " black, or pointers astray";
    }
    return ::testing::AssertionSuccess();
}

std::string diagram(const Sachovnice& hra) {
    // Indexed by type code: 0 is '.', 1 to 6 are PNBRQK and 7 to 12 are pnbrqk. A code outside
    // that range prints '?'.
    static const char ZNAKY[] = ".PNBRQKpnbrqk";
    std::string s;
    for (int r = 7; r >= 0; --r) {
        for (int c = 0; c < 8; ++c) {
            const int typ = hra.pole[r][c]->typ;
            s += typ >= 0 && typ <= 12 ? ZNAKY[typ] : '?';
        }
        s += '\n';
    }
    return s;
}

Snimek sejmi(const Sachovnice& hra) {
    Snimek s{};
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 8; ++c) {
            s.typ[r][c] = hra.pole[r][c]->typ;
            s.nepohnuta[r][c] = hra.pole[r][c]->nepohnuta;
        }
    }
    s.natahu = hra.natahu;
    return s;
}

void obnov(Sachovnice& hra, const Snimek& s) {
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 8; ++c) {
            // Every object is deleted and rebuilt. Pointers taken before this call no longer point
            // into the grid, so stav goes back to 0 and nothing selected refers to a deleted
            // object.
            delete hra.pole[r][c];
            Figura* f = novafigura(s.typ[r][c], {r, c});
            // The unmoved flag comes from the snapshot, whatever novafigura set.
            f->nepohnuta = s.nepohnuta[r][c];
            hra.pole[r][c] = f;
            if (f->typ == BILY_KRAL) {
                hra.kralbily = f;
            } else if (f->typ == CERNY_KRAL) {
                hra.kralcerny = f;
            }
        }
    }
    hra.natahu = s.natahu;
    hra.stav = 0;
}

void postavfen(Sachovnice& hra, const std::string& deska, bool bily, const std::string& prava) {
    static const std::string ZNAKY = "PNBRQKpnbrqk";
    Snimek s{};
    int r = 7, c = 0;
    // Parsing starts at row 7, column 0. A '/' steps one row down, a digit skips that many empty
    // columns (the zeroed snapshot is already empty), and a letter becomes its index in ZNAKY plus
    // one: 'K' gives 6 and 'k' gives 12.
    for (const char z : deska) {
        if (z == '/') {
            --r;
            c = 0;
        } else if (z >= '1' && z <= '8') {
            c += z - '0';
        } else {
            s.typ[r][c++] = static_cast<int>(ZNAKY.find(z)) + 1;
        }
    }
    // Castling rights: the king and the rook in that corner have not moved.
    for (const char z : prava) {
        // For example, "Kq" marks e1 and h1 (row 0, columns 4 and 7) and e8 and a8 (row 7, columns
        // 4 and 0) as unmoved. "-" marks nothing, so every piece counts as moved.
        const int rada = z == 'K' || z == 'Q' ? 0 : 7;
        if (z == 'K' || z == 'Q' || z == 'k' || z == 'q') {
            s.nepohnuta[rada][4] = true;
            s.nepohnuta[rada][z == 'K' || z == 'k' ? 7 : 0] = true;
        }
    }
    s.natahu = bily;
    obnov(hra, s);
}

void kazdytah(Sachovnice& hra, const std::function<void(Sachovnice&)>& potahu,
              bool vsechnypromeny) {
    // The snapshot is taken once, and every accepted move is undone by rebuilding from it.
    const Snimek pozice = sejmi(hra);
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 8; ++c) {
            const Figura* f = hra.pole[r][c];
            if (!f->jefigura || f->barva != hra.natahu) {
                continue;
            }
            const bool pesec = druh(f->typ) == BILY_PESEC;
            for (int cil = 0; cil < 64; ++cil) {
                // cil numbers the squares row by row: cil / 8 is the row and cil % 8 the column. A
                // pawn's target is a promotion square on row 7 for White and row 0 for Black.
                const bool promena = pesec && cil / 8 == (hra.natahu ? 7 : 0);
                // volba runs from 0 (knight) to 3 (queen). Without vsechnypromeny only the queen,
                // 3, is tried.
                for (int volba = promena && vsechnypromeny ? 0 : 3; volba < 4; ++volba) {
                    // The queue is emptied first, so only this attempt's dialog press waits in it.
                    vyprazdnifrontu();
                    if (promena) {
                        // The press is queued before the clicks, so the dialog finds it when the
                        // move opens it. The boxes are 34 pixels wide and start at x 102, so the
                        // queen's centre is 102 + 17 + 102 = 221.
                        stiskni(102 + 17 + 34 * volba, 367); // knight, bishop, rook, queen
                    }
                    // The first click must select an own piece. If it fails, the whole enumeration
                    // stops there.
                    if (!klikni(hra, r, c)) {
                        ADD_FAILURE() << "own piece on " << r << "," << c << " not selected";
                        return;
                    }
                    // Whether the move is accepted is the second click's result. Rebuilding
                    // afterwards also clears the selection.
                    if (klikni(hra, cil / 8, cil % 8)) {
                        potahu(hra);
                        obnov(hra, pozice);
                    } else {
                        hra.stav = 0; // a refused click leaves the position as it was
                    }
                }
            }
        }
    }
    // A dialog press queued for a refused move is still waiting, so it is removed here.
    vyprazdnifrontu();
}

SDL_Rect stredpole(const Sachovnice& hra, int radek, int sloupec) {
    SDL_Rect r{};
    // Column 0 lies at the right, at x 289, and column 7 at x 51. With otoceno, row 0 lies at the
    // top, at y 51; otherwise it is at the bottom, at y 289.
    r.x = static_cast<Sint16>(34 * (8 - sloupec) + 17);
    r.y = static_cast<Sint16>((hra.otoceno ? 34 * (radek + 1) : 34 * (8 - radek)) + 17);
    return r;
}

bool klikni(Sachovnice& hra, int radek, int sloupec) {
    const SDL_Rect s = stredpole(hra, radek, sloupec);
    // kliknuti takes the screen cell, not the grid square. For example, row 0, column 0 with
    // otoceno gives (289, 51), which is cell (7, 0); kliknuti then maps that back to the square.
    return hra.kliknuti(s.x / 34 - 1, s.y / 34 - 1);
}

SDL_Event mys(int x, int y, Uint8 tlacitko, Uint8 typ) {
    SDL_Event e{};
    e.type = e.button.type = typ;
    e.button.button = tlacitko;
    e.button.state = typ == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = static_cast<Uint16>(x);
    e.button.y = static_cast<Uint16>(y);
    return e;
}

// SDL copies an event into its queue when it is pushed, so e can be reused for the release.
void stiskni(int x, int y, Uint8 tlacitko) {
    SDL_Event e = mys(x, y, tlacitko);
    SDL_PushEvent(&e);
    e = mys(x, y, tlacitko, SDL_MOUSEBUTTONUP);
    SDL_PushEvent(&e);
}

SDL_Event klavesa(int sym, Uint16 unicode, int mod, Uint8 typ) {
    SDL_Event e{};
    e.type = e.key.type = typ;
    e.key.state = typ == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = static_cast<SDLKey>(sym);
    e.key.keysym.unicode = unicode;
    e.key.keysym.mod = static_cast<SDLMod>(mod);
    return e;
}

SDL_Event pokyn(int kod) {
    SDL_Event e{};
    e.type = e.user.type = SDL_USEREVENT;
    e.user.code = kod;
    return e;
}

void vyprazdnifrontu() {
    SDL_Event e;
    // Events are polled until SDL_PollEvent reports none left.
    while (SDL_PollEvent(&e) == 1) {
    }
}

DocasnyAdresar::DocasnyAdresar(bool sknihovnou) {
    obrazovkatestu();
    char vzor[] = "/tmp/sachy-testXXXXXX";
    // mkdtemp creates the directory and fills the XXXXXX in vzor in place.
    cesta_ = mkdtemp(vzor);
    puvodni_ = fs::current_path().string();
    // Only links are made: every bitmap and the font, plus the book file a.txt when asked for.
    // Without it, a game built here sees no such file.
    for (const char* jmeno : SOUBORY_OBRAZKU) {
        fs::create_symlink(fs::path(SACHY_ASSETS) / jmeno, fs::path(cesta_) / jmeno);
    }
    fs::create_symlink(fs::path(SACHY_ASSETS) / "free.ttf", fs::path(cesta_) / "free.ttf");
    if (sknihovnou) {
        fs::create_symlink(fs::path(SACHY_ASSETS) / "a.txt", fs::path(cesta_) / "a.txt");
    }
    if (chdir(cesta_.c_str()) != 0) {
        ADD_FAILURE() << "cannot enter " << cesta_;
    }
}

DocasnyAdresar::~DocasnyAdresar() {
    // The previous directory comes back before the temporary one is removed.
    if (chdir(puvodni_.c_str()) != 0) {
        ADD_FAILURE() << "cannot return to " << puvodni_;
    }
    std::error_code chyba;
    // The error_code overload keeps a failed removal from throwing in a destructor. remove_all
    // deletes the links, not the assets they point at.
    fs::remove_all(cesta_, chyba);
}

void DocasnyAdresar::zapis(const std::string& jmeno, const std::string& obsah) const {
    // The temporary stream is closed at the end of the statement, so the file is complete when
    // zapis returns.
    std::ofstream(fs::path(cesta_) / jmeno, std::ios::binary) << obsah;
}

void DocasnyAdresar::smaz(const std::string& jmeno) const {
    fs::remove(fs::path(cesta_) / jmeno);
}
