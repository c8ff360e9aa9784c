// The web version in real browsers: Debian's chromium and firefox-esr,
// headless, driven by puppeteer-core, and WebKitGTK's MiniBrowser through
// WebKitWebDriver; the site served on 127.0.0.1. Every check reads the canvas
// back and compares it with the game's bitmaps. The checks are written once;
// where a driver cannot do what a check asks, the check says so and checks
// what it can.
//   node tests/web/test_web.mjs SITE            every engine, side by side
//   node tests/web/test_web.mjs SITE ENGINE     one: chromium, firefox or webkit
// SACHY_WEB_MOTORY names the engines (comma-separated), SACHY_WEB_SOUBEZNE how
// many run at once.
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { createRequire } from "node:module";
import { telefony } from "./telefony.mjs";
import { meritka } from "./meritko.mjs";
import { klikni, naplatne, necinnost, otevri, platno, pocetcekani, podil, dokonceno, rozlozeno,
  spustprohlizec, spustweb, stiskni, zastaraly }
  from "./prohlizec.mjs";
import { spustvse } from "./motory.mjs";

const ASSETS = join(dirname(fileURLToPath(import.meta.url)), "..", "..", "assets");
const site = process.argv[2];
const motor = process.argv[3];
if (!motor) {
  process.exit(await spustvse(fileURLToPath(import.meta.url), site));
}
// Screenshots of the page at full size, half size and with the promotion dialog.
const SNIMKY = process.env.SACHY_WEB_SNIMKY || tmpdir();
const snimek = (co) => join(SNIMKY, `sachy-web-${motor}-${co}.png`);
const POLE = 34;
const OTOCIT = [450, 65], DVA_HRACI = [475, 115], JEDEN_HRAC = [475, 165];
const VOLBY_Y = 350;
const VOLBY = { n: 102, b: 136, r: 170, q: 204 };

// ------------------------------------------------------------ the board
function bmp(jmeno) {
  const d = readFileSync(join(ASSETS, jmeno + ".bmp"));
  const w = d.readInt32LE(18), h = d.readInt32LE(22), od = d.readUInt32LE(10);
  const radek = Math.ceil((w * 3) / 4) * 4;
  const rgb = Buffer.alloc(w * Math.abs(h) * 3);
  for (let y = 0; y < Math.abs(h); y++) {
    const zdroj = od + (h > 0 ? Math.abs(h) - 1 - y : y) * radek;
    for (let x = 0; x < w; x++) {
      for (let k = 0; k < 3; k++) rgb[(y * w + x) * 3 + k] = d[zdroj + x * 3 + 2 - k];
    }
  }
  return rgb;
}
const bitmapy = new Map();
const obrazek = (jmeno) => bitmapy.get(jmeno) || bitmapy.set(jmeno, bmp(jmeno)).get(jmeno);

const pole = (n) => [Number(n[1]) - 1, n.charCodeAt(0) - 97];
const roh = ([r, s], otoceno) => [POLE * (8 - s), otoceno ? POLE * (r + 1) : POLE * (8 - r)];
const stred = (n, otoceno = true) => roh(pole(n), otoceno).map((v) => v + POLE / 2);

function zakladni() {
  const deska = new Map();
  "rnbqkbnr".split("").forEach((f, s) => {
    const sloupec = "abcdefgh"[s];
    deska.set(sloupec + "1", "w" + f).set(sloupec + "2", "wp");
    deska.set(sloupec + "7", "bp").set(sloupec + "8", "b" + f);
  });
  return deska;
}
function tahni(deska, tah) {
  const nova = new Map(deska);
  nova.set(tah.slice(2, 4), nova.get(tah.slice(0, 2)));
  nova.delete(tah.slice(0, 2));
  return nova;
}

// Squares whose pixels are not those of the bitmap the position puts there.
function rozdily(pixely, deska, otoceno) {
  const spatne = [];
  for (let r = 0; r < 8; r++) {
    for (let s = 0; s < 8; s++) {
      const nazev = "abcdefgh"[s] + (r + 1);
      const ocekavany = obrazek((deska.get(nazev) || "") + ((r + s) % 2 === 0 ? "b" : "w"));
      const [x0, y0] = roh([r, s], otoceno);
      if (!shoda(pixely, x0, y0, ocekavany, POLE)) spatne.push(nazev);
    }
  }
  return spatne;
}
function shoda(pixely, x0, y0, rgb, w) {
  for (let y = 0; y < rgb.length / 3 / w; y++) {
    for (let x = 0; x < w; x++) {
      const i = ((y0 + y) * 800 + x0 + x) * 4, j = (y * w + x) * 3;
      if (pixely[i] !== rgb[j] || pixely[i + 1] !== rgb[j + 1] || pixely[i + 2] !== rgb[j + 2]) {
        return false;
      }
    }
  }
  return true;
}

// The computer's book reply to a first move: the smallest code among the
// book's second moves after it (from-file·1000 + from-rank·100 + to-file·10 + to-rank).
function knizniodpoved(prvni) {
  const kod = (t) => t === "O-O" ? 8 : t === "O-O-O" ? 9 :
    (t.charCodeAt(0) - 97) * 1000 + (Number(t[1]) - 1) * 100 + (t.charCodeAt(2) - 97) * 10 +
    Number(t[3]) - 1;
  const radky = readFileSync(join(ASSETS, "a.txt"), "latin1").split("\n");
  const konec = radky.findIndex((r) => r.trim() === "");
  const odpovedi = radky.slice(0, konec < 0 ? undefined : konec)
    .map((r) => r.trim().split(/\s+/)).filter((t) => t[0] === prvni && t[1]).map((t) => t[1]);
  return { tah: odpovedi.sort((a, b) => kod(a) - kod(b))[0], linie: radky };
}

// ------------------------------------------------------------ the checks
const vysledky = [];
// A check that the engine's driver cannot express throws vynechej(key): it
// is reported as skipped with the reason, and fails nothing.
class Vynechano extends Error {}
// A browser older than the checks need stops the engine's test at its first
// such error: every check after it would fail the same way.
class Zastaraly extends Error {}
function vynechej(klic) {
  throw new Vynechano(`skipped in ${prohlizec.nazev}: ${prohlizec.nemuze[klic]}`);
}
// What this engine's driver cannot do of the given, as a note for the output.
function omezeni(...klice) {
  const duvody = klice.filter((k) => prohlizec.nemuze[k]).map((k) => prohlizec.nemuze[k]);
  return duvody.length ? `in ${prohlizec.nazev} ${duvody.join("; ")}` : "";
}
// The check that is running, so that an error of the page names when it came.
let probiha = "the first load";
async function kontrola(nazev, telo) {
  probiha = nazev;
  try {
    const poznamka = await telo();
    vysledky.push(["ok", nazev, poznamka || ""]);
    console.log(`ok    ${nazev}${poznamka ? ": " + poznamka : ""}`);
  } catch (e) {
    if (e instanceof Vynechano) {
      vysledky.push(["skip", nazev, e.message]);
      console.log(`skip  ${nazev}: ${e.message}`);
      return;
    }
    if (zastaraly(prohlizec, e)) throw new Zastaraly(zastaraly(prohlizec, e));
    vysledky.push(["chyba", nazev, e.message]);
    console.log(`CHYBA ${nazev}: ${e.stack || e.message}`);
  }
}
function ocekavej(stranka, deska, otoceno = true) {
  return platno(stranka).then((pixely) => {
    const spatne = rozdily(pixely, deska, otoceno);
    if (spatne.length) throw new Error(`squares not as expected: ${spatne.join(" ")}`);
  });
}
async function tahy(stranka, seznam, dotykem = false) {
  for (const tah of seznam) {
    await klikni(stranka, ...stred(tah.slice(0, 2)), dotykem);
    await klikni(stranka, ...stred(tah.slice(2, 4)), dotykem);
  }
}
const klik = (stranka, [x, y]) => klikni(stranka, x, y);

const prohlizec = await spustprohlizec(motor);
// The browser is stopped however the test ends.
let zavreno = false;
const zavri = async () => {
  if (!zavreno) {
    zavreno = true;
    await prohlizec.close();
  }
};
for (const signal of ["SIGTERM", "SIGINT"]) {
  process.on(signal, () => zavri().finally(() => process.exit(2)));
}
// Why the browser is too old for the test, once that has shown.
let stary = null;
// (The checks are not indented inside this try.)
try {
console.log(`${prohlizec.nazev} ${prohlizec.verze}`);
for (const [klic, duvod] of Object.entries(prohlizec.nemuze)) console.log(`      cannot (${klic}): ${duvod}`);
let koren = site;
const web = await spustweb(() => koren);
const stranka = await prohlizec.newPage();
// Uncaught exceptions and console errors of the page.
const chyby = [];
// Firefox loads the tab's icon itself, after the page (on a touch screen
// the touch icon, sachy-192.png, too). When the next
// navigation cuts that load off while the service worker holds it, Firefox
// reports on the page that the worker "encountered an unexpected error"
// (reloading the page quickly shows it). That is the browser dropping a load
// of its own, not an error of the page, and is counted apart. (A load that
// the worker itself fails Firefox words otherwise.)
const IKONA_PRERUSENA = /^Failed to load ‘[^’]*\/sachy-(64|192)\.png’\. A ServiceWorker intercepted the request and encountered an unexpected error\.$/;
let ikonaprerusena = 0;
stranka.on("pageerror", (e) => {
  if (prohlizec.nazev === "firefox" && IKONA_PRERUSENA.test(e.message)) ikonaprerusena++;
  else chyby.push(`${e.message} (during: ${probiha})`);
});
stranka.on("console", (m) => {
  if (m.type() === "error") chyby.push(`console: ${m.text()} (during: ${probiha})`);
});
await stranka.setViewport({ width: 800, height: 632 });
// The checks of the game's pixels against its bitmaps read a page whose game
// draws the design's own pixels; what the page draws at the device's
// resolution is checked apart (meritko.mjs).
const NAVRH = web.adresa + "?meritko=1";
const prvni = await otevri(stranka, NAVRH);
console.log(`first board ${prvni.toFixed(0)} ms after navigation`);

await kontrola("page: Czech with diacritics, titled, our favicon, manifest, progress line gone", async () => {
  const o = await stranka.evaluate(() => ({
    lang: document.documentElement.lang, titul: document.title,
    nadpis: document.querySelector("h1").textContent,
    ikona: document.querySelector("link[rel=icon]").href,
    manifest: document.querySelector("link[rel=manifest]").href,
    stav: document.getElementById("stav").textContent,
  }));
  if (o.lang !== "cs" || o.titul !== "Šachy" || o.nadpis !== "Šachy" || !o.ikona.endsWith("sachy-64.png") ||
      o.stav) {
    throw new Error(JSON.stringify(o));
  }
  const m = await (await fetch(o.manifest)).json();
  if (m.name !== "Šachy" || m.short_name !== "Šachy") throw new Error(`manifest names ${m.name}, ${m.short_name}`);
  if (!m.icons.some((i) => i.sizes === "512x512")) throw new Error("manifest without a 512 px icon");
});

await kontrola("start position square by square against the bitmaps", () => ocekavej(stranka, zakladni()));

await kontrola("a refused move (e2e5) changes nothing", async () => {
  await tahy(stranka, ["e2e5"]);
  await ocekavej(stranka, zakladni());
});

let deska = zakladni();
await kontrola("a move by two clicks (e2e4)", async () => {
  await tahy(stranka, ["e2e4"]);
  deska = tahni(deska, "e2e4");
  await ocekavej(stranka, deska);
});

await kontrola("wheel turns are no clicks (e7 selected, wheel over e5, then e5)", async () => {
  await klikni(stranka, ...stred("e7"));
  const bod = await naplatne(stranka, ...stred("e5"));
  await stranka.mouse.move(bod.x, bod.y);
  const pred = await pocetcekani(stranka);
  await stranka.mouse.wheel({ deltaY: 120 });
  await stranka.mouse.wheel({ deltaY: -120 });
  await dokonceno(stranka, pred);
  await ocekavej(stranka, deska);
  await klikni(stranka, ...stred("e5"));
  deska = tahni(deska, "e7e5");
  await ocekavej(stranka, deska);
});

await kontrola("\"Otocit\" turns the board, twice back", async () => {
  await klik(stranka, OTOCIT);
  await ocekavej(stranka, deska, false);
  await klik(stranka, OTOCIT);
  await ocekavej(stranka, deska, true);
});

// The captions as Emscripten's SDL_ttf draws them (`size` px, the font
// given, "serif" after it) at their places on the game's surface, on a
// white button or on nothing, compared pixel by pixel with the game's canvas.
// The whole free.ttf of the sources is registered as "cely free.ttf": the
// site's free.ttf holds only the characters the game draws.
const POPISKY = [["Otocit", 430, 50, 16, [400, 50, 100, 30]], ["Nova hra dva hraci", 400, 100, 16, [400, 100, 150, 30]],
  ["Nova hra jeden hrac", 400, 150, 16, [400, 150, 150, 30]]];
const VYZVA = [["Vyberte figurku v kterou se ma pesec promenit:", 34, 320, 14, null]];
const CELE_PISMO = readFileSync(join(ASSETS, "free.ttf")).toString("base64");
async function popisky(stranka, seznam, pisma) {
  return stranka.evaluate(async (seznam, pisma, cele) => {
    if (!window.celePismo) {
      // Under the name as written, or in quotes where only that loads (as the page does).
      const pismo = async (rodina) =>
        document.fonts.add(await new FontFace(rodina, Uint8Array.from(atob(cele), (z) => z.charCodeAt(0))).load());
      window.celePismo = await pismo("cely free.ttf").catch(() => pismo('"cely free.ttf"'));
    }
    const hra = document.getElementById("hra").getContext("2d");
    const vysledek = [];
    for (const [text, x, y, velikost, tlacitko] of seznam) {
      const [x0, y0, w, h] = tlacitko || [x, y - 3, 300, velikost + 6];
      const videno = hra.getImageData(x0, y0, w, h).data;
      const radek = { text, tmave: 0 };
      for (let i = 0; i < videno.length; i += 4) {
        radek.tmave += (tlacitko ? videno[i] < 128 : videno[i + 3] > 128) ? 1 : 0;
      }
      for (const pismo of pisma) {
        const c = document.createElement("canvas");
        c.width = w; c.height = h;
        const g = c.getContext("2d");
        if (tlacitko) { g.fillStyle = "#fff"; g.fillRect(0, 0, w, h); }
        const t = document.createElement("canvas").getContext("2d");
        const font = `${velikost}px ${pismo}`;
        t.font = font;
        t.canvas.width = t.measureText(text).width | 0; t.canvas.height = velikost;
        t.font = font; t.textBaseline = "bottom"; t.fillStyle = tlacitko ? "rgb(0,0,0)" : "rgb(255,255,255)";
        t.fillText(text, 0, velikost);
        g.drawImage(t.canvas, x - x0, y - y0);
        const d = g.getImageData(0, 0, w, h).data;
        radek[pismo] = d.reduce((n, v, i) => n + (v !== videno[i] ? 1 : 0), 0) / 4;
      }
      vysledek.push(radek);
    }
    return vysledek;
  }, seznam, pisma, CELE_PISMO);
}

await kontrola("captions drawn in free.ttf, as with the whole font, not in a fallback", async () => {
  // serif is the fallback Emscripten's SDL_ttf names after the font, so it
  // must differ. sans-serif is only reported: where fonts-liberation is
  // installed (Debian 13's chromium pulls it in), it is Liberation Sans, the
  // very font of free.ttf, and draws the same pixels.
  const pisma = ['"free.ttf", serif', '"cely free.ttf", serif', "serif", "sans-serif"];
  const o = await popisky(stranka, POPISKY, pisma);
  const nacteno = await stranka.evaluate(() => document.fonts.check('16px "free.ttf"'));
  if (!nacteno || o.some((r) => r.tmave < 20 || r[pisma[0]] !== 0 || r[pisma[1]] !== 0 || r.serif === 0)) {
    throw new Error(JSON.stringify(o));
  }
  return o.map((r) => `"${r.text}": ${r.tmave} dark pixels; differing from the whole free.ttf 0, ` +
    `from serif ${r.serif}, sans-serif ${r["sans-serif"]}`).join("; ");
});

await kontrola("\"Nova hra dva hraci\" starts over", async () => {
  await klik(stranka, DVA_HRACI);
  await ocekavej(stranka, zakladni());
});

const kniha = knizniodpoved("e2e4");
await kontrola(`"Nova hra jeden hrac": the computer's book reply to e2e4 (${kniha.tah})`, async () => {
  await klik(stranka, JEDEN_HRAC);
  await ocekavej(stranka, zakladni());
  await tahy(stranka, ["e2e4"]);
  deska = tahni(tahni(zakladni(), "e2e4"), kniha.tah);
  await ocekavej(stranka, deska);
  await stranka.screenshot({ path: snimek("800") });
});

await kontrola("a reply out of book: the computer takes the bishop offered on a6", async () => {
  if (kniha.linie.some((r) => r.startsWith(`e2e4 ${kniha.tah} f1a6`))) throw new Error("f1a6 is in the book");
  await tahy(stranka, ["f1a6"]);
  const pixely = await platno(stranka);
  deska = tahni(deska, "f1a6");
  const vezme = ["b7a6", "b8a6"].map((t) => tahni(deska, t)).find((d) => rozdily(pixely, d, true).length === 0);
  if (!vezme) throw new Error(`squares not as after b7a6 or b8a6: ${rozdily(pixely, deska, true).join(" ")}`);
  return vezme.get("a6") === "bp" ? "b7a6" : "b8a6";
});

await kontrola("promotion: a click outside the dialog ignored, the knight taken", async () => {
  await klik(stranka, DVA_HRACI);
  const partie = ["h2h4", "g7g5", "h4g5", "f7f6", "g5g6", "a7a6", "g6g7", "a6a5"];
  await tahy(stranka, partie);
  deska = partie.reduce(tahni, zakladni());
  await klikni(stranka, ...stred("g7"));
  await klikni(stranka, ...stred("h8"));
  const dialog = async () => {
    const p = await platno(stranka);
    const volby = [["wnw", 102], ["wbb", 136], ["wrw", 170], ["wqb", 204]];
    const spatne = volby.filter(([j, x]) => !shoda(p, x, VOLBY_Y, obrazek(j), POLE));
    if (spatne.length) throw new Error(`dialog choices not shown: ${spatne.map((v) => v[0])}`);
  };
  await dialog();
  const vyzva = (await popisky(stranka, VYZVA, ['"cely free.ttf", serif']))[0];
  if (vyzva.tmave < 50 || vyzva['"cely free.ttf", serif'] !== 0) throw new Error(`the prompt: ${JSON.stringify(vyzva)}`);
  await stranka.screenshot({ path: snimek("promena") });
  await klik(stranka, DVA_HRACI); // outside the dialog: no new game
  await klikni(stranka, 300, VOLBY_Y + 17); // beside the choices
  await dialog();
  await klikni(stranka, VOLBY.n + 17, VOLBY_Y + 17);
  deska = tahni(deska, "g7h8").set("h8", "wn");
  await ocekavej(stranka, deska);
});

// ------------------------------------------------------------ keyboard and screen reader
// Games played with keys alone from the page's first Tab, checked on the
// canvas, in the names the page gives the squares (and, where the driver
// shows it, in the browser's accessibility tree: chromium), in the focus and
// in what the live region said.
const FIGURY = { p: ["pěšec", 0], n: ["jezdec", 0], b: ["střelec", 0], r: ["věž", 1], q: ["dáma", 1], k: ["král", 0] };
function nazevpole(deska, n) {
  const f = deska.get(n);
  if (!f) return `${n}, prázdné`;
  const [jmeno, zenske] = FIGURY[f[1]];
  return `${n}, ${(f[0] === "w" ? ["bílý", "bílá"] : ["černý", "černá"])[zenske]} ${jmeno}`;
}
// The squares as the screen shows them, row by row from the top: the files h to a.
const naobrazovce = (otoceno) => Array.from({ length: 64 }, (_, i) =>
  "hgfedcba"[i % 8] + (otoceno ? Math.floor(i / 8) + 1 : 8 - Math.floor(i / 8)));
// "e2 Enter e4 Space": a square's name is its two keys.
const klavesy = (zapis) => zapis.split(" ").flatMap((k) => /^[a-h][1-8]$/.test(k) ? [k[0], k[1]] : [k]);
const tahklavesami = (tah, potvrd = "Enter") => klavesy(`${tah.slice(0, 2)} ${potvrd} ${tah.slice(2, 4)} ${potvrd}`);
const DIALOG = ["jezdec", "střelec", "věž", "dáma"];
const TLACITKA = ["Otočit", "Nová hra, dva hráči", "Nová hra, jeden hráč"];
const strom = !prohlizec.nemuze.strom;

// What the page shows a screen reader: the squares' names in the grid's
// order, the focused element, the live region's lines; and in chromium the
// same read from the accessibility tree.
async function pristupne(stranka) {
  const o = await stranka.evaluate(() => {
    const a = document.activeElement;
    return {
      pole: [...document.querySelectorAll("#pristupnost [role=grid] [role=gridcell]")].map((p) => p.getAttribute("aria-label")),
      role: a && a.getAttribute("role"), fokus: a && a.getAttribute("aria-label"),
      kurzor: (document.querySelector("#pristupnost [role=gridcell][tabindex='0']") || { ariaLabel: "" })
        .getAttribute?.("aria-label")?.slice(0, 2),
      vdialogu: !!(a && a.closest("[role=dialog]")), vehre: document.getElementById("pristupnost").contains(a),
      oznameni: [...document.querySelectorAll("#oznameni > *")].map((p) => p.textContent),
    };
  });
  if (!strom) return o;
  const uzly = [];
  const projdi = (u, log) => {
    uzly.push({ ...u, log });
    (u.children || []).forEach((d) => projdi(d, log || u.role === "log"));
  };
  projdi(await stranka.accessibility.snapshot({ interestingOnly: false }), false);
  o.strom = {
    pole: uzly.filter((u) => u.role === "gridcell").map((u) => u.name),
    tlacitka: uzly.filter((u) => u.role === "button").map((u) => u.name),
    fokus: (uzly.find((u) => u.focused) || {}).name,
    oznameni: uzly.filter((u) => u.log && u.role === "StaticText").map((u) => u.name),
  };
  return o;
}
// The position on the canvas, in the names of the squares (screen order) and
// the focus on `fokus`; the last lines of the live region include `ohlasy`.
async function overpristupne(stranka, deska, otoceno, fokus, ohlasy = []) {
  const o = await pristupne(stranka);
  // The cursor's square has the frame around it.
  const spatne = rozdily(await platno(stranka), deska, otoceno).filter((n) => n !== o.kurzor);
  if (spatne.length) throw new Error(`squares not as expected: ${spatne.join(" ")}`);
  const cekane = naobrazovce(otoceno).map((n) => nazevpole(deska, n));
  for (const [kde, v] of [["page", o], ["accessibility tree", o.strom]]) {
    if (!v) continue;
    const spatne = cekane.filter((n, i) => v.pole[i] !== n);
    if (v.pole.length !== 64 || spatne.length) {
      throw new Error(`${kde}: squares ${v.pole.length}, not named so: ${spatne.join("; ")}`);
    }
    if (fokus !== undefined && v.fokus !== fokus) throw new Error(`${kde}: the focus on "${v.fokus}", not "${fokus}"`);
    const chybi = ohlasy.filter((h) => !v.oznameni.slice(-6).includes(h));
    if (chybi.length) throw new Error(`${kde}: the live region did not say "${chybi.join('", "')}": ${JSON.stringify(v.oznameni.slice(-6))}`);
  }
  return o;
}
// "Bílý: pěšec e2–e4"
const ohlastahu = (deska, tah) =>
  `${deska.get(tah.slice(0, 2))[0] === "w" ? "Bílý" : "Černý"}: ${FIGURY[deska.get(tah.slice(0, 2))[1]][0]} ${tah.slice(0, 2)}–${tah.slice(2, 4)}`;

// axe-core's audit of the page: every violation with where it is.
const AXE = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");
async function audit(stranka) {
  const porusena = await stranka.evaluate(async (zdroj) => {
    if (!window.axe) (0, eval)(zdroj);
    const r = await window.axe.run(document);
    return r.violations.map((v) => `${v.id} (${v.nodes.map((n) => n.target.join(" ")).join(", ")})`);
  }, AXE);
  if (porusena.length) throw new Error(`axe-core: ${porusena.join("; ")}`);
}

await kontrola("keyboard only, two players: moves typed (Enter, Space, keypad digits, the Czech layout's ě for 2), " +
  "a promotion in the dialog by Tab, a screen reader's focus, arrows and Space, castling, \"Otočit\" by Space", async () => {
  await otevri(stranka, NAVRH, "reload");
  await stiskni(stranka, ["Tab", "Tab", "Tab", "Enter"]);
  let deska = zakladni();
  await overpristupne(stranka, deska, true, TLACITKA[1]);
  // The key of 2 on the Czech layout types ě; the page gives the game the digit.
  await stiskni(stranka, ["e"]);
  await stranka.evaluate(() => {
    for (const druh of ["keydown", "keyup"]) {
      document.activeElement.dispatchEvent(new KeyboardEvent(druh, { key: "ě", code: "Digit2", bubbles: true, cancelable: true }));
    }
  });
  await stiskni(stranka, []);
  await stranka.waitForFunction(() => window.zpracovano === window.udalosti, { timeout: 30000 });
  let o = await pristupne(stranka);
  if (o.fokus !== nazevpole(deska, "e2")) throw new Error(`"e" and "ě" put the cursor on "${o.fokus}", not e2`);
  const partie = [["h2h4", "Enter"], ["g7g5", "Space"], ["h4g5", "Numpad"], ["f7f6"], ["g5g6"], ["a7a6"],
    ["g6g7"], ["a6a5"]];
  for (const [tah, jak] of partie) {
    await stiskni(stranka, jak === "Numpad" ? klavesy(`${tah[0]} Numpad${tah[1]} Enter ${tah[2]} Numpad${tah[3]} Enter`) :
      tahklavesami(tah, jak));
    // (A capture's words name the piece taken too.)
    const ohlas = deska.has(tah.slice(2, 4)) ? [] : [ohlastahu(deska, tah)];
    deska = tahni(deska, tah);
    await overpristupne(stranka, deska, true, nazevpole(deska, tah.slice(2, 4)), ohlas);
  }
  await stiskni(stranka, tahklavesami("g7h8"));
  o = await pristupne(stranka);
  if (!o.vdialogu || !DIALOG.includes(o.fokus)) throw new Error(`the dialog opened with the focus on ${o.role} "${o.fokus}"`);
  if (o.strom && DIALOG.some((n) => !o.strom.tlacitka.includes(n))) throw new Error(`the dialog's buttons: ${o.strom.tlacitka}`);
  await audit(stranka);
  // Tab stays in the dialog, on the next piece.
  await stiskni(stranka, ["Tab"]);
  const dalsi = (await pristupne(stranka)).fokus;
  if (DIALOG.indexOf(dalsi) !== (DIALOG.indexOf(o.fokus) + 1) % 4) throw new Error(`Tab in the dialog from "${o.fokus}" to "${dalsi}"`);
  // A screen reader moves the focus to the knight: the game's dialog follows.
  await stranka.evaluate(() => document.querySelector("#pristupnost [role=dialog] [aria-label=jezdec]").focus());
  await stranka.waitForFunction(() => window.zpracovano === window.udalosti, { timeout: 30000 });
  await stiskni(stranka, ["ArrowRight", "ArrowRight", "ArrowRight", "Space"]);
  deska = tahni(deska, "g7h8").set("h8", "wq");
  await overpristupne(stranka, deska, true, nazevpole(deska, "h8"));
  for (const tah of ["b7b6", "g1f3", "b6b5", "e2e3", "b5b4", "f1e2", "a5a4"]) {
    await stiskni(stranka, tahklavesami(tah));
    deska = tahni(deska, tah);
  }
  await overpristupne(stranka, deska, true, nazevpole(deska, "a4"));
  await stiskni(stranka, tahklavesami("e1g1"));
  deska = tahni(tahni(deska, "e1g1"), "h1f1");
  await overpristupne(stranka, deska, true, nazevpole(deska, "g1"));
  await stiskni(stranka, ["Tab", "Space"]);
  await overpristupne(stranka, deska, false, TLACITKA[0]);
  return omezeni("strom");
});

await kontrola("a screen reader's activation (a click on the page's element, no pointer): a new game, e2e4, " +
  "\"Otočit\"; its focus moves the game's cursor; a pointer still meets the canvases only", async () => {
  const aktivuj = (vyber) => stranka.evaluate((v) => {
    const p = [...document.querySelectorAll("#pristupnost [role]")].find((e) => e.getAttribute("aria-label")?.startsWith(v));
    p.click();
  }, vyber);
  for (const co of [TLACITKA[1], "e2,", "e4,"]) {
    await aktivuj(co);
    await stranka.waitForFunction(() => window.zpracovano === window.udalosti, { timeout: 30000 });
  }
  // The screen reader's focus on d7: the game's cursor follows, and Enter presses there.
  await stranka.evaluate(() => [...document.querySelectorAll("#pristupnost [role=gridcell]")]
    .find((e) => e.getAttribute("aria-label").startsWith("d7,")).focus());
  await stranka.waitForFunction(() => window.zpracovano === window.udalosti, { timeout: 30000 });
  await stiskni(stranka, klavesy("Enter d5 Enter"));
  await aktivuj(TLACITKA[0]);
  await stranka.waitForFunction(() => window.zpracovano === window.udalosti, { timeout: 30000 });
  await stranka.evaluate(() => new Promise((r) => requestAnimationFrame(() => r())));
  await overpristupne(stranka, tahni(tahni(zakladni(), "e2e4"), "d7d5"), false);
  const pod = await stranka.evaluate(() => ["deska", "tlacitka"].map((id) => {
    const b = document.getElementById(id).getBoundingClientRect();
    return document.elementFromPoint(b.left + b.width / 2, b.top + b.height / 2).id;
  }));
  if (String(pod) !== "deska,tlacitka") throw new Error(`a pointer over the board and the buttons meets ${pod}`);
});

// Keys and presses mixed, as most keyboard players play: after a press (or a
// tap) on a square, a button or the dialog's piece, the keys go on from
// there, and the page's focus, which a screen reader follows, is on what was pressed.
for (const dotykem of [false, true]) {
  await kontrola(`keys and ${dotykem ? "taps" : "mouse presses"} mixed: after a press on a square, on each ` +
    "button and on the dialog's piece the next keys go on from there", async () => {
    if (dotykem && prohlizec.nemuze.dotyk) vynechej("dotyk");
    await stranka.setViewport({ width: 800, height: 632, hasTouch: dotykem });
    await otevri(stranka, NAVRH, "reload");
    const stisk = (x, y) => klikni(stranka, x, y, dotykem);
    const naPole = (n) => stisk(...stred(n, otoceno));
    let deska = zakladni(), otoceno = true;
    const tahem = async (tah, kliky) => {
      if (kliky) {
        await naPole(tah.slice(0, 2));
        await naPole(tah.slice(2, 4));
      } else {
        await stiskni(stranka, tahklavesami(tah));
      }
      deska = tahni(deska, tah);
      await overpristupne(stranka, deska, otoceno, nazevpole(deska, tah.slice(2, 4)));
    };
    await stiskni(stranka, ["Tab"]);
    await tahem("e2e4", false);
    // On an empty square: the keys type the next move from there.
    await naPole("d5");
    await overpristupne(stranka, deska, otoceno, nazevpole(deska, "d5"));
    await stiskni(stranka, klavesy("e7 Space e5 Space"));
    deska = tahni(deska, "e7e5");
    // On a piece, which the press selects: the arrows take it on.
    await naPole("g1");
    await overpristupne(stranka, deska, otoceno, nazevpole(deska, "g1"));
    await stiskni(stranka, ["ArrowDown", "ArrowDown", "ArrowRight", "Enter"]);
    deska = tahni(deska, "g1f3");
    await overpristupne(stranka, deska, otoceno, nazevpole(deska, "f3"));
    // Each button: the focus on it, and Space presses it again.
    await stisk(...OTOCIT);
    otoceno = !otoceno;
    await overpristupne(stranka, deska, otoceno, TLACITKA[0]);
    await stiskni(stranka, ["Space"]);
    otoceno = !otoceno;
    await overpristupne(stranka, deska, otoceno, TLACITKA[0]);
    await stisk(...DVA_HRACI);
    deska = zakladni();
    otoceno = true;
    await overpristupne(stranka, deska, otoceno, TLACITKA[1]);
    // To a promotion, White by keys and Black by presses.
    for (const [i, tah] of ["h2h4", "g7g5", "h4g5", "f7f6", "g5g6", "a7a6", "g6g7", "a6a5"].entries()) {
      await tahem(tah, i % 2 === 1);
    }
    await stiskni(stranka, tahklavesami("g7h8"));
    const o = await pristupne(stranka);
    if (!o.vdialogu) throw new Error(`the dialog did not open: the focus on ${o.role} "${o.fokus}"`);
    await stisk(VOLBY.n + POLE / 2, VOLBY_Y + POLE / 2);
    deska = tahni(deska, "g7h8").set("h8", "wn");
    await overpristupne(stranka, deska, otoceno, nazevpole(deska, "h8"));
    await tahem("b7b6", false);
    await stisk(...JEDEN_HRAC);
    deska = zakladni();
    otoceno = true;
    await overpristupne(stranka, deska, otoceno, TLACITKA[2]);
    await stiskni(stranka, tahklavesami("e2e4"));
    deska = tahni(tahni(deska, "e2e4"), kniha.tah);
    await overpristupne(stranka, deska, otoceno, nazevpole(deska, "e4"));
    return omezeni("strom");
  });
}
await stranka.setViewport({ width: 800, height: 632 });
await stranka.waitForFunction(() => window.cekani > 0, { timeout: 30000 });
await rozlozeno(stranka);

// Last: it ends with the focus outside the page, which a browser keeps over a reload.
await kontrola("keyboard only, one player: the first Tab on the board, both buttons' names, e2e4 typed and " +
  "the book's reply announced, \"Otočit\" by Enter, a knight moved by arrows on the turned board", async () => {
  await otevri(stranka, NAVRH, "reload");
  await audit(stranka);
  await stiskni(stranka, ["Tab"]);
  let o = await pristupne(stranka);
  if (o.role !== "gridcell" || !/^[a-h][1-8], /.test(o.fokus)) throw new Error(`the first Tab focused ${o.role} "${o.fokus}"`);
  for (const nazev of TLACITKA) {
    await stiskni(stranka, ["Tab"]);
    o = await pristupne(stranka);
    if (o.role !== "button" || o.fokus !== nazev) throw new Error(`Tab focused ${o.role} "${o.fokus}", not "${nazev}"`);
    if (o.strom && o.strom.fokus !== nazev) throw new Error(`the accessibility tree's focus on "${o.strom.fokus}"`);
  }
  await stiskni(stranka, ["Enter"]);
  let deska = zakladni();
  await overpristupne(stranka, deska, true, TLACITKA[2]);
  await stiskni(stranka, tahklavesami("e2e4"));
  const bily = ohlastahu(deska, "e2e4");
  deska = tahni(deska, "e2e4");
  const cerny = ohlastahu(deska, kniha.tah);
  deska = tahni(deska, kniha.tah);
  await overpristupne(stranka, deska, true, nazevpole(deska, "e4"), [bily, cerny]);
  await stiskni(stranka, ["Tab", "Enter"]);
  await overpristupne(stranka, deska, false, TLACITKA[0]);
  // On the turned board rank 8 is at the top and the files still run h to a:
  // g1 to f3 is two up and one right.
  await stiskni(stranka, klavesy("g1 Enter ArrowUp ArrowUp ArrowRight Enter"));
  o = await pristupne(stranka);
  const odpoved = o.oznameni.at(-1).match(/^Černý: .*([a-h][1-8])–([a-h][1-8])/);
  if (!o.oznameni.includes(ohlastahu(deska, "g1f3")) || !odpoved) throw new Error(`announced ${JSON.stringify(o.oznameni)}`);
  deska = tahni(tahni(deska, "g1f3"), odpoved[1] + odpoved[2]);
  await overpristupne(stranka, deska, false, nazevpole(deska, "f3"));
  // Tab after the last button leaves the game.
  await stiskni(stranka, ["Tab", "Tab", "Tab", "Tab"]);
  o = await pristupne(stranka);
  if (o.vehre && (await stranka.evaluate(() => document.hasFocus()))) throw new Error(`Tab after the last button kept the focus on "${o.fokus}"`);
  return `${omezeni("strom")}; the computer answered ${odpoved[1]}–${odpoved[2]}`.replace(/^; /, "");
});

for (const [nazev, sirka, vyska, dotykem] of [
  // The header line takes 32 px above the canvas.
  ["half size, clicks", 400, 332, false], ["half size, taps", 400, 332, true],
  ["twice the size, clicks", 1600, 1232, false], ["twice the size, taps", 1600, 1232, true],
]) {
  await kontrola(`${nazev}: e2e4 played on the square under the pointer`, async () => {
    await stranka.setViewport({ width: sirka, height: vyska, hasTouch: dotykem });
    // A changed touch screen reloads the page (and WebKit's iframe a new one);
    // the window's new size reaches the page later.
    await stranka.waitForFunction(() => window.cekani > 0, { timeout: 30000 });
    await rozlozeno(stranka);
    await klik(stranka, DVA_HRACI);
    const okno = await stranka.evaluate(() => [innerWidth, innerHeight]);
    if (okno[0] !== sirka || okno[1] !== vyska) throw new Error(`the page is ${okno.join(" x ")}`);
    // Before the page showed the parts, the whole 800 x 600 window was
    // scaled to fit below the 32 px header line.
    const drive = Math.min(sirka / 800, (vyska - 32) / 600) * POLE;
    const bod = await naplatne(stranka, POLE, POLE);
    const styl = await stranka.$eval("#deska", (c) => getComputedStyle(c).imageRendering);
    if (bod.sirka / 8 < drive || styl !== "pixelated") {
      throw new Error(`board shown ${bod.sirka} x ${bod.vyska}, ${styl}; a square was ${drive} px`);
    }
    await tahy(stranka, ["e2e4", "d7d5", "e4d5"], dotykem);
    await ocekavej(stranka, ["e2e4", "d7d5", "e4d5"].reduce(tahni, zakladni()));
    await stranka.screenshot({ path: snimek(sirka) });
    const jinak = omezeni(...(dotykem ? ["dotyk"] : []), ...(stranka.viewport().ramec ? ["uzke"] : []));
    return `a square ${(bod.sirka / 8).toFixed(1)} px (was ${drive.toFixed(1)})${jinak ? "; " + jinak : ""}`;
  });
}
await stranka.setViewport({ width: 800, height: 632 });
await stranka.waitForFunction(() => window.cekani > 0, { timeout: 30000 });
await rozlozeno(stranka);

// The processor time of the browser's whole process tree over 10 s, and of
// the page's main thread where the driver tells it; the least of up to
// `kolikrat` windows, so that a moment's work of the browser's own (or of a
// busy machine) fails nothing while a page that keeps working fails every window.
async function klid(kolikrat, dost) {
  const okna = [];
  for (let i = 0; i < kolikrat; i++) {
    const pred = await necinnost(stranka), t0 = Date.now();
    await new Promise((r) => setTimeout(r, 10000));
    okna.push(podil(pred, await necinnost(stranka), (Date.now() - t0) / 1000));
    if (dost(okna.at(-1))) break;
  }
  return okna.sort((a, b) => a.procesor - b.procesor)[0];
}
// The idle page is judged at the end, against the same browser's blank page.
// Some seconds after a burst of clicks the browser still tidies up after
// them (2 % of a core for a while after 300 new games); the idle page is
// measured once that is over, before the new games below.
await new Promise((r) => setTimeout(r, 5000));
const necinna = await klid(3, (o) => o.procesor < 1 && !(o.vlakno >= 1));

await kontrola("300 new games without growth of the wasm heap", async () => {
  const halda = () => stranka.evaluate(() => Module.HEAP8.length);
  for (let i = 0; i < 10; i++) await klik(stranka, i % 2 ? JEDEN_HRAC : DVA_HRACI);
  const pred = await halda();
  for (let i = 0; i < 300; i++) await klik(stranka, i % 2 ? JEDEN_HRAC : DVA_HRACI);
  const po = await halda();
  await klik(stranka, DVA_HRACI);
  await ocekavej(stranka, zakladni());
  if (po !== pred) throw new Error(`heap ${pred} -> ${po} bytes`);
  return `${(po / 1048576).toFixed(0)} MB before and after`;
});

// The page at the device's resolution on every kind of screen.
await meritka(stranka, kontrola, { adresa: web.adresa, otevri, rozlozeno, klikni, prohlizec, vynechej, omezeni,
  spustprohlizec });

// Phones and tablets, then the desktop again for the checks below.
await telefony(stranka, kontrola, { adresa: web.adresa, navrh: NAVRH, otevri, dokonceno, pocetcekani, ocekavej, zakladni,
  tahni, snimek, site, spustweb, prohlizec, vynechej, omezeni, rozlozeno });
await stranka.setViewport({ width: 800, height: 632 });
await otevri(stranka, NAVRH);

await kontrola("offline reload, and a new version replaces the kept one", async () => {
  await stranka.evaluate(async () => {
    await navigator.serviceWorker.ready;
    while (!navigator.serviceWorker.controller) await new Promise((r) => setTimeout(r, 50));
  });
  const stara = await stranka.evaluate(() => caches.keys());
  const port = web.address().port;
  web.closeAllConnections();
  await new Promise((r) => web.close(r));
  await otevri(stranka, NAVRH, "reload");
  await ocekavej(stranka, zakladni());
  await tahy(stranka, ["e2e4"]);
  await ocekavej(stranka, tahni(zakladni(), "e2e4"));
  // The next version: the same site with another service worker.
  const nova = mkdtempSync(join(tmpdir(), "sachy-web-nova-"));
  cpSync(site, nova, { recursive: true });
  const sw = readFileSync(join(nova, "sw.js"), "utf8");
  writeFileSync(join(nova, "sw.js"), sw.replace(/const CACHE = "([^"]+)"/, 'const CACHE = "$1-dalsi"'));
  koren = nova;
  const druhy = await spustweb(() => koren, port);
  try {
    await otevri(stranka, druhy.adresa, "reload");
    const klice = await stranka.waitForFunction(async (s) => {
      const k = await caches.keys();
      return k.length === 1 && k[0] === s + "-dalsi" ? k : null;
    }, { timeout: 20000 }, stara[0]).then((h) => h.jsonValue());
    return `kept ${stara.join(",")}; then ${klice.join(",")}`;
  } finally {
    druhy.closeAllConnections();
    druhy.close();
    rmSync(nova, { recursive: true, force: true });
  }
});

await kontrola("a file that fails to load: a plain message instead of the game", async () => {
  const bez = mkdtempSync(join(tmpdir(), "sachy-web-bez-"));
  cpSync(site, bez, { recursive: true });
  rmSync(join(bez, "sachy.data"));
  const rozbity = await spustweb(() => bez);
  const s2 = await prohlizec.newPage();
  try {
    await s2.goto(rozbity.adresa);
    await s2.waitForFunction(() => document.getElementById("stav").className === "chyba", { timeout: 20000 });
    const o = await s2.evaluate(() => ({ text: document.getElementById("stav").textContent,
      skryto: document.getElementById("hra").hidden }));
    if (!o.text.startsWith("Soubor sachy.data se nepodařilo načíst (HTTP 404).") || !o.skryto) {
      throw new Error(JSON.stringify(o));
    }
    // On a phone, where the header line gives its room to the game, the
    // message is still there to read.
    await s2.setViewport({ width: 360, height: 640, hasTouch: true, isMobile: true });
    await s2.waitForFunction(() => document.getElementById("stav").className === "chyba", { timeout: 20000 });
    await rozlozeno(s2);
    const r = await s2.$eval("#stav", (e) => { const b = e.getBoundingClientRect();
      return { x: b.left, y: b.top, w: b.width, h: b.height, r: b.right, b: b.bottom,
        nahore: document.elementFromPoint(b.left + 5, b.top + 5) === e }; });
    if (r.w < 100 || r.h < 16 || r.x < 0 || r.y < 0 || r.r > 360 || r.b > 640 || !r.nahore) {
      throw new Error(`the message on a phone: ${JSON.stringify(r)}`);
    }
    return `"${o.text}"`;
  } finally {
    // The copy goes even if closing the page fails.
    rozbity.close();
    rmSync(bez, { recursive: true, force: true });
    await s2.close();
  }
});

await kontrola("a browser without WebAssembly: a plain message instead of the game", async () => {
  // The site with WebAssembly taken away before any script of the page runs,
  // by a script at the top of its own page: no driver needs to run one first.
  const bez = mkdtempSync(join(tmpdir(), "sachy-web-bezwasm-"));
  cpSync(site, bez, { recursive: true });
  const html = readFileSync(join(bez, "index.html"), "utf8");
  if (!html.includes("<head>")) throw new Error("index.html without <head>");
  writeFileSync(join(bez, "index.html"), html.replace("<head>", "<head><script>delete window.WebAssembly;</script>"));
  // The server would send the compressed copies of the page as it was.
  for (const kopie of ["index.html.gz", "index.html.br"]) rmSync(join(bez, kopie), { force: true });
  const zalozni = await spustweb(() => bez);
  const s2 = await prohlizec.newPage();
  try {
    await s2.goto(zalozni.adresa);
    await s2.waitForFunction(() => document.getElementById("stav").className === "chyba", { timeout: 20000 });
    const o = await s2.evaluate(() => ({ text: document.getElementById("stav").textContent,
      trida: document.getElementById("stav").className, skryto: document.getElementById("hra").hidden }));
    if (!o.text.startsWith("Tento prohlížeč neumí spustit WebAssembly") || o.trida !== "chyba" || !o.skryto) {
      throw new Error(JSON.stringify(o));
    }
    return `"${o.text}"`;
  } finally {
    // The copy goes even if closing the page fails.
    zalozni.close();
    rmSync(bez, { recursive: true, force: true });
    await s2.close();
  }
});

await kontrola("idle page under 1 % of a core over 10 s, above the browser's blank page", async () => {
  await stranka.goto("about:blank");
  await new Promise((r) => setTimeout(r, 5000));
  const prazdna = await klid(1, () => true);
  const { procesor, vlakno } = necinna;
  const popis = `the page ${procesor.toFixed(2)} %, a blank page ${prazdna.procesor.toFixed(2)} % of a core ` +
    `in the browser's processes` + (vlakno === null ? `; ${omezeni("ulohy")}` :
    `; ${vlakno.toFixed(3)} % in the page's main thread's tasks`);
  if (procesor - prazdna.procesor >= 1 || vlakno >= 1) throw new Error(popis);
  return popis;
});

await kontrola("no script error on the page", async () => {
  if (chyby.length) throw new Error(chyby.join("; "));
  if (ikonaprerusena) return `the tab's icon, which Firefox loads itself, cut off by a navigation ${ikonaprerusena} times`;
});

} catch (e) {
  stary = e instanceof Zastaraly ? e.message : zastaraly(prohlizec, e);
  if (!stary) {
    vysledky.push(["chyba", "the test itself", e.message]);
    console.log(`CHYBA the test itself: ${e.stack || e.message}`);
  }
} finally {
  await zavri();
}
const pocet = (co) => vysledky.filter((v) => v[0] === co).length;
const spatne = pocet("chyba");
// The last line sums the engine up; test_web.mjs without an engine collects it.
// A browser too old for the checks fails: a test command that passed with an
// engine left unchecked would claim what nobody checked.
if (stary) {
  console.log(`${prohlizec.nazev} ${prohlizec.verze}: FAIL, ${stary}`);
  process.exit(1);
}
console.log(`${prohlizec.nazev} ${prohlizec.verze}: ${spatne ? "FAIL" : "PASS"}, ` +
  `${pocet("ok")} of ${vysledky.length} checks passed` + (pocet("skip") ? `, ${pocet("skip")} skipped` : "") +
  (spatne ? `, ${spatne} failed` : ""));
process.exit(spatne ? 1 : 0);
