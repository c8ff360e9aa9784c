// A pause between the steps of starting the game.
//
// The game object and the book's loading call it, so it lives with the
// lowest layer that does; each platform supplies it beside its other
// platform code (view/prestavka.cpp, view/prestavka_web.cpp), chosen by the
// build.
#pragma once

// In a browser, until the game first waits for the player, this hands the
// page back to the browser for a moment, so that starting is many short
// tasks rather than one long one that holds the page up; elsewhere, and once
// the game has waited, it does nothing. It never draws nor reads events.
void prestavkapristartu();

// The platform's wait says so when the game first waits for the player: the
// start is over, and the pause does nothing from then on.
void startskoncil();
