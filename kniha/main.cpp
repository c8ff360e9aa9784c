// kniha: the opening book from an analysis engine, and its quality report.
//
//   kniha generuj [--hloubka N] [--vystup FILE] [--kontrola CMD] [--nejvyse N] [--prah P]
//   kniha zprava [FILE] [--hloubka N] [--bezbilych | --jenotevreni]
//   common: [--motor ENGINE] [--cache FILE] [--procesy N] [--limit S] [--otevreni DIR]
//
// `generuj` grows the book from the named opening lines (rust.h): all 20
// first moves of White, every White move the lines play wherever the book
// goes, one reply at every Black node. `zprava` measures any book the way
// the game plays it, and how players of the named lines fare against it. Run from the source tree's
// root: the defaults are assets/a.txt and .cache/kniha.tsv there.
#include "book/kontrola.h"
#include "kniha/hraci.h"
#include "kniha/rust.h"
#include "kniha/tvorba.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// Printed to standard output on -h or --help with exit status 0, and after every option error to
// standard error. The generuj and zprava options count only after their command word, as ctivolby
// shows.
const char* const POUZITI =
    "usage: kniha [--motor ENGINE] [--cache FILE] [--hloubka N] [--procesy N] [--limit S]\n"
    "             [--otevreni DIR]\n"
    "             generuj [--vystup FILE] [--kontrola CMD] [--nejvyse N] [--prah P]\n"
    "             | zprava [FILE] [--bezbilych | --jenotevreni]\n"
    "  --motor    the UCI engine (default: stockfish on the PATH or in /usr/games)\n"
    "  --cache    the search cache (default .cache/kniha.tsv; '' for none)\n"
    "  --hloubka  search depth (default 18)\n"
    "  --procesy  engine processes (default: one per core)\n"
    "  --limit    seconds an engine gets for each answer (default 600)\n"
    "  --otevreni the named opening lines, *.tsv (default kniha/otevreni)\n"
    "  --bezbilych    the report without the figures of White's best three moves\n"
    "  --jenotevreni  only how players of the named lines fare, not the engine's figures\n"
    "  --vystup   the book to write (default assets/a.txt)\n"
    "  --nejvyse  plies of a line at most (default 18)\n"
    "  --prah     share of games from which a line goes on past the named lines (default 0.002)\n"
    "  --kontrola a checker run as `CMD FILE` on the new book before it replaces the old;\n"
    "             exit status 0 accepts it (default: the game's own book check; '' for none)\n";

// The defaults match the usage text. procesy 0 means not given and becomes the core count.
// mavlastnikontrolu tells --kontrola '' (no check at all) apart from no --kontrola (the game's own
// check). rust gets nejvyse and prah here, and its hloubka only in generuj.
struct Volby {
    std::string prikaz;
    std::string motor;
    std::string cache = ".cache/kniha.tsv";
    int hloubka = 18;
    int procesy = 0;
    double limit = 600;
    std::string vystup = "assets/a.txt";
    bool mavlastnikontrolu = false;
    std::string kontrola;
    std::string kniha = "assets/a.txt";
    std::string otevreni = "kniha/otevreni";
    bool jenotevreni = false;
    bool bezbilych = false;
    Rust rust;
};

// Exits with status 2 and never returns, so a Volby with a bad value is never used.
[[noreturn]] void chybavolby(const std::string& text) {
    std::cerr << "kniha: " << text << "\n" << POUZITI;
    std::exit(2);
}

// Accepts only a whole decimal from 1 to 1000 that fills the whole text: "18" gives 18, while "0",
// "18x", "" and "2000" all exit.
int cele(const std::string& text, const std::string& volba) {
    char* konec = nullptr;
    const long v = std::strtol(text.c_str(), &konec, 10);
    if (text.empty() || *konec != '\0' || v < 1 || v > 1000) {
        chybavolby(volba + " must be a positive number");
    }
    return static_cast<int>(v);
}

// The first word not starting with -- is the command. After zprava one more word is the book file,
// and any other extra word exits. Command options count only once their command has been read, so
// "--vystup x generuj" is an unknown option while "generuj --vystup x" is accepted.
Volby ctivolby(int argc, char** argv) {
    Volby v;
    bool makniha = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "-h" || a == "--help") {
            std::cout << POUZITI;
            std::exit(0);
        }
        if (a.rfind("--", 0) != 0) {
            if (v.prikaz.empty()) {
                v.prikaz = a;
            } else if (v.prikaz == "zprava" && !makniha) {
                v.kniha = a;
                makniha = true;
            } else {
                chybavolby("unexpected argument " + a);
            }
            continue;
        }
        // These two take no value and, like the generuj options below, are known only after
        // zprava.
        if (a == "--jenotevreni" && v.prikaz == "zprava") {
            v.jenotevreni = true;
            continue;
        }
        if (a == "--bezbilych" && v.prikaz == "zprava") {
            v.bezbilych = true;
            continue;
        }
        // The value comes after '=' in the same word or is the whole next word, which is taken
        // even if it starts with --. "--cache=" gives an empty value, which the usage text
        // describes as no cache.
        std::string hodnota;
        const auto rovna = a.find('=');
        if (rovna != std::string::npos) {
            hodnota = a.substr(rovna + 1);
            a = a.substr(0, rovna);
        } else if (i + 1 < argc) {
            hodnota = argv[++i];
        } else {
            chybavolby(a + " needs a value");
        }
        if (a == "--motor") {
            v.motor = hodnota;
        } else if (a == "--cache") {
            v.cache = hodnota;
        } else if (a == "--hloubka") {
            v.hloubka = cele(hodnota, a);
        } else if (a == "--procesy") {
            v.procesy = cele(hodnota, a);
        } else if (a == "--limit") {
            // atof reads the leading number, so "5s" gives 5 and "abc" gives 0. The negated test
            // rejects 0, negative numbers and NaN alike.
            v.limit = std::atof(hodnota.c_str());
            if (!(v.limit > 0)) {
                chybavolby("--limit must be a positive number of seconds");
            }
        } else if (a == "--otevreni") {
            v.otevreni = hodnota;
        } else if (a == "--vystup" && v.prikaz == "generuj") {
            v.vystup = hodnota;
        } else if (a == "--nejvyse" && v.prikaz == "generuj") {
            v.rust.nejvyse = cele(hodnota, a);
        } else if (a == "--prah" && v.prikaz == "generuj") {
            char* konec = nullptr;
            v.rust.prah = std::strtod(hodnota.c_str(), &konec);
            // Unlike --limit, the whole text must parse here, and the negated range test also
            // rejects NaN.
            if (hodnota.empty() || *konec != '\0' || !(v.rust.prah >= 0 && v.rust.prah <= 1)) {
                chybavolby("--prah must be a share from 0 to 1");
            }
        } else if (a == "--kontrola" && v.prikaz == "generuj") {
            v.kontrola = hodnota;
            v.mavlastnikontrolu = true;
        } else {
            chybavolby("unknown option " + a);
        }
    }
    // Checked only after every word is read, so a bad option is reported before a missing command.
    if (v.prikaz != "generuj" && v.prikaz != "zprava") {
        chybavolby(v.prikaz.empty() ? "no command" : "unknown command " + v.prikaz);
    }
    if (v.procesy == 0) {
        // hardware_concurrency may report 0 when the core count is unknown; max keeps at least one
        // process.
        v.procesy = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    }
    return v;
}

double sekund(std::chrono::steady_clock::time_point od) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - od).count();
}

// Set first thing in main; the per-ply progress and the final totals both count seconds from it.
std::chrono::steady_clock::time_point zacatek;

// Handed to generujknihu as its progress callback. pultah counts from 0, so the first ply prints
// as 1.
void prubeh(int pultah, Motory& m) {
    std::fprintf(stderr, "ply %d: %d searches, %d from the cache, %.0f s\n", pultah + 1, m.hledani,
                 m.zcache, sekund(zacatek));
}

// The checker's verdict on the new book: the game's own check, or the command given.
bool prijato(const Volby& v, const std::string& soubor, const std::string& text) {
    // The game's own check reads the text still in memory but names its findings by the temporary
    // file's path. The book passes only when there is no finding.
    if (!v.mavlastnikontrolu) {
        std::istringstream vstup(text);
        const VysledekKontroly k = zkontrolujknihovnu(vstup);
        for (const Nalez& n : k.nalezy) {
            std::cerr << popisnalezu(soubor, n) << "\n";
        }
        return k.nalezy.empty();
    }
    if (v.kontrola.empty()) {
        return true;
    }
    const pid_t pid = fork();
    // The child runs CMD through sh with the file as $1, so the path reaches the command quoted
    // rather than spliced into its text. _exit(127) ends a child whose exec failed without running
    // the parent's exit handlers or flushing its buffers.
    if (pid == 0) {
        execl("/bin/sh", "sh", "-c", (v.kontrola + " \"$1\"").c_str(), "sh", soubor.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    int stav = 0;
    // A failed fork, a failed wait, a death by signal or any nonzero status all refuse the book.
    return pid > 0 && waitpid(pid, &stav, 0) == pid && WIFEXITED(stav) && WEXITSTATUS(stav) == 0;
}

// The named lines, their warnings on standard error.
std::vector<Linie> linie(const Volby& v) {
    std::vector<std::string> varovani;
    // Throws std::runtime_error when the directory holds no *.tsv, which main reports. Warnings
    // about shortened lines only go to standard error.
    std::vector<Linie> l = ctiotevreni(v.otevreni, varovani);
    for (const std::string& text : varovani) {
        std::cerr << "kniha: warning: " << text << "\n";
    }
    return l;
}

int generuj(const Volby& v, Motory& motory) {
    const std::vector<Linie> pojmenovane = linie(v);
    std::cerr << motory.jmeno() << ", depth " << v.hloubka << ", " << v.procesy << " processes, "
              << pojmenovane.size() << " named lines\n";
    // A copy, since v is const; --hloubka is stored in Volby and reaches the growth only here.
    Rust rust = v.rust;
    rust.hloubka = v.hloubka;
    const auto radky = generujknihu(motory, pojmenovane, rust, prubeh);
    const std::string text = textknihy(radky);
    // Any fault vadyknihy finds ends the run before anything is written, leaving the old book as
    // it was.
    const auto vady = vadyknihy(text);
    if (!vady.empty()) {
        for (const std::string& vada : vady) {
            std::cerr << vada << "\n";
        }
        return 1;
    }
    // Written beside the old book and renamed over it only when accepted,
    // so that the old book is never left half written.
    const std::filesystem::path cil = std::filesystem::absolute(v.vystup);
    // The temporary file is made in the target's own directory, so the final rename stays within
    // one file system.
    std::string docasny = (cil.parent_path() / ".a-XXXXXX").string();
    const int fd = mkstemp(docasny.data());
    if (fd < 0) {
        std::cerr << "kniha: cannot write beside " << cil.string() << "\n";
        return 1;
    }
    // One write call: a short write counts as a failure, as does a failing close.
    const bool zapsano = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    if (close(fd) != 0 || !zapsano) {
        unlink(docasny.c_str());
        std::cerr << "kniha: cannot write " << docasny << "\n";
        return 1;
    }
    if (!prijato(v, docasny, text)) {
        unlink(docasny.c_str());
        std::cerr << "kniha: the check refused the book\n";
        return 1;
    }
    // mkstemp creates the file readable by its owner only, so the book gets ordinary read
    // permissions before it takes the old one's place.
    chmod(docasny.c_str(), 0644);
    // rename swaps the new book in as one step. On failure the temporary file is removed, so no
    // stray .a-XXXXXX copy stays behind.
    if (std::rename(docasny.c_str(), cil.c_str()) != 0) {
        unlink(docasny.c_str());
        std::cerr << "kniha: cannot replace " << cil.string() << "\n";
        return 1;
    }
    std::fprintf(
        stderr,
        "%s: %zu lines, %zu bytes; %d searches (%.0f s), %d from the cache; %.0f s in all\n",
        cil.c_str(), radky.size(), text.size(), motory.hledani, motory.cas, motory.zcache,
        sekund(zacatek));
    return 0;
}

int zprava(const Volby& v, Motory& motory) {
    // Read whole and in binary, so the byte count and the measured text match the file exactly.
    std::ifstream soubor(v.kniha, std::ios::binary);
    std::ostringstream obsah;
    obsah << soubor.rdbuf();
    if (!soubor) {
        std::cerr << "kniha: cannot read " << v.kniha << "\n";
        return 1;
    }
    const std::string text = obsah.str();
    const std::vector<Linie> pojmenovane = linie(v);
    // --jenotevreni skips the engine's measurement of the book and prints only a header; the
    // players' figures below are printed either way.
    if (!v.jenotevreni) {
        const Zprava z = zmer(text, motory, v.hloubka, !v.bezbilych);
        std::cout << vypis(std::filesystem::path(v.kniha).filename().string(), text.size(), z,
                           motory, v.hloubka)
                  << "\n";
    } else {
        std::cout << "book: " << std::filesystem::path(v.kniha).filename().string() << " ("
                  << text.size() << " bytes)\nengine: " << motory.jmeno() << ", depth " << v.hloubka
                  << "\n";
    }
    std::cout << vypishrace(zmerhrace(text, pojmenovane, motory, v.hloubka)) << "\n";
    std::fprintf(stderr, "%d searches (%.0f s), %d from the cache\n", motory.hledani, motory.cas,
                 motory.zcache);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    zacatek = std::chrono::steady_clock::now();
    const Volby v = ctivolby(argc, argv);
    const std::string motor = najdimotor(v.motor);
    if (motor.empty()) {
        std::cerr << "kniha: no stockfish found (apt-get install stockfish, or --motor PATH)\n";
        return 1;
    }
    // Any std::runtime_error thrown while the engines start, the named lines are read or the book
    // is made or measured becomes a message and exit status 1.
    try {
        Motory motory(motor, v.cache, v.procesy, v.limit);
        return v.prikaz == "generuj" ? generuj(v, motory) : zprava(v, motory);
    } catch (const std::runtime_error& e) {
        std::cerr << "kniha: " << e.what() << "\n";
        return 1;
    }
}
