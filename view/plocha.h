// What the desktop says about the window the game should open.
#pragma once

#include <string>

struct Plocha {
    // The scale asked for: the desktop's (view/meritkoplochy.h) or the
    // page's; and what was wrong with a desktop's setting, for standard error.
    double meritko = 1;
    std::string varovani;
    // The part of the 800 x 600 design the window shows from its top left
    // corner: all of it on the desktop; on a page what its parts copy.
    int vyrezw = 800;
    int vyrezh = 600;
    int sirka = 0; // the usable area (without panels), 0 when unknown
    int vyska = 0;
    int obrazovkaw = 0; // the whole screen, 0 when unknown
    int obrazovkah = 0;
    // Whether the player resizes the window and puts it full screen with the
    // game's own key; a page's canvas is sized by the page alone.
    bool menitelne = false;
};

Plocha zjistiplochu();
