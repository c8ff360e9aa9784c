#!/usr/bin/env python3
"""The real window at the desktop's scale and at any size: the scale read from
Xft.dpi (192, 144) or GDK_SCALE, shrunk to fit a smaller screen; bad values
passed over with one message; a window resized to 1400 x 1050 and played by
clicks on its scaled squares and buttons, F11 and back, resized to 1 x 1, to
20,000 x 20,000 and in a storm, and back to 800 x 600, where it shows exactly
the picture it started with.

Every square is checked where the scaled design puts it: its colour at its
corners, a piece of the right colour or none in its middle; every button is
white where it should be and the window black just outside it.

Usage: meritko.py GAME_BINARY ASSETS_DIR
"""

import os
import sys
import time

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from okno import (  # noqa: E402
    CEKANI,
    JEDEN_HRAC,
    OTOCIT,
    SIRKA,
    TLACITKA,
    VYSKA,
    Hra,
    Selhani,
    pole,
    spust,
    tahni,
    zakladni_postaveni,
)

TMAVE = bytes((181, 126, 84))
SVETLE = bytes((240, 218, 181))
BILA_VYPLN = bytes((250, 248, 240))
CERNA_VYPLN = bytes((34, 30, 28))


def geometrie(w, h):
    """The scaled design in a w x h window, as the game computes it."""
    s = min(w / SIRKA, h / VYSKA)
    ox = max(0, (w - round_half_away(SIRKA * s)) // 2)
    oy = max(0, (h - round_half_away(VYSKA * s)) // 2)
    strana = max(1, round_half_away(34 * s))
    return s, ox, oy, strana


def round_half_away(x):
    return int(x + 0.5) if x >= 0 else -int(-x + 0.5)


def kontrola(deska, otoceno, w, h):
    """A check of a screenshot of a w x h window showing `deska`."""
    s, ox, oy, n = geometrie(w, h)
    bx = ox + round_half_away(34 * s)
    by = oy + round_half_away(34 * s)

    def chyba(snimek):
        for radek in range(8):
            for sloupec in range(8):
                x = bx + (7 - sloupec) * n
                y = by + (radek if otoceno else 7 - radek) * n
                barva = TMAVE if (radek + sloupec) % 2 == 0 else SVETLE
                for rx, ry in ((x + 1, y + 1), (x + n - 2, y + n - 2)):
                    if snimek.pixel(rx, ry) != barva:
                        return "square %d,%d: corner (%d, %d) is %s" % (
                            radek, sloupec, rx, ry, snimek.pixel(rx, ry).hex())
                stred = snimek.blok(x + n // 4, y + n // 4, n // 2, n // 2)
                trojice = [stred[i : i + 3] for i in range(0, len(stred), 3)]
                bile = trojice.count(BILA_VYPLN)
                cerne = trojice.count(CERNA_VYPLN)
                figura = deska[radek][sloupec]
                videno = "w" if bile > cerne and bile > 0 else "b" if cerne > 0 else "."
                if (figura or ".")[0] != videno:
                    return "square %d,%d shows %s, not %s" % (radek, sloupec, videno, figura)
        for tx, ty, tw, th in TLACITKA:
            x0, y0 = ox + round_half_away(tx * s), oy + round_half_away(ty * s)
            x1, y1 = ox + round_half_away((tx + tw) * s), oy + round_half_away((ty + th) * s)
            if snimek.pixel(x0 + 1, y1 - 2) != b"\xff\xff\xff":
                return "button at (%d, %d) is not white inside" % (x0, y0)
            if snimek.pixel(x0 - 1, y1 - 2) != b"\x00\x00\x00" or snimek.pixel(
                x0 + 1, y1 + 1
            ) != b"\x00\x00\x00":
                return "button at (%d, %d) is not black around" % (x0, y0)
        return None

    return chyba


def ctverec(nazev, otoceno, w, h):
    """The middle of a named square in a w x h window."""
    s, ox, oy, n = geometrie(w, h)
    radek, sloupec = pole(nazev)
    x = ox + round_half_away(34 * s) + (7 - sloupec) * n
    y = oy + round_half_away(34 * s) + (radek if otoceno else 7 - radek) * n
    return x + n // 2, y + n // 2


def tlacitko(obdelnik, w, h):
    s, ox, oy, _ = geometrie(w, h)
    x, y, tw, th = obdelnik
    return ox + round_half_away((x + tw / 2) * s), oy + round_half_away((y + th / 2) * s)


def cekej_velikost(hra, w, h):
    konec = time.monotonic() + CEKANI
    while hra.velikost() != (w, h):
        # Where there is no window manager to keep it on the screen.
        hra.nastroj(["xdotool", "windowmove", str(hra.okno), "0", "0"])
        if time.monotonic() > konec:
            raise Selhani("the window is %dx%d, not %dx%d" % (*hra.velikost(), w, h))
        time.sleep(0.05)
    hra.nastroj(["xdotool", "windowmove", "--sync", str(hra.okno), "0", "0"])
    hra.rozmer = (w, h)


def vystup(hra):
    hra.vystup.flush()
    with open(os.path.join(hra.adresar, "vystup.log"), "rb") as f:
        return f.read().decode(errors="replace")


def cekej_obrazovku(hra, podminka, popis, w, h):
    """As Hra.cekej, on the whole screen: classic SDL shows full screen in a
    window of its own, not the one it opened."""
    from okno import Snimek  # noqa: E402

    konec = time.monotonic() + CEKANI
    while True:
        snimek = Snimek(
            hra.nastroj(["import", "-window", "root", "-depth", "8", "rgb:-"], binarne=True), w, h
        )
        chyba = podminka(snimek)
        if chyba is None:
            return
        if time.monotonic() > konec:
            raise Selhani("%s: %s" % (popis, chyba))
        time.sleep(0.05)


def nastav_velikost(hra, w, h):
    hra.nastroj(["xdotool", "windowsize", str(hra.okno), str(w), str(h)])


def velikost_podle_plochy(binarka, aktiva):
    """The window opens at the desktop's scale, never larger than the screen."""
    pripady = [
        # screen, X resources, environment, the window, messages
        ("3840x2160", "Xft.dpi: 192\n", {}, (1600, 1200), 0),
        ("3840x2160", "Xft.dpi: 144\n", {}, (1200, 900), 0),
        ("3840x2160", None, {"GDK_SCALE": "2"}, (1600, 1200), 0),
        ("3840x2160", "Xft.dpi: 96\n", {"GDK_SCALE": "1.5"}, (1200, 900), 0),
        ("1920x1080", "Xft.dpi: 192\n", {}, (1440, 1080), 0),
        ("640x480", None, {}, (640, 480), 0),
        ("3840x2160", "Xft.dpi: abc\n", {"GDK_SCALE": "0"}, (SIRKA, VYSKA), 1),
        ("3840x2160", "Xft.dpi: -96\n", {"GDK_SCALE": "10000"}, (SIRKA, VYSKA), 1),
        ("1024x768", "Xft.dpi: 10000\n", {}, (SIRKA, VYSKA), 1),
    ]
    for obrazovka, zdroje, prostredi, (w, h), zprav in pripady:
        jmeno = "meritko-%s-%s" % (obrazovka, (zdroje or "").strip() or prostredi)
        with Hra(binarka, aktiva, jmeno, prostredi=prostredi, obrazovka=obrazovka,
                 zdroje=zdroje) as hra:
            cekej_velikost(hra, w, h)
            hra.cekej(kontrola(zakladni_postaveni(), True, w, h), jmeno)
            radky = [r for r in vystup(hra).splitlines() if "meritko" in r]
            if len(radky) != zprav:
                raise Selhani("%s: messages %r, expected %d" % (jmeno, radky, zprav))
            if zprav:
                if hra.zavri() != 0:
                    raise Selhani("%s: closing did not end the game with status 0" % jmeno)
            else:
                hra.zavri_bez_chyby()


def zmeny_velikosti(binarka, aktiva):
    """Resized, played by clicks, full screen and back, absurd sizes, a storm."""
    with Hra(binarka, aktiva, "meritko-zmeny", obrazovka="1920x1080") as hra:
        puvodni = hra.ustal()
        deska = zakladni_postaveni()

        nastav_velikost(hra, 1400, 1050)
        cekej_velikost(hra, 1400, 1050)
        hra.cekej(kontrola(deska, True, 1400, 1050), "at 1400x1050")
        # e2e4 by clicks on the scaled squares, the board turned by its button.
        hra.klik(*ctverec("e2", True, 1400, 1050))
        hra.klik(*ctverec("e4", True, 1400, 1050))
        deska = tahni(deska, pole("e2"), pole("e4"))
        hra.cekej(kontrola(deska, True, 1400, 1050), "e2e4 clicked at 1400x1050")
        hra.klik(*tlacitko(OTOCIT, 1400, 1050))
        hra.cekej(kontrola(deska, False, 1400, 1050), "turned at 1400x1050")
        hra.klik(*ctverec("e7", False, 1400, 1050))
        hra.klik(*ctverec("e5", False, 1400, 1050))
        deska = tahni(deska, pole("e7"), pole("e5"))
        hra.cekej(kontrola(deska, False, 1400, 1050), "e7e5 clicked on the turned board")

        # Full screen at the screen's own size, and back.
        hra.klavesy("F11")
        cekej_obrazovku(hra, kontrola(deska, False, 1920, 1080), "full screen", 1920, 1080)
        hra.klavesy("F11")
        cekej_velikost(hra, 1400, 1050)
        hra.cekej(kontrola(deska, False, 1400, 1050), "back from full screen")

        # Absurd sizes: the game lives on and never outgrows the screen.
        nastav_velikost(hra, 1, 1)
        cekej_velikost(hra, 1, 1)
        nastav_velikost(hra, 20000, 20000)
        time.sleep(0.5)
        w, h = hra.velikost()
        if w > 1920 or h > 1080:
            raise Selhani("resized to 20000x20000 the window is %dx%d" % (w, h))
        cekej_velikost(hra, w, h)
        hra.cekej(kontrola(deska, False, w, h), "at %dx%d" % (w, h))

        # A storm of sizes, then the design's own: drawn once more at the
        # last size, exactly as at the start once the game is new again.
        for i in range(40):
            nastav_velikost(hra, 500 + 29 * i, 400 + 17 * i)
        nastav_velikost(hra, SIRKA, VYSKA)
        cekej_velikost(hra, SIRKA, VYSKA)
        hra.klik(*tlacitko(OTOCIT, SIRKA, VYSKA))
        hra.klik(*tlacitko(JEDEN_HRAC, SIRKA, VYSKA))
        hra.klik(*tlacitko(JEDEN_HRAC, SIRKA, VYSKA))
        hra.cekej(
            lambda s: None if s == puvodni else "the picture differs from the start",
            "a new game at 800x600",
        )
        hra.zavri_bez_chyby()


def test(binarka, aktiva):
    velikost_podle_plochy(binarka, aktiva)
    zmeny_velikosti(binarka, aktiva)


if __name__ == "__main__":
    spust("e2e meritko", test)
