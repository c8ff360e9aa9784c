#!/usr/bin/env python3
"""Takes the documentation's screenshots.

From the real game under Xvfb: the start position, a game under way (board
turned, White at the bottom) and the promotion dialog (start.png, game.png,
promotion.png). From the web version in Debian's chromium, with `web`: the
page on a desktop and on an upright phone (web.png, web-telefon.png), from a
site that tools/web.sh has built.

Usage: tools/screenshots.py BUILD/sachy ASSETS_DIR OUTPUT_DIR
       tools/screenshots.py web SITE_DIR OUTPUT_DIR"""

import os
import subprocess
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
import okno  # noqa: E402

UNDER_WAY = ["e2e4", "e7e5", "g1f3", "b8c6", "f1c4", "g8f6", "e1g1", "f8c5", "d2d3", "d7d6"]
TO_PROMOTION = ["e2e4", "a7a6", "h2h4", "b7b6", "h4h5", "c7c6", "h5h6", "c6c5",
                "h6g7", "a6a5", "g7h8"]


def play(hra, moves, otoceno):
    for move in moves:
        hra.klik_pole(move[:2], otoceno)
        hra.klik_pole(move[2:], otoceno)
        hra.ustal()


def web(site, out):
    """The page's pictures, by tools/snimky_web.mjs on the browser test's
    helpers; their npm packages as tools/web.sh installs them."""
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    testy = os.path.join(root, "tests", "web")
    if not os.path.isdir(os.path.join(testy, "node_modules")):
        subprocess.run(["npm", "ci", "--no-audit", "--no-fund", "--no-progress", "--loglevel=error"],
                       cwd=testy, env=dict(os.environ, PUPPETEER_SKIP_DOWNLOAD="1"), check=True)
    subprocess.run(["node", os.path.join(root, "tools", "snimky_web.mjs"), site, out],
                   check=True, timeout=300)


def main():
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    if sys.argv[1] == "web":
        os.makedirs(sys.argv[3], exist_ok=True)
        web(os.path.abspath(sys.argv[2]), os.path.abspath(sys.argv[3]))
        return
    binary, assets, out = sys.argv[1:]
    os.makedirs(out, exist_ok=True)
    with okno.Hra(binary, assets, "screenshots") as hra:
        hra.ustal()
        hra.uloz_snimek(os.path.join(out, "start.png"))
        hra.klik_tlacitko(okno.OTOCIT)
        hra.ustal()
        play(hra, UNDER_WAY, otoceno=False)
        hra.uloz_snimek(os.path.join(out, "game.png"))
        hra.klik_tlacitko(okno.DVA_HRACI)
        hra.ustal()
        play(hra, TO_PROMOTION, otoceno=True)
        hra.uloz_snimek(os.path.join(out, "promotion.png"))
        hra.klik(*okno.stred(7, 7, True))  # not a choice: the dialog keeps waiting
        hra.klik(204 + 17, okno.VOLBY_Y + 17)  # the queen
        hra.ustal()


if __name__ == "__main__":
    main()
