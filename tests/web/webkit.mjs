// WebKitGTK's MiniBrowser (Safari's engine) for the browser test: Debian's
// WebKitWebDriver started here on an Xvfb of the test's own (WebKitGTK has no
// headless mode) and driven by selenium-webdriver. The page it gives has the
// part of puppeteer's Page that the checks use, done over classic WebDriver.
import { spawn } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { createServer } from "node:net";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { Builder, Key, Origin } from "selenium-webdriver";
import input from "selenium-webdriver/lib/input.js";
import { potomci, zastav } from "./procesy.mjs";

const OVLADAC = process.env.WEBKITWEBDRIVER || "/usr/bin/WebKitWebDriver";
// The driver starts the MiniBrowser of the WebKitGTK it was built with
// (Debian 12's is in libwebkit2gtk-4.1-0); MINIBROWSER names another.
const MINIBROWSER = process.env.MINIBROWSER;

// The oldest WebKitGTK the whole test is known to pass in: Debian 12's
// (Debian 13 has 2.54). The archive keeps none older to try.
export const POTREBA = { jmeno: "WebKitGTK", verze: "2.50", balik: "webkit2gtk-driver", chybi: {} };

// What WebDriver without BiDi cannot do here; the checks name the reason.
export const NEMUZE = {
  predskript: "WebKitWebDriver runs no script before a document's own (no BiDi) and hears no console " +
    "message: the test's listeners for errors and for the game's waits go in as soon as it reaches the document",
  dotyk: "WebKitGTK delivers touch actions as mouse events and emulates no touch screen",
  uzke: "the window cannot be narrower than about 450 px: the page is shown in an iframe of the size",
  mobil: "no phone emulation: setViewport's isMobile and deviceScaleFactor are not applied",
  ulohy: "no per-page task times over WebDriver",
  strom: "no accessibility tree over WebDriver: the names the page gives, not what the browser makes of them",
};

const cekej = (ms) => new Promise((r) => setTimeout(r, ms));

function volnyport() {
  return new Promise((hotovo, chyba) => {
    const s = createServer().on("error", chyba);
    s.listen(0, "127.0.0.1", () => {
      const port = s.address().port;
      s.close(() => hotovo(port));
    });
  });
}

// An X display of its own: Xvfb picks a free number and writes it to fd 3.
async function spustxvfb() {
  const xvfb = spawn("Xvfb", ["-displayfd", "3", "-screen", "0", "1920x1400x24", "-nolisten", "tcp"],
    { stdio: ["ignore", "ignore", "pipe", "pipe"] });
  let chyby = "";
  xvfb.stderr.on("data", (d) => { chyby += d; });
  const displej = await new Promise((hotovo, selhani) => {
    xvfb.stdio[3].on("data", (d) => hotovo(":" + String(d).trim()));
    xvfb.on("exit", (kod) => selhani(new Error(`Xvfb ended (${kod}): ${chyby}`)));
    xvfb.on("error", selhani);
  });
  return { xvfb, displej };
}

// The new-document scripts can only run once the driver reaches the page;
// errors are kept in the page until the next command collects them.
function hlidejchyby() {
  if (window.__sachyChyby) {
    return;
  }
  const chyby = (window.__sachyChyby = []);
  window.addEventListener("error", (e) => chyby.push(["pageerror", e.message]));
  window.addEventListener("unhandledrejection", (e) =>
    chyby.push(["pageerror", String((e.reason && e.reason.message) || e.reason)]));
  const jeho = console.error;
  console.error = function (...co) {
    chyby.push(["console", co.map(String).join(" ")]);
    return jeho.apply(this, co);
  };
}

class Stranka {
  #p;
  #skripty = [hlidejchyby.toString()];
  #posluchaci = { pageerror: [], console: [] };
  #mys = { x: 0, y: 0 };
  #rozmer = null;
  #ramec = null; // the page's URL while it is shown in an iframe
  #okno = null; // the window's size last asked for

  constructor(prohlizec, okno) {
    this.#p = prohlizec;
    this.okno = okno;
    this.mouse = {
      click: (x, y) => this.#akce((a) => a.move({ x: cele(x), y: cele(y), origin: Origin.VIEWPORT })
        .press().release(), x, y),
      move: (x, y) => this.#akce((a) => a.move({ x: cele(x), y: cele(y), origin: Origin.VIEWPORT }), x, y),
      wheel: ({ deltaX = 0, deltaY = 0 }) => this.#akce((a) =>
        a.scroll(cele(this.#mys.x), cele(this.#mys.y), cele(deltaX), cele(deltaY), Origin.VIEWPORT)),
    };
    // Keys by puppeteer's names (KeyInput) or as the character they type.
    this.keyboard = {
      down: (k) => this.#akce((a) => a.keyDown(klic(k))),
      up: (k) => this.#akce((a) => a.keyUp(klic(k))),
      press: (k) => this.#akce((a) => a.keyDown(klic(k)).keyUp(klic(k))),
    };
    this.touchscreen = {
      tap: (x, y) => this.#akce((a) => {
        const prst = new input.Pointer("prst", input.Pointer.Type.TOUCH);
        return a.insert(prst, prst.move({ x: cele(x), y: cele(y), origin: Origin.VIEWPORT }),
          prst.press(), prst.release());
      }, x, y),
    };
  }

  get #d() {
    return this.#p.driver;
  }

  // The driver talks to one window (and frame) at a time.
  async #prepni() {
    if (this.#p.aktivni !== this) {
      await this.#d.switchTo().window(this.okno);
      this.#p.aktivni = this;
      if (this.#ramec) {
        await this.#d.switchTo().frame(0);
      }
    }
  }

  async #spust(kod, argumenty = []) {
    await this.#prepni();
    const { r, chyby } = await this.#d.executeScript(
      `const f = (${kod});
       return Promise.resolve(f.apply(null, arguments)).then((r) =>
         ({ r: r === undefined ? null : r, chyby: (window.__sachyChyby || []).splice(0) }));`,
      ...argumenty);
    this.#ohlas(chyby);
    return r;
  }

  #ohlas(chyby) {
    for (const [druh, text] of chyby || []) {
      const zprava = druh === "pageerror" ? new Error(text) : { type: () => "error", text: () => text };
      for (const cb of this.#posluchaci[druh]) cb(zprava);
    }
  }

  async #akce(sestav, x, y) {
    await this.#prepni();
    await sestav(this.#d.actions({ async: true })).perform();
    if (x !== undefined) this.#mys = { x, y };
  }

  // After a navigation: waits for the new document (the old one was marked)
  // and runs the new-document scripts in it.
  async #novydokument(adresa) {
    const konec = Date.now() + 30000;
    for (;;) {
      const tam = await this.#d.executeScript(
        "return window.__sachyStary ? null : location.href")
        .catch(() => null);
      // (An iframe's first document is about:blank.)
      if (tam && (!adresa || tam.startsWith(adresa))) break;
      if (Date.now() > konec) throw new Error(`the page did not open ${adresa || ""}`);
      await cekej(5);
    }
    for (const s of this.#skripty) await this.#d.executeScript(`(${s})()`);
  }

  async #odejdi() {
    await this.#prepni();
    await this.#spust("() => { window.__sachyStary = true; }").catch(() => {});
  }

  // Shown in an iframe, the page navigates the iframe, which keeps its size.
  async goto(adresa) {
    await this.#odejdi();
    if (this.#ramec) {
      await this.#d.executeScript("location.href = arguments[0]", adresa);
      this.#ramec = adresa;
    } else {
      await this.#d.get(adresa);
    }
    await this.#novydokument(adresa);
  }

  async reload() {
    await this.#odejdi();
    if (this.#ramec) {
      await this.#d.executeScript("location.reload()");
    } else {
      await this.#d.navigate().refresh();
    }
    await this.#novydokument();
  }

  evaluate(fn, ...argumenty) {
    return this.#spust(fn.toString(), argumenty);
  }

  async evaluateOnNewDocument(fn) {
    this.#skripty.push(fn.toString());
  }

  async waitForFunction(fn, { timeout = 30000 } = {}, ...argumenty) {
    const konec = Date.now() + timeout;
    for (;;) {
      const r = await this.#spust(fn.toString(), argumenty);
      if (r) return { jsonValue: async () => r };
      if (Date.now() > konec) throw new Error(`waitForFunction timed out after ${timeout} ms: ${fn}`);
      await cekej(20);
    }
  }

  $eval(vyber, fn) {
    return this.#spust(`(v) => (${fn})(document.querySelector(v))`, [vyber]);
  }

  on(udalost, cb) {
    (this.#posluchaci[udalost] ||= []).push(cb);
  }

  // With `ramec` set while the page is shown in an iframe.
  viewport() {
    return this.#rozmer;
  }

  // The window's frame is added to the page's size; a size narrower than
  // the window can be shows the page in an iframe of that size at (0, 0), so
  // page coordinates stay the same. So does a phone's (isMobile) screen, of
  // any size: turning the phone then resizes the iframe, as turning a real
  // one resizes its screen, without loading the page again.
  async setViewport({ width, height, isMobile = false }) {
    await this.#prepni();
    const d = this.#d;
    const adresa = this.#ramec || (await this.#spust("() => location.href"));
    const bylramec = this.#ramec !== null;
    const okraj = this.#p.okraj;
    // The window's size is read at the top, not in the iframe.
    if (bylramec) await d.switchTo().defaultContent();
    // Asked for the size it already has, the window does not change.
    const okno = [width + okraj.w, height + okraj.h];
    const [w, h] = String(okno) === String(this.#okno)
      ? await d.executeScript("return [innerWidth, innerHeight]")
      : await zmenokno(d, ...okno, width, height);
    this.#okno = okno;
    if (bylramec && isMobile) {
      await d.executeScript(`
        const r = document.querySelector("iframe");
        r.style.width = arguments[0] + "px";
        r.style.height = arguments[1] + "px";`, width, height);
      await d.switchTo().frame(0);
      if (w < width || h < height) throw new Error(`the window is ${w} x ${h}, not ${width} x ${height}`);
      this.#rozmer = { width, height, deviceScaleFactor: this.#p.pomer, ramec: true };
      return;
    }
    this.#ramec = null;
    this.#rozmer = { width, height, deviceScaleFactor: this.#p.pomer };
    if ((w === width && h === height && !isMobile) || !adresa.startsWith("http")) {
      if (bylramec) await this.goto(adresa);
      return;
    }
    if (w < width || h < height) throw new Error(`the window is ${w} x ${h}, not ${width} x ${height}`);
    await this.#odejdi();
    // A document of the site's own origin holds the iframe (the site answers
    // an unknown path with a plain 404 page).
    const obal = new URL("sachy-ramec-testu", adresa).href;
    await d.get(obal);
    await this.#novydokument(obal);
    await d.executeScript(`
      document.body.innerHTML = "";
      document.body.style.margin = "0";
      // Black as a phone's screen around the page, for screenshots.
      document.documentElement.style.background = "#000";
      const r = document.createElement("iframe");
      r.style.cssText = "position: fixed; left: 0; top: 0; border: 0; width: " + arguments[1] +
        "px; height: " + arguments[2] + "px";
      r.src = arguments[0];
      document.body.appendChild(r);`, adresa, width, height);
    await d.switchTo().frame(0);
    this.#ramec = adresa;
    this.#rozmer.ramec = true;
    await this.#novydokument(adresa);
  }

  async screenshot({ path } = {}) {
    await this.#prepni();
    const png = Buffer.from(await this.#d.takeScreenshot(), "base64");
    if (path) writeFileSync(path, png);
    return png;
  }

  browser() {
    return this.#p;
  }

  async close() {
    await this.#prepni();
    await this.#d.close();
    // The next command of another page switches to its window.
    this.#p.aktivni = null;
    this.#p.stranky = this.#p.stranky.filter((s) => s !== this);
  }
}

const cele = (v) => Math.round(v);

const KLICE = { Tab: Key.TAB, Enter: Key.ENTER, Space: Key.SPACE, Shift: Key.SHIFT,
  ArrowLeft: Key.ARROW_LEFT, ArrowRight: Key.ARROW_RIGHT, ArrowUp: Key.ARROW_UP,
  ArrowDown: Key.ARROW_DOWN, Escape: Key.ESCAPE };
for (let i = 0; i <= 9; i++) KLICE[`Numpad${i}`] = Key[`NUMPAD${i}`];
function klic(k) {
  if (KLICE[k]) return KLICE[k];
  if ([...k].length !== 1) throw new Error(`no key ${k} in the WebKit adapter`);
  return k;
}

// Resizes the window and returns the page's size once the window has taken
// its new one, which it does a moment later, under load even much later: the
// size asked for, or, where the window cannot be that small, another that
// has held still for a while; or the unchanged size after three seconds.
async function zmenokno(d, sirkaokna, vyskaokna, width, height) {
  const rozmer = () => d.executeScript("return [innerWidth, innerHeight]");
  const pred = await rozmer();
  await d.manage().window().setRect({ width: sirkaokna, height: vyskaokna });
  let ted = pred, od = Date.now();
  for (const konec = Date.now() + 10000; Date.now() < konec; await cekej(20)) {
    const nove = await rozmer();
    if (nove[0] === width && nove[1] === height) return nove;
    if (nove[0] !== ted[0] || nove[1] !== ted[1]) {
      ted = nove;
      od = Date.now();
    } else if (Date.now() - od >= (ted[0] === pred[0] && ted[1] === pred[1] ? 3000 : 200)) {
      return ted;
    }
  }
  return ted;
}

// Starts Xvfb, WebKitWebDriver and through it a MiniBrowser with a fresh
// profile (HOME and XDG directories of its own). close() ends all of them by
// process id, whatever state the session is in. `pomer` is the device scale,
// GTK's GDK_SCALE (a whole number), which setViewport cannot set here.
export async function spust({ pomer = 1 } = {}) {
  const profil = mkdtempSync(join(tmpdir(), "sachy-webkit-"));
  const procesy = [];
  const prohlizec = {
    nazev: "webkit", nemuze: NEMUZE, stranky: [], aktivni: null, pid: null, pomer,
    async close() {
      const zbyle = procesy.flatMap((p) => [...potomci(p.pid), p.pid]);
      if (prohlizec.driver) await Promise.race([prohlizec.driver.quit().catch(() => {}), cekej(5000)]);
      await zastav(zbyle);
      rmSync(profil, { recursive: true, force: true, maxRetries: 3 });
    },
  };
  try {
    const { xvfb, displej } = await spustxvfb();
    procesy.push(xvfb);
    const port = await volnyport();
    const prostredi = { ...process.env, DISPLAY: displej, HOME: profil,
      XDG_CONFIG_HOME: join(profil, "config"), XDG_CACHE_HOME: join(profil, "cache"),
      XDG_DATA_HOME: join(profil, "data"), XDG_RUNTIME_DIR: profil };
    delete prostredi.WAYLAND_DISPLAY;
    delete prostredi.GDK_DPI_SCALE;
    prostredi.GDK_SCALE = String(pomer);
    const ovladac = spawn(OVLADAC, [`--port=${port}`], { env: prostredi, stdio: ["ignore", "ignore", "pipe"] });
    procesy.unshift(ovladac);
    let hlaseni = "";
    ovladac.stderr.on("data", (d) => { hlaseni += d; });
    ovladac.on("error", (e) => { hlaseni += e.message; });
    const adresa = `http://127.0.0.1:${port}`;
    // The driver listens a moment after it starts.
    for (let i = 0; ; i++) {
      try {
        await fetch(adresa + "/status");
        break;
      } catch (e) {
        if (i > 200 || ovladac.exitCode !== null) throw new Error(`WebKitWebDriver did not start: ${hlaseni}`);
        await cekej(25);
      }
    }
    prohlizec.driver = await new Builder().usingServer(adresa).withCapabilities({
      browserName: "MiniBrowser",
      // Commands return at once after a navigation, so that the test reaches
      // the new document before the game starts.
      pageLoadStrategy: "none",
      "webkitgtk:browserOptions": { ...(MINIBROWSER && { binary: MINIBROWSER }), args: ["--automation"] },
    }).build();
    prohlizec.verze = (await prohlizec.driver.getCapabilities()).get("browserVersion");
    prohlizec.pid = potomci(ovladac.pid, true)[0];
    // The window's frame, added to the page's size by setRect.
    const okno = prohlizec.driver.manage().window();
    const rect = await okno.getRect();
    const [w, h] = await prohlizec.driver.executeScript("return [innerWidth, innerHeight]");
    prohlizec.okraj = { w: rect.width - w, h: rect.height - h };
    prohlizec.prvni = await prohlizec.driver.getWindowHandle();
  } catch (e) {
    await prohlizec.close();
    throw e;
  }
  prohlizec.newPage = async () => {
    let okno = prohlizec.prvni;
    prohlizec.prvni = null;
    if (!okno) {
      // A new window is opened from a current one, which a closed page leaves none of.
      if (prohlizec.stranky.length) await prohlizec.driver.switchTo().window(prohlizec.stranky[0].okno);
      await prohlizec.driver.switchTo().newWindow("window");
      okno = await prohlizec.driver.getWindowHandle();
    } else {
      await prohlizec.driver.switchTo().window(okno);
    }
    const stranka = new Stranka(prohlizec, okno);
    prohlizec.aktivni = stranka;
    prohlizec.stranky.push(stranka);
    return stranka;
  };
  return prohlizec;
}
