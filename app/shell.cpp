#include "app/shell.h"
#include "app/displej.h"
#include "model/prestavka.h"
#include "view/meritko.h"
#include "view/okno.h"
#include "view/popisy.h"
#include "view/text.h"
#include "view/udalosti.h"
#include "view/ukonceni.h"
#include "view/vetsiobrazky.h"
#include "view/zobrazeni.h"

#include <cstdio>
#include <cstdlib>
#include <string>

SDL_Surface* obrazovka = nullptr;
Pismo pismo;
SDL_Color barvatextu{};
Povrch obraztextu;
SDL_Rect obdelniktextu{};

const char ZPRAVA_SDL[] = "Inicializace SDL se nezdarila: %s";
const char ZPRAVA_OKNO[] = "Vytvoren\xED okna se nezdarilo: %s";

namespace {
bool uvnitr(const SDL_Rect& r, int x, int y) {
    return x >= r.x && x <= r.x + r.w && y >= r.y && y <= r.y + r.h;
}

void novahra(Aplikace& app, bool jedenhrac) {
    // The old game goes first, so two games never hold memory at once.
    app.hra.reset();
    app.hra = std::make_unique<Sachovnice>(obrazovka);
    app.jedenhrac = jedenhrac;
    app.kurzor = KURZOR_NOVE_HRY;
    app.hra->vykresli();
    vykreslitlacitka(app);
    oznam(app, oznamnovouhru(jedenhrac));
}

// What a press on the board said, for a screen reader: the move it played, the
// piece it selected, or that it played nothing with a piece selected.
std::string popisstisku(const Sachovnice& hra, const Deska& pred, bool strana, int stavpred,
                        Pozice vybranapred) {
    std::string tah = oznamtah(pred, sejmidesku(hra.pole), strana);
    if (!tah.empty()) {
        return tah;
    }
    if (hra.stav == 1 && stavpred == 0) {
        const Pozice p = hra.vybrana->pozice;
        return oznamvyber(p, hra.pole[p.first][p.second]->typ);
    }
    if (stavpred == 1) {
        return hra.stav == 1
                   ? oznamodmitnuti(vybranapred, pred[vybranapred.first][vybranapred.second])
                   : oznamodmitnuti(vybranapred, PRAZDNO);
    }
    return {};
}

constexpr std::size_t NEJVIC_OZNAMENI = 32;

// The game whose picture a new window size draws again.
Aplikace* prekreslovana = nullptr;

void prekreslihru() {
    obrazovka = SDL_GetVideoSurface();
    if (prekreslovana != nullptr) {
        prekresli(*prekreslovana);
    }
}
} // namespace

bool inicializace() {
    if (SDL_Init(SDL_INIT_VIDEO) < 0) {
        std::printf(ZPRAVA_SDL, SDL_GetError());
        return false;
    }
    // The game's own end with its display and on a signal, in place of
    // SDL's. SDL is shut down once, by whoever ends the game: no exit
    // handler, which would run on a lost display's dead connection too.
    hlidejukonceni();
    const std::string bezokna = duvodbezokna();
    if (!bezokna.empty()) {
        // Quitting first gives a terminal that an ASCII-art driver took back
        // before the message is written to it.
        SDL_Quit();
        std::printf(ZPRAVA_OKNO, bezokna.c_str());
        return false;
    }
    obrazovka = otevriokno();
    if (obrazovka == nullptr) {
        std::printf(ZPRAVA_OKNO, SDL_GetError());
        SDL_Quit();
        return false;
    }
    hlidejukonceni();
    prestavkapristartu();
    SDL_WM_SetCaption("SDL Tutorial", "SDL Tutorial");
    // Keys: the character each types (the Czech layout's top row has letters
    // where digits are), and a held arrow that runs on.
    SDL_EnableUNICODE(1);
    SDL_EnableKeyRepeat(SDL_DEFAULT_REPEAT_DELAY, SDL_DEFAULT_REPEAT_INTERVAL);
    if (TTF_Init() == -1) {
        std::fprintf(stderr, "TTF_Init() Failed: %s\n", SDL_GetError());
        SDL_Quit();
        return false;
    }
    return true;
}

void nastavpismo() {
    if (!pismo && !otevripismo(pismo, 16)) {
        std::fprintf(stderr, "Pismo \"free.ttf\" nelze otevrit: %s\n", TTF_GetError());
    }
    barvatextu = SDL_Color{0, 0, 0, 0};
}

void napis(const char* text, int x, int y) {
    vykreslitext(pismo.get(), text, barvatextu, obrazovka, nax(x), nay(y), obdelniktextu,
                 obraztextu);
}

void vykreslitlacitka(const Aplikace& app) {
    if (obrazovka == nullptr) {
        return;
    }
    for (const SDL_Rect& navrh : {app.otoctlac, app.newhraci, app.newpc}) {
        SDL_Rect r = naokno(navrh);
        SDL_FillRect(obrazovka, &r, app.bila);
        ukazoblast(obrazovka, r);
    }
    napis("Otocit", 430, 50);
    napis("Nova hra dva hraci", 400, 100);
    napis("Nova hra jeden hrac", 400, 150);
}

void prekresli(Aplikace& app) {
    // The fonts open again at the new scale's sizes.
    pismo.reset();
    nastavpismo();
    if (!app.hra || obrazovka == nullptr) {
        return;
    }
    Sachovnice& hra = *app.hra;
    hra.obrazovka = obrazovka;
    hra.pismo.reset();
    app.bila = SDL_MapRGB(obrazovka->format, 255, 255, 255);
    hra.smaz();
    hra.vykresli();
    vykreslitlacitka(app);
    if (hra.volbapromeny >= 0) {
        hra.vykreslipromenu();
    } else {
        ukazramecek(app);
    }
}

void spust(Aplikace& app) {
    prekreslovana = &app;
    nastavprekresleni(prekreslihru);
    app.hra = std::make_unique<Sachovnice>(obrazovka);
    prestavkapristartu();
    app.hra->vykresli();
    prestavkapristartu();
    app.bila = SDL_MapRGB(obrazovka->format, 255, 255, 255);
    app.konec = false;
    nastavpismo();
    vykreslitlacitka(app);
    app.jedenhrac = false;
    app.kurzor = KURZOR_NOVE_HRY;
    app.fokus = 0;
    app.ramecek = false;
    app.napsanysloupec = -1;
}

void zpracujudalost(Aplikace& app, const SDL_Event& udalost) {
    if (udalost.type == SDL_QUIT) {
        app.konec = true;
        return;
    }
    if (udalost.type == SDL_KEYDOWN || udalost.type == SDL_KEYUP) {
        zpracujklavesu(app, udalost);
        return;
    }
    if (udalost.type == SDL_USEREVENT) {
        zpracujpokyn(app, udalost.user.code);
        return;
    }
    if (udalost.type != SDL_MOUSEBUTTONDOWN || jekolecko(udalost.button.button)) {
        return;
    }
    if (app.ramecek) {
        // The keyboard's frame goes at a mouse press, wherever it lands.
        schovejramecek(app);
        app.ramecek = false;
    }
    const int x = udalost.button.x;
    const int y = udalost.button.y;
    if (x >= 34 && x <= 305 && y >= 34 && y <= 305) {
        stisknipole(app, x / 34 - 1, y / 34 - 1);
    } else if (uvnitr(app.otoctlac, x, y)) {
        stisknitlacitko(app, 1);
    } else if (uvnitr(app.newhraci, x, y)) {
        stisknitlacitko(app, 2);
    } else if (uvnitr(app.newpc, x, y)) {
        stisknitlacitko(app, 3);
    }
}

void stisknipole(Aplikace& app, int sloupec, int radek) {
    Sachovnice& hra = *app.hra;
    // The keyboard's cursor follows the mouse, unseen until a key is pressed.
    app.kurzor = {hra.otoceno ? radek : 7 - radek, 7 - sloupec};
    app.fokus = 0;
    const Deska pred = sejmidesku(hra.pole);
    const bool strana = hra.natahu;
    const int stavpred = hra.stav;
    const Pozice vybranapred = hra.stav == 1 ? hra.vybrana->pozice : Pozice{0, 0};
    hra.ramecekpromeny = app.ramecek;
    hra.kliknuti(sloupec, radek);
    app.ramecek = hra.ramecekpromeny;
    oznam(app, popisstisku(hra, pred, strana, stavpred, vybranapred));
    if (hra.stav == 0 && !hra.natahu && app.jedenhrac) {
        const Deska predpocitacem = sejmidesku(hra.pole);
        hra.tahpocitace(false, false);
        oznam(app, oznamtah(predpocitacem, sejmidesku(hra.pole), false));
    }
    hra.vykresli();
    vykreslitlacitka(app);
}

void stisknitlacitko(Aplikace& app, int tlacitko) {
    app.fokus = tlacitko;
    switch (tlacitko) {
    case 1:
        app.hra->otoc();
        vykreslitlacitka(app);
        oznam(app, oznamotoceni(app.hra->otoceno));
        break;
    case 2:
    case 3:
        novahra(app, tlacitko == 3);
        break;
    default:
        break;
    }
}

void oznam(Aplikace& app, std::string text) {
    if (text.empty()) {
        return;
    }
    app.oznameni.push_back(std::move(text));
    while (app.oznameni.size() > NEJVIC_OZNAMENI) {
        app.oznameni.pop_front();
    }
}

int smycka(Aplikace& app) {
    SDL_Event udalost;
    while (!app.konec) {
        // Waiting, not polling: an idle game uses no processor time.
        if (!cekejnaudalost(udalost)) {
            // A signal ends the game as a close request did; a failed
            // event queue is a failure.
            return ukoncenivyzadano() ? EXIT_SUCCESS : EXIT_FAILURE;
        }
        zpracujudalost(app, udalost);
    }
    return EXIT_SUCCESS;
}

void ukonci(Aplikace& app) {
    nastavprekresleni(nullptr);
    prekreslovana = nullptr;
    // Fonts must be closed before SDL_ttf shuts down, pictures before SDL.
    app.hra.reset();
    uvolnivetsiobrazky();
    pismo.reset();
    if (TTF_WasInit()) {
        TTF_Quit();
    }
    SDL_Quit();
}
