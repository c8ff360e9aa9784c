// The page on phones and tablets: touch, small screens in both orientations,
// device scales 1 and 3. Each check finds the board, the buttons and the
// promotion choices in a screenshot of the page, taps what it found and reads
// the game's canvas to see what the game made of it.
import { PNG } from "pngjs";
import { get } from "node:http";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { brotliDecompressSync, gunzipSync } from "node:zlib";

// The colours of the board's empty dark and light squares (assets/b.bmp, w.bmp).
const TMAVE = [181, 126, 84], SVETLE = [240, 218, 181], BILE = [255, 255, 255];
const PROMENA = ["h2h4", "g7g5", "h4g5", "f7f6", "g5g6", "a7a6", "g6g7", "a6a5"];

// [name, width, height, device scale, smallest square, button, promotion piece]
const ZARIZENI = [
  ...[[360, 640], [390, 664], [640, 360], [664, 390]].flatMap(([w, h]) =>
    [1, 3].map((d) => [`phone ${w} x ${h} @${d}`, w, h, d, 40, 30, 34])),
  ["tablet 820 x 1180", 820, 1180, 1, 60, 0, 0],
  ["tablet 1180 x 820", 1180, 820, 1, 60, 0, 0],
];

// The page's screenshot as RGBA pixels, in device pixels.
async function snimek(stranka, cesta) {
  const png = PNG.sync.read(Buffer.from(await stranka.screenshot(cesta ? { path: cesta } : {})));
  return { w: png.width, h: png.height, data: png.data };
}

const barva = (s, x, y, [r, g, b]) => {
  const i = (y * s.w + x) * 4;
  return Math.abs(s.data[i] - r) <= 3 && Math.abs(s.data[i + 1] - g) <= 3 && Math.abs(s.data[i + 2] - b) <= 3;
};

// The rectangle around every pixel of the given colours, `mimo` excluded, in CSS px.
function obrys(s, barvy, pomer, mimo = null) {
  let x0 = Infinity, y0 = Infinity, x1 = -1, y1 = -1;
  for (let y = 0; y < s.h; y++) {
    for (let x = 0; x < s.w; x++) {
      if (mimo && x >= mimo.x * pomer && x < (mimo.x + mimo.w) * pomer &&
          y >= mimo.y * pomer && y < (mimo.y + mimo.h) * pomer) continue;
      if (barvy.some((b) => barva(s, x, y, b))) {
        x0 = Math.min(x0, x); y0 = Math.min(y0, y); x1 = Math.max(x1, x); y1 = Math.max(y1, y);
      }
    }
  }
  if (x1 < 0) return null;
  return { x: x0 / pomer, y: y0 / pomer, w: (x1 + 1 - x0) / pomer, h: (y1 + 1 - y0) / pomer };
}

// The board: the rectangle of its squares' colours (the start position has
// both colours in every rank and file).
function najdidesku(s, pomer) {
  const d = obrys(s, [TMAVE, SVETLE], pomer);
  if (!d || Math.abs(d.w - d.h) > 1) throw new Error(`no square board on the screen: ${JSON.stringify(d)}`);
  return { ...d, pole: d.w / 8 };
}

// The buttons: white rows outside the board, in runs one above another.
function najditlacitka(s, pomer, deska) {
  const radky = [];
  for (let y = 0; y < s.h; y++) {
    let x0 = Infinity, x1 = -1;
    for (let x = 0; x < s.w; x++) {
      if (x >= deska.x * pomer && x < (deska.x + deska.w) * pomer &&
          y >= deska.y * pomer && y < (deska.y + deska.h) * pomer) continue;
      if (barva(s, x, y, BILE)) { x0 = Math.min(x0, x); x1 = Math.max(x1, x); }
    }
    radky.push(x1 >= 0 ? [x0, x1] : null);
  }
  const tlacitka = [];
  for (let y = 0; y < s.h; y++) {
    if (!radky[y]) continue;
    const od = y;
    let x0 = Infinity, x1 = -1;
    for (; y < s.h && radky[y]; y++) { x0 = Math.min(x0, radky[y][0]); x1 = Math.max(x1, radky[y][1]); }
    tlacitka.push({ x: x0 / pomer, y: od / pomer, w: (x1 + 1 - x0) / pomer, h: (y - od) / pomer });
  }
  if (tlacitka.length !== 3) throw new Error(`${tlacitka.length} white buttons on the screen`);
  return tlacitka;
}

// The middle of a square on the board found, as the game shows it at first
// (rank 1 at the top, file a on the right).
function napoli(deska, nazev) {
  const s = nazev.charCodeAt(0) - 97, r = Number(nazev[1]) - 1;
  return [deska.x + (7 - s + 0.5) * deska.pole, deska.y + (r + 0.5) * deska.pole];
}
const stred = (o) => [o.x + o.w / 2, o.y + o.h / 2];

// A file from the site as the server sends it to a client accepting `kodovani`.
function stahni(adresa, kodovani) {
  return new Promise((hotovo, chyba) => {
    get(adresa, { headers: { "Accept-Encoding": kodovani } }, (odpoved) => {
      const kusy = [];
      odpoved.on("data", (k) => kusy.push(k));
      odpoved.on("end", () => hotovo({ hlavicky: odpoved.headers, telo: Buffer.concat(kusy) }));
    }).on("error", chyba);
  });
}

export async function telefony(stranka, kontrola, p) {
  const { adresa, navrh, otevri, dokonceno, pocetcekani, ocekavej, zakladni, tahni, snimek: snimekcesta, site,
    spustweb, prohlizec, vynechej, omezeni, rozlozeno } = p;
  const velikosti = [];

  await kontrola("a first visit: compressed copies sent with Content-Encoding and Vary, all files asked for at once and once each, no unload listener",
    async () => {
      const syrovy = readFileSync(join(site, "sachy.wasm"));
      const rozbal = { br: brotliDecompressSync, gzip: gunzipSync, identity: (b) => b };
      for (const [prijima, ceka] of [["br, gzip", "br"], ["gzip", "gzip"], ["identity", "identity"]]) {
        const { hlavicky, telo } = await stahni(adresa + "sachy.wasm", prijima);
        if ((hlavicky["content-encoding"] || "identity") !== ceka || hlavicky.vary !== "Accept-Encoding" ||
            hlavicky["content-type"] !== "application/wasm" || !rozbal[ceka](telo).equals(syrovy)) {
          throw new Error(`Accept-Encoding ${prijima}: ${JSON.stringify(hlavicky)}`);
        }
      }
      // A first visit asks for the game's files before any of them has arrived:
      // a page of its own on a server of its own, a new origin with nothing kept.
      const novy = await spustweb(() => site);
      const [obsluha] = novy.listeners("request");
      novy.removeAllListeners("request");
      novy.on("request", (q, o) => setTimeout(() => obsluha(q, o), q.url === "/stranka.js" ? 300 : 0));
      const s2 = await prohlizec.newPage();
      try {
        // No "unload" listener: it would keep the page out of the back/forward cache.
        // Counted by a script that runs before the page's own, where the driver has one.
        const predem = !prohlizec.nemuze.predskript;
        await s2.evaluateOnNewDocument(() => {
          window.unload = 0;
          const pridej = EventTarget.prototype.addEventListener;
          EventTarget.prototype.addEventListener = function (druh, ...zbytek) {
            if (druh === "unload") window.unload++;
            return pridej.call(this, druh, ...zbytek);
          };
        });
        await s2.setViewport({ width: 800, height: 632 });
        await otevri(s2, novy.adresa);
        if (predem && (await s2.evaluate(() => window.unload))) throw new Error("an unload listener was added");
        const { o, skript } = await s2.evaluate(() => {
          const zaznamy = performance.getEntriesByType("resource");
          return {
            o: zaznamy.filter((e) => /(sachy\.(wasm|data|js)|free\.ttf|figurky\.ttf)$/.test(e.name))
              .map((e) => ({ jmeno: e.name.replace(/.*\//, ""), kdo: e.initiatorType,
                prenos: e.encodedBodySize, obsah: e.decodedBodySize, zacatek: e.startTime })),
            skript: zaznamy.find((e) => /stranka\.js$/.test(e.name)).responseEnd,
          };
        });
        // Each file asked for once, all by the page's head before the page's
        // script (held back by the server) had arrived: sachy.js by its
        // preload link, the rest by the head's fetch().
        const wasm = o.find((e) => e.jmeno === "sachy.wasm");
        if (o.length !== 5 || new Set(o.map((e) => e.jmeno)).size !== 5 || !(wasm.prenos < wasm.obsah / 2) ||
            o.some((e) => !(e.zacatek < skript) || (e.jmeno === "sachy.js") !== (e.kdo === "link"))) {
          throw new Error(JSON.stringify({ o, skript }));
        }
        const jinak = predem ? "" : `; unload listeners not counted: ${omezeni("predskript")}`;
        return o.map((e) => `${e.jmeno} ${(e.prenos / 1024).toFixed(1)} of ${(e.obsah / 1024).toFixed(1)} kB`)
          .join(", ") + jinak;
      } finally {
        await s2.close();
        novy.closeAllConnections();
        novy.close();
      }
    });

  await kontrola("a host that ignores the compressed copies serves a game that works", async () => {
    const prosty = await spustweb(() => site, 0, { komprese: false });
    const s2 = await prohlizec.newPage();
    try {
      await s2.setViewport({ width: 800, height: 632 });
      await otevri(s2, prosty.adresa + "?meritko=1");
      const { hlavicky } = await stahni(prosty.adresa + "sachy.wasm", "br, gzip");
      if (hlavicky["content-encoding"]) throw new Error(JSON.stringify(hlavicky));
      await ocekavej(s2, zakladni());
    } finally {
      await s2.close();
      prosty.closeAllConnections();
      prosty.close();
    }
  });

  async function tukni(x, y) {
    const pred = await pocetcekani(stranka);
    await stranka.touchscreen.tap(x, y);
    await dokonceno(stranka, pred);
  }
  async function tahy(deska, seznam) {
    for (const tah of seznam) {
      await tukni(...napoli(deska, tah.slice(0, 2)));
      await tukni(...napoli(deska, tah.slice(2, 4)));
    }
  }
  // Turning a phone changes the window's size, which reaches the page later.
  async function nastav(w, h, pomer) {
    await stranka.setViewport({ width: w, height: h, deviceScaleFactor: pomer, hasTouch: true, isMobile: true });
    await rozlozeno(stranka);
  }
  // Each part the page shows is what the game's canvas holds there, pixel
  // for pixel, and nothing the game draws lies outside them; all of them lie
  // on the screen and nothing scrolls.
  async function jakoplatno() {
    const o = await stranka.evaluate(() => {
      const hra = document.getElementById("hra");
      const spatne = [];
      const casti = [...document.querySelectorAll("canvas[data-x]")]
        .map((c) => [Number(c.dataset.x), Number(c.dataset.y), c.width, c.height]);
      const vse = hra.getContext("2d").getImageData(0, 0, hra.width, hra.height).data;
      let mimo = 0, kde = null;
      for (let i = 0; i < vse.length; i += 4) {
        const x = (i / 4) % hra.width, y = Math.floor(i / 4 / hra.width);
        if (vse[i + 3] && (vse[i] || vse[i + 1] || vse[i + 2]) &&
            !casti.some(([cx, cy, w, h]) => x >= cx && x < cx + w && y >= cy && y < cy + h)) {
          mimo++;
          kde = kde || `${x},${y}`;
        }
      }
      if (mimo) spatne.push(`the game drew ${mimo} pixels where no part shows them, the first at ${kde}`);
      for (const c of document.querySelectorAll("canvas[data-x]")) {
        const a = c.getContext("2d").getImageData(0, 0, c.width, c.height).data;
        // The game's canvas is transparent where nothing was drawn: as shown on black.
        const cerne = document.createElement("canvas");
        cerne.width = c.width; cerne.height = c.height;
        // (WebKit reads a fresh opaque canvas back as transparent: painted black first.)
        const g = cerne.getContext("2d", { alpha: false });
        g.fillStyle = "#000";
        g.fillRect(0, 0, c.width, c.height);
        g.drawImage(hra, Number(c.dataset.x), Number(c.dataset.y), c.width, c.height, 0, 0, c.width, c.height);
        const b = g.getImageData(0, 0, c.width, c.height).data;
        let n = 0, nejvic = 0, prvni = -1;
        for (let i = 0; i < a.length; i++) {
          if (a[i] !== b[i]) { n++; nejvic = Math.max(nejvic, Math.abs(a[i] - b[i])); if (prvni < 0) prvni = i; }
        }
        if (n) spatne.push(`${c.id} differs from the game's canvas: ${n} values, by up to ${nejvic}, first at ${prvni / 4} (${a.slice(prvni - prvni % 4, prvni - prvni % 4 + 4)} / ${b.slice(prvni - prvni % 4, prvni - prvni % 4 + 4)})`);
        const r = c.getBoundingClientRect();
        if (r.left < 0 || r.top < 0 || r.right > innerWidth + 0.01 || r.bottom > innerHeight + 0.01) {
          spatne.push(`${c.id} off the screen: ${r.left},${r.top} - ${r.right},${r.bottom}`);
        }
      }
      const d = document.scrollingElement;
      if (d.scrollWidth > innerWidth || d.scrollHeight > innerHeight || scrollX || scrollY) {
        spatne.push(`scrolls: ${d.scrollWidth} x ${d.scrollHeight} in ${innerWidth} x ${innerHeight}`);
      }
      return spatne;
    });
    if (o.length) throw new Error(o.join("; "));
  }
  // Finds the board and the buttons, and checks their sizes.
  async function zmer(w, h, pomer, min) {
    const s = await snimek(stranka);
    const deska = najdidesku(s, pomer);
    const tlacitka = najditlacitka(s, pomer, deska);
    const drive = Math.min(w / 800, (h - 32) / 600) * 34;
    const vyska = Math.min(...tlacitka.map((t) => t.h));
    // Never smaller than when the whole window was scaled (up to the rounding
    // of each part's edges to device pixels).
    const tlacitkodrive = (drive * 30) / 34 - 1;
    if (deska.pole < min.pole || deska.pole < drive || vyska < min.tlacitko || vyska < tlacitkodrive) {
      throw new Error(`${w} x ${h}: a square ${deska.pole} px (at least ${Math.max(min.pole, drive)}), ` +
        `a button ${vyska} px high (at least ${Math.max(min.tlacitko, tlacitkodrive)})`);
    }
    await jakoplatno();
    return { deska, tlacitka, drive };
  }

  await kontrola("phones: the manifest opens in either orientation; the page clear of notches", async () => {
    const o = await stranka.evaluate(async () => ({
      viewport: document.querySelector("meta[name=viewport]").content,
      orientace: (await (await fetch(document.querySelector("link[rel=manifest]").href)).json()).orientation,
    }));
    if (o.orientace !== "any" || !o.viewport.includes("viewport-fit=cover")) throw new Error(JSON.stringify(o));
  });

  for (const [nazev, w, h, pomer, pole, tlacitko, figurka] of ZARIZENI) {
    await kontrola(`${nazev}: board, buttons and promotion found on the screen, tapped, device turned`, async () => {
      if (pomer !== 1 && prohlizec.nemuze.mobil) vynechej("mobil");
      await nastav(w, h, pomer);
      await otevri(stranka, navrh);
      await stranka.evaluate(() => { window.beznacteni = true; });
      const min = { pole, tlacitko };
      let { deska, tlacitka, drive } = await zmer(w, h, pomer, min);
      const radek = { nazev, pole: deska.pole, tlacitko: Math.min(...tlacitka.map((t) => t.h)), drive };
      const zahlavi = await stranka.$eval("header", (e) => e.getBoundingClientRect().height);
      if (w < 700 || h < 700 ? zahlavi > 0 : zahlavi > 40) throw new Error(`the header takes ${zahlavi} px`);

      await tahy(deska, ["e2e4"]);
      await ocekavej(stranka, tahni(zakladni(), "e2e4"));
      await jakoplatno();
      await tukni(...stred(tlacitka[0])); // "Otocit"
      await ocekavej(stranka, tahni(zakladni(), "e2e4"), false);
      await tukni(...stred(tlacitka[0]));
      await tukni(...stred(tlacitka[1])); // "Nova hra dva hraci"
      await ocekavej(stranka, zakladni());

      // Half the promoting game, the device turned, the rest on the turned screen.
      await tahy(deska, PROMENA.slice(0, 4));
      await nastav(h, w, pomer);
      ({ deska, tlacitka } = await zmer(h, w, pomer, min));
      let pozice = PROMENA.slice(0, 4).reduce(tahni, zakladni());
      await ocekavej(stranka, pozice);
      if (!(await stranka.evaluate(() => window.beznacteni))) throw new Error("turning reloaded the page");
      await tahy(deska, PROMENA.slice(4));
      await tukni(...napoli(deska, "g7"));
      await tukni(...napoli(deska, "h8"));
      const cesta = pomer === 1 && w < 700 ? snimekcesta(`telefon-${h}x${w}-promena`) : null;
      const s = await snimek(stranka, cesta);
      const volby = obrys(s, [TMAVE, SVETLE], pomer, deska);
      const figurkadrive = Math.min(h / 800, (w - 32) / 600) * 34 - 1;
      if (!volby || volby.w / 4 < figurka || volby.w / 4 < figurkadrive || Math.abs(volby.w / 4 - volby.h) > 1) {
        throw new Error(`promotion choices ${JSON.stringify(volby)}, at least ${Math.max(figurka, figurkadrive)} px wide`);
      }
      await jakoplatno();
      await tukni(volby.x + volby.w / 8, volby.y + volby.h / 2); // the knight
      pozice = tahni(PROMENA.reduce(tahni, zakladni()), "g7h8").set("h8", "wn");
      await ocekavej(stranka, pozice);
      const otocena = { pole: deska.pole, tlacitko: Math.min(...tlacitka.map((t) => t.h)), figurka: volby.w / 4 };
      velikosti.push({ ...radek, otocena });
      const jinak = omezeni("dotyk", "mobil", ...(stranka.viewport().ramec ? ["uzke"] : []));
      return `a square ${radek.pole.toFixed(1)} px (was ${drive.toFixed(1)}), a button ${radek.tlacitko.toFixed(1)} px ` +
        `high; turned: ${otocena.pole.toFixed(1)} / ${otocena.tlacitko.toFixed(1)} px, a promotion piece ` +
        `${otocena.figurka.toFixed(1)} px wide${jinak ? "; " + jinak : ""}`;
    });
  }

  await kontrola("phones: taps neither zoom, scroll nor select; a long press opens no menu", async () => {
    await nastav(390, 664, 1);
    await otevri(stranka, navrh);
    const s = await snimek(stranka);
    const deska = najdidesku(s, 1);
    for (let i = 0; i < 3; i++) {
      await stranka.touchscreen.tap(deska.x + 2, deska.y + deska.h + 4); // below the board
      await tukni(...napoli(deska, "d4"));
    }
    const o = await stranka.evaluate(() => {
      const menu = new MouseEvent("contextmenu", { bubbles: true, cancelable: true });
      document.getElementById("deska").dispatchEvent(menu);
      return { zoom: visualViewport.scale, x: scrollX, y: scrollY, vyber: String(getSelection()),
        menu: menu.defaultPrevented, dotyk: getComputedStyle(document.getElementById("deska")).touchAction };
    });
    if (o.zoom !== 1 || o.x || o.y || o.vyber || !o.menu || o.dotyk !== "none") throw new Error(JSON.stringify(o));
  });

  return velikosti;
}
