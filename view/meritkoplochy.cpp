/*
 * Turns the desktop's settings into one scale. GDK_SCALE is tried first, then Xft.dpi over 96,
 * each kept only when it parses wholly and lies in 0.5 to 8. meritkovplose then lowers that scale
 * until the 800 x 600 design fits an area.
 */
#include "view/meritkoplochy.h"
#include "view/meritko.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace {
constexpr double NEJMENSI = 0.5;
constexpr double NEJVETSI = 8.0;

// The whole text as a number, spaces around it allowed.
bool cislo(const char* text, double& hodnota) {
    char* konec = nullptr;
    errno = 0;
    hodnota = std::strtod(text, &konec);
    // Text with no number leaves konec at text, and an overflow sets errno; either is refused.
    if (konec == text || errno != 0 || !std::isfinite(hodnota)) {
        return false;
    }
    while (*konec == ' ' || *konec == '\t') {
        ++konec;
    }
    return *konec == '\0';
}

bool platne(double meritko) {
    return meritko >= NEJMENSI && meritko <= NEJVETSI;
}

void pridej(std::string& varovani, const std::string& co) {
    varovani += varovani.empty() ? co : "; " + co;
}
} // namespace

double meritkoplochy(const char* gdkscale, const char* xftdpi, std::string& varovani) {
    varovani.clear();
    double hodnota = 0;
    if (gdkscale != nullptr && *gdkscale != '\0') {
        if (cislo(gdkscale, hodnota) && platne(hodnota)) {
            return hodnota;
        }
        pridej(varovani, std::string("GDK_SCALE=\"") + gdkscale + "\" neni pouzitelne meritko");
    }
    if (xftdpi != nullptr && *xftdpi != '\0') {
        // The range check applies to the resulting scale: Xft.dpi 192 gives 2, while 40 gives
        // about 0.42 and is refused.
        if (cislo(xftdpi, hodnota) && platne(hodnota / 96)) {
            return hodnota / 96;
        }
        pridej(varovani, std::string("Xft.dpi \"") + xftdpi + "\" neni pouzitelne rozliseni");
    }
    return 1.0;
}

double meritkovplose(double meritko, int w, int h) {
    if (w > 0) {
        // Each known side can only lower the scale: a 1280 x 720 area and scale 2 give 1.6 from w,
        // then 1.2 from h.
        meritko = std::min(meritko, static_cast<double>(w) / SIRKA_NAVRHU);
    }
    if (h > 0) {
        meritko = std::min(meritko, static_cast<double>(h) / VYSKA_NAVRHU);
    }
    return meritko;
}
