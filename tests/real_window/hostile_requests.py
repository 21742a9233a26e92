"""Requests any client of the accessibility bus may send the game, with
arguments no screen reader would choose: cells outside the board, text
ranges to the largest offset, too few arguments. Each part of the window is
asked each request it offers (as its introspection lists them) with such
arguments; the game must answer every one (an error is an answer) and go on.

Used by accessibility_test.py, which has the game on the bus already.
"""
import time
import xml.etree.ElementTree as ElementTree

from gi.repository import Gio, GLib

INT_MIN, INT_MAX = -2**31, 2**31 - 1
# Integers that fall outside every part's cells, offsets and actions (a
# part has at most two actions, so an index of 2 is none of them).
HOSTILE = (INT_MIN, -2, 2, 32, 1024, INT_MAX - 1, INT_MAX)
ROOT = "/org/a11y/atspi/accessible/root"
ANSWER_WITHIN_MS = 10000


def accessibility_bus():
    session = Gio.bus_get_sync(Gio.BusType.SESSION)
    address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, 5000, None).unpack()[0]
    flags = Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION
    return Gio.DBusConnection.new_for_address_sync(address, flags, None, None)


def bus_name_of(bus, pid):
    names = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "ListNames",
                          None, None, Gio.DBusCallFlags.NONE, 5000, None).unpack()[0]
    for name in names:
        if not name.startswith(":"):
            continue
        try:
            owner = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                  "GetConnectionUnixProcessID", GLib.Variant("(s)", (name,)), None,
                                  Gio.DBusCallFlags.NONE, 5000, None).unpack()[0]
        except GLib.Error:
            continue
        if owner == pid:
            return name
    return None


class Requests:
    """Sends the requests and remembers what went wrong and the slowest answer."""

    def __init__(self, bus, name):
        self.bus, self.name = bus, name
        self.sent = 0
        self.unanswered = []
        self.slowest = (0.0, None)

    def call(self, path, interface, member, signature, values):
        parameters = GLib.Variant("(%s)" % signature, tuple(values)) if signature else None
        started = time.monotonic()
        self.sent += 1
        try:
            return self.bus.call_sync(self.name, path, interface, member, parameters, None,
                                      Gio.DBusCallFlags.NO_AUTO_START, ANSWER_WITHIN_MS, None)
        except GLib.Error as error:
            # An error reply is an answer; no reply in time, or the game gone, is not.
            if error.matches(Gio.io_error_quark(), Gio.IOErrorEnum.TIMED_OUT) or "NoReply" in str(error) \
                    or "ServiceUnknown" in str(error) or "disconnected" in str(error).lower():
                self.unanswered.append("%s %s.%s%r: %s" % (path, interface, member, tuple(values), error.message))
            return None
        finally:
            took = time.monotonic() - started
            if took > self.slowest[0]:
                self.slowest = (took, "%s.%s%r" % (interface, member, tuple(values)))

    def children(self, path):
        reply = self.call(path, "org.a11y.atspi.Accessible", "GetChildren", "", ())
        return [child_path for _, child_path in reply.unpack()[0]] if reply else []

    def methods(self, path):
        reply = self.call(path, "org.freedesktop.DBus.Introspectable", "Introspect", "", ())
        if not reply:
            return []
        found = []
        for interface in ElementTree.fromstring(reply.unpack()[0]).iter("interface"):
            for method in interface.iter("method"):
                signature = "".join(arg.get("type") for arg in method.iter("arg")
                                    if arg.get("direction", "in") == "in")
                found.append((interface.get("name"), method.get("name"), signature))
        return found


def parts(requests, limit_children=4):
    """The window's parts, depth first; of a part with many children (the
    board's 1024 cells, the map list's items) only the first and the last few."""
    found, waiting = [], [ROOT]
    while waiting:
        path = waiting.pop()
        found.append(path)
        children = requests.children(path)
        if len(children) > 2 * limit_children:
            children = children[:limit_children] + children[-limit_children:]
        waiting.extend(children)
    return found


def argument_sets(signature):
    """Hostile values for a signature of integers, unsigned integers,
    booleans, strings, doubles and variants: the same value in every integer,
    and each integer hostile beside zeros in the others (a range from 0 to
    the largest offset, say)."""
    integers = [i for i, kind in enumerate(signature) if kind in "iu"]

    def filled(choose):
        values = []
        for i, kind in enumerate(signature):
            if kind == "i":
                values.append(choose(i))
            elif kind == "u":
                values.append(choose(i) & 0xFFFFFFFF)
            elif kind == "b":
                values.append(True)
            elif kind == "d":
                values.append(1e308)
            elif kind == "s":
                values.append("")
            elif kind == "v":
                values.append(GLib.Variant("i", INT_MAX))
            else:
                return None
        return values

    sets = [filled(lambda _, v=v: v) for v in HOSTILE]
    if len(integers) > 1:
        for position in integers:
            sets += [filled(lambda i, v=v, p=position: v if i == p else 0) for v in HOSTILE]
    return [values for values in sets if values is not None]


def send_hostile_requests(pid, check):
    """Asks every part of the game's window every request it offers with
    hostile arguments, and with none; checks that the game answered each."""
    bus = accessibility_bus()
    name = bus_name_of(bus, pid)
    check(name is not None, "the game is found on the accessibility bus by its process")
    if name is None:
        return
    requests = Requests(bus, name)
    every_part = parts(requests)
    started = time.monotonic()
    for path in every_part:
        for interface, member, signature in requests.methods(path):
            if interface.startswith("org.freedesktop.DBus.") and interface != "org.freedesktop.DBus.Properties":
                continue
            if not signature:
                continue  # nothing to choose, and some act (GrabFocus, SelectAll)
            # None of its arguments, then only the first.
            requests.call(path, interface, member, "", ())
            first_only = argument_sets(signature[0]) if len(signature) > 1 else []
            if first_only:
                requests.call(path, interface, member, signature[0], first_only[0])
            for values in argument_sets(signature):
                requests.call(path, interface, member, signature, values)
        # Every property at once, and a property without its name.
        requests.call(path, "org.freedesktop.DBus.Properties", "GetAll", "s", ("org.a11y.atspi.Accessible",))
        requests.call(path, "org.freedesktop.DBus.Properties", "Get", "s", ("org.a11y.atspi.Accessible",))
    print("%d hostile requests to %d parts in %.1f s; the slowest answer took %.3f s (%s)"
          % (requests.sent, len(every_part), time.monotonic() - started, requests.slowest[0], requests.slowest[1]))
    for what in requests.unanswered[:10]:
        print("  unanswered: " + what)
    check(not requests.unanswered, "the game answers every hostile request")
    still = requests.call(ROOT, "org.a11y.atspi.Accessible", "GetChildren", "", ())
    check(still is not None, "and still answers an ordinary one afterwards")
