// How the game ends when the world around it goes: its display lost, or a
// request to end it (SIGTERM from a desktop session that stops, SIGINT from a
// terminal).
//
// When the connection to the X display breaks, Xlib calls its I/O error
// handler and then exit(): the exit handlers would call into SDL, which works
// on the dead connection (SDL 2 spins on it for good, ignoring SIGTERM). The
// game's own handler writes why it ends and ends the process at once, without
// touching SDL or the display again.
//
// SDL turns SIGTERM and SIGINT into a close request, which the promotion
// dialog rightly takes for its own; a signal must end the game there too, so
// the game catches both itself, and every wait returns at once once one came.
#pragma once

// Installs both; called once SDL's video has started (classic SDL 1.2 puts an
// I/O error handler of its own in place there) and again after the window is
// open. Harmless to call more than once.
void hlidejukonceni();

// A signal has asked the game to end: every wait for an event fails at once.
bool ukoncenivyzadano();

// A descriptor that becomes readable when a signal asks the game to end, for
// a wait to sleep on beside the display's connection; -1 where there is none.
int ukoncenidescriptor();
