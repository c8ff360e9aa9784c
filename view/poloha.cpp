// Where a key lies, on the desktop: under X11 both SDL 1.2 libraries report
// the X keycode as the scancode, and keycodes 10..19 are the top row's keys
// 1..9, 0 on every layout.
#include "view/klavesy.h"

#include <cstring>

int cislicepolohy(const SDL_keysym& klavesa) {
    static const bool x11 = [] {
        char jmeno[16] = "";
        return SDL_VideoDriverName(jmeno, sizeof jmeno) != nullptr &&
               std::strcmp(jmeno, "x11") == 0;
    }();
    if (!x11 || klavesa.scancode < 10 || klavesa.scancode > 19) {
        return -1;
    }
    return (klavesa.scancode - 9) % 10;
}
