// A browser's processes, read from /proc: its tree (the browser and every
// process it started), their processor time, and stopping them by process id.
import { execFileSync } from "node:child_process";
import { readdirSync, readFileSync } from "node:fs";

const TIKY = Number(execFileSync("getconf", ["CLK_TCK"]).toString()) || 100;

// The fields of /proc/PID/stat after the command's name (which may hold spaces).
function stat(pid) {
  try {
    const s = readFileSync(`/proc/${pid}/stat`, "utf8");
    return s.slice(s.lastIndexOf(")") + 2).split(" ");
  } catch {
    return null;
  }
}

// The descendants of `pid` (only its children with `jendeti`), parents first.
export function potomci(pid, jendeti = false) {
  const deti = new Map();
  for (const d of readdirSync("/proc")) {
    if (!/^\d+$/.test(d)) continue;
    const pole = stat(d);
    if (!pole) continue;
    const rodic = Number(pole[1]);
    if (!deti.has(rodic)) deti.set(rodic, []);
    deti.get(rodic).push(Number(d));
  }
  if (jendeti) return deti.get(pid) || [];
  const vse = [];
  const fronta = [pid];
  while (fronta.length) {
    for (const dite of deti.get(fronta.shift()) || []) {
      vse.push(dite);
      fronta.push(dite);
    }
  }
  return vse;
}

// User and system time of `pid` and its descendants so far, in seconds, per
// process (keyed by pid and start time, so that a reused pid is another).
export function casprocesoru(pid) {
  const casy = new Map();
  for (const p of [pid, ...potomci(pid)]) {
    const pole = stat(p);
    if (pole) casy.set(`${p}/${pole[19]}`, (Number(pole[11]) + Number(pole[12])) / TIKY);
  }
  return casy;
}

// The tree's processor time between two readings, as a percentage of a core.
export function podilprocesoru(pred, po, sekundy) {
  let cas = 0;
  for (const [klic, t] of po) cas += t - (pred.get(klic) || 0);
  return (cas / sekundy) * 100;
}

const zije = (pid) => {
  const pole = stat(pid);
  return pole !== null && pole[0] !== "Z";
};

// Stops the processes by id: SIGTERM, and SIGKILL for those still there
// after a few seconds.
export async function zastav(pidy) {
  const posli = (signal) => pidy.forEach((pid) => {
    try {
      process.kill(pid, signal);
    } catch {
      // already gone
    }
  });
  const cekej = async (ms) => {
    for (let i = 0; i < ms / 50 && pidy.some(zije); i++) await new Promise((r) => setTimeout(r, 50));
  };
  posli("SIGTERM");
  await cekej(3000);
  posli("SIGKILL");
  // Gone before the caller removes the profile they write to.
  await cekej(2000);
}
