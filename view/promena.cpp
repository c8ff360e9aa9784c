// The promotion dialog below the board and the game object's text output.
#include "model/sachovnice.h"
#include "view/klavesy.h"
#include "view/meritko.h"
#include "view/ramecek.h"
#include "view/text.h"
#include "view/udalosti.h"

namespace {
struct Volba {
    int x;
    int bilytyp;
    bool tmave; // the square colour the piece is shown on
};
// Knight, bishop, rook and queen on alternately light and dark squares.
constexpr Volba VOLBY[4] = {{102, BILY_KUN, false},
                            {136, BILY_STRELEC, true},
                            {170, BILA_VEZ, false},
                            {204, BILA_DAMA, true}};

// The piece a letter chooses at once: jezdec, strelec, vez, dama.
int volbapismene(int pismeno) {
    switch (pismeno) {
    case 'j':
        return 0;
    case 's':
        return 1;
    case 'v':
        return 2;
    case 'd':
        return 3;
    default:
        return -1;
    }
}

// What a key does in the dialog: the piece it chooses (vyber), or where the
// focus goes (fokus); both -1 for a key the dialog ignores.
struct Odpoved {
    int vyber = -1;
    int fokus = -1;
};

Odpoved odpovednaklavesu(const Klavesa& k, int volba) {
    switch (k.druh) {
    case Klavesa::VLEVO:
        return {-1, volba > 0 ? volba - 1 : 0};
    case Klavesa::VPRAVO:
        return {-1, volba < 3 ? volba + 1 : 3};
    case Klavesa::TAB:
        return {-1, (volba + 1) % 4};
    case Klavesa::ZPETTAB:
        return {-1, (volba + 3) % 4};
    case Klavesa::POTVRZENI:
        return {volba, -1};
    case Klavesa::PISMENO:
        return {volbapismene(k.hodnota), -1};
    default:
        return {};
    }
}
} // namespace

void Sachovnice::vykreslipromenu() {
    for (int i = 0; i < 4; ++i) {
        vlozpole(typbarvy(VOLBY[i].bilytyp, natahu), VOLBY[i].tmave,
                 ctverec(VOLBY_X, VOLBY_Y, i, 0));
    }
    SDL_Rect pruh = ctverec(VOLBY_X, VOLBY_Y, 0, 0);
    pruh.w = static_cast<Uint16>(4 * pruh.w);
    ukaz(pruh);
    vypistext("Vyberte figurku v kterou se ma pesec promenit:", 34, 320);
    if (ramecekpromeny && volbapromeny >= 0) {
        ramecekpole(obrazovka, ctverec(VOLBY_X, VOLBY_Y, volbapromeny, 0));
    }
}

int Sachovnice::promena() {
    // The keys start on the queen, the piece nearly every promotion chooses.
    volbapromeny = 3;
    vykreslipromenu();
    if (!natahu) {
        ukaz();
    }
    const auto ukazvolbu = [this](bool ramecek) {
        const SDL_Rect kde = ctverec(VOLBY_X, VOLBY_Y, volbapromeny, 0);
        if (ramecek) {
            ramecekpole(obrazovka, kde);
        } else {
            const Volba& v = VOLBY[volbapromeny];
            vlozpole(typbarvy(v.bilytyp, natahu), v.tmave, kde);
        }
    };

    // The dialog takes every event until a piece is picked, a close request included.
    SDL_Event udalost;
    int vyber = -1;
    while (vyber < 0 && cekejnaudalost(udalost)) {
        Odpoved odpoved;
        if (opakovanepotvrzeni(udalost)) {
            continue;
        }
        if (udalost.type == SDL_KEYDOWN) {
            odpoved = odpovednaklavesu(prelozklavesu(udalost.key.keysym), volbapromeny);
        } else if (udalost.type == SDL_USEREVENT) {
            const int pokyn = udalost.user.code;
            if (pokyn >= POKYN_VYBER && pokyn < POKYN_VYBER + 4) {
                odpoved.vyber = pokyn - POKYN_VYBER;
            } else if (pokyn >= POKYN_FOKUSPROMENY && pokyn < POKYN_FOKUSPROMENY + 4) {
                odpoved.fokus = pokyn - POKYN_FOKUSPROMENY;
            }
        } else if (udalost.type == SDL_MOUSEBUTTONDOWN && !jekolecko(udalost.button.button)) {
            const int x = udalost.button.x;
            const int y = udalost.button.y;
            for (int i = 0; i < 4; ++i) {
                const Volba& v = VOLBY[i];
                if (x >= v.x && x <= v.x + 33 && y >= VOLBY_Y && y <= VOLBY_Y + 34) {
                    vyber = i;
                }
            }
            // A mouse press hides the keyboard's frame, wherever it lands.
            if (ramecekpromeny) {
                ukazvolbu(false);
                ramecekpromeny = false;
            }
            continue;
        } else {
            continue;
        }
        if (odpoved.vyber >= 0) {
            vyber = odpoved.vyber;
        }
        if (odpoved.vyber < 0 && odpoved.fokus < 0) {
            continue; // a key the dialog does not know
        }
        if (ramecekpromeny) {
            ukazvolbu(false);
        }
        if (odpoved.fokus >= 0) {
            volbapromeny = odpoved.fokus;
        }
        ramecekpromeny = true;
        ukazvolbu(true);
    }
    volbapromeny = -1;
    // Should the event queue fail, take the queen rather than wait forever.
    return typbarvy(vyber >= 0 ? VOLBY[vyber].bilytyp : BILA_DAMA, natahu);
}

void Sachovnice::vypistext(const char* text, int x, int y) {
    nastavpismo();
    vykreslitext(pismo.get(), text, barvatextu, obrazovka, nax(x), nay(y), obdelniktextu,
                 obraztextu);
}

void Sachovnice::nastavpismo() {
    otevripismo(pismo, 14);
    barvatextu = SDL_Color{255, 255, 255, 0};
}
