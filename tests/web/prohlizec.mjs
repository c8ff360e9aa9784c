// What the browser test and the web benchmark share: the three browser
// engines, each with a fresh profile; the site served on 127.0.0.1; opening
// the page until the game waits for its first click; reading the canvas; the
// browser's processor time.
import { readFileSync } from "node:fs";
import { casprocesoru, podilprocesoru } from "./procesy.mjs";
import { spustserver } from "../../tools/web_server.mjs";

// Debian's chromium and firefox-esr over puppeteer-core, WebKitGTK's
// MiniBrowser over WebKitWebDriver. No browser is downloaded and nothing is
// fetched but the site.
export const MOTORY = ["chromium", "firefox", "webkit"];

// The browser: puppeteer's Browser, or for webkit an object with the same
// newPage() and close(); besides, its `nazev`, `verze`, `pid` (the root of its
// process tree), `nemuze`: what its driver cannot do, with the reason, and
// `potreba`: the version the test needs (see zastaraly).
// `volby.pomer` starts WebKit at that device scale (the others set it per page).
export async function spustprohlizec(motor = "chromium", volby = {}) {
  if (!MOTORY.includes(motor)) throw new Error(`no browser engine ${motor}: ${MOTORY.join(", ")}`);
  const modul = await import(`./${motor}.mjs`);
  return Object.assign(await modul.spust(volby), { potreba: modul.POTREBA });
}

// A driver that does not know a command the checks send: the browser is
// older than the test needs. Returns what to tell the maintainer in one
// line (what is missing, the version that has it, how to get that), or null
// for any other error. Each engine's `potreba` holds the oldest version the
// whole test is known to pass in, what older ones lack, and its package.
const NEZNAMY_PRIKAZ = [
  /unknown command ([\w.]+)/, // WebDriver BiDi (firefox)
  /'([\w.]+)' wasn't found/, // the DevTools protocol (chromium)
];
export function zastaraly(prohlizec, e) {
  const text = String((e && e.message) || e);
  let prikaz = null;
  for (const vzor of NEZNAMY_PRIKAZ) prikaz ||= (text.match(vzor) || [])[1];
  // Classic WebDriver (webkit): selenium names the error, not the command.
  if (!prikaz && ["UnknownCommandError", "UnsupportedOperationError"].includes(e && e.name)) {
    prikaz = `a WebDriver command (${text.split("\n")[0]})`;
  }
  if (!prikaz) return null;
  const p = prohlizec.potreba;
  const proc = p.chybi[prikaz] ? ` (${p.chybi[prikaz]})` : "";
  let vydani = "your release";
  try {
    vydani = readFileSync("/etc/os-release", "utf8").match(/^VERSION_CODENAME=(\S+)/m)[1];
  } catch {
    // not Debian: the general advice below still holds
  }
  return `too old for the browser test: its driver lacks ${prikaz}${proc}; ` +
    `it needs ${p.jmeno} ${p.verze} or later: on Debian, with ${vydani}-updates and ${vydani}-security in ` +
    `apt's sources (an installed system has them, a bare debootstrap not), \`apt-get update && apt-get ` +
    `install ${p.balik}\`; or leave it out with SACHY_WEB_MOTORY=${MOTORY.filter((m) => m !== prohlizec.nazev)}`;
}

// Serves the directory that `koren()` names; `adresa` is the site's URL.
// `volby.komprese: false` ignores the site's compressed copies.
export async function spustweb(koren, port = 0, volby = {}) {
  const server = await spustserver(koren, port, volby);
  server.adresa = `http://127.0.0.1:${server.address().port}/`;
  return server;
}

// Opens the page and waits until the game waits for the player; the time
// from the start of navigation to that wait, in ms. The page counts the
// game's waits in window.cekani (the last one's time in window.posledni).
const sledovane = new WeakSet();
export async function otevri(stranka, adresa, jak = "goto") {
  if (!sledovane.has(stranka)) {
    sledovane.add(stranka);
    await pocitejcekani(stranka);
  }
  if (jak === "goto") {
    await stranka.goto(adresa);
  } else {
    await stranka.reload();
  }
  await stranka.waitForFunction(() => window.cekani > 0, { timeout: 30000 });
  await rozlozeno(stranka);
  return stranka.evaluate(() => performance.getEntriesByName("sachy-prvni-sachovnice")[0].startTime);
}

// Until the page has laid itself out for the size its window was given
// (web/rozvrzeni.js marks the size it last laid out for: a browser tells the
// page of a new size only at a later frame, on a busy machine much later),
// and then until the browser has drawn a whole frame since, so that a
// screenshot, or where the page's parts lie, shows them as that size places
// them. The size is the page's viewport unless given.
export async function rozlozeno(stranka, { width, height, deviceScaleFactor } = stranka.viewport() || {}) {
  if (!width) return;
  const cil = `${width}x${height}@${deviceScaleFactor || 1}`;
  try {
    await stranka.waitForFunction((cil) => {
      const plocha = document.getElementById("plocha");
      return plocha !== null && plocha.dataset.rozlozeno === cil;
    }, { timeout: 30000 }, cil);
  } catch (e) {
    const bylo = await stranka.evaluate(() => document.getElementById("plocha")?.dataset.rozlozeno)
      .catch(() => "?");
    throw new Error(`the page is laid out for ${bylo}, not for the ${cil} it was given (${e.message})`);
  }
  await stranka.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(() => r()))));
}

function pocitejcekani(stranka) {
  return stranka.evaluateOnNewDocument(() => {
    window.cekani = 0;
    // The key events that reached the game (past the document: the page
    // keeps Tab and the browser's shortcuts from it) and the page's commands
    // to it, each of which wakes it; `zpracovano` is how many of them there
    // had been when the game last waited, with all of them handled. On the
    // document, whose listeners run before the window's, where the game's wait listens.
    window.udalosti = 0;
    window.zpracovano = 0;
    const pripocti = () => { window.udalosti++; };
    for (const druh of ["keydown", "keyup", "keypress"]) document.addEventListener(druh, pripocti);
    window.addEventListener("sachypokyn", pripocti);
    const pocitej = (m) => {
      const jeho = m.cekani;
      m.cekani = () => {
        window.cekani++;
        window.posledni = performance.now();
        window.zpracovano = window.udalosti;
        jeho();
      };
    };
    // WebKit's driver runs this only once it reaches the document, which
    // may be after the page has set Module and sachy.js has declared it (a
    // global that can no longer be redefined): its hook is wrapped then,
    // and a wait already past is counted.
    if (window.Module) {
      pocitej(window.Module);
      window.cekani = performance.getEntriesByName("sachy-prvni-sachovnice").length;
      return;
    }
    let modul;
    // The page sets window.Module; its hook is wrapped as it is set.
    Object.defineProperty(window, "Module", {
      configurable: true,
      get: () => modul,
      set: (m) => {
        // sachy.js assigns the same object again.
        if (m !== modul) {
          pocitej(m);
          modul = m;
        }
      },
    });
  });
}

// Until the game has handled what it was given and waits again, and the
// browser has drawn a frame after that.
export async function dokonceno(stranka, pred) {
  await stranka.waitForFunction((n) => window.cekani > n, { timeout: 30000 }, pred);
  await stranka.evaluate(() => new Promise((r) => requestAnimationFrame(() => r())));
}

// Presses the keys one by one (puppeteer's names; "Shift+Tab" holds Shift),
// each once the game has handled what the one before it gave it.
export async function stiskni(stranka, klavesy) {
  for (const k of klavesy) {
    const klavesnice = /^Numpad(\d)$/.exec(k);
    if (klavesnice && stranka.browser().nazev === "chromium") {
      // Puppeteer's keypad over CDP is the one with Num Lock off (arrows).
      const cdp = await stranka.createCDPSession();
      const d = klavesnice[1];
      const udalost = { key: d, code: k, windowsVirtualKeyCode: 96 + Number(d), location: 3 };
      await cdp.send("Input.dispatchKeyEvent", { type: "keyDown", text: d, ...udalost });
      await cdp.send("Input.dispatchKeyEvent", { type: "keyUp", ...udalost });
      await cdp.detach();
    } else if (k.startsWith("Shift+")) {
      await stranka.keyboard.down("Shift");
      await stranka.keyboard.press(k.slice(6));
      await stranka.keyboard.up("Shift");
    } else {
      // (WebDriver BiDi knows the space bar only by its character.)
      await stranka.keyboard.press(k === "Space" ? " " : k);
    }
    await stranka.waitForFunction(() => window.zpracovano === window.udalosti, { timeout: 30000 });
  }
  await stranka.evaluate(() => new Promise((r) => requestAnimationFrame(() => r())));
}

export function pocetcekani(stranka) {
  return stranka.evaluate(() => window.cekani);
}

// The canvas's pixels (RGBA, 800 x 600) as the game drew them.
export async function platno(stranka) {
  const b64 = await stranka.evaluate(() => {
    const c = document.getElementById("hra");
    const data = c.getContext("2d").getImageData(0, 0, c.width, c.height).data;
    let s = "";
    for (let i = 0; i < data.length; i += 0x8000) {
      s += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
    }
    return btoa(s);
  });
  return Buffer.from(b64, "base64");
}

// A point of the game's design (800 x 600) on the page: the page shows parts
// of the game's canvas on canvases of their own (their place in the design in
// data-x, data-y, data-w and data-h), each at whatever size fits. `sirka` and `vyska` are the
// size the part holding the point is shown at.
export async function naplatne(stranka, x, y) {
  const bod = await stranka.evaluate((x, y) => {
    for (const c of document.querySelectorAll("canvas[data-x]")) {
      const x0 = Number(c.dataset.x), y0 = Number(c.dataset.y);
      const w = Number(c.dataset.w), h = Number(c.dataset.h);
      if (x < x0 || y < y0 || x >= x0 + w || y >= y0 + h) continue;
      const b = c.getBoundingClientRect();
      return { x: b.left + ((x - x0) * b.width) / w, y: b.top + ((y - y0) * b.height) / h,
        sirka: b.width, vyska: b.height };
    }
    return null;
  }, x, y);
  if (!bod) throw new Error(`the page shows no part of the game at (${x}, ${y})`);
  return bod;
}

export async function klikni(stranka, x, y, dotykem = false) {
  const bod = await naplatne(stranka, x, y);
  const pred = await pocetcekani(stranka);
  if (dotykem) {
    await stranka.touchscreen.tap(bod.x, bod.y);
  } else {
    await stranka.mouse.click(bod.x, bod.y);
  }
  await dokonceno(stranka, pred);
}

// The processor time so far of the browser's whole process tree, and where
// the driver can tell (chromium), the time the page's main thread has spent
// in tasks, in seconds. One session per page, which counts the tasks from its start.
const sezeni = new WeakMap();
export async function necinnost(stranka) {
  const prohlizec = stranka.browser();
  let vlakno = null;
  if (!prohlizec.nemuze.ulohy) {
    if (!sezeni.has(stranka)) {
      const s = await stranka.createCDPSession();
      await s.send("Performance.enable");
      sezeni.set(stranka, s);
    }
    const metriky = (await sezeni.get(stranka).send("Performance.getMetrics")).metrics;
    vlakno = metriky.find((m) => m.name === "TaskDuration").value;
  }
  return { procesy: casprocesoru(prohlizec.pid), vlakno };
}

// Both as percentages of a core over `sekundy` (vlakno null where unknown).
export function podil(pred, po, sekundy) {
  return { procesor: podilprocesoru(pred.procesy, po.procesy, sekundy),
    vlakno: po.vlakno === null ? null : ((po.vlakno - pred.vlakno) / sekundy) * 100 };
}
