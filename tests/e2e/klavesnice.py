#!/usr/bin/env python3
"""Both games played with the keyboard alone on the real window, under one
keyboard layout (us or cz, set on the test's own X server): a two-player game
with castling, the board turned by "Otocit" pressed from Tab and from
Shift+Tab, a promotion chosen in the dialog by keys, then "Nova hra dva
hraci" and "Nova hra jeden hrac" pressed by keys and moves against the
computer. Squares are reached by typing their names (the digit from the top
row, with Shift, or from the keypad) and by the arrows, which move on the
screen whichever way the board is turned; Enter, the keypad's Enter and Space
press. Keys the game does not know and keys sent while the computer thinks
change nothing but what they are for; an Enter held past the auto-repeat's
delay presses once.

Every screen is checked whole: the pieces, and the keyboard's frame on the
cursor's square, the focused button or the dialog's focused piece and nowhere
else, standing out on the square it is on; the rest as at the start. A mouse
press at the end takes the frame away: the picture is then the mouse-only one.

Usage: klavesnice.py GAME_BINARY ASSETS_DIR LAYOUT
"""

import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from okno import (  # noqa: E402
    POLE,
    SIRKA,
    TLACITKA,
    VOLBY_BILY,
    VOLBY_Y,
    VYSKA,
    Hra,
    Selhani,
    diagram,
    knihovna_sdl,
    ocekavany_obraz,
    pole,
    roh,
    spust,
    tahni,
    zakladni_postaveni,
)

# A frame may take this many pixels at the edge of a square (inside it) or
# around a button (outside it); whatever lies further in must be untouched,
# so that the frame never hides a piece or a caption.
OKRAJ = 6
DESKA = (34, 34, 8 * POLE, 8 * POLE)  # x, y, width, height
DIALOG = (34, 320, 420, VOLBY_Y + POLE + 4 - 320)  # the prompt and the four pieces
KUS = ("wn", "wb", "wr", "wq")  # the dialog's pieces in their order
# Dialog keys that choose at once.
VOLBA_PISMENEM = {"j": 0, "s": 1, "v": 2, "d": 3}

# The two-player game: the squares pressed, and how each layout plays them.
# A way is (how the squares are reached, the key that presses):
#   jmeno  file letter + top-row digit        shift  the same with Shift held
#   kp     file letter + keypad digit         sipky  arrows from the cursor
#   caps   jmeno with Caps Lock on (capitals on the Czech top row)
# The key that completes a move: Return, KP_Enter, space, or drz (Return held
# 0.9 s, the server's auto-repeat running: it starts after 0.66 s, and the
# game's own after 0.5 s). "otoc-tab" presses "Otocit" from the board with
# Tab, "otoc-zpet" with Shift+Tab three times.
PARTIE = [
    # squares             us                     cz
    ("e2 e4", ("jmeno", "Return"), ("jmeno", "Return")),
    ("a7 a6", ("sipky", "space"), ("kp", "KP_Enter")),
    ("g1 f1 f3", ("jmeno", "KP_Enter"), ("shift", "Return")),  # f1: own piece, ignored
    ("a6 a5", ("kp", "Return"), ("sipky", "space")),
    ("f1 c4", ("sipky", "Return"), ("jmeno", "space")),
    ("a5 a4", ("jmeno", "space"), ("caps", "KP_Enter")),
    ("e1 g1", ("jmeno", "drz"), ("kp", "drz")),  # castling
    ("b7 b6", ("kp", "KP_Enter"), ("sipky", "Return")),
    ("otoc-tab", ("", "Return"), ("", "space")),
    ("h2 h4", ("jmeno", "Return"), ("kp", "space")),
    ("b6 b5", ("sipky", "space"), ("sipky", "Return")),
    ("h4 h5", ("sipky", "KP_Enter"), ("jmeno", "Return")),
    ("c7 c6", ("jmeno", "Return"), ("sipky", "KP_Enter")),
    ("otoc-zpet", ("", "space"), ("", "Return")),
    ("h5 h6", ("jmeno", "Return"), ("jmeno", "Return")),
    ("c6 c5", ("sipky", "Return"), ("kp", "Return")),
    ("h6 g7", ("kp", "space"), ("sipky", "space")),  # a capture
    ("a4 a3", ("jmeno", "Return"), ("jmeno", "Return")),
    ("g7 h8", ("sipky", "Return"), ("shift", "Return")),  # takes the rook: the dialog
]
PROMENA = "g7 h8"
# The dialog: "klavesy" moves the focus twice and presses Return; a letter
# chooses its piece at once (d is also a file letter, which must not count).
VOLBA = {"us": "klavesy", "cz": "d"}
# White's moves against the computer, each the first that is possible on the
# board then (a pawn's step to an empty square); reached as the layout says.
JEDEN_HRAC = {
    "us": [(("e2 e4",), "jmeno"), (("d2 d3", "a2 a3"), "kp"), (("h2 h3", "g2 g3", "b2 b3"), "sipky")],
    "cz": [(("e2 e4",), "jmeno"), (("d2 d3", "a2 a3"), "shift"), (("h2 h3", "g2 g3", "b2 b3"), "kp")],
}


# ------------------------------------------------------------ the screen


def tah_cerneho(pred, po):
    """None when `po` is `pred` with one black piece moved to an empty square
    or onto a white piece, otherwise what is wrong."""
    rozdil = [(r, s) for r in range(8) for s in range(8) if pred[r][s] != po[r][s]]
    if len(rozdil) != 2:
        return "%d squares changed by the computer's move, not 2: %s" % (
            len(rozdil), [nazev_pole(p) for p in rozdil])
    for (r1, s1), (r2, s2) in (rozdil, rozdil[::-1]):
        figura = pred[r1][s1]
        if figura.startswith("b") and po[r1][s1] == "" and not pred[r2][s2].startswith("b") \
                and po[r2][s2] == figura:
            return None
    return "the change is not one black move: %s" % [nazev_pole(p) for p in rozdil]


def jas(barva):
    """Relative luminance of an sRGB colour (bytes)."""
    def slozka(c):
        c /= 255
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4

    r, g, b = (slozka(c) for c in barva)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def kontrast(a, b):
    la, lb = sorted((jas(a), jas(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


class Obrazovka:
    """Reads the window with the keyboard's frame on it."""

    def __init__(self, hra, vychozi):
        self.hra = hra
        self.vychozi = vychozi  # the screen at the start, with no frame
        # Every bitmap by what it shows inside the frame's margin.
        self.vnitrky = {}
        self.bitmapy = {}
        for blok, nazev in hra.bitmapy.items():
            vnitrek = self._vnitrek(blok)
            if vnitrek in self.vnitrky:
                raise Selhani("bitmaps %s and %s differ only at their edges" % (self.vnitrky[vnitrek], nazev))
            self.vnitrky[vnitrek] = nazev
            self.bitmapy[nazev] = blok
        # The colour of each empty square: what a frame must stand out on.
        self.podklad = {nazev: self.bitmapy[nazev][:3] for nazev in ("b", "w")}

    @staticmethod
    def _vnitrek(blok):
        return b"".join(
            blok[(y * POLE + OKRAJ) * 3 : (y * POLE + POLE - OKRAJ) * 3]
            for y in range(OKRAJ, POLE - OKRAJ)
        )

    def blok(self, snimek, x, y):
        """(bitmap name or '?', framed) of the square at (x, y). A framed
        square shows a bitmap whole but for its margin."""
        blok = snimek.blok(x, y)
        nazev = self.hra.bitmapy.get(blok)
        if nazev is not None:
            return nazev, False
        nazev = self.vnitrky.get(self._vnitrek(blok), "?")
        if nazev != "?":
            chyba = self._chyba_ramecku(blok, nazev)
            if chyba:
                return "?(%s)" % chyba, True
        return nazev, True

    def _chyba_ramecku(self, blok, nazev):
        """None when what differs from the bitmap is a frame that stands out
        (3 : 1) on the square's colour, otherwise what is wrong."""
        puvodni = self.bitmapy[nazev]
        barvy = {}
        for i in range(0, len(blok), 3):
            if blok[i : i + 3] != puvodni[i : i + 3]:
                barvy[blok[i : i + 3]] = barvy.get(blok[i : i + 3], 0) + 1
        zmeneno = sum(barvy.values())
        if zmeneno < 4 * (POLE - 1):
            return "a frame of %d pixels, not a ring" % zmeneno
        podklad = self.podklad[nazev[-1]]
        hlavni = [b for b, n in barvy.items() if n * 5 >= zmeneno]
        nejlepsi = max(kontrast(b, podklad) for b in hlavni) if hlavni else 0
        if nejlepsi < 3:
            return "the frame's colours %s stand out only %.2f : 1 on the square's %s" % (
                ",".join(b.hex() for b in hlavni), nejlepsi, podklad.hex())
        return None

    def deska(self, snimek, otoceno):
        """Grid [row][column] of (name, framed)."""
        return [[self.blok(snimek, *roh(r, s, otoceno)) for s in range(8)] for r in range(8)]

    def _rozdil(self, snimek, y, x0, x1):
        """None when pixels x0..x1-1 of row y are as at the start, otherwise
        the first that is not."""
        jinde, puvodne = snimek.radek(y, x0, x1), self.vychozi.radek(y, x0, x1)
        if jinde == puvodne:
            return None
        x = x0 + next(j for j in range(0, len(jinde), 3) if jinde[j : j + 3] != puvodne[j : j + 3]) // 3
        return "pixel (%d, %d) is %s, at the start %s" % (
            x, y, snimek.pixel(x, y).hex(), self.vychozi.pixel(x, y).hex())

    def oblast(self, snimek, obdelnik):
        """None when the rectangle is as at the start, otherwise the first
        pixel that is not."""
        x, y0, w, h = obdelnik
        return next((c for c in (self._rozdil(snimek, y, x, x + w) for y in range(y0, y0 + h)) if c), None)

    def zbytek(self, snimek, vynechat):
        """None when everything outside the rectangles `vynechat` is as at
        the start, otherwise the first pixel that is not."""
        for y in range(VYSKA):
            useky = sorted((x, x + w) for x, yy, w, h in vynechat if yy <= y < yy + h)
            x = 0
            for a, b in useky + [(SIRKA, SIRKA)]:
                chyba = self._rozdil(snimek, y, x, a) if x < a else None
                if chyba:
                    return chyba
                x = max(x, b)
        return None


def kolem(obdelnik, o=OKRAJ):
    x, y, w, h = obdelnik
    return (x - o, y - o, w + 2 * o, h + 2 * o)


# ------------------------------------------------------------- the state


class Stav:
    """What the screen must show: the position, the orientation, where the
    frame is (("pole", (row, column)), ("tlacitko", 1..3), ("volba", 0..3)
    or None) and the cursor's square."""

    def __init__(self):
        self.deska = zakladni_postaveni()
        self.otoceno = True
        self.ramecek = None
        self.kurzor = None  # unknown until a square's name is typed

    def chyba(self, cteni, snimek):
        otoceno = self.otoceno
        obraz = cteni.deska(snimek, otoceno)
        cil = ocekavany_obraz(self.deska)
        rozdily = []
        oramovano = []
        for r in range(8):
            for s in range(8):
                nazev, ram = obraz[r][s]
                if ram:
                    oramovano.append((r, s))
                if nazev != cil[r][s]:
                    rozdily.append("%s%d shows %s instead of %s" % ("abcdefgh"[s], r + 1, nazev, cil[r][s]))
        if rozdily:
            return "%s\n%s\nexpected:\n%s" % (
                "; ".join(rozdily[:6]),
                diagram([[n for n, _ in radek] for radek in obraz]),
                diagram(cil),
            )
        druh, kde = self.ramecek if self.ramecek else (None, None)
        mista = ["%s%d" % ("abcdefgh"[s], r + 1) for r, s in oramovano]
        if druh == "pole":
            if oramovano != [kde]:
                return "the frame is on %s, not on the cursor's %s%d" % (
                    mista or "no square", "abcdefgh"[kde[1]], kde[0] + 1)
        elif oramovano:
            return "a frame on %s while %s" % (mista, popis_ramecku(self.ramecek))

        vynechat = [DESKA] + [kolem(t) for t in TLACITKA]
        for i, t in enumerate(TLACITKA, 1):
            zmena = cteni.oblast(snimek, t)
            if zmena:
                return "button %d is not as at the start: %s" % (i, zmena)
            zmena = cteni.oblast(snimek, kolem(t))
            if (druh == "tlacitko" and kde == i) != (zmena is not None):
                return "button %d %s, while %s" % (
                    i, "has no frame around it" if zmena is None else "has a frame: " + zmena,
                    popis_ramecku(self.ramecek))
        if druh == "volba":
            for i, (nazev, x) in enumerate(VOLBY_BILY):
                videno, ram = cteni.blok(snimek, x, VOLBY_Y)
                if videno != nazev:
                    return "the dialog's piece %d shows %s, not %s" % (i, videno, nazev)
                if ram != (i == kde):
                    return "the dialog's piece %d is %sframed, the focus is on %d" % (
                        i, "" if ram else "not ", kde)
            vynechat.append(DIALOG)
        return cteni.zbytek(snimek, vynechat)


def popis_ramecku(ramecek):
    if ramecek is None:
        return "nothing is to be framed"
    return "the frame is to be on %s %s" % ramecek


def nazev_pole(rs):
    return "%s%d" % ("abcdefgh"[rs[1]], rs[0] + 1)


# -------------------------------------------------------------- the keys


def klavesy_pole(nazev, cesta, stav):
    """The keys that put the cursor on the square `nazev`."""
    cil = pole(nazev)
    if cesta == "sipky":
        if stav.kurzor is None:
            raise Selhani("test table: arrows from an unknown cursor")
        (x0, y0), (x1, y1) = roh(*stav.kurzor, stav.otoceno), roh(*cil, stav.otoceno)
        dx, dy = (x1 - x0) // POLE, (y1 - y0) // POLE
        vodorovne = ["Right" if dx > 0 else "Left"] * abs(dx)
        svisle = ["Down" if dy > 0 else "Up"] * abs(dy)
        # At the board's edge one press more, which must not leave it.
        if vodorovne and x1 in (34, 8 * POLE):
            vodorovne.append(vodorovne[0])
        if svisle and y1 in (34, 8 * POLE):
            svisle.append(svisle[0])
        keys = vodorovne + svisle
        return keys
    cislice = nazev[1]
    if cesta == "jmeno":
        return [nazev[0], cislice]
    if cesta == "shift":
        return [nazev[0], "Shift_L+" + cislice]
    if cesta == "kp":
        return [nazev[0], "kp" + cislice]
    if cesta == "caps":
        return ["Caps_Lock", nazev[0], cislice, "Caps_Lock"]
    raise Selhani("test table: no way %r" % cesta)


class Hrac:
    """Plays by keys and checks the screen after each step."""

    def __init__(self, hra, rozlozeni):
        self.hra = hra
        self.rozlozeni = rozlozeni
        self.stav = Stav()
        self.cteni = None

    def over(self, popis):
        return self.hra.cekej(lambda s: self.stav.chyba(self.cteni, s), "%s (%s layout)" % (popis, self.rozlozeni))

    def stiskni(self, klavesa, klavesy=()):
        """`klavesy`, then the pressing key (drz: Return held)."""
        if klavesa == "drz":
            self.hra.klavesy(*klavesy, "Return", drz=0.9)
        else:
            self.hra.klavesy(*klavesy, klavesa)

    def na_pole(self, nazev, cesta):
        klavesy = klavesy_pole(nazev, cesta, self.stav)
        self.stav.kurzor = pole(nazev)
        self.stav.ramecek = ("pole", self.stav.kurzor)
        return klavesy

    def tah(self, pole_, zpusob):
        cesta, klavesa = zpusob
        nazvy = pole_.split()
        for i, nazev in enumerate(nazvy):
            klavesy = self.na_pole(nazev, cesta)
            # A selection shows nothing but the frame: the screen is checked
            # once the move is complete, which it is only if every key arrived.
            self.stiskni(klavesa if i == len(nazvy) - 1 else "Return", klavesy)
        return pole(nazvy[0]), pole(nazvy[-1])

    def otoc(self, jak, klavesa):
        if jak == "otoc-tab":
            self.hra.klavesy("Tab")
            self.stav.ramecek = ("tlacitko", 1)
            self.over("Tab from the board")
        else:
            self.hra.klavesy("Shift_L+Tab")
            self.stav.ramecek = ("tlacitko", 3)
            self.over("Shift+Tab from the board")
            self.hra.klavesy("Shift_L+Tab", "Shift_L+Tab")
            self.stav.ramecek = ("tlacitko", 1)
        self.stiskni(klavesa)
        self.stav.otoceno = not self.stav.otoceno
        self.over('"Otocit" pressed by %s' % klavesa)

    def promena(self, volba):
        """The dialog is open with the frame on one piece: moves it, chooses."""
        hra = self.hra
        snimek = hra.ustal()
        zamereno = [i for i, (n, x) in enumerate(VOLBY_BILY) if self.cteni.blok(snimek, x, VOLBY_Y)[1]]
        if len(zamereno) != 1:
            raise Selhani("the dialog opened by a key frames pieces %s, not one" % zamereno)
        i = zamereno[0]
        self.stav.ramecek = ("volba", i)
        self.over("the dialog opened by a key")
        if volba == "klavesy":
            for klavesa in ("Right" if i < 3 else "Left", "Tab" if i < 2 else "Left"):
                hra.klavesy(klavesa)
                i += 1 if klavesa != "Left" else -1
                self.stav.ramecek = ("volba", i)
                self.over("%s in the dialog" % klavesa)
            hra.klavesy("Return")
            kus = KUS[i]
        else:
            hra.klavesy(volba)
            kus = KUS[VOLBA_PISMENEM[volba]]
        return kus

    def tlacitko(self, klavesy, cislo, popis):
        self.hra.klavesy(*klavesy)
        self.stav.ramecek = ("tlacitko", cislo)
        self.stav.deska = zakladni_postaveni()
        self.stav.otoceno = True
        self.over(popis)


def test(binarka, aktiva, rozlozeni):
    sloupec = {"us": 1, "cz": 2}.get(rozlozeni)
    if sloupec is None:
        raise Selhani("no layout %r in the test's table (us, cz)" % rozlozeni)
    with Hra(binarka, aktiva, "klavesnice_" + rozlozeni, rozlozeni=rozlozeni) as hra:
        print("on %s, layout %s" % (knihovna_sdl(), rozlozeni))
        hrac = Hrac(hra, rozlozeni)
        stav = hrac.stav
        # Before any key: the mouse-only picture, exactly.
        vychozi = hra.cekej_na_desku(stav.deska, True, "initial screen")
        hrac.cteni = Obrazovka(hra, vychozi)
        hra.klavesy("Num_Lock")  # for the keypad's digits; a key the game ignores

        for kroky in PARTIE:
            pole_, zpusob = kroky[0], kroky[sloupec]
            if pole_.startswith("otoc"):
                hrac.otoc(pole_, zpusob[1])
            elif pole_ != PROMENA:
                odkud, kam = hrac.tah(pole_, zpusob)
                stav.deska = tahni(stav.deska, odkud, kam)
                if pole_ == "e1 g1":
                    stav.deska = tahni(stav.deska, pole("h1"), pole("f1"))
                hrac.over("after %s by %s, %s" % (pole_, *zpusob))
            else:
                # The board shows the pawn where it stood while the dialog waits.
                odkud, kam = hrac.tah(pole_, zpusob)

        kus = hrac.promena(VOLBA[rozlozeni])
        stav.deska = tahni(stav.deska, odkud, kam)
        stav.deska[kam[0]][kam[1]] = kus
        stav.ramecek = ("pole", kam)  # the focus back on the board
        hrac.over("after promoting to %s" % kus)

        # New games by keys: from the board Tab Tab is "Nova hra dva hraci";
        # a square typed at once, while it is being built, waits its turn.
        hrac.tlacitko(["Tab", "Tab", "Return"], 2, '"Nova hra dva hraci" by Tab, Tab, Return')
        hrac.tlacitko(["Tab", "space"], 3, '"Nova hra jeden hrac" by Tab, Space')

        for moznosti, cesta in JEDEN_HRAC[rozlozeni]:
            deska = stav.deska
            tah = next(
                (t for t in moznosti if deska[pole(t[:2])[0]][pole(t[:2])[1]] == "wp"
                 and deska[pole(t[3:])[0]][pole(t[3:])[1]] == ""),
                None,
            )
            if tah is None:
                raise Selhani("none of %s is possible:\n%s" % (moznosti, diagram(deska)))
            odkud, kam = tah.split()
            hra.klavesy(*hrac.na_pole(odkud, cesta), "Return")
            klavesy = hrac.na_pole(kam, cesta)
            # Keys the game does not know, and an arrow, sent while the
            # computer thinks: handled after its move, in their order.
            hra.klavesy(*klavesy, "Return", "x", "F5", "Up")
            (x, y) = roh(*stav.kurzor, stav.otoceno)
            stav.kurzor = next(
                (r, s) for r in range(8) for s in range(8) if roh(r, s, stav.otoceno) == (x, max(34, y - POLE)))
            stav.ramecek = ("pole", stav.kurzor)
            pred = tahni(deska, pole(odkud), pole(kam))

            def odpoved(snimek, pred=pred):
                obraz = hrac.cteni.deska(snimek, stav.otoceno)
                po = [[n[:-1] if not n.startswith("?") else "?" for n, _ in radek] for radek in obraz]
                if any("?" in radek for radek in po):
                    return "unknown blocks on the board:\n" + diagram([[n for n, _ in r] for r in obraz])
                chyba = tah_cerneho(pred, po)
                if chyba:
                    return chyba
                stav.deska = po
                return stav.chyba(hrac.cteni, snimek)

            hra.cekej(odpoved, "the computer's reply to %s (%s layout)" % (tah, rozlozeni))

        # A mouse press takes the frame away: the mouse-only picture again.
        hra.klik(700, 500)
        hra.cekej_na_desku(stav.deska, stav.otoceno, "after a mouse press")
        hra.zavri_bez_chyby()


if __name__ == "__main__":
    spust("e2e klavesnice", test, dalsi=("LAYOUT",))
