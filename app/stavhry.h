// The game's state as the web page reads it for assistive technology: a
// small read-only export, never the pixels.
#pragma once

#include "app/shell.h"

#include <string>

// JSON (UTF-8): {"pole": [64 names, a1 first, h8 last], "tlacitka": [the
// buttons' 3 names], "dialog": the promotion dialog's name, "figurky": [its 4
// pieces' names], "kurzor": square,
// "fokus": 0..3, "ramecek": bool, "promena": the dialog's focused piece or -1,
// "otoceno": bool, "jedenhrac": bool, "oznameni": [texts]}, a square being
// row * 8 + column. The announcements are taken: the next call has only newer
// ones.
std::string stavjson(Aplikace& app);
