// A browser puppeteer-core starts (chromium, firefox): a fresh profile each
// time, named with its version, and stopped by process id when closed, the
// whole process tree, even if puppeteer's own close fails.
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { potomci, zastav } from "./procesy.mjs";

export async function spustpuppeteer(nazev, nemuze, spust) {
  const profil = mkdtempSync(join(tmpdir(), `sachy-${nazev}-`));
  let prohlizec;
  try {
    prohlizec = await spust(profil);
  } catch (e) {
    rmSync(profil, { recursive: true, force: true, maxRetries: 3 });
    throw e;
  }
  const pid = prohlizec.process().pid;
  const zavri = prohlizec.close.bind(prohlizec);
  prohlizec.close = async () => {
    const procesy = [pid, ...potomci(pid)];
    try {
      await Promise.race([zavri(), new Promise((r) => setTimeout(r, 10000))]);
    } catch {
      // stopped below
    }
    await zastav(procesy);
    rmSync(profil, { recursive: true, force: true, maxRetries: 3 });
  };
  // "HeadlessChrome/156.0.8078.129", "firefox/153.9.0esr"
  const verze = (await prohlizec.version()).replace(/^[^/]*\//, "");
  return Object.assign(prohlizec, { nazev, verze, nemuze, pid });
}
