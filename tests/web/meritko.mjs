// The page at the device's resolution, as players see it: at device scales
// 1, 2 and 3 on desktops, a laptop and a phone each part's canvas holds as
// many pixels as the device shows; the board is the game's own drawing, pixel
// for pixel, every square of its colour and every piece of its side where the
// position puts it; presses and taps land; on wide screens the board and the
// buttons stand together as one centred group; a turned device is drawn again.
const TMAVE = [181, 126, 84], SVETLE = [240, 218, 181];
const BILA_VYPLN = [250, 248, 240], CERNA_VYPLN = [34, 30, 28];

// [name, width, height, device scale, touch]
const OBRAZOVKY = [
  ["desktop 1366 x 768", 1366, 768, 1, false],
  ["desktop 1920 x 1080", 1920, 1080, 1, false],
  ["desktop 2560 x 1440", 2560, 1440, 1, false],
  ["desktop 3840 x 2160", 3840, 2160, 1, false],
  ["laptop 1280 x 800 @2", 1280, 800, 2, false],
  ["phone 390 x 844 @3", 390, 844, 3, true],
  ["phone sideways 844 x 390 @3", 844, 390, 3, true],
];

// What the page shows, read in the page: the parts' canvases and places, the
// board compared with the game's canvas, and each square's colour and piece.
function prectistranku(ocekavane) {
  const [TMAVE, SVETLE, BILA_VYPLN, CERNA_VYPLN, pozice] = ocekavane;
  const hra = document.getElementById("hra");
  const casti = {};
  for (const c of document.querySelectorAll("canvas[data-x]")) {
    const r = c.getBoundingClientRect();
    casti[c.id] = { w: c.width, h: c.height, x: r.left, y: r.top, cw: r.width, ch: r.height,
      viditelne: getComputedStyle(c).visibility === "visible" };
  }
  const deska = document.getElementById("deska");
  const n = deska.width / 8;
  const a = deska.getContext("2d").getImageData(0, 0, deska.width, deska.height).data;
  // The board's copy against the game's own pixels where the game drew it.
  const m = window.Module;
  const c = m._sachy_casti() >> 2;
  const zx = m.HEAP32[c], zy = m.HEAP32[c + 1], zw = m.HEAP32[c + 2];
  const g = hra.getContext("2d").getImageData(zx, zy, zw, zw).data;
  let ruzne = zw === deska.width ? 0 : -1;
  for (let i = 0; ruzne >= 0 && i < a.length; i += 4) {
    // Where the game's canvas is transparent the copy is black.
    const alfa = g[i + 3] / 255;
    for (let k = 0; k < 3; k++) if (Math.abs(a[i + k] - g[i + k] * alfa) > 1) { ruzne++; break; }
  }
  const je = (i, [r, gg, b]) => Math.abs(a[i] - r) <= 2 && Math.abs(a[i + 1] - gg) <= 2 && Math.abs(a[i + 2] - b) <= 2;
  const spatne = [];
  for (let radek = 0; radek < 8; radek++) {
    for (let sloupec = 0; sloupec < 8; sloupec++) {
      const jmeno = "abcdefgh"[sloupec] + (radek + 1);
      // White's first rank at the top, as the game starts.
      const x = (7 - sloupec) * n, y = radek * n;
      const barva = (radek + sloupec) % 2 === 0 ? TMAVE : SVETLE;
      const roh = (Math.round(y + 1) * deska.width + Math.round(x + 1)) * 4;
      const roh2 = (Math.round(y + n - 2) * deska.width + Math.round(x + n - 2)) * 4;
      if (!je(roh, barva) || !je(roh2, barva)) { spatne.push(`${jmeno}: square colour`); continue; }
      let bile = 0, cerne = 0;
      for (let py = Math.round(y + n / 4); py < y + (3 * n) / 4; py++) {
        for (let px = Math.round(x + n / 4); px < x + (3 * n) / 4; px++) {
          const i = (py * deska.width + px) * 4;
          bile += je(i, BILA_VYPLN) ? 1 : 0;
          cerne += je(i, CERNA_VYPLN) ? 1 : 0;
        }
      }
      const videno = bile > cerne && bile > 0 ? "w" : cerne > 0 ? "b" : "";
      if (videno !== (pozice[jmeno] || "")) spatne.push(`${jmeno}: ${videno || "empty"} shown`);
    }
  }
  return { casti, ruzne, spatne, pomer: devicePixelRatio, sirka: innerWidth, vyska: innerHeight,
    usporadani: document.getElementById("plocha").dataset.usporadani,
    skupina: document.getElementById("plocha").dataset.skupina, hra: [hra.width, hra.height] };
}

export async function meritka(hlavni, kontrola, p) {
  const { adresa, otevri, rozlozeno, klikni, prohlizec, vynechej, omezeni, spustprohlizec } = p;
  // WebKit's driver sets no device scale: a MiniBrowser of its own at each
  // scale other than 1, started with GTK's GDK_SCALE.
  const dalsi = new Map();
  let stranka = hlavni;
  async function strankapomeru(pomer) {
    if (pomer === 1 || !prohlizec.nemuze.mobil) return hlavni;
    if (!dalsi.has(pomer)) {
      const b = await spustprohlizec(prohlizec.nazev, { pomer });
      dalsi.set(pomer, { b, s: await b.newPage() });
    }
    return dalsi.get(pomer).s;
  }
  // The start position by sides; after e2e4, and with the board turned.
  const start = {};
  for (const s of "abcdefgh") {
    start[s + "1"] = start[s + "2"] = "w";
    start[s + "7"] = start[s + "8"] = "b";
  }
  const poE4 = { ...start, e2: "", e4: "w" };

  // Until the game has drawn at the size the page laid out: the board's
  // canvas as large as what the game drew.
  async function nakreslenoostre() {
    await stranka.waitForFunction(() => {
      const m = window.Module, d = document.getElementById("deska");
      if (!m || !m._sachy_casti) return false;
      const c = m._sachy_casti() >> 2;
      return m.HEAP32[c + 2] === d.width && d.width % 8 === 0;
    }, { timeout: 30000 });
    await stranka.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  }
  async function precti(pozice) {
    return stranka.evaluate(prectistranku, [TMAVE, SVETLE, BILA_VYPLN, CERNA_VYPLN, pozice]);
  }
  function over(o, nazev, siroka = false) {
    const chyby = [];
    for (const [id, c] of Object.entries(o.casti)) {
      // As many pixels as the device shows (each part's edges on whole device pixels).
      if (Math.abs(c.w - c.cw * o.pomer) > 1.01 || Math.abs(c.h - c.ch * o.pomer) > 1.01) {
        chyby.push(`${id}: ${c.w} x ${c.h} pixels shown at ${(c.cw * o.pomer).toFixed(1)} x ${(c.ch * o.pomer).toFixed(1)} device px`);
      }
      if (c.x < -0.01 || c.y < -0.01 || c.x + c.cw > o.sirka + 0.01 || c.y + c.ch > o.vyska + 0.01) {
        chyby.push(`${id} off the screen`);
      }
    }
    if (o.ruzne !== 0) chyby.push(`the board is not the game's drawing pixel for pixel (${o.ruzne})`);
    if (o.spatne.length) chyby.push(`squares: ${o.spatne.join(", ")}`);
    const d = o.casti.deska, t = o.casti.tlacitka;
    if (siroka && o.skupina !== "ano") chyby.push("the board and the buttons are no centred group");
    if (o.skupina === "ano") {
      // One centred group of the board and the buttons.
      const vlevo = d.x, vpravo = o.sirka - (t.x + t.cw), mezera = t.x - (d.x + d.cw);
      if (Math.abs(vlevo - vpravo) > 0.05 * o.sirka) chyby.push(`margins ${vlevo.toFixed(0)} / ${vpravo.toFixed(0)} px`);
      if (mezera > d.cw / 8) chyby.push(`a gap of ${mezera.toFixed(0)} px beside a square of ${(d.cw / 8).toFixed(0)}`);
      if (d.ch < 0.9 * Math.min(o.sirka, o.vyska)) chyby.push(`the board only ${d.ch.toFixed(0)} px high`);
    }
    if (chyby.length) throw new Error(`${nazev}: ${chyby.join("; ")}`);
    return `a square ${d.w / 8} device px, the game's canvas ${o.hra.join(" x ")}`;
  }

  for (const [nazev, w, h, pomer, dotyk] of OBRAZOVKY) {
    await kontrola(`${nazev}: every part at the device's resolution, the board the game's own drawing, presses land`, async () => {
      // WebKit's window cannot be as narrow as an upright phone.
      if (w < 450 && prohlizec.nemuze.uzke) vynechej("uzke");
      stranka = await strankapomeru(pomer);
      await stranka.setViewport({ width: w, height: h, deviceScaleFactor: pomer, hasTouch: dotyk, isMobile: dotyk });
      await otevri(stranka, adresa);
      await nakreslenoostre();
      // Every desktop and a phone held sideways are wider than the parts need.
      const vysledek = over(await precti(start), nazev, w > h);
      const tukat = dotyk && !prohlizec.nemuze.dotyk;
      await klikni(stranka, 153, 85, tukat); // the middle of e2 on the board as the game starts
      await klikni(stranka, 153, 153, tukat); // e4
      over(await precti(poE4), `${nazev}, after e2e4`);
      await klikni(stranka, 450, 65, tukat); // "Otocit", twice: the board back as it was
      await klikni(stranka, 450, 65, tukat);
      await klikni(stranka, 475, 115, tukat); // "Nova hra dva hraci"
      over(await precti(start), `${nazev}, a new game`);
      const jinak = omezeni(...(dotyk ? ["dotyk"] : []));
      return vysledek + (jinak ? "; " + jinak : "");
    });
  }

  await kontrola("a device turned and the page zoomed: drawn again at the new resolution", async () => {
    if (prohlizec.nemuze.mobil) vynechej("mobil");
    stranka = hlavni;
    await stranka.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, hasTouch: true, isMobile: true });
    await otevri(stranka, adresa);
    await nakreslenoostre();
    const pred = (await precti(start)).casti.deska.w;
    await stranka.setViewport({ width: 844, height: 390, deviceScaleFactor: 3, hasTouch: true, isMobile: true });
    await rozlozeno(stranka);
    await nakreslenoostre();
    const otoceno = await precti(start);
    over(otoceno, "turned");
    // Zoomed in to 125 %: fewer CSS pixels, each of more device pixels.
    await stranka.setViewport({ width: 675, height: 312, deviceScaleFactor: 3.75, hasTouch: true, isMobile: true });
    await rozlozeno(stranka);
    await nakreslenoostre();
    const zvetseno = await precti(start);
    over(zvetseno, "zoomed");
    return `the board ${pred}, turned ${otoceno.casti.deska.w}, zoomed ${zvetseno.casti.deska.w} device px`;
  });
  for (const { b } of dalsi.values()) await b.close();
}
