// The browser's counterpart of ukonceni.cpp: a page has no display to lose
// and sends no signals; closing it ends the game with it.
#include "view/ukonceni.h"

void hlidejukonceni() {}

bool ukoncenivyzadano() {
    return false;
}

int ukoncenidescriptor() {
    return -1;
}
