// Debian's firefox-esr (Gecko) for the browser test: headless, driven by
// puppeteer-core over WebDriver BiDi.
import puppeteer from "puppeteer-core";
import { spustpuppeteer } from "./puppeteer.mjs";

export const FIREFOX = process.env.FIREFOX || "/usr/bin/firefox-esr";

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
