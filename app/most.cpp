// The desktop's counterpart of most_web.cpp: no page reads the game here, so
// the game says itself what the page's screen-reader layer would give a
// screen reader (view/rec.h), from the same texts: before every wait the
// announcements made since the last, then the focus where it moved (the
// cursor's square with what stands on it, a button, the dialog's piece).
// Speech is on when the desktop says a screen reader runs, or after F2,
// which turns it off again.
#include "app/most.h"
#include "app/shell.h"
#include "view/popisy.h"
#include "view/rec.h"
#include "view/udalosti.h"

#include <memory>
#include <string>

namespace {
Aplikace* aplikace = nullptr;
std::unique_ptr<Rec> rec;
// Where the focus was when last said: a square (row * 8 + column), 100 + a
// button, 200 + the dialog's piece.
int poslednifokus = -1;

int kdejefokus(const Aplikace& app) {
    if (app.hra && app.hra->volbapromeny >= 0) {
        return 200 + app.hra->volbapromeny;
    }
    return app.fokus > 0 ? 100 + app.fokus : app.kurzor.first * 8 + app.kurzor.second;
}

std::string popisfokusu(const Aplikace& app, bool vstup) {
    const int kde = kdejefokus(app);
    if (kde >= 200) {
        const std::string figurka = popisfigurky(kde - 200);
        return vstup ? popisdialogu() + ": " + figurka : figurka;
    }
    if (kde >= 100) {
        return popistlacitka(kde - 100);
    }
    const Pozice p = app.kurzor;
    return popispole(p, app.hra ? app.hra->pole[p.first][p.second]->typ : PRAZDNO);
}

void rekni(std::string text, Rec::Druh druh) {
    if (rec && !text.empty()) {
        rec->rekni(std::move(text), druh);
    }
}

void cekani() {
    if (aplikace == nullptr) {
        return;
    }
    Aplikace& app = *aplikace;
    for (std::string& text : app.oznameni) {
        rekni(std::move(text), Rec::Druh::OZNAMENI);
    }
    app.oznameni.clear();
    const int kde = kdejefokus(app);
    if (kde != poslednifokus) {
        const bool dodialogu = kde >= 200 && poslednifokus < 200;
        poslednifokus = kde;
        rekni(popisfokusu(app, dodialogu), Rec::Druh::KURZOR);
    }
}

// F2 turns speech on and off, wherever the game is; no other action has it.
bool udalost(const SDL_Event& e) {
    if (e.type != SDL_KEYDOWN || e.key.keysym.sym != SDLK_F2 || !rec || aplikace == nullptr) {
        return false;
    }
    if (rec->zapnuta()) {
        rec->zapni(false, oznamrec(false));
    } else {
        rec->zapni(true);
        rekni(oznamrec(true), Rec::Druh::OZNAMENI);
        rekni(popisfokusu(*aplikace, true), Rec::Druh::KURZOR);
    }
    return true;
}
} // namespace

void zpristupni(Aplikace* app) {
    aplikace = app;
    if (app == nullptr) {
        nastavposluchace({});
        rec.reset();
        return;
    }
    rec = std::make_unique<Rec>();
    poslednifokus = kdejefokus(*app);
    app->oznameni.clear();
    rec->zapnisectenarem({{nazevhry(), Rec::Druh::OZNAMENI},
                          {oznamnovouhru(app->jedenhrac), Rec::Druh::OZNAMENI},
                          {popisfokusu(*app, true), Rec::Druh::KURZOR}});
    nastavposluchace({cekani, udalost});
}
