// The web version's figures in each browser engine (Debian's chromium and
// firefox-esr, WebKitGTK's MiniBrowser), site served from loopback, side by
// side: page opened to first board (cold: a fresh browser profile each time),
// click to redrawn canvas, the idle page's processor time over the browser's
// whole process tree against the same browser's blank page; the site's size.
//   node bench/web.mjs SITE      (tools/web.sh bench builds the site and runs this)
// SACHY_WEB_MOTORY names the engines (comma-separated).
import { readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { gzipSync } from "node:zlib";
import { MOTORY, otevri, naplatne, necinnost, pocetcekani, podil, dokonceno, spustprohlizec, spustweb, stiskni }
  from "../tests/web/prohlizec.mjs";

const site = process.argv[2];
const motory = (process.env.SACHY_WEB_MOTORY || MOTORY.join(",")).split(",").filter(Boolean);
const median = (a) => { const s = [...a].sort((x, y) => x - y); const n = s.length;
  return n % 2 ? s[(n - 1) / 2] : (s[n / 2 - 1] + s[n / 2]) / 2; };
const cekej = (ms) => new Promise((r) => setTimeout(r, ms));
const web = await spustweb(() => site);
// Rows of figures, one column per engine.
const radky = new Map();
const zapis = (co, motor, hodnota, jednotka, vse) => {
  if (!radky.has(co)) radky.set(co, { jednotka, hodnoty: {} });
  radky.get(co).hodnoty[motor] = { hodnota, vse };
};
const verze = {};

// The processor time of the browser's process tree while the page sits
// (and, where the driver tells it, of the page's main thread's tasks).
async function klid(stranka, sekundy = 10) {
  const pred = await necinnost(stranka), t0 = Date.now();
  await cekej(sekundy * 1000);
  return podil(pred, await necinnost(stranka), (Date.now() - t0) / 1000);
}

async function zmer(motor) {
  const prvni = [];
  for (let i = 0; i < 5; i++) {
    const prohlizec = await spustprohlizec(motor);
    try {
      verze[motor] = prohlizec.verze;
      const stranka = await prohlizec.newPage();
      await stranka.setViewport({ width: 800, height: 632 });
      prvni.push(await otevri(stranka, web.adresa));
    } finally {
      await prohlizec.close();
    }
  }
  zapis("page opened to first board, cold (median of 5)", motor, median(prvni), "ms", prvni);

  const prohlizec = await spustprohlizec(motor);
  try {
    const stranka = await prohlizec.newPage();
    await stranka.setViewport({ width: 800, height: 632 });
    await otevri(stranka, web.adresa);
    // The game handles a press within the event's own task; a frame asked for
    // at the press comes after that.
    await stranka.evaluate(() => window.addEventListener("mousedown", (e) => {
      window.stisk = e.timeStamp;
      requestAnimationFrame(() => { window.snimek = performance.now(); });
    }, true));
    // From the press to the game waiting again (everything drawn on the canvas),
    // and to the next frame the browser draws.
    const klik = async (x, y) => {
      const bod = await naplatne(stranka, x, y);
      const pred = await pocetcekani(stranka);
      await stranka.mouse.click(bod.x, bod.y);
      await dokonceno(stranka, pred);
      return stranka.evaluate(() => [window.posledni - window.stisk, window.snimek - window.stisk]);
    };
    for (const [nazev, x, y] of [["a click on the board (select e2, refused e5: full redraw)", 0, 0],
      ["\"Otocit\"", 450, 65], ["\"Nova hra dva hraci\" (a new game)", 475, 115]]) {
      const hotovo = [], snimek = [];
      for (let i = 0; i < 50; i++) {
        const [bx, by] = x ? [x, y] : [34 * 4 + 17, i % 2 ? 34 * 5 + 17 : 34 * 2 + 17];
        const [h, s] = await klik(bx, by);
        hotovo.push(h); snimek.push(s);
      }
      zapis(`${nazev}: press to canvas redrawn (median of 50)`, motor, median(hotovo), "ms");
      zapis(`${nazev}: press to the next frame (median of 50)`, motor, median(snimek), "ms");
    }

    // The key that completes a move (Enter on e4 after e2 was chosen), from
    // its press to the game waiting again and to the next frame; a new game
    // (Tab to "Nova hra dva hraci", Enter) between the moves.
    await stranka.evaluate(() => {
      window.addEventListener("keydown", (e) => {
        if (e.key !== "Enter" || !window.merklavesu) return;
        window.merklavesu = false;
        window.stisk = e.timeStamp;
        window.hotovo = null;
        requestAnimationFrame(() => { window.snimek = performance.now(); });
      }, true);
      const jeho = Module.cekani;
      Module.cekani = () => {
        if (window.hotovo === null) window.hotovo = performance.now();
        jeho();
      };
    });
    await stiskni(stranka, ["Tab", "Tab", "Tab", "Enter"]);
    const hotovo = [], snimek = [];
    for (let i = 0; i < 50; i++) {
      await stiskni(stranka, ["e", "2", "Enter", "e", "4"]);
      await stranka.evaluate(() => { window.merklavesu = true; });
      await stiskni(stranka, ["Enter"]);
      const [h, s] = await stranka.evaluate(() => [window.hotovo - window.stisk, window.snimek - window.stisk]);
      hotovo.push(h); snimek.push(s);
      await stiskni(stranka, ["Tab", "Tab", "Enter"]);
    }
    zapis("Enter completing e2e4: press to canvas redrawn (median of 50)", motor, median(hotovo), "ms");
    zapis("Enter completing e2e4: press to the next frame (median of 50)", motor, median(snimek), "ms");

    // Some seconds after the clicks above the browser still tidies up after
    // them; the idle page is measured once that is over, and then the same
    // browser with a blank page.
    await cekej(15000);
    const hra = await klid(stranka);
    await stranka.goto("about:blank");
    await cekej(5000);
    const prazdna = await klid(stranka);
    zapis("idle page over 10 s: the browser's processes", motor, hra.procesor, "% of a core");
    zapis("a blank page over 10 s: the browser's processes", motor, prazdna.procesor, "% of a core");
    if (hra.vlakno !== null) zapis("idle page over 10 s: the page's main thread's tasks", motor, hra.vlakno, "% of a core");
  } finally {
    await prohlizec.close();
  }
}

// One engine after another, so that each has the machine to itself.
for (const motor of motory) {
  console.error(`measuring in ${motor}...`);
  await zmer(motor);
}
web.close();

const soubory = [];
let raw = 0, gz = 0;
for (const soubor of readdirSync(site).filter((s) => !/\.(gz|br)$/.test(s))) {
  const obsah = readFileSync(join(site, soubor));
  const z = gzipSync(obsah, { level: 9 }).length;
  raw += obsah.length; gz += z;
  soubory.push([`  ${soubor}: raw / gzipped`, `${(obsah.length / 1024).toFixed(1)} / ${(z / 1024).toFixed(1)}`, "kB"]);
}
soubory.push(["the site in all: raw / gzipped", `${(raw / 1024).toFixed(0)} / ${(gz / 1024).toFixed(0)}`, "kB"]);

const cislo = (h) => typeof h === "number" ? h.toFixed(h < 1 ? 2 : 1) : h;
const sirka = Math.max(...[...radky.keys(), ...soubory.map((r) => r[0])].map((co) => co.length));
console.log(`${"".padEnd(sirka)} ${motory.map((m) => `${m} ${verze[m] || ""}`.padStart(24)).join(" ")}`);
for (const [co, { jednotka, hodnoty }] of radky) {
  console.log(`${co.padEnd(sirka)} ${motory.map((m) => (hodnoty[m] ? cislo(hodnoty[m].hodnota) : "-").padStart(24)).join(" ")}  ${jednotka}`);
  for (const m of motory) {
    if (hodnoty[m] && hodnoty[m].vse) console.log(`    ${m}: ${hodnoty[m].vse.map((v) => v.toFixed(0)).join(", ")} ms`);
  }
}
for (const [co, hodnota, jednotka] of soubory) console.log(`${co.padEnd(sirka)} ${String(hodnota).padStart(24)} ${jednotka}`);
