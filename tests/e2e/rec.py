#!/usr/bin/env python3
"""The desktop game's own speech, against a fake speech service
(falesna_rec.py) on the game's real window:

- speech off: the service never sees a connection;
- F2 turns it on: a two-player game by keys (moves, a capture, castling, a
  promotion chosen in the dialog, Tab to the buttons, a new game) and a
  one-player game with the computer's reply produce exactly the expected
  Czech texts in order, each with its priority ("text" for the cursor, which
  the next one cuts off; "message" for announcements, which nothing cuts
  off); F2 turns it off again;
- a fake accessibility status that says a screen reader runs turns speech on
  by itself, with the game's name, the kind of game and the cursor's square;
  one that says none runs does not;
- with no service, a slow one (every answer 500 ms late), one that answers
  errors, one that drops the connection and one that floods it with lines,
  the game plays on: keys held down and a move by keys reach the screen in
  time, the game ends when asked, and says once that speech is unavailable
  where it is.

Usage: rec.py GAME_BINARY ASSETS_DIR
"""

import os
import re
import shutil
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from falesna_rec import FalesnaRec  # noqa: E402
from okno import Hra, Selhani, pole, roh, spust  # noqa: E402

T, M = "text", "message"
NEDOSTUPNA = "Rec neni k dispozici"


def tah(odkud, kam, kdo, cil, oznameni):
    """The keys of a move typed by squares and the texts it brings: the
    cursor on each square with what stands there, the selection, the move."""
    jmeno_kdo, jmeno_cil = kdo.split(" ", 1)[1], cil
    return [
        ([odkud[0], odkud[1]], [(T, "%s, %s" % (odkud, kdo))]),
        (["Return"], [(M, "Vybrán%s %s %s" % ("a" if jmeno_kdo in ("věž", "dáma") else "",
                                             jmeno_kdo, odkud))]),
        ([kam[0], kam[1]], [(T, "%s, %s" % (kam, jmeno_cil))]),
        (["Return"], [(M, oznameni)] if oznameni else []),
    ]


DVA_HRACI = (
    [(["F2"], [(M, "Řeč zapnuta"), (T, "e2, bílý pěšec")])]
    + tah("g1", "f3", "bílý jezdec", "prázdné", "Bílý: jezdec g1–f3")
    + tah("h7", "h5", "černý pěšec", "prázdné", "Černý: pěšec h7–h5")
    + tah("e2", "e4", "bílý pěšec", "prázdné", "Bílý: pěšec e2–e4")
    + tah("h5", "h4", "černý pěšec", "prázdné", "Černý: pěšec h5–h4")
    + tah("f1", "c4", "bílý střelec", "prázdné", "Bílý: střelec f1–c4")
    + tah("h4", "h3", "černý pěšec", "prázdné", "Černý: pěšec h4–h3")
    + tah("e1", "g1", "bílý král", "prázdné", "Bílý: malá rošáda, král e1–g1, věž h1–f1")
    + tah("h3", "g2", "černý pěšec", "bílý pěšec", "Černý: pěšec h3–g2, bere pěšce")
    + tah("d2", "d3", "bílý pěšec", "prázdné", "Bílý: pěšec d2–d3")
    # The promotion: the dialog opens on the queen, Left goes to the rook, j takes a knight.
    + tah("g2", "f1", "černý pěšec", "bílá věž", None)[:3]
    + [
        (["Return"], [(T, "Vyberte figurku, v kterou se má pěšec proměnit: dáma")]),
        (["Left"], [(T, "věž")]),
        (["j"], [(M, "Černý: pěšec g2–f1, bere věž, proměna v jezdce"), (T, "f1, černý jezdec")]),
        (["Tab"], [(T, "Otočit")]),
        (["Tab"], [(T, "Nová hra, dva hráči")]),
        (["Return"], [(M, "Nová hra, dva hráči")]),
        (["Tab"], [(T, "Nová hra, jeden hráč")]),
        (["Return"], [(M, "Nová hra, jeden hráč: hrajete bílými")]),
    ]
    + tah("e2", "e4", "bílý pěšec", "prázdné", None)[:3]
    + [
        (["Return"], [(M, "Bílý: pěšec e2–e4"), (M, re.compile(r"^Černý: (pěšec|jezdec) [a-h][1-8]–[a-h][1-8]$"))]),
        (["F2"], [(M, "Řeč vypnuta")]),
    ]
)


def shoduje(ocekavane, videne):
    (p1, t1), (p2, t2) = ocekavane, videne
    return p1 == p2 and (t1.match(t2) if hasattr(t1, "match") else t1 == t2)


def e2_prazdne(hra, popis):
    """Waits until e2 shows its empty square: the pawn has gone (the cursor's
    frame may stand on e4)."""
    x, y = roh(*pole("e2"), True)
    hra.cekej(lambda s: None if hra.nazev_bloku(s, x, y) == "w" else "e2 still holds its pawn", popis)


def hra_s_reci(binarka, aktiva, sluzba, **dalsi):
    prostredi = {
        "SPEECHD_ADDRESS": sluzba.adresa if sluzba else "unix_socket:/nonexistent/speechd.sock",
        # Never a real service started for the test.
        "SPEECHD_CMD": "/bin/false",
        "DBUS_SESSION_BUS_ADDRESS": dalsi.pop("sbernice", ""),
        "XDG_RUNTIME_DIR": "/nonexistent",
    }
    return Hra(binarka, aktiva, "rec", prostredi=prostredi, **dalsi)


def vypnuta(binarka, aktiva):
    sluzba = FalesnaRec()
    try:
        with hra_s_reci(binarka, aktiva, sluzba) as hra:
            hra.klavesy("e", "2", "Return", "e", "4", "Return")
            e2_prazdne(hra, "e2e4 by keys")
            time.sleep(0.3)
            if sluzba.spojeni:
                raise Selhani("speech off, yet the game connected to the speech service")
            if hra.zavri() != 0:
                raise Selhani("the game did not end cleanly")
    finally:
        sluzba.zastav()


def partie(binarka, aktiva):
    sluzba = FalesnaRec()
    try:
        with hra_s_reci(binarka, aktiva, sluzba) as hra:
            hra.ustal()
            videno = 0
            for klavesy, cekane in DVA_HRACI:
                hra.klavesy(*klavesy)
                zaznam = sluzba.cekej(videno + len(cekane))
                nove = zaznam[videno:]
                if len(nove) != len(cekane) or not all(map(shoduje, cekane, nove)):
                    raise Selhani("after %s the service was asked to say %s, not %s"
                                  % (" ".join(klavesy), nove, cekane))
                videno += len(nove)
            hra.klavesy("Tab", "Tab")
            time.sleep(0.3)
            if len(sluzba.texty()) != videno:
                raise Selhani("speech off, yet said %s" % sluzba.texty()[videno:])
            if sluzba.spojeni != 1:
                raise Selhani("%d connections to the service, not 1" % sluzba.spojeni)
            print("%d texts said as expected" % videno)
    finally:
        sluzba.zastav()


def ctenar(binarka, aktiva):
    """The accessibility status, on a session bus of the test's own."""
    for nastroj in ("dbus-daemon",):
        if shutil.which(nastroj) is None:
            raise Selhani(nastroj + " is not installed")
    for zapnuto in (True, False):
        sluzba = FalesnaRec()
        sbernice = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                                    stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        stav = None
        try:
            adresa = sbernice.stdout.readline().decode().strip()
            # Debian's Python, which has the D-Bus and GLib bindings.
            stav = subprocess.Popen(["/usr/bin/python3", os.path.join(os.path.dirname(__file__), "falesny_a11y.py"),
                                     "1" if zapnuto else "0"], stdout=subprocess.PIPE,
                                    env=dict(os.environ, DBUS_SESSION_BUS_ADDRESS=adresa))
            if stav.stdout.readline().strip() != b"ready":
                raise Selhani("the fake accessibility status did not start")
            with hra_s_reci(binarka, aktiva, sluzba, sbernice=adresa):
                cekane = [(M, "Šachy"), (M, "Nová hra, dva hráči"), (T, "e2, bílý pěšec")] if zapnuto else []
                zaznam = sluzba.cekej(3, cas=3.0 if zapnuto else 1.0)
                if zaznam != cekane:
                    raise Selhani("screen reader %s: said %s, not %s" % ("on" if zapnuto else "off", zaznam, cekane))
        finally:
            sluzba.zastav()
            for p in (stav, sbernice):
                if p is not None:
                    p.kill()
                    p.wait()


def nespolehliva(binarka, aktiva):
    """The game plays on whatever the service does."""
    for popis, sluzba, hlasi in (
        ("no service", None, True),
        ("a service 500 ms late", FalesnaRec(zpozdeni=0.5), False),
        ("a service that answers errors", FalesnaRec(chyby=True), True),
        ("a service that drops the connection", FalesnaRec(zahodit_po=2), True),
        ("a service that floods", FalesnaRec(zaplava=True), True),
    ):
        try:
            with hra_s_reci(binarka, aktiva, sluzba) as hra:
                hra.ustal()
                hra.klavesy("F2")
                # Held down 3 s: the server's auto-repeat sends about a hundred arrows.
                hra.klavesy("Up", drz=3.0)
                hra.klavesy("e", "2", "Return", "e", "4")
                od = time.monotonic()
                hra.klavesy("Return")
                e2_prazdne(hra, "e2e4 by keys with %s" % popis)
                trvalo = time.monotonic() - od
                if trvalo > 1.0:
                    raise Selhani("%s: the move took %.1f s to reach the screen" % (popis, trvalo))
                od = time.monotonic()
                if hra.zavri() != 0:
                    raise Selhani("%s: the game did not end cleanly" % popis)
                if time.monotonic() - od > 1.0:
                    raise Selhani("%s: the game took %.1f s to end" % (popis, time.monotonic() - od))
                vystup = hra.vypis()
                if vystup.count(NEDOSTUPNA) != (1 if hlasi else 0):
                    raise Selhani("%s: the game said %r" % (popis, vystup))
                print("%s: the move on the screen %.0f ms after its key" % (popis, trvalo * 1000))
        finally:
            if sluzba is not None:
                sluzba.zastav()


def test(binarka, aktiva):
    vypnuta(binarka, aktiva)
    partie(binarka, aktiva)
    ctenar(binarka, aktiva)
    nespolehliva(binarka, aktiva)


if __name__ == "__main__":
    spust("e2e rec", test)
