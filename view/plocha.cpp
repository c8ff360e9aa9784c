// The desktop's settings, read from the X server the game's window goes to.
#include "view/plocha.h"
#include "view/meritkoplochy.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xresource.h>

#include <cstdlib>

namespace {
// The first desktop's usable area as the window manager publishes it.
bool pracovniplocha(Display* d, int& w, int& h) {
    const Atom oblast = XInternAtom(d, "_NET_WORKAREA", True);
    if (oblast == None) {
        return false;
    }
    Atom typ = None;
    int format = 0;
    unsigned long pocet = 0, zbyva = 0;
    unsigned char* data = nullptr;
    const bool ok = XGetWindowProperty(d, DefaultRootWindow(d), oblast, 0, 4, False, XA_CARDINAL,
                                       &typ, &format, &pocet, &zbyva, &data) == Success &&
                    typ == XA_CARDINAL && format == 32 && pocet >= 4;
    if (ok) {
        const long* hodnoty = reinterpret_cast<const long*>(data);
        w = static_cast<int>(hodnoty[2]);
        h = static_cast<int>(hodnoty[3]);
    }
    if (data != nullptr) {
        XFree(data);
    }
    return ok && w > 0 && h > 0;
}
} // namespace

Plocha zjistiplochu() {
    Plocha p;
    p.menitelne = true;
    std::string xftdpi;
    // A connection of our own, for the moment it takes to ask: SDL's opens
    // with the window, which is already too late for its size.
    Display* d = XOpenDisplay(nullptr);
    if (d == nullptr) {
        p.meritko = meritkoplochy(std::getenv("GDK_SCALE"), nullptr, p.varovani);
        return p;
    }
    if (const char* zdroje = XResourceManagerString(d)) {
        XrmInitialize();
        XrmDatabase db = XrmGetStringDatabase(zdroje);
        char* typ = nullptr;
        XrmValue hodnota{};
        if (db != nullptr && XrmGetResource(db, "Xft.dpi", "Xft.Dpi", &typ, &hodnota) &&
            hodnota.addr != nullptr) {
            xftdpi = hodnota.addr; // a string resource ends with its NUL
        }
        if (db != nullptr) {
            XrmDestroyDatabase(db);
        }
    }
    p.obrazovkaw = DisplayWidth(d, DefaultScreen(d));
    p.obrazovkah = DisplayHeight(d, DefaultScreen(d));
    if (!pracovniplocha(d, p.sirka, p.vyska)) {
        p.sirka = p.obrazovkaw;
        p.vyska = p.obrazovkah;
    }
    XCloseDisplay(d);
    p.meritko = meritkoplochy(std::getenv("GDK_SCALE"), xftdpi.empty() ? nullptr : xftdpi.c_str(),
                              p.varovani);
    return p;
}
