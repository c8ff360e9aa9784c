// A pause between the steps of starting the game.
#pragma once

// In a browser, until the game first waits for the player, this hands the
// page back to the browser for a moment, so that starting is many short
// tasks rather than one long one that holds the page up; elsewhere, and once
// the game has waited, it does nothing. It never draws nor reads events.
void prestavkapristartu();
