// The browser's pause between start-up steps: the counterpart of
// prestavka.cpp, beside udalosti_web.cpp, whose wait ends the start.
#include "model/prestavka.h"

#include <emscripten.h>

namespace {
// Hands the page back to the browser and takes it again as soon as the
// browser has done what was waiting: a message to itself, which unlike a
// timer is never held back by a few milliseconds.
EM_ASYNC_JS(void, prenechprohlizec, (), {
    await new Promise(function(dal) {
        var kanal = new MessageChannel();
        kanal.port1.onmessage = function() {
            kanal.port1.close();
            dal();
        };
        kanal.port2.postMessage(0);
    });
});

// Whether the game has waited for the player yet.
bool cekala = false;
} // namespace

void prestavkapristartu() {
    if (!cekala) {
        prenechprohlizec();
    }
}

void startskoncil() {
    cekala = true;
}
