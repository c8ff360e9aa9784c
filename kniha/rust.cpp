// Growing the book ply by ply, so that each ply's searches run side by side
// in the engine processes; the order of the lines is that of the tree.
#include "kniha/rust.h"

#include "kniha/partie.h"

#include <algorithm>

Dotaz dotaz(const std::string& fen, const std::vector<LegalniTah>& tahy, int hloubka, int multipv) {
    Dotaz d{fen, hloubka, multipv, {}};
    const bool omezit = std::any_of(tahy.begin(), tahy.end(),
                                    [](const LegalniTah& t) { return t.uci.size() == 5; });
    for (const LegalniTah& t : tahy) {
        if (omezit) {
            d.tahy.push_back(t.uci);
        }
    }
    return d;
}

Cetnosti cetnosti(const std::vector<Linie>& linie) {
    Cetnosti c;
    Strom zadny;
    for (const Linie& l : linie) {
        Partie p(zadny, {});
        for (const std::string& t : l.tahy) {
            ++c[p.poloha()][t];
            if (!p.zahraj(p.hra().kodtahu(t))) {
                break;
            }
        }
    }
    return c;
}

namespace {

struct Vetev {
    Kody kody;
    std::vector<std::string> zapis;
    double podil = 0; // of the games, White playing as the named lines do
    std::vector<std::size_t> deti;
};

// One node of the ply being grown.
struct Prace {
    std::size_t vetev;
    std::vector<LegalniTah> tahy;
    std::vector<std::pair<std::size_t, double>> vybrane; // move and its share of the node's games
    Dotaz nejlepsi;                                      // the engine's best, if it is asked
    bool hledat = false;
    // Black: the named lines' replies with how many lines play each, most first.
    std::vector<std::pair<std::size_t, int>> kandidati;
    std::size_t zvoleny = SIZE_MAX;
};

// Named replies tried against the engine's best, at most, in the order of
// how many lines play them; each try is a search.
constexpr std::size_t KANDIDATU = 3;

std::size_t index(const std::vector<LegalniTah>& tahy, const std::string& uci,
                  const std::string& fen) {
    for (std::size_t i = 0; i < tahy.size(); ++i) {
        if (tahy[i].uci == uci) {
            return i;
        }
    }
    throw ChybaMotoru("the engine's move " + uci + " is no legal move in " + fen);
}

std::size_t podle(const std::vector<LegalniTah>& tahy, const std::string& zapis) {
    for (std::size_t i = 0; i < tahy.size(); ++i) {
        if (tahy[i].zapis == zapis) {
            return i;
        }
    }
    return SIZE_MAX;
}

} // namespace

std::vector<std::vector<std::string>> generujknihu(Motory& motory, const std::vector<Linie>& linie,
                                                   const Rust& rust, void (*prubeh)(int, Motory&)) {
    const Cetnosti hrane = cetnosti(linie);
    Strom zadny;
    Sachovnice kodovani(nullptr, {});
    std::vector<Vetev> vetve(1);
    vetve[0].podil = 1;
    std::vector<std::size_t> vrstva{0};
    for (int pultah = 0; !vrstva.empty(); ++pultah) {
        const bool bily = pultah % 2 == 0;
        std::vector<Prace> prace;
        std::vector<Dotaz> dotazy;
        for (const std::size_t v : vrstva) {
            Partie p(zadny, vetve[v].kody);
            Prace w{v, legalnitahy(p.hra()), {}, {}, false, {}, SIZE_MAX};
            if (w.tahy.empty() || (bily && pultah >= rust.nejvyse)) {
                continue; // the line ends here
            }
            const auto it = hrane.find(p.poloha());
            std::vector<std::pair<std::string, int>> pojmenovane;
            if (it != hrane.end()) {
                pojmenovane.assign(it->second.begin(), it->second.end());
            }
            // Most played first; the order of the lines only.
            std::stable_sort(pojmenovane.begin(), pojmenovane.end(),
                             [](const auto& a, const auto& b) { return a.second > b.second; });
            int celkem = 0;
            for (const auto& [zapis, pocet] : pojmenovane) {
                celkem += pocet;
            }
            if (bily && pultah == 0) {
                for (std::size_t i = 0; i < w.tahy.size(); ++i) {
                    int pocet = 0;
                    for (const auto& [zapis, kolik] : pojmenovane) {
                        pocet += zapis == w.tahy[i].zapis ? kolik : 0;
                    }
                    w.vybrane.emplace_back(i, celkem > 0 ? double(pocet) / celkem : 0.0);
                }
            } else if (bily && !pojmenovane.empty()) {
                for (const auto& [zapis, pocet] : pojmenovane) {
                    const std::size_t i = podle(w.tahy, zapis);
                    if (i != SIZE_MAX) {
                        w.vybrane.emplace_back(i, double(pocet) / celkem);
                    }
                }
            } else if (bily && vetve[v].podil < rust.prah) {
                continue; // too few games come here to carry the line on
            } else {
                w.hledat = true;
                w.nejlepsi = dotaz(p.fen(), w.tahy, rust.hloubka, 1);
                dotazy.push_back(w.nejlepsi);
                for (const auto& [zapis, pocet] : pojmenovane) {
                    const std::size_t i = podle(w.tahy, zapis);
                    if (!bily && i != SIZE_MAX) {
                        w.kandidati.emplace_back(i, pocet);
                    }
                }
            }
            prace.push_back(std::move(w));
        }
        motory.priprav(dotazy);
        // Black's reply: of the named replies that more lines play than the
        // engine's best, the most played that the engine rates within `mez`
        // of its best, tried in rounds; else the engine's best.
        for (Prace& w : prace) {
            if (!w.hledat) {
                continue;
            }
            const std::string uci = motory.hledej(w.nejlepsi)[0].tah;
            const std::size_t b = index(w.tahy, uci, w.nejlepsi.fen);
            int pocetnejlepsi = 0;
            for (const auto& [i, pocet] : w.kandidati) {
                pocetnejlepsi = i == b ? pocet : pocetnejlepsi;
            }
            std::vector<std::pair<std::size_t, int>> lepsi;
            for (const auto& k : w.kandidati) {
                if (k.second > pocetnejlepsi && lepsi.size() < KANDIDATU) {
                    lepsi.push_back(k);
                }
            }
            w.kandidati = std::move(lepsi);
            w.zvoleny = w.kandidati.empty() ? b : SIZE_MAX;
        }
        for (std::size_t kolo = 0; kolo < KANDIDATU; ++kolo) {
            const auto vlastni = [&](const Prace& w) {
                return Dotaz{
                    w.nejlepsi.fen, rust.hloubka, 1, {w.tahy[w.kandidati[kolo].first].uci}};
            };
            dotazy.clear();
            for (const Prace& w : prace) {
                if (w.hledat && w.zvoleny == SIZE_MAX && kolo < w.kandidati.size()) {
                    dotazy.push_back(vlastni(w));
                }
            }
            motory.priprav(dotazy);
            for (Prace& w : prace) {
                if (!w.hledat || w.zvoleny != SIZE_MAX || kolo >= w.kandidati.size()) {
                    continue;
                }
                const Varianta nejlepsi = motory.hledej(w.nejlepsi)[0];
                if (nejlepsi.skore - motory.hledej(vlastni(w)).at(0).skore <= rust.mez) {
                    w.zvoleny = w.kandidati[kolo].first;
                } else if (kolo + 1 == w.kandidati.size()) {
                    w.zvoleny = index(w.tahy, nejlepsi.tah, w.nejlepsi.fen);
                }
            }
        }
        std::vector<std::size_t> dalsi;
        for (Prace& w : prace) {
            if (w.hledat) {
                w.vybrane.emplace_back(w.zvoleny, 1.0);
            }
            for (const auto& [i, podil] : w.vybrane) {
                Vetev n{
                    vetve[w.vetev].kody, vetve[w.vetev].zapis, vetve[w.vetev].podil * podil, {}};
                n.kody.push_back(kodovani.kodtahu(w.tahy[i].zapis));
                n.zapis.push_back(w.tahy[i].zapis);
                vetve.push_back(std::move(n));
                vetve[w.vetev].deti.push_back(vetve.size() - 1);
                dalsi.push_back(vetve.size() - 1);
            }
        }
        vrstva = std::move(dalsi);
        if (prubeh) {
            prubeh(pultah, motory);
        }
    }
    std::vector<std::vector<std::string>> radky;
    std::vector<std::size_t> zasobnik{0};
    while (!zasobnik.empty()) {
        const std::size_t v = zasobnik.back();
        zasobnik.pop_back();
        if (vetve[v].deti.empty() && v != 0) {
            radky.push_back(vetve[v].zapis);
        }
        zasobnik.insert(zasobnik.end(), vetve[v].deti.rbegin(), vetve[v].deti.rend());
    }
    return radky;
}
