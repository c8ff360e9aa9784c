#include "view/rec.h"
#include "view/ctenar.h"

#include <libspeechd.h>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <pthread.h>
#include <thread>

namespace {
using Hodiny = std::chrono::steady_clock;
// After a failure the service is tried again no sooner than this.
constexpr auto ZNOVU_ZA = std::chrono::seconds(10);
// How long the game's exit waits for the speech thread.
constexpr auto NA_KONCI = std::chrono::milliseconds(200);
// How long the session bus may take to say whether a screen reader runs.
constexpr int CTENAR_MS = 2000;
} // namespace

struct Rec::Stav {
    std::mutex zamek;
    std::condition_variable podnet;
    std::condition_variable skoncilo;
    std::deque<Zprava> fronta;
    std::vector<Zprava> uvod; // said if the screen reader check turns speech on
    bool zapnuto = false;
    bool zjistitctenare = false;
    bool konec = false;
    bool skoncil = false;
};

namespace {
// The speech thread: it alone holds the connection.
class Mluvci {
  public:
    explicit Mluvci(std::shared_ptr<Rec::Stav> stav) : s_(std::move(stav)) {}

    void bez() {
        // A write to a service that has gone raises SIGPIPE: here it makes
        // the write fail instead of ending the game. The end signals are the
        // game's own thread's.
        sigset_t signaly;
        sigemptyset(&signaly);
        for (int cislo : {SIGPIPE, SIGTERM, SIGINT}) {
            sigaddset(&signaly, cislo);
        }
        pthread_sigmask(SIG_BLOCK, &signaly, nullptr);

        std::unique_lock<std::mutex> zamek(s_->zamek);
        for (;;) {
            s_->podnet.wait(zamek, [this] {
                return s_->konec || s_->zjistitctenare || !s_->fronta.empty() ||
                       (spojeni_ != nullptr && !s_->zapnuto);
            });
            if (s_->konec) {
                break;
            }
            if (s_->zjistitctenare) {
                s_->zjistitctenare = false;
                zamek.unlock();
                const bool bezi = ctenarobrazovkybezi(CTENAR_MS);
                zamek.lock();
                if (bezi && !s_->zapnuto) {
                    s_->zapnuto = true;
                    s_->fronta.insert(s_->fronta.begin(), s_->uvod.begin(), s_->uvod.end());
                }
                continue;
            }
            if (s_->fronta.empty()) {
                // Speech was turned off with nothing left to say.
                zamek.unlock();
                zavri();
                zamek.lock();
                continue;
            }
            const Rec::Zprava zprava = std::move(s_->fronta.front());
            s_->fronta.pop_front();
            zamek.unlock();
            rekni(zprava);
            if (zprava.zavrit) {
                zavri();
            }
            zamek.lock();
        }
        zamek.unlock();
        zavri();
        zamek.lock();
        s_->skoncil = true;
        s_->skoncilo.notify_all();
    }

  private:
    void rekni(const Rec::Zprava& zprava) {
        if (spojeni_ == nullptr && !otevri()) {
            return;
        }
        const SPDPriority priorita = zprava.druh == Rec::Druh::KURZOR ? SPD_TEXT : SPD_MESSAGE;
        if (spd_say(spojeni_, priorita, zprava.text.c_str()) < 0) {
            // Whatever went wrong, the connection is not used again: the
            // library crashes on one the service has dropped.
            selhani("spojeni s ni selhalo");
            zavri();
        }
    }

    bool otevri() {
        if (Hodiny::now() < dalsipokus_) {
            return false;
        }
        char* chyba = nullptr;
        spojeni_ = spd_open2("sachy", "hra", nullptr, SPD_MODE_SINGLE, nullptr, 1, &chyba);
        if (spojeni_ == nullptr) {
            selhani(chyba != nullptr ? chyba : "sluzbu nelze spustit");
        }
        std::free(chyba);
        return spojeni_ != nullptr;
    }

    void zavri() {
        if (spojeni_ != nullptr) {
            spd_close(spojeni_);
            spojeni_ = nullptr;
        }
    }

    // Said once in a game's life; the service is tried again later.
    void selhani(const char* proc) {
        dalsipokus_ = Hodiny::now() + ZNOVU_ZA;
        if (!ohlaseno_) {
            ohlaseno_ = true;
            std::fprintf(stderr,
                         "Rec neni k dispozici (speech-dispatcher: %s), hra pokracuje bez ni\n",
                         proc);
        }
    }

    std::shared_ptr<Rec::Stav> s_;
    SPDConnection* spojeni_ = nullptr;
    Hodiny::time_point dalsipokus_{};
    bool ohlaseno_ = false;
};
} // namespace

Rec::Rec() : stav_(std::make_shared<Stav>()) {
    std::thread([stav = stav_] { Mluvci(stav).bez(); }).detach();
}

Rec::~Rec() {
    std::unique_lock<std::mutex> zamek(stav_->zamek);
    stav_->konec = true;
    stav_->podnet.notify_all();
    // A thread stuck on a service that does not answer is left to end with
    // the process; it holds its state itself.
    stav_->skoncilo.wait_for(zamek, NA_KONCI, [this] { return stav_->skoncil; });
}

void Rec::zapni(bool zapnuto, std::string naposled) {
    std::lock_guard<std::mutex> zamek(stav_->zamek);
    stav_->fronta.clear();
    stav_->zapnuto = zapnuto;
    if (!zapnuto && !naposled.empty()) {
        stav_->fronta.push_back({std::move(naposled), Druh::OZNAMENI, true});
    }
    stav_->podnet.notify_all();
}

bool Rec::zapnuta() const {
    std::lock_guard<std::mutex> zamek(stav_->zamek);
    return stav_->zapnuto;
}

void Rec::rekni(std::string text, Druh druh) {
    std::lock_guard<std::mutex> zamek(stav_->zamek);
    if (!stav_->zapnuto || text.empty()) {
        return;
    }
    auto& fronta = stav_->fronta;
    if (druh == Druh::KURZOR) {
        // Only the latest cursor text is worth saying.
        for (auto i = fronta.begin(); i != fronta.end();) {
            i = i->druh == Druh::KURZOR ? fronta.erase(i) : i + 1;
        }
    } else {
        std::size_t oznameni = 0;
        for (const Zprava& z : fronta) {
            oznameni += z.druh == Druh::OZNAMENI;
        }
        for (auto i = fronta.begin(); oznameni >= NEJVIC_CEKAJICICH && i != fronta.end();) {
            if (i->druh == Druh::OZNAMENI) {
                i = fronta.erase(i);
                --oznameni;
            } else {
                ++i;
            }
        }
    }
    fronta.push_back({std::move(text), druh, false});
    stav_->podnet.notify_all();
}

void Rec::zapnisectenarem(std::vector<Zprava> uvod) {
    std::lock_guard<std::mutex> zamek(stav_->zamek);
    stav_->uvod = std::move(uvod);
    stav_->zjistitctenare = true;
    stav_->podnet.notify_all();
}
