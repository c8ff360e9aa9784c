// Debian's chromium (Blink) for the browser test: headless, driven by
// puppeteer-core over the DevTools protocol.
import puppeteer from "puppeteer-core";
import { spustpuppeteer } from "./puppeteer.mjs";

export const CHROMIUM = process.env.CHROMIUM || "/usr/bin/chromium";

// The oldest chromium the whole test is known to pass in: Debian 12's.
export const POTREBA = { jmeno: "Chromium", verze: "150", balik: "chromium", chybi: {} };

// Chromium can do everything the checks ask.
export const NEMUZE = {};

export function spust() {
  return spustpuppeteer("chromium", NEMUZE, (profil) => puppeteer.launch({
    executablePath: CHROMIUM,
    headless: false,
    userDataDir: profil,
    args: ["--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
      "--disable-background-networking", "--disable-component-update", "--disable-sync"],
  }));
}
