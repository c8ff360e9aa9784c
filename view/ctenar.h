// Whether the desktop says a screen reader runs: the accessibility bus's
// org.a11y.Status property ScreenReaderEnabled, which Orca sets and GTK and
// Qt read. Asked on the session bus named by DBUS_SESSION_BUS_ADDRESS (or the
// user's bus in XDG_RUNTIME_DIR), never one started for the asking; starts
// no accessibility bus either. Blocks up to `ms` milliseconds.
#pragma once

bool ctenarobrazovkybezi(int ms);
