// The desktop's end of the game with its display or on a signal (ukonceni.h).
#include "view/ukonceni.h"

#include <X11/Xlib.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <initializer_list>
#include <unistd.h>

namespace {
volatile std::sig_atomic_t vyzadano = 0;
// A pipe the signal handler writes a byte to, so that a wait sleeping in
// poll() wakes even when the signal came just before it went to sleep.
int roura[2] = {-1, -1};

[[noreturn]] int displejztracen(Display* displej) {
    const char* jmeno = displej != nullptr ? DisplayString(displej) : nullptr;
    std::fprintf(stderr, "Spojeni s displejem %s se ztratilo, hra konci\n",
                 jmeno != nullptr && *jmeno != '\0' ? jmeno : "X");
    std::fflush(stderr);
    // Not exit(): nothing of SDL may run on the dead connection.
    _exit(EXIT_FAILURE);
}

extern "C" void ukoncit(int) {
    vyzadano = 1;
    if (roura[1] >= 0) {
        const char bajt = 0;
        // A full pipe already wakes the wait.
        [[maybe_unused]] const ssize_t zapsano = write(roura[1], &bajt, 1);
    }
}

// Without a pipe the wait still wakes within its poll's second.
void otevriroutu() {
    if (roura[0] >= 0) {
        return;
    }
    if (pipe(roura) != 0) {
        roura[0] = roura[1] = -1;
        return;
    }
    for (int konec : roura) {
        fcntl(konec, F_SETFL, fcntl(konec, F_GETFL) | O_NONBLOCK);
        fcntl(konec, F_SETFD, FD_CLOEXEC);
    }
}
} // namespace

void hlidejukonceni() {
    XSetIOErrorHandler(displejztracen);
    otevriroutu();
    struct sigaction akce {};
    akce.sa_handler = ukoncit;
    sigemptyset(&akce.sa_mask);
    akce.sa_flags = SA_RESTART;
    for (int cislo : {SIGTERM, SIGINT}) {
        sigaction(cislo, &akce, nullptr);
    }
}

bool ukoncenivyzadano() {
    return vyzadano != 0;
}

int ukoncenidescriptor() {
    return roura[0];
}
