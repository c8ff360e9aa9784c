// The web version on a phone over a mobile network, in Debian's chromium:
// the first visit over Chromium's "Slow 4G" preset (cold: a fresh browser
// profile each time) to the first board, with the bytes transferred until
// then; each file's size raw, gzipped and Brotli-compressed; and Lighthouse's
// four scores with its mobile defaults.
//   node bench/web_mobil.mjs SITE      (tools/web.sh bench runs it after bench/web.mjs)
//   LIGHTHOUSE=N node bench/web_mobil.mjs SITE
//       only Lighthouse, N runs in a row: each run's four scores, its total
//       blocking time and the page's long tasks (start and duration, ms, under
//       Lighthouse's simulated slow phone), then the median of the scores
import { existsSync, readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { createRequire } from "node:module";
import { pathToFileURL } from "node:url";
import { otevri, spustprohlizec, spustweb } from "../tests/web/prohlizec.mjs";

// The packages come from the browser test's lock file, in tests/web/.
const balik = (jmeno) => import(pathToFileURL(
  createRequire(new URL("../tests/web/package.json", import.meta.url)).resolve(jmeno)).href);
const { PredefinedNetworkConditions } = await balik("puppeteer-core");

const site = process.argv[2];
const median = (a) => { const s = [...a].sort((x, y) => x - y); const n = s.length;
  return n % 2 ? s[(n - 1) / 2] : (s[n / 2 - 1] + s[n / 2]) / 2; };
const web = await spustweb(() => site);
const radky = [];

const kolikrat = Number(process.env.LIGHTHOUSE || 0);
if (!kolikrat) {
  const sit = PredefinedNetworkConditions["Slow 4G"];
  const casy = [], bajty = [];
  for (let i = 0; i < 5; i++) {
    const prohlizec = await spustprohlizec();
    const stranka = await prohlizec.newPage();
    await stranka.setViewport({ width: 390, height: 664, hasTouch: true, isMobile: true, deviceScaleFactor: 3 });
    await stranka.emulateNetworkConditions(sit);
    casy.push(await otevri(stranka, web.adresa));
    // Headers and bodies as they came over the network until the first board.
    bajty.push(await stranka.evaluate(() => [...performance.getEntriesByType("navigation"),
      ...performance.getEntriesByType("resource")].reduce((n, e) => n + e.transferSize, 0)));
    await prohlizec.close();
  }
  radky.push([`first visit over "Slow 4G" to first board, cold, 390 x 664 (median of 5)`, median(casy), "ms", casy]);
  radky.push(["  transferred until then (median of 5)", median(bajty) / 1024, "kB", bajty.map((b) => b / 1024)]);

  let raw = 0, gz = 0, br = 0;
  for (const soubor of readdirSync(site).filter((s) => !/\.(gz|br)$/.test(s)).sort()) {
    const velikost = (p) => existsSync(join(site, p)) ? readFileSync(join(site, p)).length : null;
    const r = velikost(soubor), g = velikost(soubor + ".gz") ?? r, b = velikost(soubor + ".br") ?? r;
    raw += r; gz += g; br += b;
    radky.push([`  ${soubor}: raw / gzip / Brotli`, `${(r / 1024).toFixed(1)} / ${(g / 1024).toFixed(1)} / ${(b / 1024).toFixed(1)}`, "kB"]);
  }
  radky.push(["the site in all: raw / gzip / Brotli (a file without a copy counted raw)",
    `${(raw / 1024).toFixed(0)} / ${(gz / 1024).toFixed(0)} / ${(br / 1024).toFixed(0)}`, "kB"]);
}

// Lighthouse with its mobile defaults (simulated Slow 4G, a mid-range phone).
const KATEGORIE = ["performance", "accessibility", "best-practices", "seo"];
try {
  const { default: lighthouse } = await balik("lighthouse");
  const skore = [];
  for (let i = 0; i < Math.max(kolikrat, 1); i++) {
    const prohlizec = await spustprohlizec();
    const port = Number(new URL(prohlizec.wsEndpoint()).port);
    const { lhr } = await lighthouse(web.adresa, { port, output: "json", logLevel: "error" });
    await prohlizec.close();
    const beh = KATEGORIE.map((id) => Math.round(lhr.categories[id].score * 100));
    skore.push(beh);
    if (!kolikrat) {
      KATEGORIE.forEach((id, k) => radky.push([`Lighthouse ${lhr.lighthouseVersion}, mobile: ${lhr.categories[id].title}`, beh[k], "/ 100"]));
    } else {
      const tbt = lhr.audits["total-blocking-time"].numericValue;
      const dlouhe = (lhr.audits["long-tasks"].details?.items || []).map((u) =>
        `${Math.round(u.startTime)}+${Math.round(u.duration)} ${u.url.replace(/^.*\//, "") || "?"}`);
      radky.push([`Lighthouse run ${i + 1}: ${beh.join(" / ")}; TBT ${Math.round(tbt)} ms; long tasks`, dlouhe.join(", ") || "none", ""]);
    }
    const nesplneno = Object.values(lhr.audits).filter((a) => a.score !== null && a.score < 1 &&
      ["binary", "numeric"].includes(a.scoreDisplayMode)).map((a) => a.id);
    if (nesplneno.length) radky.push(["  audits not passed", nesplneno.join(", "), ""]);
  }
  if (kolikrat) {
    KATEGORIE.forEach((id, k) => radky.push([`Lighthouse, mobile: ${id} (median of ${kolikrat})`,
      median(skore.map((s) => s[k])), "/ 100", skore.map((s) => s[k])]));
  }
} catch (e) {
  radky.push(["Lighthouse", `not run: ${e.message}`, ""]);
}
web.close();

for (const [co, hodnota, jednotka, vse] of radky) {
  const h = typeof hodnota === "number" ? hodnota.toFixed(hodnota < 10 ? 1 : 0) : hodnota;
  console.log(`${co.padEnd(78)} ${String(h).padStart(13)} ${jednotka}${vse ? "  (" + vse.map((v) => v.toFixed(0)).join(", ") + ")" : ""}`);
}
