/*
 * Asks the desktop whether a screen reader runs, by reading a boolean property over D-Bus. The bus
 * address comes from adresasbernice, and an empty one ends the call at once. Otherwise the code
 * opens a private connection, registers it, sends one Properties.Get with auto-start off and reads
 * the reply's variant with pravda. Every failure along the way, including a timeout, leaves the
 * answer false, and the connection is closed and released before returning.
 */
#include "view/ctenar.h"

#include <dbus/dbus.h>

#include <cstdlib>
#include <string>
#include <sys/stat.h>

namespace {
// The session bus's address; empty where there is none to ask. libdbus would
// otherwise launch a bus through X for the asking, which outlives the game.
std::string adresasbernice() {
    const char* adresa = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (adresa != nullptr && *adresa != '\0') {
        return adresa;
    }
    const char* beh = std::getenv("XDG_RUNTIME_DIR");
    if (beh == nullptr || *beh == '\0') {
        return {};
    }
    // The fallback is the user's bus socket: a runtime directory d gives unix:path=d/bus, used
    // only if stat shows d/bus is a socket.
    const std::string soket = std::string(beh) + "/bus";
    struct stat info {};
    if (stat(soket.c_str(), &info) != 0 || !S_ISSOCK(info.st_mode)) {
        return {};
    }
    return "unix:path=" + soket;
}

// The variant's boolean, or false.
bool pravda(DBusMessage* odpoved) {
    DBusMessageIter i;
    DBusMessageIter v;
    if (!dbus_message_iter_init(odpoved, &i) ||
        dbus_message_iter_get_arg_type(&i) != DBUS_TYPE_VARIANT) {
        return false;
    }
    dbus_message_iter_recurse(&i, &v);
    if (dbus_message_iter_get_arg_type(&v) != DBUS_TYPE_BOOLEAN) {
        return false;
    }
    dbus_bool_t hodnota = FALSE;
    dbus_message_iter_get_basic(&v, &hodnota);
    return hodnota != FALSE;
}
} // namespace

bool ctenarobrazovkybezi(int ms) {
    const std::string adresa = adresasbernice();
    if (adresa.empty()) {
        return false;
    }
    // Lets libdbus be used from more than one thread; it may be called more than once.
    dbus_threads_init_default();
    DBusError chyba;
    dbus_error_init(&chyba);
    // A private connection is one the caller may close; libdbus forbids closing a shared one.
    DBusConnection* spojeni = dbus_connection_open_private(adresa.c_str(), &chyba);
    bool bezi = false;
    if (spojeni != nullptr) {
        // A bus that goes away must not end the game (libdbus's default
        // for a shared bus connection).
        dbus_connection_set_exit_on_disconnect(spojeni, FALSE);
        // Sends the bus's Hello, which must precede any method call.
        if (dbus_bus_register(spojeni, &chyba)) {
            DBusMessage* dotaz = dbus_message_new_method_call(
                "org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Get");
            if (dotaz != nullptr) {
                const char* rozhrani = "org.a11y.Status";
                const char* vlastnost = "ScreenReaderEnabled";
                // Keeps the bus from starting the accessibility service to answer; if it is not
                // running the reply is an error and the result false.
                dbus_message_set_auto_start(dotaz, FALSE);
                dbus_message_append_args(dotaz, DBUS_TYPE_STRING, &rozhrani, DBUS_TYPE_STRING,
                                         &vlastnost, DBUS_TYPE_INVALID);
                // Null on an error reply or after `ms` milliseconds, with the reason left in
                // chyba, which is freed at the end.
                DBusMessage* odpoved =
                    dbus_connection_send_with_reply_and_block(spojeni, dotaz, ms, &chyba);
                if (odpoved != nullptr) {
                    bezi = pravda(odpoved);
                    dbus_message_unref(odpoved);
                }
                dbus_message_unref(dotaz);
            }
        }
        dbus_connection_close(spojeni);
        dbus_connection_unref(spojeni);
    }
    dbus_error_free(&chyba);
    return bezi;
}
