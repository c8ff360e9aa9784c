// The desktop game's own speech, for a player who cannot see the screen: a
// screen reader sees an SDL window as one blank picture, so the game says
// itself, through speech-dispatcher (the service Orca speaks through, with
// the voice, language and rate the player chose there), what the web page's
// screen-reader layer gives a screen reader.
//
// Everything that talks to the service runs on a thread of its own: against a
// service that answers late, opening a connection takes a round trip and one
// text three, and a key must never wait for that. The game only hands texts
// over, which never blocks. What waits is bounded: the latest cursor text and
// at most NEJVIC_CEKAJICICH announcements; the oldest go first.
//
// Two kinds of text, with speech-dispatcher's own priorities: the cursor's
// ("text": the next one cuts it off, as a screen reader drops what is no
// longer current) and announcements ("message": never cut off by one
// another, so a move is said whole and the computer's reply after it).
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class Rec {
  public:
    enum class Druh { KURZOR, OZNAMENI };
    struct Zprava {
        std::string text;
        Druh druh = Druh::OZNAMENI;
        bool zavrit = false; // the last one before the connection closes
    };
    static constexpr std::size_t NEJVIC_CEKAJICICH = 16;

    Rec();
    // Ends the speech thread: it waits a moment for it and never longer, so
    // a service that hangs cannot hold up the game's exit.
    ~Rec();
    Rec(const Rec&) = delete;
    Rec& operator=(const Rec&) = delete;

    // Turns speech on (the service is then opened, on the speech thread) or
    // off (what waits dropped, `naposled` said, the connection closed).
    void zapni(bool zapnuto, std::string naposled = {});
    bool zapnuta() const;
    // Hands a text over to be said; nothing while speech is off.
    void rekni(std::string text, Druh druh);
    // Turns speech on if the desktop says a screen reader runs, and then says
    // `uvod` first; asked on the speech thread, so that a session bus that
    // answers late holds up nothing.
    void zapnisectenarem(std::vector<Zprava> uvod);

    struct Stav;

  private:
    std::shared_ptr<Stav> stav_;
};
