// The named lines' players are followed as a distribution: each position of
// White's carries its share of the games, split among its moves, so that the
// figures are exact and need no sampling.
#include "kniha/hraci.h"

#include "kniha/partie.h"
#include "kniha/rust.h"
#include "kniha/san.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <sstream>

namespace {

// Reads the book text through the same loader the game uses, on a throwaway board, and keeps only
// its node table.
Strom nactistrom(const std::string& text) {
    Sachovnice vzor(nullptr, {});
    std::istringstream kniha(text);
    vzor.nactiknihovnu(kniha);
    return std::move(vzor.knihovna);
}

enum class Konec { CELA, ROZDIL, VEN };

// Does the book play the line to its end, or until the computer's reply
// differs from the line's, or does the line leave it? A line that ends on
// White's move needs the computer's reply too.
Konec sledovana(Strom& strom, const Linie& l) {
    // On White's turn, the line's move must be an entry of the current book node and be playable.
    // On Black's turn, the computer's reply is compared with the line's move, and a negative reply
    // means the book has none.
    Partie p(strom, {});
    for (const std::string& t : l.tahy) {
        const int kod = p.hra().kodtahu(t);
        if (p.hra().natahu) {
            if (!p.hra().vknihovne() || p.hra().knihovna[p.hra().uzel].count(kod) == 0 ||
                !p.zahraj(kod)) {
                return Konec::VEN;
            }
        } else {
            const int odpoved = p.odpovez();
            if (odpoved != kod) {
                return odpoved >= 0 ? Konec::ROZDIL : Konec::VEN;
            }
        }
    }
    // If White is to move, the computer's last reply already matched the line. If Black is to
    // move, the book must still have a reply for the line to count as whole.
    return p.hra().natahu || p.odpovez() >= 0 ? Konec::CELA : Konec::VEN;
}

// One position in a layer: the codes played so far (White's move, then the reply), its ply count,
// its share of all games and the move text leading to it.
struct Stav {
    Kody kody;
    int pultah = 0;
    double podil = 1;
    std::string cesta;
};

std::string sancestou(Partie& p, const LegalniTah& t, const std::vector<LegalniTah>& tahy) {
    return san(p.hra(), t, tahy);
}

// Walks the book breadth first, one White move and one reply per layer. Each position's share is
// split among White's choices, and a game leaves where White's move is not in the book or no reply
// comes. For example, a position with share 0.5, where lines play e4 three times and d4 once,
// passes 0.375 to e4 and 0.125 to d4.
Delka chuze(Strom& strom, const Cetnosti& hrane, Motory& motory, int hloubka, bool dal,
            std::vector<Odchod>* odchody) {
    std::map<std::pair<std::string, std::string>, Odchod> mista;
    Delka d;
    // Adds a leaving game's share to the length figures and to its place. Places are keyed by path
    // and move, so shares at the same key are summed.
    const auto odejdi = [&](const Stav& s, double podil, int pultah, const std::string& tah) {
        d.prumer += podil * pultah;
        d.po10 += pultah >= 10 ? podil : 0;
        d.po16 += pultah >= 16 ? podil : 0;
        Odchod& o = mista[{s.cesta, tah}];
        o = {o.podil + podil, pultah, s.cesta, tah};
    };
    std::vector<Stav> vrstva{{}};
    while (!vrstva.empty()) {
        // White's moves with their shares, per position; the engine's best
        // where the named lines have none.
        std::vector<std::vector<std::pair<std::string, double>>> volby(vrstva.size());
        std::vector<std::pair<std::size_t, Dotaz>> hledane;
        for (std::size_t i = 0; i < vrstva.size(); ++i) {
            const Stav& s = vrstva[i];
            Partie p(strom, s.kody);
            if (!p.hra().vknihovne()) {
                odejdi(s, s.podil, s.pultah, "(the book ends)");
                continue;
            }
            const auto it = hrane.find(p.poloha());
            if (it == hrane.end() || it->second.empty()) {
                if (!dal) {
                    odejdi(s, s.podil, s.pultah, "(the named lines end)");
                    continue;
                }
                const auto tahy = legalnitahy(p.hra());
                // Positions the named lines do not cover are gathered, so the engine gets the
                // whole layer's queries in one priprav call before any hledej.
                hledane.emplace_back(i, dotaz(p.fen(), tahy, hloubka, 1));
                continue;
            }
            int celkem = 0;
            for (const auto& [t, pocet] : it->second) {
                celkem += pocet;
            }
            for (const auto& [t, pocet] : it->second) {
                volby[i].emplace_back(t, double(pocet) / celkem);
            }
        }
        std::vector<Dotaz> dotazy;
        for (const auto& [i, q] : hledane) {
            dotazy.push_back(q);
        }
        motory.priprav(dotazy);
        for (const auto& [i, q] : hledane) {
            Partie p(strom, vrstva[i].kody);
            // Takes the first result's move in UCI and maps it to a legal move's notation. If
            // nothing matches, the position gets no choice and its share goes no further.
            const std::string uci = motory.hledej(q)[0].tah;
            for (const LegalniTah& t : legalnitahy(p.hra())) {
                if (t.uci == uci) {
                    volby[i].emplace_back(t.zapis, 1.0);
                }
            }
        }
        std::vector<Stav> dalsi;
        for (std::size_t i = 0; i < vrstva.size(); ++i) {
            const Stav& s = vrstva[i];
            for (const auto& [zapis, podil] : volby[i]) {
                Partie p(strom, s.kody);
                const auto tahy = legalnitahy(p.hra());
                const auto t = std::find_if(tahy.begin(), tahy.end(),
                                            [&](const LegalniTah& x) { return x.zapis == zapis; });
                // Plies are even on White's turn, so ply 0 gives "1. " and ply 2 gives "2. ".
                const std::string cislo = std::to_string(s.pultah / 2 + 1) + ". ";
                const std::string bily = sancestou(p, *t, tahy);
                const int kod = p.kod(*t);
                // White's move is not in the book node, so the game leaves with the ply count
                // unchanged.
                if (p.hra().knihovna[p.hra().uzel].count(kod) == 0) {
                    odejdi(s, s.podil * podil, s.pultah, cislo + bily);
                    continue;
                }
                p.zahraj(kod);
                // Taken after White's move but before the reply, so the reply code can be mapped
                // to UCI, and its SAN is written from a fresh board that has White's move only.
                const auto odpovedi = legalnitahy(p.hra());
                const int odpoved = p.odpovez();
                if (odpoved < 0) {
                    odejdi(s, s.podil * podil, s.pultah + 1, cislo + bily + " (no reply)");
                    continue;
                }
                const std::string uci = ucikodu(odpovedi, odpoved);
                std::string cerny = "?";
                for (const LegalniTah& x : odpovedi) {
                    if (x.uci == uci) {
                        Partie pred(strom, s.kody);
                        pred.zahraj(kod);
                        cerny = san(pred.hra(), x, odpovedi);
                    }
                }
                // The path grows by one full move, e.g. "1. e4 c5" becomes "1. e4 c5 2. Nf3 d6".
                Stav n{s.kody, s.pultah + 2, s.podil * podil,
                       s.cesta + (s.cesta.empty() ? "" : " ") + cislo + bily + " " + cerny};
                n.kody.push_back(kod);
                n.kody.push_back(odpoved);
                dalsi.push_back(std::move(n));
            }
        }
        vrstva = std::move(dalsi);
    }
    if (odchody != nullptr) {
        for (auto& [klic, o] : mista) {
            odchody->push_back(o);
        }
        // A stable sort keeps the map's order by path and move among places with equal shares.
        std::stable_sort(odchody->begin(), odchody->end(),
                         [](const Odchod& a, const Odchod& b) { return a.podil > b.podil; });
    }
    return d;
}

std::string procent(double podil) {
    char text[32];
    // Rounded to whole percent: 0.25 prints as "25 %".
    std::snprintf(text, sizeof text, "%.0f %%", 100 * podil);
    return text;
}

} // namespace

Hraci zmerhrace(const std::string& text, const std::vector<Linie>& linie, Motory& motory,
                int hloubka) {
    Strom strom = nactistrom(text);
    const Cetnosti hrane = cetnosti(linie);
    Hraci h;
    h.linii = static_cast<int>(linie.size());
    for (const Linie& l : linie) {
        const Konec k = sledovana(strom, l);
        h.cele += k == Konec::CELA ? 1 : 0;
        h.rozdil += k == Konec::ROZDIL ? 1 : 0;
    }
    // The first walk stops where the named lines stop and records no places. The second lets the
    // engine continue and records where games leave.
    h.jen = chuze(strom, hrane, motory, hloubka, false, nullptr);
    h.dal = chuze(strom, hrane, motory, hloubka, true, &h.odchody);
    return h;
}

std::string vypishrace(const Hraci& h) {
    std::ostringstream o;
    char text[160];
    // Lines followed count both whole and differing ones. The second ratio leaves out lines whose
    // reply differs, and max(…, 1) keeps a zero count from dividing by zero.
    const int sledovane = h.cele + h.rozdil;
    o << "named lines followed to their end or until the computer's reply differs: " << sledovane
      << " of " << h.linii << " (" << procent(double(sledovane) / std::max(h.linii, 1)) << ")\n";
    o << "  to their end, of the lines the computer's replies agree with: " << h.cele << " of "
      << h.linii - h.rozdil << " (" << procent(double(h.cele) / std::max(h.linii - h.rozdil, 1))
      << ")\n";
    o << "White picking among the named lines' moves as often as lines play them:\n";
    for (const auto& [jak, d] :
         {std::pair<const char*, const Delka&>{"then the engine's best where they end", h.dal},
          {"leaving where they end", h.jen}}) {
        std::snprintf(text, sizeof text,
                      "  %s: %.1f plies in book, %s through ply 10, %s through ply 16\n", jak,
                      d.prumer, procent(d.po10).c_str(), procent(d.po16).c_str());
        o << text;
    }
    o << "where games leave the book most (share of games, plies in book, moves):";
    // Shows at most the twelve places with the largest shares.
    for (std::size_t i = 0; i < h.odchody.size() && i < 12; ++i) {
        const Odchod& x = h.odchody[i];
        std::snprintf(text, sizeof text, "\n  %5.1f %%  %2d  ", 100 * x.podil, x.pultah);
        o << text << x.cesta << (x.cesta.empty() ? "" : ", ") << x.tah;
    }
    return o.str();
}
