#include "view/udalosti.h"
#include "view/meritko.h"
#include "view/okno.h"
#include "view/ukonceni.h"
#include "view/zobrazeni.h"

#include <SDL_syswm.h>
#include <cerrno>
#include <poll.h>

namespace {
PosluchacCekani posluchac;

// The X display's connection, or -1 when the video driver is not X11.
int spojenisdisplejem() {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWMInfo(&info) != 1 || info.subsystem != SDL_SYSWM_X11) {
        return -1;
    }
    return ConnectionNumber(info.info.x11.display);
}
} // namespace

void nastavposluchace(PosluchacCekani novy) {
    posluchac = novy;
}

bool cekejnaudalost(SDL_Event& udalost) {
    // SDL 1.2's own wait looks for events every 10 ms. Under X11 the game
    // sleeps on the display's connection instead, so that an idle window
    // takes no processor time: reading the queue drains everything the
    // connection had delivered, so any new event wakes the poll. A lost
    // connection wakes it too, and Xlib's I/O error ends the game as it
    // reads (ukonceni.h); so does a signal that asks the game to end.
    const int spojeni = spojenisdisplejem();
    if (posluchac.cekani != nullptr) {
        posluchac.cekani();
    }
    for (;;) {
        // Whatever waits must be on the screen before the game sleeps.
        ukaznevyrizene();
        if (ukoncenivyzadano()) {
            return false;
        }
        if (SDL_PollEvent(&udalost) == 1) {
            if (zpracujokno(udalost)) {
                continue; // the window's own: drawn again at its new size
            }
            // A press hits what the window shows under the pointer.
            prevedmys(udalost);
            if (posluchac.udalost != nullptr && posluchac.udalost(udalost)) {
                continue;
            }
            return true;
        }
        if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
            return false; // no event queue: SDL is not running
        }
        if (spojeni < 0) {
            // No connection to sleep on (Wayland, the dummy driver): SDL's
            // own pace.
            SDL_Delay(10);
            continue;
        }
        pollfd cekani[2] = {{spojeni, POLLIN, 0}, {ukoncenidescriptor(), POLLIN, 0}};
        if (poll(cekani, cekani[1].fd >= 0 ? 2 : 1, 1000) < 0 && errno != EINTR) {
            SDL_Delay(10);
        }
    }
}
