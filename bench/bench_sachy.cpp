// Timings of the computer, the rules, drawing and loading. Runs on SDL's
// dummy video driver unless SDL_VIDEODRIVER names another (x11 under Xvfb).
#include "app/most.h"
#include "app/shell.h"
#include "model/sachovnice.h"
#include "view/figurky.h"
#include "view/glyf.h"
#include "view/meritko.h"
#include "view/okno.h"
#include "view/udalosti.h"
#include "view/vetsiobrazky.h"
#include "view/zobrazeni.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// The design's 800 x 600 window, at the design's scale; a benchmark that
// gave the window another size has put it back.
SDL_Surface* okno() {
    static const bool otevreno = [] {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        if (chdir(SACHY_ASSETS) != 0 || SDL_Init(SDL_INIT_VIDEO) < 0) {
            std::abort();
        }
        TTF_Init();
        return SDL_SetVideoMode(800, 600, 32, SDL_HWSURFACE | SDL_DOUBLEBUF) != nullptr;
    }();
    return otevreno ? SDL_GetVideoSurface() : nullptr;
}

// The window at `procent` % of the design's size, the drawing's scale set for
// it; and back at the design's.
SDL_Surface* oknovmeritku(int procent) {
    okno();
    const int w = 800 * procent / 100, h = 600 * procent / 100;
    SDL_Surface* s = SDL_SetVideoMode(w, h, 32, SDL_HWSURFACE | SDL_DOUBLEBUF);
    nastavmeritko(meritkookna(w, h));
    return s;
}
void zpetnanavrh() {
    pismo.reset();
    uvolnivetsiobrazky();
    SDL_SetVideoMode(800, 600, 32, SDL_HWSURFACE | SDL_DOUBLEBUF);
    nastavmeritko(Meritko{});
}

// A position from 8 strings of row 7 down to row 0 ('.' empty, PNBRQK White,
// pnbrqk Black); side to move Black; out of the book.
void postav(Sachovnice& hra, const char* const radky[8]) {
    static const std::string ZNAKY = ".PNBRQKpnbrqk";
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 8; ++c) {
            delete hra.pole[r][c];
            const int typ = static_cast<int>(ZNAKY.find(radky[7 - r][c]));
            hra.pole[r][c] = novafigura(typ, {r, c});
            if (typ == BILY_KRAL) {
                hra.kralbily = hra.pole[r][c];
            } else if (typ == CERNY_KRAL) {
                hra.kralcerny = hra.pole[r][c];
            }
        }
    }
    hra.natahu = false;
    hra.stav = 0;
    hra.knihovna.clear();
}

const char* const ZAHAJENI[8] = {"rnbqkbnr", "pppppppp", "........", "........",
                                 "....P...", "........", "PPPP.PPP", "RNBQKBNR"};
const char* const STREDNI_HRA[8] = {"r.bq.rk.", "pp..bppp", "..n.pn..", "...p....",
                                    "..PP....", "..N.PN..", "PP...PPP", "R..QKB.R"};
const char* const KONCOVKA[8] = {"........", ".....k..", "...p.r..", ".p.Pp...",
                                 "pP..Pp..", "P....P..", "......R.", "......K."};

const char* const* pozice(int i) {
    static const char* const* const VSECHNY[3] = {ZAHAJENI, STREDNI_HRA, KONCOVKA};
    return VSECHNY[i];
}
const char* jmeno(int i) {
    static const char* const JMENA[3] = {"opening", "middlegame", "endgame"};
    return JMENA[i];
}

// The computer's move out of the book: the search and playing the best move.
// The position is rebuilt outside the timing after every call.
void BM_ComputerMove(benchmark::State& stav) {
    Sachovnice hra(okno());
    const auto* p = pozice(static_cast<int>(stav.range(0)));
    stav.SetLabel(jmeno(static_cast<int>(stav.range(0))));
    for (auto _ : stav) {
        stav.PauseTiming();
        postav(hra, p);
        stav.ResumeTiming();
        benchmark::DoNotOptimize(hra.tahpocitace(false, false));
    }
}
BENCHMARK(BM_ComputerMove)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// The same search without playing: no rebuilding, so no timer pauses.
void BM_ComputerSearchOnly(benchmark::State& stav) {
    Sachovnice hra(okno());
    postav(hra, pozice(static_cast<int>(stav.range(0))));
    stav.SetLabel(jmeno(static_cast<int>(stav.range(0))));
    for (auto _ : stav) {
        benchmark::DoNotOptimize(hra.tahpocitace(false, true));
    }
}
BENCHMARK(BM_ComputerSearchOnly)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void BM_Evaluate(benchmark::State& stav) {
    Sachovnice hra(okno());
    postav(hra, STREDNI_HRA);
    for (auto _ : stav) {
        benchmark::DoNotOptimize(hra.ohodnot(false));
    }
}
BENCHMARK(BM_Evaluate);

void BM_CheckTest(benchmark::State& stav) {
    Sachovnice hra(okno());
    postav(hra, STREDNI_HRA);
    for (auto _ : stav) {
        benchmark::DoNotOptimize(hra.nenisach());
    }
}
BENCHMARK(BM_CheckTest);

// Drawing is timed as the player meets it: from the press until the whole
// result is on the screen, the update the game sends before it waits
// included. Between timed runs the benchmark waits as long as a player would
// at least: sdl12-compat puts a part of the window on the screen at once only
// when its last frame is more than 16 ms old, so runs back to back would
// time less work than real clicks cause. The pauses are not timed, so a
// fixed number of runs keeps the benchmark short.
void jakohrac(benchmark::State& stav) {
    stav.PauseTiming();
    SDL_Delay(20);
    stav.ResumeTiming();
}

void popisovladace(benchmark::State& stav) {
    char ovladac[32] = "";
    stav.SetLabel(SDL_VideoDriverName(ovladac, sizeof ovladac));
}

// A press on the centre of grid square (radek, sloupec), handled by the shell.
void stiskni(Aplikace& app, int radek, int sloupec) {
    SDL_Event udalost{};
    udalost.type = SDL_MOUSEBUTTONDOWN;
    udalost.button.button = SDL_BUTTON_LEFT;
    udalost.button.x = static_cast<Uint16>(34 * (8 - sloupec) + 17);
    udalost.button.y =
        static_cast<Uint16>(app.hra->otoceno ? 34 * (radek + 1) + 17 : 34 * (8 - radek) + 17);
    zpracujudalost(app, udalost);
}

// The shell started with no book, so that White's knight may go out and
// back again and again with no reply from the computer.
void spustbezknihy(Aplikace& app, benchmark::State& stav) {
    obrazovka = okno();
    spust(app);
    app.hra->knihovna.clear();
    popisovladace(stav);
}

// The knight of (2, 2) taken home to (0, 1), outside the timing, White to move.
void vratjezdce(Aplikace& app) {
    app.hra->natahu = true;
    app.hra->kliknuti(5, 2);
    app.hra->kliknuti(6, 0);
    app.hra->natahu = true;
    app.oznameni.clear();
}

// One click that completes a move, with the shell's redraw of board and
// buttons; the game is set back by a second move outside the timing.
void BM_ClickCompletingAMove(benchmark::State& stav) {
    Aplikace app;
    spustbezknihy(app, stav);
    for (auto _ : stav) {
        stav.PauseTiming();
        stiskni(app, 0, 1); // the knight of (0, 1)
        ukaznevyrizene();
        SDL_Delay(20);
        stav.ResumeTiming();
        stiskni(app, 2, 2); // to (2, 2)
        ukaznevyrizene();
        stav.PauseTiming();
        vratjezdce(app);
        stav.ResumeTiming();
    }
    app.hra.reset();
}
BENCHMARK(BM_ClickCompletingAMove)->Unit(benchmark::kMillisecond)->Iterations(50);

// A press on the middle of grid square (radek, sloupec) where the window
// shows it, handed over as the wait does, at any scale.
void stisknivokne(Aplikace& app, int radek, int sloupec) {
    const SDL_Rect r = app.hra->mistopole({radek, sloupec});
    SDL_Event udalost{};
    udalost.type = SDL_MOUSEBUTTONDOWN;
    udalost.button.button = SDL_BUTTON_LEFT;
    udalost.button.x = static_cast<Uint16>(r.x + r.w / 2);
    udalost.button.y = static_cast<Uint16>(r.y + r.h / 2);
    prevedmys(udalost);
    zpracujudalost(app, udalost);
}

// The click that completes a move in a window at `procent` % of the design's
// size, the whole picture drawn at that scale (100: the design's own).
void BM_ClickAtScale(benchmark::State& stav) {
    Aplikace app;
    obrazovka = oknovmeritku(static_cast<int>(stav.range(0)));
    spust(app);
    app.hra->knihovna.clear();
    popisovladace(stav);
    ukaznevyrizene();
    for (auto _ : stav) {
        stav.PauseTiming();
        stisknivokne(app, 0, 1);
        ukaznevyrizene();
        SDL_Delay(20);
        stav.ResumeTiming();
        stisknivokne(app, 2, 2);
        ukaznevyrizene();
        stav.PauseTiming();
        vratjezdce(app);
        stav.ResumeTiming();
    }
    app.hra.reset();
    zpetnanavrh();
}
BENCHMARK(BM_ClickAtScale)
    ->Arg(100)
    ->Arg(200)
    ->Arg(300)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(50);

// The library's own cost of putting a whole window of that size on the
// screen, with nothing drawn: the floor of every redraw at that size.
void BM_BarePresent(benchmark::State& stav) {
    SDL_Surface* s = oknovmeritku(static_cast<int>(stav.range(0)));
    popisovladace(stav);
    for (auto _ : stav) {
        jakohrac(stav);
        ukazcele(s);
    }
    zpetnanavrh();
}
BENCHMARK(BM_BarePresent)
    ->Arg(100)
    ->Arg(200)
    ->Arg(300)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(50);

// A window resized by the player from the design's size to `procent` % of
// it: the new window, the pieces drawn at the new side (first for that side)
// and the whole picture on the screen. The way back is not timed.
void BM_ResizeRedraw(benchmark::State& stav) {
    okno();
    obrazovka = otevriokno();
    Aplikace app;
    spust(app);
    popisovladace(stav);
    ukaznevyrizene();
    const int procent = static_cast<int>(stav.range(0));
    const auto zmena = [](int w, int h) {
        SDL_Event u{};
        u.type = u.resize.type = SDL_VIDEORESIZE;
        u.resize.w = w;
        u.resize.h = h;
        zpracujokno(u);
        ukaznevyrizene();
    };
    for (auto _ : stav) {
        stav.PauseTiming();
        zmena(800, 600);
        uvolnivetsiobrazky();
        SDL_Delay(20);
        stav.ResumeTiming();
        zmena(800 * procent / 100, 600 * procent / 100);
    }
    app.hra.reset();
    zpetnanavrh();
}
BENCHMARK(BM_ResizeRedraw)->Arg(200)->Arg(300)->Unit(benchmark::kMillisecond)->Iterations(20);

// Drawing the 26 pictures from the glyphs at a side (in pixels), which a
// window does once for each new side it is shown at.
void BM_PiecesAtSide(benchmark::State& stav) {
    okno();
    SadaObrazu sada;
    std::string chyba;
    for (auto _ : stav) {
        if (!nakreslisadu(PISMO_FIGUREK, static_cast<int>(stav.range(0)), sada, chyba)) {
            stav.SkipWithError(chyba.c_str());
        }
    }
}
BENCHMARK(BM_PiecesAtSide)->Arg(34)->Arg(68)->Arg(102)->Arg(146)->Unit(benchmark::kMillisecond);

// The library's own cost of a resize: the window set to `procent` % of the
// design's size and put on the screen with nothing drawn (the way back is
// not timed): the floor of BM_ResizeRedraw.
void BM_BareResize(benchmark::State& stav) {
    okno();
    popisovladace(stav);
    const int procent = static_cast<int>(stav.range(0));
    for (auto _ : stav) {
        stav.PauseTiming();
        SDL_SetVideoMode(800, 600, 32, SDL_HWSURFACE | SDL_DOUBLEBUF | SDL_RESIZABLE);
        SDL_Delay(20);
        stav.ResumeTiming();
        ukazcele(SDL_SetVideoMode(800 * procent / 100, 600 * procent / 100, 32,
                                  SDL_HWSURFACE | SDL_DOUBLEBUF | SDL_RESIZABLE));
    }
    zpetnanavrh();
}
BENCHMARK(BM_BareResize)->Arg(200)->Arg(300)->Unit(benchmark::kMillisecond)->Iterations(20);

SDL_Event klavesa(SDLKey sym, Uint8 typ = SDL_KEYDOWN) {
    SDL_Event udalost{};
    udalost.type = udalost.key.type = typ;
    udalost.key.state = typ == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    udalost.key.keysym.sym = sym;
    udalost.key.keysym.unicode = static_cast<Uint16>(sym < 128 ? sym : 0);
    return udalost;
}

// Types a square's name and, unless `jmeno` says only to move there, Enter.
void napis(Aplikace& app, const char* jmeno, bool stisknout) {
    zpracujudalost(app, klavesa(static_cast<SDLKey>(jmeno[0])));
    zpracujudalost(app, klavesa(static_cast<SDLKey>(jmeno[1])));
    if (stisknout) {
        zpracujudalost(app, klavesa(SDLK_RETURN));
        zpracujudalost(app, klavesa(SDLK_RETURN, SDL_KEYUP));
    }
}

// The same move by keys: the knight selected and the cursor put on its
// target by typing outside the timing; the Enter that completes the move,
// with the redraw of board, buttons and the keyboard's frame, timed.
void BM_KeyCompletingAMove(benchmark::State& stav) {
    Aplikace app;
    spustbezknihy(app, stav);
    for (auto _ : stav) {
        stav.PauseTiming();
        napis(app, "b1", true);
        napis(app, "c3", false);
        ukaznevyrizene();
        SDL_Delay(20);
        stav.ResumeTiming();
        zpracujudalost(app, klavesa(SDLK_RETURN));
        ukaznevyrizene();
        stav.PauseTiming();
        zpracujudalost(app, klavesa(SDLK_RETURN, SDL_KEYUP));
        vratjezdce(app);
        stav.ResumeTiming();
    }
    app.hra.reset();
}
BENCHMARK(BM_KeyCompletingAMove)->Unit(benchmark::kMillisecond)->Iterations(50);

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The two above in turns, each press timed alone: on a machine others load,
// the load then falls on both alike, and the medians of many presses keep
// out the presses that waited for the processor. The counters are the
// medians in milliseconds and key / click.
void BM_KeyAgainstClick(benchmark::State& stav) {
    using Hodiny = std::chrono::steady_clock;
    Aplikace app;
    spustbezknihy(app, stav);
    std::vector<double> kliky, klavesy;
    const auto ms = [](Hodiny::time_point od) {
        return std::chrono::duration<double, std::milli>(Hodiny::now() - od).count();
    };
    for (auto _ : stav) {
        stiskni(app, 0, 1);
        ukaznevyrizene();
        SDL_Delay(20);
        auto od = Hodiny::now();
        stiskni(app, 2, 2);
        ukaznevyrizene();
        kliky.push_back(ms(od));
        vratjezdce(app);

        napis(app, "b1", true);
        napis(app, "c3", false);
        ukaznevyrizene();
        SDL_Delay(20);
        od = Hodiny::now();
        zpracujudalost(app, klavesa(SDLK_RETURN));
        ukaznevyrizene();
        klavesy.push_back(ms(od));
        zpracujudalost(app, klavesa(SDLK_RETURN, SDL_KEYUP));
        vratjezdce(app);
    }
    app.hra.reset();
    stav.counters["click_ms"] = median(kliky);
    stav.counters["key_ms"] = median(klavesy);
    stav.counters["key_per_click"] = median(klavesy) / median(kliky);
}
BENCHMARK(BM_KeyAgainstClick)->Unit(benchmark::kMillisecond)->Iterations(100);

// A speech service that answers every command 500 ms late, on a Unix socket
// of its own: what speech-dispatcher's client meets from a service that is
// busy or far away. Each connection is served on a thread of its own.
class PomalaRec {
  public:
    PomalaRec() {
        cesta_ = "/tmp/sachy-bench-rec-" + std::to_string(getpid()) + ".sock";
        unlink(cesta_.c_str());
        soket_ = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un adresa{};
        adresa.sun_family = AF_UNIX;
        std::snprintf(adresa.sun_path, sizeof adresa.sun_path, "%s", cesta_.c_str());
        if (bind(soket_, reinterpret_cast<sockaddr*>(&adresa), sizeof adresa) != 0 ||
            listen(soket_, 4) != 0) {
            std::perror("the slow speech service");
        }
        std::thread([s = soket_] {
            for (int klient; (klient = accept(s, nullptr, nullptr)) >= 0;) {
                std::thread(obsluz, klient).detach();
            }
        }).detach();
    }
    ~PomalaRec() {
        shutdown(soket_, SHUT_RDWR);
        unlink(cesta_.c_str());
    }
    std::string adresa() const { return "unix_socket:" + cesta_; }

  private:
    static void obsluz(int klient) {
        FILE* f = fdopen(klient, "r+");
        char radek[4096];
        const auto odpovez = [f](const char* text) {
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            std::fputs(text, f);
            std::fflush(f);
        };
        while (std::fgets(radek, sizeof radek, f) != nullptr) {
            if (std::strncmp(radek, "SPEAK", 5) == 0) {
                odpovez("230 OK RECEIVING DATA\r\n");
                while (std::fgets(radek, sizeof radek, f) != nullptr &&
                       std::strcmp(radek, ".\r\n") != 0) {
                }
                odpovez("225-1\r\n225 OK MESSAGE QUEUED\r\n");
            } else if (std::strstr(radek, "CLIENT_NAME") != nullptr) {
                odpovez("208 OK CLIENT NAME SET\r\n");
            } else {
                odpovez("202 OK\r\n");
            }
        }
        std::fclose(f);
    }
    std::string cesta_;
    int soket_ = -1;
};

// A key that completes a move, as it reaches the screen: handled, then the
// wait that follows, which hands what changed to the speech (the move's
// announcement) and puts the window on the screen. In turns without speech
// and with speech on, against a service 500 ms late; the medians of each in
// milliseconds and with / without.
void BM_KeyWithSpeech(benchmark::State& stav) {
    using Hodiny = std::chrono::steady_clock;
    PomalaRec sluzba;
    setenv("SPEECHD_ADDRESS", sluzba.adresa().c_str(), 1);
    setenv("SPEECHD_CMD", "/bin/false", 1);
    Aplikace app;
    spustbezknihy(app, stav);
    zpristupni(&app);
    SDL_Event udalost{};
    SDL_Event probud{};
    probud.type = SDL_USEREVENT;
    probud.user.code = -1; // no command: only wakes the wait
    const auto zkratka = [&](SDLKey sym) {
        SDL_Event k = klavesa(sym);
        SDL_PushEvent(&k);
        SDL_PushEvent(&probud);
        cekejnaudalost(udalost); // the speech's own key is taken there
    };
    const auto jedenklic = [&] {
        napis(app, "b1", true);
        napis(app, "c3", false);
        SDL_PushEvent(&probud);
        cekejnaudalost(udalost);
        SDL_Delay(20);
        const auto od = Hodiny::now();
        zpracujudalost(app, klavesa(SDLK_RETURN));
        SDL_PushEvent(&probud);
        cekejnaudalost(udalost);
        const double ms = std::chrono::duration<double, std::milli>(Hodiny::now() - od).count();
        zpracujudalost(app, klavesa(SDLK_RETURN, SDL_KEYUP));
        vratjezdce(app);
        return ms;
    };
    std::vector<double> bez, sreci;
    for (auto _ : stav) {
        bez.push_back(jedenklic());
        zkratka(SDLK_F2);
        sreci.push_back(jedenklic());
        zkratka(SDLK_F2);
    }
    zpristupni(nullptr);
    app.hra.reset();
    stav.counters["key_ms"] = median(bez);
    stav.counters["key_speech_ms"] = median(sreci);
    stav.counters["speech_per_none"] = median(sreci) / median(bez);
}
BENCHMARK(BM_KeyWithSpeech)->Unit(benchmark::kMillisecond)->Iterations(100);

// A full redraw: the board's 64 squares and the three buttons.
void BM_FullRedraw(benchmark::State& stav) {
    obrazovka = okno();
    Aplikace app;
    spust(app);
    popisovladace(stav);
    for (auto _ : stav) {
        jakohrac(stav);
        app.hra->vykresli();
        vykreslitlacitka(app);
        ukaznevyrizene();
    }
    app.hra.reset();
}
BENCHMARK(BM_FullRedraw)->Unit(benchmark::kMillisecond)->Iterations(50);

// The promotion dialog coming up: four pieces and the prompt, until the
// dialog waits; a press on the queen, queued beforehand, ends it at once.
void BM_PromotionPrompt(benchmark::State& stav) {
    obrazovka = okno();
    Aplikace app;
    spust(app);
    popisovladace(stav);
    SDL_Event volba{};
    volba.type = SDL_MOUSEBUTTONDOWN;
    volba.button.button = SDL_BUTTON_LEFT;
    volba.button.x = 210;
    volba.button.y = 360;
    for (auto _ : stav) {
        stav.PauseTiming();
        for (SDL_Event zahozena; SDL_PollEvent(&zahozena) == 1;) {
        }
        SDL_PushEvent(&volba);
        SDL_Delay(20);
        stav.ResumeTiming();
        benchmark::DoNotOptimize(app.hra->promena());
    }
    app.hra.reset();
}
BENCHMARK(BM_PromotionPrompt)->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_ConstructGame(benchmark::State& stav) {
    SDL_Surface* s = okno();
    for (auto _ : stav) {
        Sachovnice hra(s);
        benchmark::DoNotOptimize(hra.pole[0][0]);
    }
}
BENCHMARK(BM_ConstructGame)->Unit(benchmark::kMicrosecond);

void BM_LoadShippedBook(benchmark::State& stav) {
    Sachovnice hra(okno());
    for (auto _ : stav) {
        hra.knihovna.clear();
        hra.nactiknihovnu();
    }
    stav.counters["nodes"] = static_cast<double>(hra.knihovna.size());
}
BENCHMARK(BM_LoadShippedBook)->Unit(benchmark::kMicrosecond);

// The computer's reply from the shipped book to each of White's first moves
// that the book answers, played by clicks in a fresh game outside the timing
// (hence a fixed number of runs).
void BM_BookMove(benchmark::State& stav) {
    // (row, column) of each first move's from- and to-square.
    std::vector<std::array<int, 4>> tahy;
    for (int sloupec = 0; sloupec < 8; ++sloupec) {
        tahy.push_back({1, sloupec, 2, sloupec});
        tahy.push_back({1, sloupec, 3, sloupec});
    }
    for (const int sloupec : {1, 6}) {
        tahy.push_back({0, sloupec, 2, sloupec - 1});
        tahy.push_back({0, sloupec, 2, sloupec + 1});
    }
    std::unique_ptr<Sachovnice> hra;
    size_t i = 0;
    int zknihy = 0;
    for (auto _ : stav) {
        stav.PauseTiming();
        hra.reset();
        hra = std::make_unique<Sachovnice>(okno());
        const auto& t = tahy[i++ % tahy.size()];
        // A new game shows row 0 at the top and column 0 on the right.
        hra->kliknuti(7 - t[1], t[0]);
        hra->kliknuti(7 - t[3], t[2]);
        const bool vknihovne = hra->vknihovne();
        stav.ResumeTiming();
        benchmark::DoNotOptimize(hra->tahpocitace(false, false));
        zknihy += vknihovne ? 1 : 0;
    }
    stav.counters["from the book"] = benchmark::Counter(zknihy, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BookMove)->Unit(benchmark::kMicrosecond)->Iterations(2000);

// 10,000 lines of 10 to 20 moves that share their first few moves the way
// real openings do.
std::string generovanakniha() {
    std::mt19937 nahoda(10000);
    std::ostringstream s;
    for (int radek = 0; radek < 10000; ++radek) {
        const int delka = 10 + static_cast<int>(nahoda() % 11);
        for (int i = 0; i < delka; ++i) {
            // Early moves come from few choices, later ones from many.
            const unsigned vyber = i < 4 ? nahoda() % 4 : nahoda();
            s << static_cast<char>('a' + vyber % 8) << static_cast<char>('1' + vyber / 8 % 8)
              << static_cast<char>('a' + vyber / 64 % 8) << static_cast<char>('1' + vyber / 512 % 8)
              << (i + 1 < delka ? ' ' : '\n');
        }
    }
    return s.str();
}

void BM_LoadGeneratedBook(benchmark::State& stav) {
    Sachovnice hra(okno());
    const std::string text = generovanakniha();
    for (auto _ : stav) {
        hra.knihovna.clear();
        std::istringstream vstup(text);
        hra.nactiknihovnu(vstup);
    }
    stav.counters["nodes"] = static_cast<double>(hra.knihovna.size());
}
BENCHMARK(BM_LoadGeneratedBook)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
