// What the desktop says about the window the game should open.
#pragma once

#include <string>

struct Plocha {
    std::string gdkscale;  // the text of GDK_SCALE; empty when unset
    std::string xftdpi;    // the text of the X resource Xft.dpi; empty when unset
    bool mazdroje = false; // whether Xft.dpi could be asked for at all
    int sirka = 0;         // the usable area (without panels), 0 when unknown
    int vyska = 0;
    // Whether the window can be resized and put full screen by the game's
    // own key; a page's canvas is sized by the page.
    bool menitelne = false;
};

Plocha zjistiplochu();
