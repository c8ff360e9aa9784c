/*
 * Renders characters with SDL_ttf and keeps, per character, only the alpha coverage and the box of
 * pixels with any ink. vykresliznaky opens the font at `pt` with normal hinting and renders the
 * characters in order, stopping at the first that fails. The font is closed on both paths. The
 * trailing bool is ignored, so the desktop always draws in full.
 */
#include "view/glyf.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>

const char PISMO_FIGUREK[] = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

namespace {
bool vykresli(TTF_Font* pismo, int znak, Glyf& glyf) {
    const Uint16 text[2] = {static_cast<Uint16>(znak), 0};
    SDL_Color bila = {255, 255, 255, 0};
    // Blended rendering puts the anti-aliased coverage in the alpha channel, the only channel
    // kept.
    SDL_Surface* povrch = TTF_RenderUNICODE_Blended(pismo, text, bila);
    if (!povrch) {
        return false;
    }
    // The loop below reads four bytes per pixel, so other depths are refused.
    if (povrch->format->BytesPerPixel != 4) {
        SDL_FreeSurface(povrch);
        return false;
    }
    SDL_LockSurface(povrch);
    glyf.w = povrch->w;
    glyf.h = povrch->h;
    glyf.pokryti.assign(static_cast<size_t>(glyf.w * glyf.h), 0);
    // The box starts inverted, so a glyph with no ink keeps x1 at -1, which callers test.
    glyf.x0 = glyf.w;
    glyf.y0 = glyf.h;
    glyf.x1 = -1;
    glyf.y1 = -1;
    for (int y = 0; y < glyf.h; ++y) {
        const Uint8* radek = static_cast<const Uint8*>(povrch->pixels) + y * povrch->pitch;
        for (int x = 0; x < glyf.w; ++x) {
            Uint32 pixel = 0;
            // A row starts at `pitch` bytes, which may exceed w * 4; memcpy reads the pixel
            // without alignment assumptions.
            std::memcpy(&pixel, radek + x * 4, 4);
            Uint8 r, g, b, a;
            SDL_GetRGBA(pixel, povrch->format, &r, &g, &b, &a);
            glyf.pokryti[static_cast<size_t>(y * glyf.w + x)] = a;
            if (a > 0) {
                glyf.x0 = std::min(glyf.x0, x);
                glyf.x1 = std::max(glyf.x1, x);
                glyf.y0 = std::min(glyf.y0, y);
                glyf.y1 = std::max(glyf.y1, y);
            }
        }
    }
    SDL_UnlockSurface(povrch);
    SDL_FreeSurface(povrch);
    return true;
}
} // namespace

bool vykresliznaky(const std::string& cesta, int pt, const std::vector<int>& znaky,
                   std::vector<Glyf>& glyfy, std::string& chyba, bool) {
    TTF_Font* pismo = TTF_OpenFont(cesta.c_str(), pt);
    if (!pismo) {
        chyba = cesta + ": " + TTF_GetError();
        return false;
    }
    TTF_SetFontHinting(pismo, TTF_HINTING_NORMAL);
    glyfy.assign(znaky.size(), Glyf{});
    bool ok = true;
    for (size_t i = 0; i < znaky.size() && ok; ++i) {
        ok = vykresli(pismo, znaky[i], glyfy[i]);
    }
    if (!ok) {
        chyba = cesta + ": " + TTF_GetError();
    }
    TTF_CloseFont(pismo);
    return ok;
}
