// A static server for the site on 127.0.0.1, with the MIME types a browser
// needs (application/wasm above all). Like a static host set up for it, it
// sends a file's compressed copy beside it (FILE.br, FILE.gz) to a browser
// that accepts that encoding, and answers a revalidation with 304.
// tools/web.sh serve runs it; the browser test imports it.
//   node tools/web_server.mjs SITE [PORT]
import { createServer } from "node:http";
import { readFile, stat } from "node:fs/promises";
import { extname, join, normalize, sep } from "node:path";
import { pathToFileURL } from "node:url";

const TYPY = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".ttf": "font/ttf",
  ".png": "image/png",
  ".webmanifest": "application/manifest+json",
  ".LICENSE": "text/plain; charset=utf-8",
  ".gz": "application/gzip",
  ".br": "application/x-brotli",
};
const KODOVANI = [["br", ".br"], ["gzip", ".gz"]];

// The encodings the request accepts (q=0 refuses one).
function prijima(pozadavek) {
  const hlavicka = String(pozadavek.headers["accept-encoding"] || "");
  return new Set(hlavicka.split(",").map((k) => k.trim().split(";")).filter(([, q]) =>
    !q || !/^\s*q\s*=\s*0(\.0*)?\s*$/.test(q)).map(([k]) => k.trim().toLowerCase()));
}

async function najdi(soubor) {
  try {
    const s = await stat(soubor);
    return s.isFile() ? s : null;
  } catch {
    return null;
  }
}

// Serves the directory `koren()` names at each request, so a test can switch
// the site under a running server. `komprese: false` ignores the compressed
// copies, as a host that knows nothing of them. Resolves to the listening server.
export function spustserver(koren, port = 0, { komprese = true } = {}) {
  const server = createServer(async (pozadavek, odpoved) => {
    const cesta = decodeURIComponent(new URL(pozadavek.url, "http://x").pathname);
    const soubor = normalize(join(koren(), cesta.endsWith("/") ? cesta + "index.html" : cesta));
    if (!soubor.startsWith(normalize(koren()) + sep)) {
      odpoved.writeHead(403).end();
      return;
    }
    const puvodni = await najdi(soubor);
    if (!puvodni) {
      odpoved.writeHead(404, { "Content-Type": "text/plain" }).end("nenalezeno\n");
      return;
    }
    const hlavicky = {
      "Content-Type": TYPY[extname(soubor)] || "application/octet-stream",
      "Cache-Control": "no-cache",
    };
    let posli = soubor, stav = puvodni;
    const varianty = [];
    for (const [kodovani, pripona] of KODOVANI) {
      const kopie = komprese ? await najdi(soubor + pripona) : null;
      if (kopie) varianty.push([kodovani, pripona, kopie]);
    }
    if (varianty.length) {
      // Caches must tell a compressed answer from a plain one.
      hlavicky["Vary"] = "Accept-Encoding";
      const chce = prijima(pozadavek);
      const vybrana = varianty.find(([kodovani]) => chce.has(kodovani));
      if (vybrana) {
        hlavicky["Content-Encoding"] = vybrana[0];
        posli = soubor + vybrana[1];
        stav = vybrana[2];
      }
    }
    const znacka = `"${stav.size.toString(16)}-${Math.floor(stav.mtimeMs).toString(16)}` +
      `${hlavicky["Content-Encoding"] ? "-" + hlavicky["Content-Encoding"] : ""}"`;
    hlavicky["ETag"] = znacka;
    hlavicky["Last-Modified"] = new Date(stav.mtimeMs).toUTCString();
    if (pozadavek.headers["if-none-match"] === znacka) {
      odpoved.writeHead(304, hlavicky).end();
      return;
    }
    try {
      const obsah = await readFile(posli);
      hlavicky["Content-Length"] = obsah.length;
      odpoved.writeHead(200, hlavicky);
      odpoved.end(pozadavek.method === "HEAD" ? undefined : obsah);
    } catch {
      odpoved.writeHead(404, { "Content-Type": "text/plain" }).end("nenalezeno\n");
    }
  });
  return new Promise((hotovo) => server.listen(port, "127.0.0.1", () => hotovo(server)));
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const site = process.argv[2];
  const server = await spustserver(() => site, Number(process.argv[3] || 8000));
  console.log(`Sachy: http://127.0.0.1:${server.address().port}/ (Ctrl+C ukonci server)`);
}
