// Runs the browser test once per engine, each in a process of its own and
// side by side (the engines' checks wait on their browsers more than they
// compute); prints each engine's output whole, in order, and then one summary
// line per engine. A stop (SIGTERM, SIGINT) is passed on, and each engine's
// process stops its browser.
import { spawn } from "node:child_process";
import { MOTORY } from "./prohlizec.mjs";

export async function spustvse(skript, site) {
  const motory = (process.env.SACHY_WEB_MOTORY || MOTORY.join(",")).split(",").filter(Boolean);
  const soubezne = Math.max(1, Number(process.env.SACHY_WEB_SOUBEZNE) || motory.length);
  const deti = new Set();
  for (const signal of ["SIGTERM", "SIGINT"]) {
    process.on(signal, () => deti.forEach((d) => d.kill(signal)));
  }
  const t0 = Date.now();
  const beh = (motor) => new Promise((hotovo) => {
    const dite = spawn(process.execPath, [skript, site, motor], { stdio: ["ignore", "pipe", "pipe"] });
    deti.add(dite);
    let vystup = "";
    dite.stdout.on("data", (d) => { vystup += d; });
    dite.stderr.on("data", (d) => { vystup += d; });
    dite.on("error", (e) => { vystup += `${e.message}\n`; });
    dite.on("close", (kod, signal) => {
      deti.delete(dite);
      hotovo({ motor, kod: kod ?? signal, vystup, sekundy: (Date.now() - t0) / 1000 });
    });
  });
  // At most `soubezne` at once; the outputs in the engines' order.
  const hotove = motory.map(() => {
    let vyres;
    const p = new Promise((r) => { vyres = r; });
    return { p, vyres };
  });
  let dalsi = 0;
  const pracuj = async () => {
    while (dalsi < motory.length) {
      const k = dalsi++;
      hotove[k].vyres(await beh(motory[k]));
    }
  };
  const pracovnici = Promise.all(Array.from({ length: Math.min(soubezne, motory.length) }, pracuj));
  const souhrn = [];
  let vse = true;
  for (const { p } of hotove) {
    const { motor, kod, vystup, sekundy } = await p;
    const radky = vystup.trimEnd().split("\n");
    const jmeno = radky[0].startsWith(motor + " ") ? radky.shift() : motor;
    console.log(`== ${jmeno} ==`);
    console.log(radky.join("\n"));
    const posledni = radky.at(-1) || "";
    let radek = posledni.startsWith(motor + " ") ? posledni : `${jmeno}: FAIL`;
    if (kod !== 0 && !radek.includes("FAIL")) radek += ", FAIL";
    if (kod !== 0) radek += ` (ended with ${kod})`;
    souhrn.push(`${radek}; ${sekundy.toFixed(0)} s`);
    vse &&= kod === 0;
  }
  await pracovnici;
  console.log("== Every engine ==");
  for (const radek of souhrn) console.log(radek);
  return vse ? 0 : 1;
}
