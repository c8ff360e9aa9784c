#include "view/vetsiobrazky.h"
#include "model/prestavka.h"
#include "model/sachovnice.h"
#include "view/figurky.h"
#include "view/glyf.h"
#include "view/meritko.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

const std::array<std::uint64_t, 26> OTISKY_OBRAZKU = {
    0x59947775ef7fec78ull, 0xa9507046a46f8de0ull, 0xfc1a557758b6ffb2ull, 0x1c86d263894ed579ull,
    0x1bda948bcd4c8087ull, 0xa0aff99a8ec3924bull, 0x213b1a51f22e2448ull, 0x6ab333659794d027ull,
    0x3fef71af4ea2c9baull, 0x84669db58eadacebull, 0x736b80fa89e9101full, 0x2323f411006d0c31ull,
    0x18e8f54cf05b78e3ull, 0x75a7950117400ae8ull, 0x3bd9bd16d65be7e2ull, 0x6572b4496de2a20eull,
    0x7e881c874bdc0ffaull, 0x536cdb7813681e9aull, 0x313f78b7815ea782ull, 0xe3b4065c95fd5b0aull,
    0x8f9649e9f708f5e1ull, 0xeac347ce942590dbull, 0x412f9a7498df336cull, 0xbb17e108b8859aa6ull,
    0xe2688e6631444d47ull, 0xbd2c3e2b1a3aec9full};

namespace {
// What is held for one side: the pictures drawn from the glyphs (drawn once
// per side, shared by every game), a player's own bitmaps enlarged, and what
// each slot shows for the game's bitmap it was chosen for.
struct Drzene {
    int strana = 0;
    bool zglyfu = false; // the glyphs were drawn at this side
    bool glyfyselhaly = false;
    std::array<Povrch, 26> zglyfu_obrazy;
    std::array<const SDL_Surface*, 26> zdroj{};
    std::array<Povrch, 26> obrazy;          // a player's own bitmaps, enlarged
    std::array<SDL_Surface*, 26> vybrany{}; // what each slot shows at this side
};
Drzene drzene;

Povrch povrchjako(const SDL_Surface* vzor, int w, int h) {
    const SDL_PixelFormat* f = vzor->format;
    return Povrch(SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, f->BitsPerPixel, f->Rmask, f->Gmask,
                                       f->Bmask, f->Amask));
}

Povrch zobrazu(const ObrazPole& obraz, const SDL_Surface* vzor) {
    Povrch p = povrchjako(vzor, obraz.strana, obraz.strana);
    if (!p || SDL_LockSurface(p.get()) != 0) {
        return nullptr;
    }
    const int bajty = p->format->BytesPerPixel;
    for (int y = 0; y < obraz.strana; ++y) {
        Uint8* radek = static_cast<Uint8*>(p->pixels) + y * p->pitch;
        for (int x = 0; x < obraz.strana; ++x) {
            const Barva& b = obraz.pixely[static_cast<size_t>(y * obraz.strana + x)];
            const Uint32 pixel = SDL_MapRGB(p->format, static_cast<Uint8>(b.r),
                                            static_cast<Uint8>(b.g), static_cast<Uint8>(b.b));
            std::memcpy(radek + x * bajty, &pixel, static_cast<size_t>(bajty));
        }
    }
    SDL_UnlockSurface(p.get());
    return p;
}

// The bitmap resized to the side, each pixel of the result taking the source
// pixel under its middle: a player's own picture, kept as it was drawn.
Povrch zvetseny(SDL_Surface* zdroj, int n) {
    Povrch p = povrchjako(zdroj, n, n);
    if (!p || zdroj->format->BytesPerPixel != p->format->BytesPerPixel ||
        SDL_LockSurface(p.get()) != 0) {
        return nullptr;
    }
    if (SDL_LockSurface(zdroj) != 0) {
        SDL_UnlockSurface(p.get());
        return nullptr;
    }
    const int bajty = p->format->BytesPerPixel;
    for (int y = 0; y < n; ++y) {
        const int sy = static_cast<int>((2L * y + 1) * zdroj->h / (2L * n));
        const Uint8* zradek = static_cast<const Uint8*>(zdroj->pixels) + sy * zdroj->pitch;
        Uint8* radek = static_cast<Uint8*>(p->pixels) + y * p->pitch;
        for (int x = 0; x < n; ++x) {
            const int sx = static_cast<int>((2L * x + 1) * zdroj->w / (2L * n));
            std::memcpy(radek + x * bajty, zradek + sx * bajty, static_cast<size_t>(bajty));
        }
    }
    SDL_UnlockSurface(zdroj);
    SDL_UnlockSurface(p.get());
    return p;
}

constexpr int NEJMENSI_FIGURKA = 8;

void nakresliglyfy(const SDL_Surface* vzor) {
    drzene.zglyfu = true;
    // A square a few pixels wide holds no drawing of a piece: the bitmap
    // shrunk is all it can show.
    if (drzene.strana < NEJMENSI_FIGURKA) {
        return;
    }
    SadaObrazu sada;
    std::string chyba;
    if (!nakreslisadu(PISMO_FIGUREK, drzene.strana, sada, chyba)) {
        if (!drzene.glyfyselhaly) {
            std::fprintf(stderr, "Figurky nelze nakreslit ve velikosti %d (%s), zvetsuji obrazky\n",
                         drzene.strana, chyba.c_str());
        }
        drzene.glyfyselhaly = true;
        return;
    }
    for (size_t i = 0; i < sada.size(); ++i) {
        prestavkapristartu();
        drzene.zglyfu_obrazy[i] = zobrazu(sada[i], vzor);
    }
}
} // namespace

std::uint64_t otisksouboru(const char* soubor) {
    std::ifstream f(soubor, std::ios::binary);
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (std::istreambuf_iterator<char> i(f), konec; i != konec; ++i) {
        h ^= static_cast<unsigned char>(*i);
        h *= 0x100000001b3ull;
    }
    return h;
}

SDL_Surface* obrazekvestrane(const Sachovnice& hra, int slot, int strana) {
    if (slot < 0 || slot >= POCET_OBRAZKU) {
        return nullptr;
    }
    SDL_Surface* zdroj = hra.obrazky[static_cast<size_t>(slot)].get();
    // At the design's side the file is drawn as it is, whatever its size.
    if (zdroj == nullptr || strana == STRANA_NAVRHU) {
        return zdroj;
    }
    const size_t i = static_cast<size_t>(slot);
    if (drzene.strana != strana) {
        const bool selhaly = drzene.glyfyselhaly;
        drzene = Drzene{};
        drzene.strana = strana;
        drzene.glyfyselhaly = selhaly;
    }
    if (drzene.zdroj[i] == zdroj && drzene.vybrany[i] != nullptr) {
        return drzene.vybrany[i];
    }
    drzene.zdroj[i] = zdroj;
    drzene.obrazy[i].reset();
    drzene.vybrany[i] = nullptr;
    if (otisksouboru(SOUBORY_OBRAZKU[i]) == OTISKY_OBRAZKU[i]) {
        if (!drzene.zglyfu) {
            nakresliglyfy(zdroj);
        }
        // Drawn in the window's format already, and shared by every game.
        drzene.vybrany[i] = drzene.zglyfu_obrazy[i].get();
    }
    if (drzene.vybrany[i] == nullptr) {
        drzene.obrazy[i] = zvetseny(zdroj, strana);
        drzene.vybrany[i] = drzene.obrazy[i].get();
    }
    return drzene.vybrany[i];
}

void uvolnivetsiobrazky() {
    const bool selhaly = drzene.glyfyselhaly;
    drzene = Drzene{};
    drzene.glyfyselhaly = selhaly;
}
