#!/usr/bin/env python3
"""The game on GNOME, Debian's default desktop, in a Wayland session: GNOME's
compositor (mutter, headless, with its X server Xwayland) runs the built game
as GNOME starts a program, with no window system named. GNOME draws no title
bars for Wayland windows, so the game goes through Xwayland, where GNOME
draws its own: read through X11 from the window manager's side, the window
has GNOME's decoration, offers no maximize, is the active window, opens its
menus from F10 and from Alt (which shows the title with the keyboard) and
Down, and shows an error box that is modal to
it and centred over it.

Run:  gnome_test.py GAME
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from real_window_test import Checks, find_board, first_title, make_folder, screenshot, stop, until  # noqa: E402


def start_gnome(runtime):
    """mutter as GNOME runs it for a Wayland session, and the environment it
    gives the programs it starts."""
    session_file = os.path.join(runtime, "session.env")
    environment = {name: value for name, value in os.environ.items()
                   if name not in ("DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY", "QT_QPA_PLATFORM")}
    environment["XDG_RUNTIME_DIR"] = runtime
    log = open(os.path.join(runtime, "mutter.log"), "wb")
    compositor = subprocess.Popen(
        ["dbus-run-session", "--", "mutter", "--headless", "--wayland", "--wayland-display=lumera-gnome",
         "--virtual-monitor", "1280x1024", "--",
         "sh", "-c", 'env -0 > "$1.part" && mv "$1.part" "$1" && exec sleep 3600', "_", session_file],
        env=environment, stdout=log, stderr=log, start_new_session=True)
    if not until(lambda: os.path.exists(session_file), timeout=30):
        return compositor, None
    with open(session_file, "rb") as given:
        session = dict(entry.decode().split("=", 1) for entry in given.read().split(b"\0") if b"=" in entry)
    session.update(XDG_CURRENT_DESKTOP="GNOME", XDG_SESSION_TYPE="wayland")
    session.pop("QT_QPA_PLATFORM", None)
    return compositor, session


def main():
    game = os.path.abspath(sys.argv[1])
    folder = make_folder()
    runtime = tempfile.mkdtemp(prefix="lumera-gnome-")
    os.chmod(runtime, 0o700)
    check = Checks()
    compositor, session = start_gnome(runtime)
    player = None

    def x11(*command):
        try:
            return subprocess.run(command, env=session, capture_output=True, text=True, timeout=90).stdout
        except subprocess.TimeoutExpired:
            return ""

    def visible_windows():
        return x11("xdotool", "search", "--onlyvisible", "--class", "lumera").split()

    def titled_windows():
        """The game's own windows with its title, first made first: GNOME 44
        and later draw title bars in windows of their own, with the title."""
        return [w for w in x11("xdotool", "search", "--onlyvisible", "--name", "^Лумера$").split()
                if '"lumera"' in x11("xprop", "-id", w, "WM_CLASS")]

    def geometry(window):
        return {name: int(value) for name, value in (line.split("=") for line in
                x11("xdotool", "getwindowgeometry", "--shell", window).split()) if name in ("X", "Y", "WIDTH", "HEIGHT")}

    def key(*keys):
        x11("xdotool", "key", "--delay", "100", *keys)

    def popup_opens(*keys):
        before = len(visible_windows())
        key(*keys)
        opened = until(lambda: len(visible_windows()) > before, timeout=10)
        key("Escape", "Escape")
        until(lambda: len(visible_windows()) == before, timeout=10)
        return bool(opened)

    try:
        if session is None or not session.get("DISPLAY"):
            check(False, "GNOME's compositor starts with its X server")
            return 1
        errors = open(os.path.join(runtime, "game.log"), "wb")
        player = subprocess.Popen([game], cwd=folder, env=session, stdout=errors, stderr=errors)
        found = until(titled_windows, timeout=60)
        check(bool(found), "in a GNOME Wayland session the game's window is one GNOME decorates: an X11 window")
        if not found:
            return 1
        window = found[0]

        extents = re.findall(r"\d+", x11("xprop", "-id", window, "_NET_FRAME_EXTENTS").split("=")[-1])
        check(len(extents) == 4 and int(extents[2]) > 0,
              "GNOME draws the window's title bar (frame extents %s)" % ", ".join(extents))
        actions = x11("xprop", "-id", window, "_NET_WM_ALLOWED_ACTIONS")
        check("_NET_WM_ACTION_CLOSE" in actions and "MAXIMIZE" not in actions,
              "GNOME offers no maximize, only what a window of one fixed size allows (%s)" % actions.strip())
        active = until(lambda: int(x11("xprop", "-root", "_NET_ACTIVE_WINDOW").split()[-1], 16) == int(window),
                       timeout=15)
        check(bool(active), "the game's window is the active one")

        check(popup_opens("F10"), "F10 opens a menu")
        origin = until(lambda: find_board(*screenshot(window, session)))
        if origin is None:
            check(False, "the board shows in the window")
            return 1
        plain = first_title(origin, window, session)
        key("Alt_L")
        check(bool(until(lambda: first_title(origin, window, session) != plain)),
              "Alt alone shows the first title with the keyboard")
        check(popup_opens("Down"), "then Down opens its menu")

        # A restart reads data.ini again; a broken one gives a box.
        with open(os.path.join(folder, "data.ini"), "wb") as broken:
            broken.write(b"x\r\n")
        key("F10")
        until(lambda: len(visible_windows()) > 1, timeout=10)
        key("Down", "Return")  # Файл, Заново
        box = until(lambda: [w for w in titled_windows() if w != window], timeout=15)
        if not box:
            check(False, "a broken data.ini at a restart shows a box")
            return 1
        transient_for = x11("xprop", "-id", box[0], "WM_TRANSIENT_FOR").split()[-1]
        check(transient_for.startswith("0x") and int(transient_for, 16) == int(window),
              "the error box belongs to the game's window")
        check("_NET_WM_STATE_MODAL" in x11("xprop", "-id", box[0], "_NET_WM_STATE"), "the error box is modal")
        game_at, box_at = geometry(window), geometry(box[0])
        centre = lambda g: (g["X"] + g["WIDTH"] // 2, g["Y"] + g["HEIGHT"] // 2)  # noqa: E731
        off = [abs(a - b) for a, b in zip(centre(game_at), centre(box_at))]
        check(max(off) <= 48, "the error box is centred over the game (%d, %d px off)" % tuple(off))
        key("Return")
        check(bool(until(lambda: box[0] not in visible_windows(), timeout=10)), "Return closes the box")
    finally:
        if player is not None and player.poll() is None:
            stop(player)
        try:
            os.killpg(compositor.pid, 15)
        except ProcessLookupError:
            pass
        try:
            compositor.wait(timeout=15)
        except subprocess.TimeoutExpired:
            os.killpg(compositor.pid, 9)
            compositor.wait()
        if check.failures:
            for name in ("mutter.log", "game.log"):
                path = os.path.join(runtime, name)
                if os.path.exists(path):
                    with open(path, encoding="utf-8", errors="replace") as log:
                        sys.stdout.write("--- %s\n%s\n" % (name, log.read()[-3000:]))
        shutil.rmtree(folder, ignore_errors=True)
        shutil.rmtree(runtime, ignore_errors=True)
    return check.summary()


if __name__ == "__main__":
    sys.exit(main())
