// The desktop's scale, read as the desktop's other programs read it.
#pragma once

#include <string>

// The scale a desktop asks for: GDK_SCALE where it is set (as GTK reads it),
// else the X resource Xft.dpi divided by 96 (as GTK, Qt, Chromium and Firefox
// read it), else 1. Either value is the text as found, null where it is not.
// A value that is no number, or one outside 0.5 to 8, is passed over for the
// next, with the reason in `varovani` (empty when there is none).
double meritkoplochy(const char* gdkscale, const char* xftdpi, std::string& varovani);

// The scale that makes the design's 800 x 600 fit an area of w x h pixels
// (a size of 0 is unknown and limits nothing), at most `meritko`.
double meritkovplose(double meritko, int w, int h);
