// In a browser the page sizes the game's canvas: the scale it has laid the
// parts out for, given before the game starts (web/rozvrzeni.js).
#include "view/plocha.h"

#include <emscripten.h>

namespace {
EM_JS(double, meritkostranky, (), { return Module["sachyMeritko"] || 0; });
} // namespace

Plocha zjistiplochu() {
    Plocha p;
    const double stranky = meritkostranky();
    p.meritko = stranky > 0 ? stranky : 1;
    // The board, the buttons (to x 550) and the promotion strip (to y 384):
    // the black beyond them would only cost the page memory at a large
    // scale. The design's own scale keeps its whole window, as it always was.
    if (stranky > 0 && stranky != 1.0) {
        p.vyrezw = 560;
        p.vyrezh = 390;
    }
    return p;
}
