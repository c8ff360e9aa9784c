// The UCI client: pipes to a child process, a time limit on every answer,
// and a clear failure for an engine that cannot start, dies, stays silent or
// writes what cannot be read.
#include "kniha/uci.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <poll.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Hodiny = std::chrono::steady_clock;

// Splits at any whitespace; an empty line gives no words.
std::vector<std::string> slova(const std::string& radek) {
    std::istringstream cteni(radek);
    std::vector<std::string> vysledek;
    for (std::string slovo; cteni >> slovo;) {
        vysledek.push_back(slovo);
    }
    return vysledek;
}

bool cislo(const std::string& text, int& hodnota) {
    if (text.empty()) {
        return false;
    }
    char* konec = nullptr;
    errno = 0;
    const long v = std::strtol(text.c_str(), &konec, 10);
    // The whole text must be a decimal number within ±1000000, so "35cp" and "" are refused.
    if (*konec != '\0' || errno != 0 || v < -1000000 || v > 1000000) {
        return false;
    }
    hodnota = static_cast<int>(v);
    return true;
}

// The word after `klic`, or null.
const std::string* po(const std::vector<std::string>& s, const char* klic) {
    // The search stops before the last word, since a key there has nothing after it; the first
    // match wins.
    for (std::size_t i = 0; i + 1 < s.size(); ++i) {
        if (s[i] == klic) {
            return &s[i + 1];
        }
    }
    return nullptr;
}

bool obsahuje(const std::vector<std::string>& s, const char* slovo) {
    for (const std::string& x : s) {
        if (x == slovo) {
            return true;
        }
    }
    return false;
}

std::string spoj(const std::vector<std::string>& s) {
    std::string text;
    for (const std::string& x : s) {
        text += (text.empty() ? "" : " ") + x;
    }
    return text;
}

// A result is stored as "e2e4:35,d2d4:30", the moves in rank order.
std::string zapisvysledek(const Vysledek& v) {
    std::string text;
    for (const Varianta& x : v) {
        text += (text.empty() ? "" : ",") + x.tah + ":" + std::to_string(x.skore);
    }
    return text;
}

// Empty text, a part with no colon or a score that cislo refuses makes this fail, and the query is
// then searched again.
bool ctivysledek(const std::string& text, Vysledek& v) {
    std::istringstream cteni(text);
    for (std::string cast; std::getline(cteni, cast, ',');) {
        const auto dvojtecka = cast.find(':');
        Varianta x;
        if (dvojtecka == std::string::npos || !cislo(cast.substr(dvojtecka + 1), x.skore)) {
            return false;
        }
        x.tah = cast.substr(0, dvojtecka);
        v.push_back(x);
    }
    return !v.empty();
}

} // namespace

// Starts the engine as a child process with its stdin and stdout on pipes, then runs the UCI
// handshake. The name comes from "id name" and the engine is set to one thread and HASH_MB of
// hash.
Motor::Motor(const std::string& prikaz, double limit) : prikaz_(prikaz), limit_(limit) {
    // A write to an engine that has died must fail, not kill us.
    std::signal(SIGPIPE, SIG_IGN);
    // The third pipe carries only errno from a failed exec back to the parent.
    int dovnitr[2], ven[2], chyba[2];
    // Every end closes itself at exec; the child's stdin and stdout are dup2 copies.
    if (pipe2(dovnitr, O_CLOEXEC) != 0 || pipe2(ven, O_CLOEXEC) != 0 ||
        pipe2(chyba, O_CLOEXEC) != 0) {
        throw ChybaMotoru("engine " + prikaz_ + ": no pipes: " + std::strerror(errno));
    }
    pid_ = fork();
    if (pid_ < 0) {
        throw ChybaMotoru("engine " + prikaz_ + ": cannot fork: " + std::strerror(errno));
    }
    if (pid_ == 0) {
        dup2(dovnitr[0], 0);
        dup2(ven[1], 1);
        execlp(prikaz_.c_str(), prikaz_.c_str(), static_cast<char*>(nullptr));
        // Only a failed exec reaches here; its errno goes to the parent, and 127 is the exit
        // status.
        const int e = errno;
        (void)!write(chyba[1], &e, sizeof e);
        _exit(127);
    }
    close(dovnitr[0]);
    close(ven[1]);
    close(chyba[1]);
    vstup_ = dovnitr[1];
    vystup_ = ven[0];
    int e = 0;
    // A successful exec closes the child's write end because of O_CLOEXEC, so read then sees end
    // of file and returns 0. A full errno means exec failed.
    const ssize_t n = read(chyba[0], &e, sizeof e);
    close(chyba[0]);
    if (n == static_cast<ssize_t>(sizeof e)) {
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
        throw ChybaMotoru("engine " + prikaz_ + " cannot be started: " + std::strerror(e));
    }

    const std::string kde = "while starting";
    posli("uci", kde);
    // Lines are read up to "uciok"; the last "id name" line sets the name.
    for (const std::string& radek : cti("uciok", kde)) {
        if (radek.rfind("id name ", 0) == 0) {
            jmeno_ = radek.substr(8);
        }
    }
    if (jmeno_.empty()) {
        selhal("gave no name (id name)", kde);
    }
    posli("setoption name Threads value 1", kde);
    posli("setoption name Hash value " + std::to_string(HASH_MB), kde);
    posli("isready", kde);
    cti("readyok", kde);
}

Motor::~Motor() {
    if (pid_ > 0) {
        const char quit[] = "quit\n";
        (void)!write(vstup_, quit, sizeof quit - 1);
        // Closing the engine's input after quit also ends its input for an engine that does not
        // read the quit.
        close(vstup_);
        // An engine that does not quit within a second is stopped.
        for (int i = 0; i < 100 && waitpid(pid_, nullptr, WNOHANG) == 0; ++i) {
            usleep(10000);
            if (i == 99) {
                kill(pid_, SIGKILL);
                waitpid(pid_, nullptr, 0);
            }
        }
    } else if (vstup_ >= 0) {
        close(vstup_);
    }
    if (vystup_ >= 0) {
        close(vystup_);
    }
}

// Kills and reaps the engine so that no child is left behind, then throws; pid_ = -1 keeps the
// destructor from signalling it again.
void Motor::selhal(const std::string& co, const std::string& kde) {
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    throw ChybaMotoru("engine " + prikaz_ + " " + co + " " + kde);
}

void Motor::posli(const std::string& text, const std::string& kde) {
    const std::string radek = text + "\n";
    std::size_t hotovo = 0;
    while (hotovo < radek.size()) {
        // Writes in a loop because a write may take only part of the line; EINTR retries, and any
        // other failure or zero bytes ends the engine.
        const ssize_t n = write(vstup_, radek.data() + hotovo, radek.size() - hotovo);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            selhal("ended unexpectedly", kde);
        }
        hotovo += static_cast<std::size_t>(n);
    }
}

// Returns every line read up to and including the first line that starts with `konec`. Anything
// after it stays in zbytek_ for the next call.
std::vector<std::string> Motor::cti(const std::string& konec, const std::string& kde) {
    // Starting gets at least half a minute: a loaded machine may be slow to
    // load the engine, which says nothing of its searches.
    const double limit = jmeno_.empty() && limit_ < 30 ? 30 : limit_;
    const auto mez = Hodiny::now() + std::chrono::duration_cast<Hodiny::duration>(
                                         std::chrono::duration<double>(limit));
    std::vector<std::string> radky;
    for (;;) {
        // Lines already buffered are taken first, so an answer read with an earlier block is not
        // waited for again.
        for (auto nl = zbytek_.find('\n'); nl != std::string::npos; nl = zbytek_.find('\n')) {
            std::string radek = zbytek_.substr(0, nl);
            zbytek_.erase(0, nl + 1);
            if (!radek.empty() && radek.back() == '\r') {
                radek.pop_back();
            }
            radky.push_back(radek);
            if (radek.rfind(konec, 0) == 0) {
                return radky;
            }
        }
        const auto zbyva =
            std::chrono::duration_cast<std::chrono::milliseconds>(mez - Hodiny::now()).count();
        pollfd p{vystup_, POLLIN, 0};
        // The deadline covers the whole answer, not each block; when it has passed, poll is
        // skipped and the call is a timeout.
        const int r = zbyva > 0 ? poll(&p, 1, static_cast<int>(zbyva)) : 0;
        if (r < 0 && errno == EINTR) {
            continue;
        }
        if (r == 0) {
            std::ostringstream text;
            text << "gave no answer (" << konec << ") within " << limit << " s";
            selhal(text.str(), kde);
        }
        char blok[4096];
        const ssize_t n = read(vystup_, blok, sizeof blok);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // End of file or a read error means the engine has gone; it is reaped so that its exit
        // status or signal can be named.
        if (n <= 0) {
            int stav = 0;
            std::string jak = "ended unexpectedly";
            if (waitpid(pid_, &stav, 0) == pid_) {
                pid_ = -1;
                if (WIFEXITED(stav)) {
                    jak += " (exit status " + std::to_string(WEXITSTATUS(stav)) + ")";
                } else if (WIFSIGNALED(stav)) {
                    jak += " (signal " + std::to_string(WTERMSIG(stav)) + ")";
                }
            }
            selhal(jak, kde);
        }
        zbytek_.append(blok, static_cast<std::size_t>(n));
    }
}

// Each search starts a new game and waits for readyok before the position is sent. The moves in
// dotaz.tahy limit the search through searchmoves.
Vysledek Motor::hledej(const Dotaz& dotaz) {
    const std::string kde = "searching " + dotaz.fen;
    const std::string omezeni = spoj(dotaz.tahy);
    posli("setoption name MultiPV value " + std::to_string(dotaz.multipv), kde);
    posli("ucinewgame", kde);
    posli("isready", kde);
    cti("readyok", kde);
    posli("position fen " + dotaz.fen, kde);
    posli("go depth " + std::to_string(dotaz.hloubka) +
              (omezeni.empty() ? "" : " searchmoves " + omezeni),
          kde);
    std::map<int, Varianta> posledni;
    for (const std::string& radek : cti("bestmove", kde)) {
        const std::vector<std::string> s = slova(radek);
        // A bestmove with no move is refused; a full bestmove line only ends the reading.
        if (!s.empty() && s[0] == "bestmove" && s.size() < 2) {
            selhal("sent a malformed line `" + radek + "`", kde);
        }
        if (s.empty() || s[0] != "info" || !obsahuje(s, "pv") || !obsahuje(s, "multipv")) {
            continue;
        }
        int hloubka = 0, poradi = 0, skore = 0;
        const std::string* druh = po(s, "score");
        const std::string* hodnota = nullptr;
        // The value is the second word after the last "score": in "score cp 35" it is 35.
        for (std::size_t i = 0; druh != nullptr && i + 2 < s.size(); ++i) {
            if (s[i] == "score") {
                hodnota = &s[i + 2];
            }
        }
        const std::string* tah = po(s, "pv");
        if (po(s, "depth") == nullptr || !cislo(*po(s, "depth"), hloubka) ||
            po(s, "multipv") == nullptr || !cislo(*po(s, "multipv"), poradi) || druh == nullptr ||
            (*druh != "cp" && *druh != "mate") || hodnota == nullptr || !cislo(*hodnota, skore) ||
            tah == nullptr) {
            selhal("sent a malformed line `" + radek + "`", kde);
        }
        // Lines of shallower depths are skipped, so only the requested depth counts.
        if (hloubka != dotaz.hloubka) {
            continue;
        }
        if (*druh == "mate") {
            // Mate in n is scored as MAT - n and being mated in n as -MAT + n: "mate 3" gives MAT
            // - 3 and "mate -2" gives -MAT + 2. A nearer mate therefore scores further from zero.
            skore = skore > 0 ? MAT - skore : -MAT - skore;
        }
        // A later line of the same rank replaces an earlier one, and the map orders the result by
        // MultiPV rank.
        posledni[poradi] = {*tah, skore};
    }
    Vysledek vysledek;
    for (const auto& [poradi, varianta] : posledni) {
        vysledek.push_back(varianta);
    }
    if (vysledek.empty()) {
        selhal("gave no result at depth " + std::to_string(dotaz.hloubka), kde);
    }
    return vysledek;
}

Motory::Motory(std::string prikaz, std::string cache, int pocet, double limit)
    : prikaz_(std::move(prikaz)), cache_(std::move(cache)), limit_(limit) {
    // There is at least one engine slot. Engines start only when first used.
    motory_.resize(static_cast<std::size_t>(pocet < 1 ? 1 : pocet));
    if (cache_.empty()) {
        return;
    }
    std::ifstream soubor(cache_);
    for (std::string radek; std::getline(soubor, radek);) {
        // Each cache line is key, tab, result; the last tab splits it, and a later line of the
        // same key replaces an earlier one.
        const auto tab = radek.rfind('\t');
        if (tab != std::string::npos && tab > 0) {
            pamet_[radek.substr(0, tab)] = radek.substr(tab + 1);
        }
    }
}

Motory::~Motory() = default;

Motor& Motory::motor(std::size_t i) {
    if (!motory_[i]) {
        motory_[i] = std::make_unique<Motor>(prikaz_, limit_);
    }
    return *motory_[i];
}

const std::string& Motory::jmeno() {
    // Asking for the name starts the first engine when it has not started.
    return motor(0).jmeno();
}

// The key holds the engine's name, the hash size, the position, the depth, the MultiPV width and
// the allowed moves. A result is therefore reused only for the same engine and query.
std::string Motory::klic(const Dotaz& d) {
    return jmeno() + "|" + std::to_string(HASH_MB) + "|" + d.fen + "|" + std::to_string(d.hloubka) +
           "|" + std::to_string(d.multipv) + "|" + spoj(d.tahy);
}

void Motory::uloz(const std::string& k, const Vysledek& vysledek) {
    // hledani counts the searches stored.
    ++hledani;
    pamet_[k] = zapisvysledek(vysledek);
    if (cache_.empty()) {
        return;
    }
    const std::filesystem::path cesta(cache_);
    std::error_code chyba;
    if (cesta.has_parent_path()) {
        // A failure to create the directory is ignored; the open below then fails and nothing is
        // written to the file.
        std::filesystem::create_directories(cesta.parent_path(), chyba);
    }
    std::ofstream soubor(cache_, std::ios::app);
    soubor << k << '\t' << pamet_[k] << '\n';
}

// Searches every query that is not yet cached, with each key only once, spread over the engines.
// The later hledej calls then read them from the cache.
void Motory::priprav(const std::vector<Dotaz>& dotazy) {
    std::vector<const Dotaz*> chybi;
    std::map<std::string, bool> videne;
    for (const Dotaz& d : dotazy) {
        const std::string k = klic(d);
        if (pamet_.count(k) == 0 && !videne[k]) {
            videne[k] = true;
            chybi.push_back(&d);
        }
    }
    if (chybi.empty()) {
        return;
    }
    std::vector<Vysledek> vysledky(chybi.size());
    std::atomic<std::size_t> dalsi{0};
    std::atomic<bool> konec{false};
    std::mutex zamek;
    std::exception_ptr chyba;
    double soucet = 0;
    const std::size_t procesu = std::min(motory_.size(), chybi.size());
    const auto prace = [&](std::size_t ktery) {
        try {
            Motor& m = motor(ktery);
            // Each worker takes the next free index from the shared counter until none is left or
            // another worker has failed.
            for (std::size_t i = dalsi++; i < chybi.size() && !konec; i = dalsi++) {
                const auto zacatek = Hodiny::now();
                vysledky[i] = m.hledej(*chybi[i]);
                const std::chrono::duration<double> trvalo = Hodiny::now() - zacatek;
                std::lock_guard<std::mutex> z(zamek);
                // cas sums each search's time, so with several engines it can exceed the time the
                // batch took.
                soucet += trvalo.count();
            }
        } catch (...) {
            std::lock_guard<std::mutex> z(zamek);
            // Only the first failure is kept and rethrown; konec stops the other workers after
            // their current search.
            if (!chyba) {
                chyba = std::current_exception();
            }
            konec = true;
        }
    };
    // Started here, one after another, rather than in the threads: a fork
    // while another thread allocates is best avoided.
    for (std::size_t i = 0; i < procesu; ++i) {
        motor(i);
    }
    std::vector<std::thread> vlakna;
    for (std::size_t i = 1; i < procesu; ++i) {
        vlakna.emplace_back(prace, i);
    }
    // The calling thread works as the first worker.
    prace(0);
    for (std::thread& v : vlakna) {
        v.join();
    }
    cas += soucet;
    // On a failure no result of this batch is stored.
    if (chyba) {
        std::rethrow_exception(chyba);
    }
    // Stored in the order asked, so that the cache file does not depend on timing.
    for (std::size_t i = 0; i < chybi.size(); ++i) {
        uloz(klic(*chybi[i]), vysledky[i]);
    }
}

Vysledek Motory::hledej(const Dotaz& d) {
    const std::string k = klic(d);
    Vysledek vysledek;
    // A cache entry that cannot be read counts as missing and is searched again on the first
    // engine.
    if (const auto it = pamet_.find(k); it != pamet_.end() && ctivysledek(it->second, vysledek)) {
        ++zcache;
        return vysledek;
    }
    const auto zacatek = Hodiny::now();
    vysledek = motor(0).hledej(d);
    const std::chrono::duration<double> trvalo = Hodiny::now() - zacatek;
    cas += trvalo.count();
    uloz(k, vysledek);
    return vysledek;
}

// A command that is given is used as it is. Otherwise each PATH directory is tried for an
// executable named stockfish, with an empty entry meaning the current directory, and then
// /usr/games. An empty result means none was found.
std::string najdimotor(const std::string& zadany) {
    if (!zadany.empty()) {
        return zadany;
    }
    const char* cesta = std::getenv("PATH");
    std::istringstream adresare(cesta ? cesta : "");
    for (std::string adresar; std::getline(adresare, adresar, ':');) {
        const std::string kandidat = (adresar.empty() ? "." : adresar) + "/stockfish";
        if (access(kandidat.c_str(), X_OK) == 0) {
            return kandidat;
        }
    }
    return access("/usr/games/stockfish", X_OK) == 0 ? "/usr/games/stockfish" : "";
}
