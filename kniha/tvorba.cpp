// The book's check and its report of the engine's figures, on positions
// set up from the book codes played (partie.h).
#include "kniha/tvorba.h"

#include "kniha/legalni.h"
#include "kniha/partie.h"
#include "kniha/rust.h"
#include "model/sachovnice.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace {

const LegalniTah& legalni(const std::vector<LegalniTah>& tahy, const std::string& uci,
                          const std::string& fen) {
    for (const LegalniTah& t : tahy) {
        if (t.uci == uci) {
            return t;
        }
    }
    throw ChybaMotoru("the engine's move " + uci + " is no legal move in " + fen);
}

// The lines as the game reads them: up to the first without a token.
std::vector<std::vector<std::string>> ctiradky(const std::string& text) {
    // A line with no tokens ends the book, so lines after a blank line are never checked or
    // measured.
    std::vector<std::vector<std::string>> radky;
    std::istringstream vstup(text);
    for (std::string radek; std::getline(vstup, radek);) {
        std::istringstream cteni(radek);
        std::vector<std::string> tahy;
        for (std::string t; cteni >> t;) {
            tahy.push_back(t);
        }
        if (tahy.empty()) {
            break;
        }
        radky.push_back(tahy);
    }
    return radky;
}

Strom nactistrom(const std::string& text) {
    // A board with no players is built only to load the book through the game's own reader; its
    // tree is then moved out.
    Sachovnice vzor(nullptr, {});
    std::istringstream kniha(text);
    vzor.nactiknihovnu(kniha);
    return std::move(vzor.knihovna);
}

// Can the line be played out: every White move legal, every Black move the
// computer's choice at its node?
bool hratelna(Strom& strom, const std::vector<std::string>& radek) {
    Partie p(strom, {});
    for (const std::string& token : radek) {
        // Each token is coded before the side to move is tested, so a White token and a Black
        // token are coded the same way.
        const int kod = p.hra().kodtahu(token);
        if (p.hra().natahu) {
            const auto tahy = legalnitahy(p.hra());
            // A White token must be written exactly as the game's notation of a legal move, and
            // the game must then accept the move.
            const bool je = std::any_of(tahy.begin(), tahy.end(),
                                        [&](const LegalniTah& t) { return t.zapis == token; });
            if (!je || !p.zahraj(kod)) {
                return false;
            }
        } else if (p.odpovez() != kod || kod < 0) {
            return false;
        }
    }
    return true;
}

std::vector<std::string> bezodpovedi(Strom& strom) {
    // The codes of every legal first move are collected on one game first; each is then replayed
    // on a fresh game that starts from that single code.
    std::vector<std::pair<std::string, int>> prvni;
    {
        Partie p(strom, {});
        for (const LegalniTah& t : legalnitahy(p.hra())) {
            prvni.emplace_back(t.uci, p.kod(t));
        }
    }
    std::vector<std::string> chybi;
    for (const auto& [uci, kod] : prvni) {
        Partie p(strom, {kod});
        if (p.odpovez() < 0) {
            chybi.push_back(uci);
        }
    }
    return chybi;
}

struct Bila {
    int pultah;
    Kody kody;
};
struct Cerna {
    int pultah;
    Dotaz hledani; // the position's search of the best move
    std::string tah;
};

// What the computer's play reaches, White playing any move the book holds.
void dosazene(Strom& strom, std::vector<Bila>& bile, std::vector<Cerna>& cerne, int hloubka) {
    // A depth-first stack of White-to-move positions, each kept as the codes played from the
    // start, beginning at ply 0 with no codes.
    std::vector<Bila> zasobnik{{0, {}}};
    while (!zasobnik.empty()) {
        const Bila b = zasobnik.back();
        zasobnik.pop_back();
        // Every position is recorded before the book test, so a position where the book ends is
        // still listed for White's best-three search.
        bile.push_back(b);
        Kody kandidati;
        {
            Partie p(strom, b.kody);
            if (!p.hra().vknihovne()) {
                continue;
            }
            const auto& uzel = p.hra().knihovna[p.hra().uzel];
            for (const LegalniTah& t : legalnitahy(p.hra())) {
                // Only the legal moves that the book node holds as children are followed.
                if (uzel.count(p.kod(t)) > 0) {
                    kandidati.push_back(p.kod(t));
                }
            }
        }
        for (const int kod : kandidati) {
            Kody po = b.kody;
            po.push_back(kod);
            Partie p(strom, po);
            const auto tahy = legalnitahy(p.hra());
            const std::string fen = p.fen();
            const int odpoved = p.odpovez();
            if (odpoved < 0) {
                continue;
            }
            // Black's position is at ply b.pultah + 1 and searched for the single best move; the
            // computer's answer is kept as UCI text so that it can be compared with the engine's
            // move.
            cerne.push_back({b.pultah + 1, dotaz(fen, tahy, hloubka, 1), ucikodu(tahy, odpoved)});
            po.push_back(odpoved);
            // After White's move and Black's answer the next White position is two plies on; from
            // the start it is ply 2.
            zasobnik.push_back({b.pultah + 2, po});
        }
    }
}

// The position's legal moves and the search of its best three.
std::pair<std::vector<LegalniTah>, Dotaz> bilehledani(Strom& strom, const Kody& kody, int hloubka) {
    Partie p(strom, kody);
    auto tahy = legalnitahy(p.hra());
    Dotaz d = dotaz(p.fen(), tahy, hloubka, SIRKA);
    return {std::move(tahy), std::move(d)};
}

// After White's move, does the book answer? The position after the answer.
bool odpovida(Strom& strom, const Kody& kody, const std::string& uci, Kody& dal) {
    Partie p(strom, kody);
    const LegalniTah t = legalni(legalnitahy(p.hra()), uci, p.fen());
    const int kod = p.kod(t);
    p.zahraj(kod);
    const int odpoved = p.odpovez();
    if (odpoved < 0) {
        return false;
    }
    dal = kody;
    dal.push_back(kod);
    dal.push_back(odpoved);
    return true;
}

// The expected number of plies that stay in the book when White picks among the engine's best
// moves with equal chance. Each answered move adds 2 plies plus the expectation after it, and each
// unanswered move adds 0. If two of three moves are answered and the book then ends, the result is
// (2 + 2) / 3 ≈ 1.3.
double ocekavane(Strom& strom, Motory& motory, const Kody& kody, int pultah, int hloubka) {
    const auto [tahy, d] = bilehledani(strom, kody, hloubka);
    // The recursion stops at ply 10 (PULTAHU), so at most five White moves add 2 plies each.
    if (pultah >= PULTAHU || tahy.empty()) {
        return 0;
    }
    const Vysledek nejlepsi = motory.hledej(d);
    double soucet = 0;
    for (const Varianta& v : nejlepsi) {
        Kody dal;
        if (odpovida(strom, kody, v.tah, dal)) {
            soucet += 2 + ocekavane(strom, motory, dal, pultah + 2, hloubka);
        }
    }
    // The size is never zero, because Motory::hledej returns only a result that has at least one
    // line.
    return soucet / static_cast<double>(nejlepsi.size());
}

// The text is cut to 63 characters, which holds the short numbers the report prints.
std::string format(const char* vzor, double hodnota) {
    char text[64];
    std::snprintf(text, sizeof text, vzor, hodnota);
    return text;
}

} // namespace

// Joins each line's tokens with single spaces and ends each line with a newline, the form that
// ctiradky splits again.
std::string textknihy(const std::vector<std::vector<std::string>>& radky) {
    std::string text;
    for (const auto& radek : radky) {
        std::string r;
        for (const std::string& t : radek) {
            r += (r.empty() ? "" : " ") + t;
        }
        text += r + "\n";
    }
    return text;
}

std::vector<std::string> vadyknihy(const std::string& text) {
    Strom strom = nactistrom(text);
    const auto radky = ctiradky(text);
    std::vector<std::string> vady;
    for (std::size_t i = 0; i < radky.size(); ++i) {
        if (!hratelna(strom, radky[i])) {
            // Lines are numbered from 1 in the text.
            vady.push_back("line " + std::to_string(i + 1) + " cannot be played out");
        }
    }
    const auto chybi = bezodpovedi(strom);
    if (!chybi.empty()) {
        std::string seznam;
        for (const std::string& t : chybi) {
            seznam += " " + t;
        }
        vady.push_back("first moves without an answer:" + seznam);
    }
    return vady;
}

Zprava zmer(const std::string& text, Motory& motory, int hloubka, bool bile3) {
    // The tree and the lines both come from the same text, so a line counts as dead when the
    // loaded tree does not play it as written.
    Strom strom = nactistrom(text);
    const auto radky = ctiradky(text);
    Zprava z;
    z.radky = static_cast<int>(radky.size());
    z.uzly = static_cast<int>(strom.size());
    for (const auto& radek : radky) {
        z.mrtve += hratelna(strom, radek) ? 0 : 1;
    }
    z.bezodpovedi = bezodpovedi(strom);

    std::vector<Bila> bile;
    std::vector<Cerna> cerne;
    dosazene(strom, bile, cerne, hloubka);

    // Every search the report needs, side by side: White's best three
    // wherever the computer's play leads through White's fifth move, Black's
    // best at every book move; then the book moves that are not the best.
    std::vector<std::pair<std::size_t, Dotaz>> bilehledane;
    std::vector<Dotaz> dotazy;
    // When bile3 is false no White search is made, and the coverage map and the expectation stay
    // empty.
    for (std::size_t i = 0; i < bile.size() && bile3; ++i) {
        const auto [tahy, d] = bilehledani(strom, bile[i].kody, hloubka);
        // A position at ply 10 or beyond, or one with no legal moves, is left out of the coverage.
        if (bile[i].pultah < PULTAHU && !tahy.empty()) {
            bilehledane.emplace_back(i, d);
            dotazy.push_back(d);
        }
    }
    for (const Cerna& c : cerne) {
        dotazy.push_back(c.hledani);
    }
    // The first batch fills the cache, so the engine's best move for each Black position is known
    // before the second batch is chosen.
    motory.priprav(dotazy);
    dotazy.clear();
    for (const Cerna& c : cerne) {
        if (motory.hledej(c.hledani)[0].tah != c.tah) {
            // This query has the same key as the one the loss loop builds below, so that loop
            // reads it from the cache.
            dotazy.push_back({c.hledani.fen, hloubka, 1, {c.tah}});
        }
    }
    motory.priprav(dotazy);

    for (const auto& [i, d] : bilehledane) {
        int kryte = 0;
        const Vysledek nejlepsi = motory.hledej(d);
        for (const Varianta& v : nejlepsi) {
            Kody dal;
            kryte += odpovida(strom, bile[i].kody, v.tah, dal) ? 1 : 0;
        }
        // Counts are summed for each ply: a ply with two positions, each with 2 of 3 moves
        // answered, holds {4, 6}.
        auto& [mame, celkem] = z.pokryti[bile[i].pultah];
        mame += kryte;
        celkem += static_cast<int>(nejlepsi.size());
    }
    z.bile3 = bile3;
    z.ocekavane = bile3 ? ocekavane(strom, motory, {}, 0, hloubka) : 0;

    // The loss of each book move the computer can play: the best move's
    // score minus the book move's, both searched at the same depth.
    for (const Cerna& c : cerne) {
        const Varianta nejlepsi = motory.hledej(c.hledani)[0];
        int ztrata = 0;
        if (nejlepsi.tah != c.tah) {
            const int vlastni = motory.hledej({c.hledani.fen, hloubka, 1, {c.tah}})[0].skore;
            // A negative difference counts as 0. A best move of 35 cp against a book move of 20 cp
            // is a loss of 15.
            ztrata = std::max(0, nejlepsi.skore - vlastni);
        }
        z.ztraty.push_back({ztrata, c.hledani.fen, c.tah, nejlepsi.tah});
    }
    return z;
}

std::string vypis(const std::string& nazev, std::size_t bajtu, const Zprava& z, Motory& motory,
                  int hloubka) {
    std::ostringstream o;
    o << "book: " << nazev << " (" << z.radky << " lines, " << bajtu << " bytes)\n";
    o << "engine: " << motory.jmeno() << ", depth " << hloubka << ", 1 thread, hash " << HASH_MB
      << " MB\n";
    o << "lines: " << z.radky << "\nnodes: " << z.uzly << "\ndead lines: " << z.mrtve << "\n";
    // The 20 is the number of White's legal first moves.
    o << "first moves without an answer: " << z.bezodpovedi.size() << " of 20";
    if (!z.bezodpovedi.empty()) {
        std::string seznam;
        for (const std::string& t : z.bezodpovedi) {
            seznam += (seznam.empty() ? "" : " ") + t;
        }
        o << " (" << seznam << ")";
    }
    if (z.bile3) {
        o << "\n";
    }
    int mame = 0, celkem = 0;
    for (const auto& [pultah, mc] : z.pokryti) {
        mame += mc.first;
        celkem += mc.second;
    }
    if (z.bile3) {
        o << "best three White moves covered: " << mame << " of " << celkem << " ("
          << format("%.0f", 100.0 * mame / std::max(celkem, 1)) << " %)\n";
    }
    for (const auto& [pultah, mc] : z.pokryti) {
        // Ply 4 is printed as White's move 3.
        o << "  White's move " << pultah / 2 + 1 << " (after ply " << pultah << "): " << mc.first
          << " of " << mc.second << " (" << format("%.0f", 100.0 * mc.first / mc.second) << " %)\n";
    }
    if (z.bile3) {
        o << "expected plies in book, White picking among the best three: "
          << format("%.1f", z.ocekavane);
    }
    if (!z.ztraty.empty()) {
        const Ztrata* nejhorsi = &z.ztraty[0];
        int horsi = 0;
        double soucet = 0;
        for (const Ztrata& t : z.ztraty) {
            horsi += t.cp > 0 ? 1 : 0;
            soucet += t.cp;
            // A strict comparison keeps the first of equal worst losses.
            nejhorsi = t.cp > nejhorsi->cp ? &t : nejhorsi;
        }
        // The mean is taken over all book moves, and moves with no loss count as 0.
        o << "\ncomputer's book moves: " << z.ztraty.size() << ", not the engine's best: " << horsi
          << "\nloss against the engine's best: mean "
          << format("%.1f", soucet / static_cast<double>(z.ztraty.size())) << " cp, worst "
          << nejhorsi->cp << " cp";
        if (nejhorsi->cp > 0) {
            o << "\n  worst: " << nejhorsi->tah << " instead of " << nejhorsi->nejlepsi << " in "
              << nejhorsi->fen;
        }
    }
    return o.str();
}
