#!/usr/bin/env python3
"""A fake accessibility status for the tests: on the session bus given in
DBUS_SESSION_BUS_ADDRESS it owns org.a11y.Bus and answers org.a11y.Status's
property ScreenReaderEnabled with the value given ("1" or "0"), as the
desktop's accessibility bus does while Orca runs. Prints "ready" once it owns
the name, and serves until killed.

Usage: falesny_a11y.py 1|0
"""

import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib


class Stav(dbus.service.Object):
    def __init__(self, sbernice, zapnuto):
        super().__init__(sbernice, "/org/a11y/bus")
        self.zapnuto = zapnuto

    @dbus.service.method("org.freedesktop.DBus.Properties", in_signature="ss", out_signature="v")
    def Get(self, rozhrani, vlastnost):
        if rozhrani == "org.a11y.Status" and vlastnost == "ScreenReaderEnabled":
            return dbus.Boolean(self.zapnuto, variant_level=1)
        raise dbus.exceptions.DBusException("no such property", name="org.freedesktop.DBus.Error.InvalidArgs")


DBusGMainLoop(set_as_default=True)
sbernice = dbus.SessionBus()
jmeno = dbus.service.BusName("org.a11y.Bus", sbernice)
stav = Stav(sbernice, sys.argv[1] == "1")
print("ready", flush=True)
GLib.MainLoop().run()
