// Our page around the game: loads its files with a progress line, registers
// the captions' font, starts the game on the canvas and keeps the site for
// offline play. Every failure ends in a plain message instead of the game.
"use strict";

(function () {
  var stav = document.getElementById("stav");
  var platno = document.getElementById("hra");
  var plocha = document.getElementById("plocha");

  var selhalo = false;

  function chyba(text) {
    selhalo = true;
    stav.textContent = text;
    stav.className = "chyba";
    platno.hidden = true;
    plocha.hidden = true;
  }

  if (typeof WebAssembly !== "object" || typeof fetch !== "function" ||
      typeof Promise !== "function" || typeof FontFace !== "function") {
    chyba("Tento prohlížeč neumí spustit WebAssembly, a hra v něm proto nepoběží. " +
          "Otevřete ji v novějším prohlížeči.");
    return;
  }

  // The game's files, loaded side by side; the progress line adds them up.
  var soubory = ["sachy.wasm", "sachy.data", "free.ttf", "figurky.ttf"];
  var nacteno = {};
  var velikost = {};

  function ukazpostup() {
    // The other files may still be arriving after one has failed.
    if (selhalo) {
      return;
    }
    var hotovo = 0;
    var celkem = 0;
    soubory.forEach(function (jmeno) {
      hotovo += nacteno[jmeno] || 0;
      celkem += velikost[jmeno] || 0;
    });
    var kb = function (bajty) { return Math.round(bajty / 1024); };
    var znamo = soubory.every(function (jmeno) { return velikost[jmeno]; });
    stav.textContent = "Načítám hru: " + kb(hotovo) + (znamo ? " z " + kb(celkem) : "") + " kB";
  }

  // The page's head has asked for the game's files already.
  function stahni(jmeno) {
    var zacato = window.SachyStahovani && window.SachyStahovani[jmeno];
    if (!zacato) {
      return fetch(jmeno);
    }
    return zacato.then(function (vysledek) {
      if (vysledek.chyba) {
        throw vysledek.chyba;
      }
      return vysledek.odpoved;
    });
  }

  function nactisoubor(jmeno) {
    return stahni(jmeno).then(function (odpoved) {
      if (!odpoved.ok) {
        throw new Error("Soubor " + jmeno + " se nepodařilo načíst (HTTP " + odpoved.status +
                        "). Zkuste stránku načíst znovu.");
      }
      // A compressed response's length is not that of what the stream gives.
      var kodovani = odpoved.headers.get("Content-Encoding");
      velikost[jmeno] = kodovani && kodovani !== "identity" ? 0 :
        Number(odpoved.headers.get("Content-Length")) || 0;
      if (!odpoved.body || !odpoved.body.getReader) {
        return odpoved.arrayBuffer();
      }
      var cteni = odpoved.body.getReader();
      var kusy = [];
      nacteno[jmeno] = 0;
      function dalsi() {
        return cteni.read().then(function (kus) {
          if (kus.done) {
            var vse = new Uint8Array(nacteno[jmeno]);
            var kde = 0;
            kusy.forEach(function (k) { vse.set(k, kde); kde += k.length; });
            return vse.buffer;
          }
          kusy.push(kus.value);
          nacteno[jmeno] += kus.value.length;
          ukazpostup();
          return dalsi();
        });
      }
      return dalsi();
    }, function () {
      throw new Error("Soubor " + jmeno + " se nepodařilo načíst: není spojení se serverem. " +
                      "Zkuste stránku načíst znovu.");
    });
  }

  // Emscripten's SDL_ttf draws with the canvas font "free.ttf"; the family
  // must exist before the first caption is drawn, or a fallback font is used.
  // Chromium, WebKit and Firefox 153 take the family's name as it is written;
  // Firefox 140 reads it as CSS, where free.ttf unquoted is no name, and loads
  // the font only under the name in quotes (which the others would keep,
  // quotes and all).
  function zaregistrujpismo(data) {
    var zkus = function (rodina) {
      var pismo = new FontFace(rodina, data);
      return pismo.load().then(function () { document.fonts.add(pismo); });
    };
    return zkus("free.ttf").catch(function () { return zkus('"free.ttf"'); }).catch(function () {
      throw new Error("Písmo free.ttf se nepodařilo použít. Zkuste stránku načíst znovu.");
    });
  }

  // The chess glyphs the game draws the pieces from at the device's
  // resolution; a name that needs no quotes in CSS, in every engine.
  function zaregistrujfigurky(data) {
    var pismo = new FontFace("sachyfigurky", data);
    return pismo.load().then(function () { document.fonts.add(pismo); }, function () {
      throw new Error("Písmo figurek se nepodařilo použít. Zkuste stránku načíst znovu.");
    });
  }

  function spusthru(wasm, data) {
    return new Promise(function (hotovo, selhani) {
      var prvni = true;
      window.Module = {
        canvas: platno,
        // The scale the page has laid the parts out for: the game opens its
        // canvas at it (view/plocha_web.cpp).
        sachyMeritko: window.SachyRozvrzeni.meritko(),
        // The keys pressed on the page's squares and buttons (pristupnost.js);
        // SDL would otherwise take every key of the page from the browser.
        keyboardListeningElement: plocha,
        getPreloadedPackage: function () { return data; },
        // Emscripten hands every bitmap to the browser to decode (its image
        // plugin, which it adds after this one), all in one task that held
        // the page up for tens of milliseconds on a phone; this one hands
        // them over one at a time, each in a task of its own.
        preloadPlugins: [{
          canHandle: function (jmeno) { return /\.bmp$/.test(jmeno); },
          handle: function (bajty, jmeno, nacteno, nezdar) {
            var pluginy = window.Module.preloadPlugins;
            var dekoder = pluginy.filter(function (p) {
              return p !== pluginy[0] && p.canHandle(jmeno);
            })[0];
            setTimeout(function () {
              if (dekoder) {
                dekoder.handle(bajty, jmeno, nacteno, nezdar);
              } else {
                selhani(new Error("Hru se nepodařilo spustit: prohlížeč nepřečte obrázek " + jmeno + "."));
              }
            });
          }
        }],
        instantiateWasm: function (importy, prijmi) {
          WebAssembly.instantiate(wasm, importy).then(function (vysledek) {
            // Setting up the runtime and its files is a task of its own,
            // apart from the compiled module's arrival.
            setTimeout(function () { prijmi(vysledek.instance, vysledek.module); });
          }, function (e) {
            selhani(new Error("Hru se nepodařilo spustit: " + e.message));
          });
          return {};
        },
        // Called by the game each time it waits for the player: what the
        // game has drawn goes to the parts the page shows.
        cekani: function () {
          window.SachyRozvrzeni.prekresli(window.Module);
          window.SachyPristupnost.cekani();
          if (prvni) {
            prvni = false;
            performance.mark("sachy-prvni-sachovnice");
            hotovo();
          }
        },
        // With this hook Emscripten starts the game in a task of its own
        // after setting up its runtime, rather than in the same long task;
        // the page has its own progress line.
        setStatus: function () {},
        print: function (text) { console.log(text); },
        printErr: function (text) { console.warn(text); },
        onAbort: function (duvod) {
          chyba("Hra skončila chybou (" + duvod + "). Zkuste stránku načíst znovu.");
        }
      };
      var skript = document.createElement("script");
      skript.src = "sachy.js";
      skript.onerror = function () {
        selhani(new Error("Soubor sachy.js se nepodařilo načíst. Zkuste stránku načíst znovu."));
      };
      document.body.appendChild(skript);
    });
  }

  Promise.all(soubory.map(nactisoubor)).then(function (obsah) {
    return Promise.all([zaregistrujpismo(obsah[2]), zaregistrujfigurky(obsah[3])]).then(function () {
      return spusthru(obsah[0], obsah[1]);
    });
  }).then(function () {
    // The game names its window on the desktop, which here is the page's
    // tab; the tab keeps the game's name.
    document.title = "Šachy";
    stav.textContent = "";
    if ("serviceWorker" in navigator) {
      navigator.serviceWorker.register("sw.js").catch(function (e) {
        console.warn("Hra nebude k dispozici bez spojení: " + e.message);
      });
    }
  }, function (e) {
    chyba(e.message);
  });
})();
