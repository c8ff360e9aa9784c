/*
 * Opens SDL and the window, runs the first game's event loop, then releases everything and exits
 * with the loop's status.
 */
#include "app/shell.h"
#include "model/prestavka.h"

#include <cstdlib>

int main(int, char**) {
    prestavkapristartu();
    if (!inicializace()) {
        return EXIT_FAILURE;
    }
    prestavkapristartu();
    Aplikace app;
    spust(app);
    const int status = smycka(app);
    ukonci(app);
    return status;
}
