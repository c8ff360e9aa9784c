// Shows the parts of the game's surface that the game draws on (the board,
// the buttons, the promotion strip) as large as the screen allows, each on a
// canvas of its own that holds as many pixels as the device shows, and hands
// every press on them to the game's own canvas at the game pixel it shows.
// The game draws at the scale of the board as the device shows it (a square
// a whole number of device pixels), so the board is copied pixel for pixel;
// the smaller parts are scaled down from it. The game's canvas stays laid
// out at 800 x 600 but unseen: Emscripten's SDL reads pointer positions from
// its rectangle. The page copies the parts each time the game waits.
// With ?meritko=1 the game draws the design's own pixels, which the page
// enlarges block by block, as it once did; the browser test reads those.
"use strict";

(function () {
  var hra = document.getElementById("hra");
  var plocha = document.getElementById("plocha");
  // Where each part lies on the game's surface; the promotion strip holds
  // the prompt (drawn from x 34, y 320-336: to x 326 in Chromium and Firefox,
  // to x 333 in WebKit, whose text is wider) and the four pieces
  // (x 102-237, y 350-383).
  var CASTI = [
    { id: "deska", x: 34, y: 34, w: 272, h: 272 },
    { id: "tlacitka", x: 400, y: 50, w: 150, h: 130 },
    { id: "promena", x: 34, y: 317, w: 302, h: 67 }
  ];
  // Room between the parts, in CSS px.
  var MEZERA = 8;
  // The smallest scale of the buttons and the strip at which the page makes
  // the board and the buttons one centred group.
  var NEJMENSI_SKUPINY = 0.9;
  var NAVRHU = /[?&]meritko=1(&|$)/.test(location.search);
  // The side of a square in device pixels the game draws at, and whether the
  // game has started (and so takes a new size).
  var strana = 34;
  var bezi = false;

  CASTI.forEach(function (cast) {
    cast.platno = document.getElementById(cast.id);
    cast.platno.width = cast.w;
    cast.platno.height = cast.h;
    // Where the part lies on the game's canvas as it was last drawn.
    cast.zdroj = { x: cast.x, y: cast.y, w: cast.w, h: cast.h };
    if (NAVRHU) {
      cast.platno.style.imageRendering = "crisp-edges";
      cast.platno.style.imageRendering = "pixelated";
    }
    // Where the part lies on the game's surface, for whoever reads the page.
    cast.platno.dataset.x = cast.x;
    cast.platno.dataset.y = cast.y;
    cast.platno.dataset.w = cast.w;
    cast.platno.dataset.h = cast.h;
    // Opaque, as the page behind it: where the game's canvas is still
    // transparent (never drawn on), the copy is black.
    cast.kresleni = cast.platno.getContext("2d", { alpha: false });
  });
  var deska = CASTI[0], tlacitka = CASTI[1], promena = CASTI[2];

  // The buttons and the strip go together: one above the other or side by
  // side, whichever the room favours. Their size at scale s.
  var BLOKY = [
    function (s) {
      return { w: Math.max(tlacitka.w, promena.w) * s, h: (tlacitka.h + promena.h) * s + MEZERA,
        nadsebou: true,
        kde: function (x, y, sirka) {
          umisti(tlacitka, x + (sirka - tlacitka.w * s) / 2, y, s);
          umisti(promena, x + (sirka - promena.w * s) / 2, y + tlacitka.h * s + MEZERA, s);
        } };
    },
    function (s) {
      return { w: (tlacitka.w + promena.w) * s + MEZERA, h: Math.max(tlacitka.h, promena.h) * s,
        kde: function (x, y) {
          umisti(tlacitka, x, y, s);
          umisti(promena, x + tlacitka.w * s + MEZERA, y, s);
        } };
    }
  ];

  // The board beside the block (as on the desktop) or above it.
  var USPORADANI = {
    vedle: function (b, blok, sirka, vyska) {
      return deska.w * b + MEZERA + blok.w <= sirka && deska.h * b <= vyska && blok.h <= vyska;
    },
    pod: function (b, blok, sirka, vyska) {
      return deska.w * b <= sirka && blok.w <= sirka && deska.h * b + MEZERA + blok.h <= vyska;
    }
  };

  function umisti(cast, x, y, s) {
    var d = window.devicePixelRatio || 1;
    // Whole device pixels, so that the part's edges stay sharp.
    var zaokrouhli = function (v) { return Math.round(v * d) / d; };
    var styl = cast.platno.style;
    styl.left = zaokrouhli(x) + "px";
    styl.top = zaokrouhli(y) + "px";
    styl.width = zaokrouhli(cast.w * s) + "px";
    styl.height = zaokrouhli(cast.h * s) + "px";
    // As many pixels as the device shows there; the design's own pixels,
    // enlarged block by block, where the game draws those.
    var w = NAVRHU ? cast.w : Math.max(1, Math.round(cast.w * s * d));
    var h = NAVRHU ? cast.h : Math.max(1, Math.round(cast.h * s * d));
    if (cast.platno.width !== w || cast.platno.height !== h) {
      cast.platno.width = w;
      cast.platno.height = h;
      cast.kresleni = cast.platno.getContext("2d", { alpha: false });
      prekreslicast(cast);
    }
    // Unseen until placed: a part that appears is no layout shift.
    styl.visibility = "visible";
  }

  // The largest scale in [0, horni] for which `vejde(s)` holds, or 0.
  function nejvetsi(vejde, horni) {
    if (vejde(horni)) {
      return horni;
    }
    var dole = 0;
    for (var i = 0; i < 40; i++) {
      var s = (dole + horni) / 2;
      if (vejde(s)) {
        dole = s;
      } else {
        horni = s;
      }
    }
    return dole;
  }

  // The board as large as fits while the buttons and the strip keep at least
  // their own size (or the board's, where the board is smaller than its own)
  // and the size they had when the page scaled the whole window (`drive`);
  // then those as large as fits beside it, never larger than the board.
  function navrh(sirka, vyska, drive) {
    var nejlepsi = null;
    Object.keys(USPORADANI).forEach(function (jmeno) {
      var vejde = USPORADANI[jmeno];
      BLOKY.forEach(function (blok) {
        var b = nejvetsi(function (b) {
          return vejde(b, blok(Math.min(b, Math.max(Math.min(b, 1), drive))), sirka, vyska);
        }, 20);
        var s = nejvetsi(function (s) { return vejde(b, blok(s), sirka, vyska); }, b);
        if (!nejlepsi || b > nejlepsi.b + 1e-9 || (Math.abs(b - nejlepsi.b) <= 1e-9 && s > nejlepsi.s)) {
          nejlepsi = { usporadani: jmeno, b: b, s: s, blok: blok(s) };
        }
      });
    });
    return nejlepsi;
  }

  var rozlozeno = {};
  function rozloz() {
    rozlozeno = { sirka: plocha.clientWidth, vyska: plocha.clientHeight, pomer: window.devicePixelRatio };
    var styl = getComputedStyle(plocha);
    var sirka = plocha.clientWidth - parseFloat(styl.paddingLeft) - parseFloat(styl.paddingRight);
    var vyska = plocha.clientHeight - parseFloat(styl.paddingTop) - parseFloat(styl.paddingBottom);
    // The whole 800 x 600 window below a 32 px header line, as the page once showed it.
    var drive = Math.min(window.innerWidth / 800, (window.innerHeight - 32) / 600);
    var n = navrh(sirka, vyska, drive);
    var d = window.devicePixelRatio || 1;
    // A square a whole number of device pixels, as the game draws it; never
    // larger than the room allows.
    var s34 = Math.max(1, Math.floor(34 * n.b * d + 1e-9));
    var b = s34 / 34 / d, blok = n.blok;
    var celkem = n.usporadani === "vedle" ?
      { w: deska.w * b + MEZERA + blok.w, h: Math.max(deska.h * b, blok.h) } :
      { w: Math.max(deska.w * b, blok.w), h: deska.h * b + MEZERA + blok.h };
    var x = parseFloat(styl.paddingLeft) + (sirka - celkem.w) / 2;
    var y = parseFloat(styl.paddingTop) + (vyska - celkem.h) / 2;
    // Beside the board, the buttons stand against it and the two make one
    // centred group, where the screen is wide enough for the strip below
    // the buttons (seen only in a promotion) to keep to it with the
    // controls at nearly their design size; a narrower screen keeps the
    // buttons and the strip as large as fits, beside the board as ever.
    var skupina = n.usporadani === "vedle" && n.blok.nadsebou ?
      Math.min(n.s, (sirka - deska.w * b - MEZERA) / (2 * promena.w - tlacitka.w)) : 0;
    plocha.dataset.skupina = skupina >= NEJMENSI_SKUPINY ? "ano" : "ne";
    if (skupina >= NEJMENSI_SKUPINY) {
      x = parseFloat(styl.paddingLeft) + (sirka - deska.w * b - MEZERA - tlacitka.w * skupina) / 2;
      var xb = x + deska.w * b + MEZERA;
      umisti(deska, x, y, b);
      umisti(tlacitka, xb, y, skupina);
      umisti(promena, xb, y + tlacitka.h * skupina + MEZERA, skupina);
    } else if (n.usporadani === "vedle") {
      umisti(deska, x, y, b);
      blok.kde(x + deska.w * b + MEZERA, y, blok.w);
    } else {
      umisti(deska, x + (celkem.w - deska.w * b) / 2, y, b);
      blok.kde(x + (celkem.w - blok.w) / 2, y + deska.h * b + MEZERA, blok.w);
    }
    plocha.dataset.usporadani = n.usporadani;
    // The window's size (and device scale) the parts were last laid out for,
    // for whoever reads the screen after giving the window a size: the
    // browser tells the page of a new size only at a later frame.
    plocha.dataset.rozlozeno = window.innerWidth + "x" + window.innerHeight + "@" +
      window.devicePixelRatio;
    if (!NAVRHU && s34 !== strana) {
      strana = s34;
      if (bezi) {
        // The game draws at the new size once it wakes.
        window.Module._sachy_velikost(velikosthry().w, velikosthry().h);
        window.dispatchEvent(new Event("sachypokyn"));
      }
    }
  }

  // The game's canvas at the square's side: the part of the design that
  // holds the parts (view/plocha_web.cpp).
  function velikosthry() {
    return { w: Math.round(560 * (strana / 34)), h: Math.round(390 * (strana / 34)) };
  }

  // What the game's surface holds in a part: copied pixel for pixel where the
  // part is as large as it, scaled down smoothly where it is smaller, and
  // enlarged block by block only where the game draws the design's pixels.
  function prekreslicast(cast) {
    var z = cast.zdroj, k = cast.kresleni, p = cast.platno;
    // Drawn over black anew: the captions' edges are translucent.
    k.fillRect(0, 0, p.width, p.height);
    k.imageSmoothingEnabled = p.width < z.w || p.height < z.h;
    k.imageSmoothingQuality = "high";
    k.drawImage(hra, z.x, z.y, z.w, z.h, 0, 0, p.width, p.height);
  }

  // The parts where the game has drawn them (app/most_web.cpp), then copied.
  function prekresli(modul) {
    if (modul && modul._sachy_casti) {
      var c = modul._sachy_casti() >> 2;
      CASTI.forEach(function (cast, i) {
        cast.zdroj = { x: modul.HEAP32[c + 4 * i], y: modul.HEAP32[c + 4 * i + 1],
          w: modul.HEAP32[c + 4 * i + 2], h: modul.HEAP32[c + 4 * i + 3] };
      });
      if (!bezi) {
        bezi = true;
        // Laid out meanwhile for another size than the game started at.
        if (!NAVRHU && modul.HEAP32[c + 12] !== velikosthry().w) {
          modul._sachy_velikost(velikosthry().w, velikosthry().h);
          window.dispatchEvent(new Event("sachypokyn"));
        }
      }
    }
    CASTI.forEach(prekreslicast);
  }

  // A press on a part becomes the same press on the game's canvas, at the
  // middle of the game pixel under it. The browser tells of a new window size
  // only at its next frame: a press that comes first is placed by the parts
  // laid out for the new size.
  function predej(udalost, druh, Trida, navic) {
    if (plocha.clientWidth !== rozlozeno.sirka || plocha.clientHeight !== rozlozeno.vyska ||
        window.devicePixelRatio !== rozlozeno.pomer) {
      rozloz();
    }
    var cast = null, r = null;
    for (var i = 0; i < CASTI.length && !cast; i++) {
      r = CASTI[i].platno.getBoundingClientRect();
      if (udalost.clientX >= r.left && udalost.clientX < r.right &&
          udalost.clientY >= r.top && udalost.clientY < r.bottom) {
        cast = CASTI[i];
      }
    }
    if (!cast) {
      return;
    }
    var bod = function (v, od, delka, rozmer) {
      return Math.min(rozmer - 1, Math.max(0, Math.floor(((v - od) * rozmer) / delka))) + 0.5;
    };
    var z = cast.zdroj;
    var gx = z.x + bod(udalost.clientX, r.left, r.width, z.w);
    var gy = z.y + bod(udalost.clientY, r.top, r.height, z.h);
    var h = hra.getBoundingClientRect();
    var vlastnosti = {
      bubbles: true, cancelable: true, view: window,
      clientX: h.left + (gx * h.width) / hra.width, clientY: h.top + (gy * h.height) / hra.height,
      screenX: udalost.screenX, screenY: udalost.screenY,
      button: udalost.button > 0 ? udalost.button : 0, buttons: udalost.buttons || 0,
      ctrlKey: udalost.ctrlKey, shiftKey: udalost.shiftKey, altKey: udalost.altKey,
      metaKey: udalost.metaKey
    };
    Object.keys(navic || {}).forEach(function (k) { vlastnosti[k] = navic[k]; });
    hra.dispatchEvent(new Trida(druh, vlastnosti));
  }

  plocha.addEventListener("pointerdown", function (e) { predej(e, "mousedown", MouseEvent); });
  plocha.addEventListener("pointerup", function (e) { predej(e, "mouseup", MouseEvent); });
  plocha.addEventListener("pointermove", function (e) {
    if (e.pointerType === "mouse") {
      predej(e, "mousemove", MouseEvent);
    }
  });
  plocha.addEventListener("wheel", function (e) {
    e.preventDefault();
    predej(e, "wheel", WheelEvent,
      { deltaX: e.deltaX, deltaY: e.deltaY, deltaZ: e.deltaZ, deltaMode: e.deltaMode });
  }, { passive: false });
  // A long press opens no menu; a right-click is a click, as on the desktop.
  plocha.addEventListener("contextmenu", function (e) { e.preventDefault(); });

  // Turning the device, resizing the window or zooming lays the parts out at
  // once; the game draws them again at the new resolution once it wakes.
  window.addEventListener("resize", rozloz);
  // A new device scale alone (a window moved to another screen) is no resize.
  function hlidejpomer() {
    if (!window.matchMedia) {
      return;
    }
    var dotaz = window.matchMedia("(resolution: " + window.devicePixelRatio + "dppx)");
    var zmena = function () {
      if (dotaz.removeEventListener) {
        dotaz.removeEventListener("change", zmena);
      } else {
        dotaz.removeListener(zmena);
      }
      rozloz();
      hlidejpomer();
    };
    // (Safari before 14 knows only the older addListener.)
    if (dotaz.addEventListener) {
      dotaz.addEventListener("change", zmena);
    } else {
      dotaz.addListener(zmena);
    }
  }
  hlidejpomer();
  rozloz();

  // The page's loader hands each wait of the game over to this.
  window.SachyRozvrzeni = {
    prekresli: prekresli,
    // The scale the game starts at.
    meritko: function () { return NAVRHU ? 1 : strana / 34; }
  };
})();
