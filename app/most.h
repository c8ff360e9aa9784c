// The bridge to the web page: the page reads the game's state and sends its
// commands through functions the web build exports (app/most_web.cpp);
// on the desktop there is no page and this does nothing (app/most.cpp).
#pragma once

struct Aplikace;

// The shell whose state the page reads and to whose loop its commands go.
void zpristupni(Aplikace* app);
