// What a screen reader and the keyboard get of the game: the 64 squares as a
// grid, the game's three buttons and, while it is open, the promotion dialog's
// four pieces, as elements of the page laid over the parts the game draws;
// and a polite live region with the game's announcements. The game tells what
// stands where, where its cursor and focus are and what it has to say
// (sachy_stav()); the page never reads pixels for that. The elements are
// transparent and let every press through to the canvases below: a player
// who uses the mouse or a finger sees and does what he did without them.
//
// Keys: Emscripten's SDL listens on `main#plocha` (Module.keyboardListeningElement),
// which holds these elements, so the keys pressed on them reach the game as
// SDL key events. SDL would take Tab (it preventDefault()s it) and the
// browser's shortcuts; the page keeps those from it in the capture phase:
// Tab moves the page's focus as on any page and the game hears of it by a
// command, sachy_pokyn(100 + f). The elements have no action of their own on
// Enter or Space (they are no <button>), so a key is never handled twice; a
// click on one (a screen reader's activation) goes to the game as a command.
"use strict";

(function () {
  var plocha = document.getElementById("plocha");
  var SLOUPCE = "abcdefgh";
  // Where they lie on the game's surface (as on the canvases rozvrzeni.js
  // places): the buttons in the part at (400, 50), the pieces in the strip at (34, 317).
  var TLACITKA_KDE = [[0, 0, 100, 30], [0, 50, 150, 30], [0, 100, 150, 30]];
  var FIGURKY_KDE = [[68, 33, 34, 34], [102, 33, 34, 34], [136, 33, 34, 34], [170, 33, 34, 34]];

  function prvek(druh, vlastnosti, rodic) {
    var p = document.createElement(druh);
    Object.keys(vlastnosti).forEach(function (k) { p.setAttribute(k, vlastnosti[k]); });
    if (rodic) {
      rodic.appendChild(p);
    }
    return p;
  }
  // A rectangle of a part's canvas in per cent of it.
  function umisti(p, kde, sirka, vyska) {
    p.style.left = (kde[0] * 100) / sirka + "%";
    p.style.top = (kde[1] * 100) / vyska + "%";
    p.style.width = (kde[2] * 100) / sirka + "%";
    p.style.height = (kde[3] * 100) / vyska + "%";
  }

  var styl = document.createElement("style");
  styl.textContent =
    "#pristupnost, #pristupnost * { position: absolute; pointer-events: none; outline: none;" +
    " background: transparent; color: transparent; border: 0; margin: 0; padding: 0; }" +
    "#pristupnost { left: 0; top: 0; width: 0; height: 0; }" +
    "#pristupnost [role=row] { position: static; }" +
    "#oznameni { position: absolute; left: 0; top: 0; width: 1px; height: 1px; overflow: hidden; clip-path: inset(50%); white-space: nowrap; }";
  document.head.appendChild(styl);

  var vrstva = prvek("div", { id: "pristupnost", hidden: "" }, plocha);
  // The squares by where they lie on the screen, row by row from the top;
  // which square each one is depends on the board's turn.
  var mrizka = prvek("div", { role: "grid", "aria-label": "Šachovnice" }, vrstva);
  var pole = [];
  for (var r = 0; r < 8; r++) {
    var radek = prvek("div", { role: "row" }, mrizka);
    for (var s = 0; s < 8; s++) {
      var p = prvek("div", { role: "gridcell", tabindex: "-1" }, radek);
      umisti(p, [s, r, 1, 1], 8, 8);
      pole.push(p);
    }
  }
  var skupina = prvek("div", { role: "group", "aria-label": "Tlačítka hry" }, vrstva);
  // Named by the game (sachy_stav()) before the layer shows.
  var tlacitka = TLACITKA_KDE.map(function (kde) {
    var t = prvek("div", { role: "button", tabindex: "0" }, skupina);
    umisti(t, kde, 150, 130);
    return t;
  });
  var dialog = prvek("div", { role: "dialog", "aria-modal": "true", hidden: "" }, vrstva);
  var figurky = FIGURKY_KDE.map(function (kde) {
    var f = prvek("div", { role: "button", tabindex: "-1" }, dialog);
    umisti(f, kde, 302, 67);
    return f;
  });
  // Announced politely, each as a line of its own, so that the same words
  // said twice are heard twice; the last few are kept.
  var oznameni = prvek("div", { id: "oznameni", role: "log", "aria-live": "polite" }, plocha);

  // Over the canvases that show the parts, wherever rozvrzeni.js has put them.
  function poloz() {
    [[mrizka, "deska"], [skupina, "tlacitka"], [dialog, "promena"]].forEach(function (dvojice) {
      var c = document.getElementById(dvojice[1]).style;
      var t = dvojice[0].style;
      t.left = c.left;
      t.top = c.top;
      t.width = c.width;
      t.height = c.height;
    });
  }

  // ---------------------------------------------------------------- the game's side
  var stav = null;
  // The square (row * 8 + column, a1 = 0) shown at place i of the grid (row
  // from the top, then column from the left), and the other way round, for
  // the mapping is its own inverse: the files run h to a from the left; row 0
  // is at the top unless the board is turned.
  function naindex(i, otoceno) {
    var radek = Math.floor(i / 8), sloupec = i % 8;
    return (otoceno ? radek : 7 - radek) * 8 + (7 - sloupec);
  }
  var namisto = naindex;

  function precti() {
    var ukazatel = window.Module._sachy_stav();
    var bajty = window.Module.HEAPU8;
    var konec = ukazatel;
    while (bajty[konec]) {
      konec++;
    }
    return JSON.parse(new TextDecoder().decode(bajty.subarray(ukazatel, konec)));
  }

  function pokyn(cislo) {
    window.Module._sachy_pokyn(cislo);
    // The game sleeps until an event of the window wakes it.
    window.dispatchEvent(new Event("sachypokyn"));
  }

  // Set by the page while it moves the focus itself to where the game has it.
  var presouvam = false;
  function zamer(cil) {
    if (document.activeElement !== cil) {
      presouvam = true;
      cil.focus({ preventScroll: true });
      presouvam = false;
    }
  }

  function ohlas(texty) {
    texty.forEach(function (text) {
      prvek("div", {}, oznameni).textContent = text;
    });
    while (oznameni.childNodes.length > 10) {
      oznameni.removeChild(oznameni.firstChild);
    }
  }

  // Each time the game waits: the names, the focus and what the game said.
  function cekani() {
    if (!window.Module || !window.Module._sachy_stav) {
      return;
    }
    var byl = stav;
    stav = precti();
    if (!byl) {
      // The grid and the buttons stand for the canvases from now on.
      vrstva.hidden = false;
      ["deska", "tlacitka", "promena"].forEach(function (id) {
        document.getElementById(id).setAttribute("aria-hidden", "true");
      });
    }
    // The page's focus follows the game's where it was in the game or the
    // player has just pressed on the game, and goes into the dialog when it opens.
    var drzet = stisknuto || vrstva.contains(document.activeElement) || (byl && byl.promena >= 0);
    stisknuto = false;
    var otevren = stav.promena >= 0;
    // Only what changed: each change is work for the browser's
    // accessibility tree and style, before the next frame.
    var nastav = function (p, nazev, poradi) {
      if (p.getAttribute("aria-label") !== nazev) {
        p.setAttribute("aria-label", nazev);
      }
      if (p.tabIndex !== poradi) {
        p.tabIndex = poradi;
      }
    };
    pole.forEach(function (p, i) {
      var index = naindex(i, stav.otoceno);
      nastav(p, stav.pole[index], index === stav.kurzor ? 0 : -1);
    });
    tlacitka.forEach(function (t, b) { nastav(t, stav.tlacitka[b], 0); });
    if (dialog.getAttribute("aria-label") !== stav.dialog) {
      dialog.setAttribute("aria-label", stav.dialog);
    }
    figurky.forEach(function (f, k) { nastav(f, stav.figurky[k], k === stav.promena ? 0 : -1); });
    if (dialog.hidden === otevren) {
      dialog.hidden = !otevren;
      mrizka.inert = otevren;
      skupina.inert = otevren;
    }
    if (otevren) {
      zamer(figurky[stav.promena]);
    } else if (drzet) {
      zamer(stav.fokus === 0 ? pole[namisto(stav.kurzor, stav.otoceno)] : tlacitka[stav.fokus - 1]);
    }
    ohlas(stav.oznameni || []);
    poloz();
  }

  // ---------------------------------------------------------------- the page's side
  // A press or a tap on one of the game's parts leaves the keyboard with the
  // game, as on the desktop: the keys go on from the pressed square, the
  // pressed button, or the board once the dialog's piece is chosen. A canvas
  // takes no focus, so the browser would hand it to the page's body at the
  // press (for a tap, at the mouse press it makes up after the touch), and no
  // key would reach the game until Tab found the board again. The focus
  // follows the game's once the game has handled the press (cekani).
  var stisknuto = false;
  ["deska", "tlacitka", "promena"].forEach(function (id) {
    var platno = document.getElementById(id);
    platno.addEventListener("pointerdown", function () { stisknuto = true; });
    platno.addEventListener("mousedown", function (e) { e.preventDefault(); });
  });

  // The page's focus moved by Tab or by a screen reader: the game's follows.
  vrstva.addEventListener("focusin", function (e) {
    if (presouvam || !stav) {
      return;
    }
    var i = pole.indexOf(e.target), b = tlacitka.indexOf(e.target), k = figurky.indexOf(e.target);
    if (i >= 0) {
      var index = naindex(i, stav.otoceno);
      if (index !== stav.kurzor) {
        pokyn(200 + index);
      } else if (stav.fokus !== 0) {
        pokyn(100);
      }
    } else if (b >= 0 && stav.fokus !== b + 1) {
      pokyn(101 + b);
    } else if (k >= 0 && k !== stav.promena) {
      pokyn(130 + k);
    }
  });

  // A screen reader's activation: a click with no pointer (none reaches here).
  vrstva.addEventListener("click", function (e) {
    if (!stav) {
      return;
    }
    var i = pole.indexOf(e.target), b = tlacitka.indexOf(e.target), k = figurky.indexOf(e.target);
    if (i >= 0) {
      pokyn(naindex(i, stav.otoceno));
    } else if (b >= 0) {
      pokyn(111 + b);
    } else if (k >= 0) {
      pokyn(120 + k);
    }
  });

  // Before SDL's listener on the same element hears them.
  function klavesa(e) {
    if (e.ctrlKey || e.altKey || e.metaKey || /^F\d+$/.test(e.key) ||
        (e.key === "Tab" && !(stav && stav.promena >= 0))) {
      // The browser's: the page's focus, its shortcuts.
      e.stopPropagation();
      return;
    }
    if (e.type === "keypress") {
      return;
    }
    // The game's alone: no action of the browser's (a button's press on
    // Enter or Space, scrolling by the arrows, Firefox's quick find on / and
    // '), whether or not SDL cancels it (with unicode on it does not).
    if (e.type === "keydown") {
      e.preventDefault();
    }
    // The key that bears a digit, as SDL reads it (keyCode), whatever the
    // layout types with it (ě on the Czech one); and the keypad's digits
    // (with Num Lock on), which SDL gives the game as keys with no Num Lock
    // and no character (the game would read them before the browser tells it).
    var cislice = /^(Digit|Numpad)(\d)$/.exec(e.code || "");
    if (cislice && cislice[1] === "Numpad" && e.key !== cislice[2]) {
      cislice = null;
    }
    if (cislice && e.keyCode !== 48 + Number(cislice[2])) {
      cislice = cislice[2];
      e.stopPropagation();
      e.preventDefault();
      var kopie = new KeyboardEvent(e.type, { key: cislice, code: e.code, repeat: e.repeat,
        shiftKey: e.shiftKey, bubbles: true, cancelable: true });
      ["keyCode", "which"].forEach(function (k) {
        Object.defineProperty(kopie, k, { value: 48 + Number(cislice) });
      });
      e.target.dispatchEvent(kopie);
    }
  }
  ["keydown", "keyup", "keypress"].forEach(function (druh) {
    plocha.addEventListener(druh, klavesa, true);
  });

  window.addEventListener("resize", poloz);

  window.SachyPristupnost = { cekani: cekani };
})();
