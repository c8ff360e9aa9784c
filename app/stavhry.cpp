/*
 * Builds the JSON text that the web page reads: the name of each square, the names of the buttons,
 * the dialog and its pieces, the cursor, focus and flags, and the queued announcements. Every text
 * goes through one string writer that escapes it for JSON. Reading the state empties the
 * announcement queue.
 */
#include "app/stavhry.h"
#include "view/popisy.h"

#include <cstdio>

namespace {
void retezec(std::string& json, const std::string& text) {
    json += '"';
    for (const char z : text) {
        const auto u = static_cast<unsigned char>(z);
        if (z == '"' || z == '\\') {
            json += '\\';
            json += z;
        } else if (u < 0x20) {
            char kod[8];
            std::snprintf(kod, sizeof kod, "\\u%04x", u);
            json += kod;
        } else {
            json += z; // UTF-8 passes as it is
        }
    }
    json += '"';
}

const char* logicka(bool b) {
    return b ? "true" : "false";
}
} // namespace

std::string stavjson(Aplikace& app) {
    std::string json = "{\"pole\":[";
    if (app.hra) {
        const Sachovnice& hra = *app.hra;
        for (int i = 0; i < 64; ++i) {
            if (i > 0) {
                json += ',';
            }
            // Square i is row i / 8 and column i % 8, so i = 10 names row 1, column 2. With no
            // game, the array stays empty.
            retezec(json, popispole({i / 8, i % 8}, hra.pole[i / 8][i % 8]->typ));
        }
    }
    json += ']';
    // The names of the buttons, the dialog and its pieces: the desktop's
    // speech says the same (app/most.cpp).
    json += ",\"tlacitka\":[";
    for (int t = 1; t <= 3; ++t) {
        retezec(json, popistlacitka(t));
        json += t < 3 ? "," : "]";
    }
    json += ",\"dialog\":";
    retezec(json, popisdialogu());
    json += ",\"figurky\":[";
    for (int f = 0; f < 4; ++f) {
        retezec(json, popisfigurky(f));
        json += f < 3 ? "," : "]";
    }
    json += ",\"kurzor\":" + std::to_string(app.kurzor.first * 8 + app.kurzor.second);
    json += ",\"fokus\":" + std::to_string(app.fokus);
    json += ",\"ramecek\":";
    json += logicka(app.ramecek);
    json += ",\"promena\":" + std::to_string(app.hra ? app.hra->volbapromeny : -1);
    json += ",\"otoceno\":";
    json += logicka(app.hra && app.hra->otoceno);
    json += ",\"jedenhrac\":";
    json += logicka(app.jedenhrac);
    json += ",\"oznameni\":[";
    for (std::size_t i = 0; i < app.oznameni.size(); ++i) {
        if (i > 0) {
            json += ',';
        }
        retezec(json, app.oznameni[i]);
    }
    json += "]}";
    // Once taken, the announcements are gone, so the page never reads the same one twice.
    app.oznameni.clear();
    return json;
}
