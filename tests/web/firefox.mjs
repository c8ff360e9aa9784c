// Debian's firefox-esr (Gecko) for the browser test: headless, driven by
// puppeteer-core over WebDriver BiDi.
import puppeteer from "puppeteer-core";
import { spustpuppeteer } from "./puppeteer.mjs";

export const FIREFOX = process.env.FIREFOX || "/usr/bin/firefox-esr";

// The oldest firefox-esr the whole test is known to pass in: Debian 12's
// with its security archive. ESR 140, Debian 12's without, lacks the screen
// orientation call of WebDriver BiDi.
export const POTREBA = {
  jmeno: "Firefox ESR", verze: "153", balik: "firefox-esr",
  chybi: { "emulation.setScreenOrientationOverride": "ESR 140 lacks it; puppeteer's setViewport sends it with every size" },
};

export const NEMUZE = {
  ulohy: "no per-page task times over WebDriver BiDi",
  strom: "no accessibility tree over WebDriver BiDi: the names the page gives, not what the browser makes of them",
};

export function spust() {
  return spustpuppeteer("firefox", NEMUZE, (profil) => puppeteer.launch({
    browser: "firefox",
    executablePath: FIREFOX,
    headless: true,
    userDataDir: profil,
  }));
}
