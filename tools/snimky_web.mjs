// The web version's screenshots for the documentation, taken in Debian's
// chromium from the site tools/web.sh builds: the page on a desktop (a
// one-player game after the player's first move and the computer's book
// reply) and on an upright phone (the promotion dialog open). Run through
// tools/screenshots.py web SITE OUTPUT_DIR.
//
//   node tools/snimky_web.mjs SITE OUTPUT_DIR
import { join } from "node:path";
import { klikni, otevri, spustprohlizec, spustweb } from "../tests/web/prohlizec.mjs";

const [site, vystup] = process.argv.slice(2);
if (!site || !vystup) {
  console.error("usage: node tools/snimky_web.mjs SITE OUTPUT_DIR");
  process.exit(2);
}

// The game's own coordinates (800 x 600): the board's squares of 34 px, a new
// game with White at the top and the h-file on the left; the buttons.
const POLE = 34;
const JEDEN_HRAC = [475, 165];
const stred = (n) => [POLE * (8 - (n.charCodeAt(0) - 97)) + POLE / 2, POLE * Number(n[1]) + POLE / 2];

async function tahy(stranka, seznam, dotykem) {
  for (const tah of seznam) {
    await klikni(stranka, ...stred(tah.slice(0, 2)), dotykem);
    await klikni(stranka, ...stred(tah.slice(2, 4)), dotykem);
  }
}

const web = await spustweb(() => site);
const prohlizec = await spustprohlizec("chromium");
try {
  const stranka = await prohlizec.newPage();

  await stranka.setViewport({ width: 1280, height: 800 });
  await otevri(stranka, web.adresa);
  await klikni(stranka, ...JEDEN_HRAC);
  await tahy(stranka, ["e2e4"], false);
  await stranka.screenshot({ path: join(vystup, "web.png") });

  // Two players (the game's first mode): White's h-pawn runs to h8.
  await stranka.setViewport({ width: 390, height: 664, hasTouch: true, isMobile: true });
  await otevri(stranka, web.adresa);
  await tahy(stranka, ["h2h4", "g7g5", "h4g5", "f7f6", "g5g6", "a7a6", "g6g7", "a6a5"], true);
  await klikni(stranka, ...stred("g7"), true);
  await klikni(stranka, ...stred("h8"), true);
  await stranka.screenshot({ path: join(vystup, "web-telefon.png") });
} finally {
  await prohlizec.close();
  web.close();
}
