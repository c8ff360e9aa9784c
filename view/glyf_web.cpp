// The browser's counterpart of glyf.cpp: Emscripten's SDL_ttf draws text
// with the page's canvas and has no coverage of single characters, so the
// page's canvas draws them here itself, in the family the page registered.
#include "model/prestavka.h"
#include "view/glyf.h"

#include <emscripten.h>

#include <algorithm>

const char PISMO_FIGUREK[] = "sachyfigurky";

namespace {
// The character drawn white at `pt` pixels to the em on a transparent square
// of side `strana`, its baseline three quarters down, its origin a quarter in;
// the alpha of every pixel into `pokryti`. 0 when the family is not loaded
// (the canvas would quietly use another font).
EM_JS(int, znaknaplatne, (const char* rodina, int pt, int znak, int strana, unsigned char* pokryti),
      {
          var jmeno = UTF8ToString(rodina);
          if (!document.fonts ||
              !document.fonts.check(pt + "px " + jmeno, String.fromCharCode(znak))) {
              return 0;
          }
          var platno =
              Module["platnoZnaku"] || (Module["platnoZnaku"] = document.createElement("canvas"));
          platno.width = strana;
          platno.height = strana;
          var k = platno.getContext("2d", {willReadFrequently : true});
          k.clearRect(0, 0, strana, strana);
          k.font = pt + "px " + jmeno;
          k.textBaseline = "alphabetic";
          k.fillStyle = "#fff";
          k.fillText(String.fromCharCode(znak), Math.round(strana / 4), Math.round(strana * 3 / 4));
          var data = k.getImageData(0, 0, strana, strana).data;
          for (var i = 0; i < strana * strana; i++) {
              HEAPU8[pokryti + i] = data[i * 4 + 3];
          }
          return 1;
      });
// The ink box of the character as the canvas measures it, laid out as
// znaknaplatne lays it out: x0, y0, x1, y1 (inclusive) into `box`.
EM_JS(int, rozmeryznaku, (const char* rodina, int pt, int znak, int strana, int* box), {
    var jmeno = UTF8ToString(rodina);
    if (!document.fonts || !document.fonts.check(pt + "px " + jmeno, String.fromCharCode(znak))) {
        return 0;
    }
    var platno =
        Module["platnoZnaku"] || (Module["platnoZnaku"] = document.createElement("canvas"));
    var k = platno.getContext("2d", {willReadFrequently : true});
    k.font = pt + "px " + jmeno;
    k.textBaseline = "alphabetic";
    var m = k.measureText(String.fromCharCode(znak));
    var x = Math.round(strana / 4), y = Math.round(strana * 3 / 4);
    HEAP32[(box >> 2)] = Math.floor(x - m.actualBoundingBoxLeft);
    HEAP32[(box >> 2) + 1] = Math.floor(y - m.actualBoundingBoxAscent);
    HEAP32[(box >> 2) + 2] = Math.ceil(x + m.actualBoundingBoxRight) - 1;
    HEAP32[(box >> 2) + 3] = Math.ceil(y + m.actualBoundingBoxDescent) - 1;
    return 1;
});
} // namespace

bool vykresliznaky(const std::string& pismo, int pt, const std::vector<int>& znaky,
                   std::vector<Glyf>& glyfy, std::string& chyba, bool jenrozmery) {
    const int strana = 2 * pt;
    if (jenrozmery) {
        glyfy.assign(znaky.size(), Glyf{});
        for (size_t i = 0; i < znaky.size(); ++i) {
            int box[4];
            if (!rozmeryznaku(pismo.c_str(), pt, znaky[i], strana, box)) {
                chyba = "the page has no font " + pismo;
                return false;
            }
            Glyf& g = glyfy[i];
            g.w = g.h = strana;
            g.x0 = box[0];
            g.y0 = box[1];
            g.x1 = box[2];
            g.y1 = box[3];
        }
        return true;
    }
    std::vector<unsigned char> pokryti(static_cast<size_t>(strana * strana));
    glyfy.assign(znaky.size(), Glyf{});
    for (size_t i = 0; i < znaky.size(); ++i) {
        if (!znaknaplatne(pismo.c_str(), pt, znaky[i], strana, pokryti.data())) {
            chyba = "the page has no font " + pismo;
            return false;
        }
        // A slow phone's start stays in short steps: each glyph is a task.
        prestavkapristartu();
        Glyf& g = glyfy[i];
        g.w = g.h = strana;
        g.pokryti.assign(pokryti.begin(), pokryti.end());
        g.x0 = g.y0 = strana;
        for (int y = 0; y < strana; ++y) {
            for (int x = 0; x < strana; ++x) {
                if (pokryti[static_cast<size_t>(y * strana + x)] > 0) {
                    g.x0 = std::min(g.x0, x);
                    g.x1 = std::max(g.x1, x);
                    g.y0 = std::min(g.y0, y);
                    g.y1 = std::max(g.y1, y);
                }
            }
        }
    }
    return true;
}
