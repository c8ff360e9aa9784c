#!/usr/bin/env python3
"""The game ends with its display and on a signal, in every state it can be
in: its X server stopped (killed outright, or asked to end) during start-up,
idle, in the middle of a storm of redraws and with the promotion dialog open;
SIGTERM and SIGINT while idle, in a storm and with the dialog open (which
takes a window's close request for its own, but never a signal).

A lost display ends the game within a second, with a message on standard
error and a non-zero status, spending no more than 50 ms of processor time
after the server stopped; a signal ends it within a second with status 0.

Usage: konec.py GAME_BINARY ASSETS_DIR
"""

import contextlib
import os
import signal
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from dva_hraci import chyba_dialogu  # noqa: E402
from okno import OTOCIT, Hra, Selhani, spust  # noqa: E402

LHUTA = 1.0  # seconds the game may take to end
PO_ZTRATE = 0.05  # seconds of processor time it may spend after its display went
ZPRAVA = b"Spojeni s displejem"
TIKY = os.sysconf("SC_CLK_TCK")

# The shortest way to a promotion by clicks: White's h-pawn takes its way to g8.
K_PROMENE = ["h2h4", "g7g5", "h4g5", "a7a6", "g5g6", "a6a5", "g6h7", "a5a4", "h7g8"]


def cas_procesoru(pid):
    """Seconds of processor time the live process has used."""
    with open("/proc/%d/stat" % pid) as f:
        pole = f.read().rsplit(")", 1)[1].split()
    return (int(pole[11]) + int(pole[12])) / TIKY


def pockej_na_konec(hra, od):
    """Waits up to LHUTA after `od` for the game to end; returns (status,
    seconds it took, processor seconds in all)."""
    while True:
        pid, status, vyuziti = os.wait4(hra.proces.pid, os.WNOHANG)
        if pid:
            hra.proces.returncode = os.waitstatus_to_exitcode(status)
            return (
                hra.proces.returncode,
                time.monotonic() - od,
                vyuziti.ru_utime + vyuziti.ru_stime,
            )
        if time.monotonic() - od > LHUTA:
            raise Selhani(
                "the game still runs %.1f s later (%.2f s of processor time so far); "
                "its output: %s" % (LHUTA, cas_procesoru(hra.proces.pid), hra.vypis())
            )
        time.sleep(0.005)


@contextlib.contextmanager
def ve_stavu(hra, stav, prodleva=0.0):
    """The running game brought into `stav` ("start" after `prodleva`
    seconds, "klid", "boure", "dialog") for the block."""
    bourka = None
    if stav == "start":
        time.sleep(prodleva)
    elif stav == "dialog":
        for tah in K_PROMENE:
            hra.klik_pole(tah[:2])
            hra.klik_pole(tah[2:])
        hra.cekej(lambda s: chyba_dialogu(hra, s), "the promotion dialog")
    else:
        hra.ustal()
    if stav == "boure":
        # Rotations as fast as xdotool sends them: each redraws the board.
        x, y = OTOCIT[0] + 10, OTOCIT[1] + 10
        bourka = subprocess.Popen(
            ["xdotool", "mousemove", "--window", str(hra.okno), str(x), str(y),
             "click", "--repeat", "100000", "--delay", "1", "1"],
            env=hra.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
        )
        time.sleep(0.5)
    try:
        yield
    finally:
        if bourka is not None:
            bourka.kill()
            bourka.wait()


def ztrata_displeje(binarka, aktiva, stav, jak, prodleva=0.0):
    """The X server stopped by signal `jak` while the game is in `stav`
    ("start" after `prodleva` seconds, "klid", "boure", "dialog")."""
    popis = "display stopped by %s %s" % (signal.Signals(jak).name, stav)
    with Hra(binarka, aktiva, "konec", okno=stav != "start") as hra:
        with ve_stavu(hra, stav, prodleva):
            pred = cas_procesoru(hra.proces.pid)
            od = time.monotonic()
            hra.xvfb.send_signal(jak)
            status, trvalo, celkem = pockej_na_konec(hra, od)
        vystup = hra.vypis()
        if status == 0:
            raise Selhani("%s: the game ended with status 0; its output: %s" % (popis, vystup))
        if stav != "start":
            # At start-up the game may not have reached its window: it says
            # so in its own words.
            if ZPRAVA.decode() not in vystup:
                raise Selhani("%s: no message of the lost display; its output: %s" % (popis, vystup))
            if celkem - pred > PO_ZTRATE:
                raise Selhani("%s: %.0f ms of processor time after the display went"
                              % (popis, (celkem - pred) * 1000))
        print("%s: ended in %.0f ms, status %d" % (popis, trvalo * 1000, status))


def signal_hre(binarka, aktiva, stav, jak):
    popis = "%s %s" % (signal.Signals(jak).name, stav)
    with Hra(binarka, aktiva, "konec") as hra:
        with ve_stavu(hra, stav):
            od = time.monotonic()
            hra.proces.send_signal(jak)
            status, trvalo, _ = pockej_na_konec(hra, od)
        if status != 0:
            raise Selhani("%s: status %d; its output: %s" % (popis, status, hra.vypis()))
        print("%s: ended in %.0f ms" % (popis, trvalo * 1000))


def test(binarka, aktiva):
    for stav, jak, prodleva in (
        ("start", signal.SIGKILL, 0.0),
        ("start", signal.SIGTERM, 0.1),
        ("start", signal.SIGKILL, 0.25),
        ("klid", signal.SIGTERM, 0),
        ("klid", signal.SIGKILL, 0),
        ("boure", signal.SIGKILL, 0),
        ("dialog", signal.SIGTERM, 0),
    ):
        ztrata_displeje(binarka, aktiva, stav, jak, prodleva)
    for stav, jak in (
        ("klid", signal.SIGTERM),
        ("boure", signal.SIGINT),
        ("dialog", signal.SIGTERM),
        ("dialog", signal.SIGINT),
    ):
        signal_hre(binarka, aktiva, stav, jak)


if __name__ == "__main__":
    spust("e2e konec", test)
