#!/usr/bin/env python3
"""The game on Wayland, as a player meets it there: the built game runs as a
native Wayland client of weston, whose X11 backend draws into the virtual X
display this runs in (weston's headless backend has no seat on Debian 12),
so xdotool on that display types into the game. Weston runs its kiosk shell,
which gives the game the keyboard as soon as it shows; under its desktop
shell whether a slow start (the sanitizer build) kept the keyboard varied. What the game tells the
compositor is read from its own protocol log (WAYLAND_DEBUG): its app id is
its menu entry's name, its window is of one fixed size, the menus open from
the keyboard, and an error box is the game window's child.

Run under xvfb-run:  xvfb-run -a -s '-screen 0 1280x1024x24' wayland_test.py GAME
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from real_window_test import (Checks, find_board, first_title, key, make_folder, menu_open, run, screenshot, stop,  # noqa: E402
                              until)

APP_ID = "io.github.lumera.lumera"


def main():
    game = os.path.abspath(sys.argv[1])
    folder = make_folder()
    runtime = tempfile.mkdtemp(prefix="lumera-wayland-")
    os.chmod(runtime, 0o700)
    socket = "lumera-test"
    environment = dict(os.environ, XDG_RUNTIME_DIR=runtime)
    compositor = subprocess.Popen(["weston", "--backend=x11-backend.so", "--socket=" + socket, "--width=1000",
                                   "--height=700", "--idle-time=0", "--shell=kiosk-shell.so"], env=environment,
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    protocol_log = os.path.join(runtime, "protocol.log")
    player = None
    check = Checks()

    def protocol():
        with open(protocol_log, encoding="utf-8", errors="replace") as log:
            return log.read()

    try:
        if not until(lambda: os.path.exists(os.path.join(runtime, socket))):
            check(False, "weston starts")
            return 1
        game_environment = dict(environment, WAYLAND_DISPLAY=socket, QT_QPA_PLATFORM="wayland", WAYLAND_DEBUG="1")
        game_environment.pop("DISPLAY", None)
        with open(protocol_log, "wb") as log:
            player = subprocess.Popen([game], cwd=folder, env=game_environment, stdout=subprocess.DEVNULL, stderr=log)
        origin = until(lambda: find_board(*screenshot()), timeout=30)
        if origin is None:
            check(False, "the board appears in weston")
            return 1

        requests = protocol()
        main_toplevel = re.search(r"-> (xdg_toplevel[@#]\d+)\.set_app_id\(\"([^\"]*)\"\)", requests)
        check(main_toplevel is not None and main_toplevel.group(2) == APP_ID,
              "the window's app id is %s, its menu entry's name" % APP_ID)
        # libwayland names an object "xdg_toplevel@20" (Debian 12) or "xdg_toplevel#20" (Debian 13).
        window = main_toplevel.group(1) if main_toplevel else "xdg_toplevel@?"
        minimum = re.search(re.escape(window) + r"\.set_min_size\((\d+), (\d+)\)", requests)
        maximum = re.search(re.escape(window) + r"\.set_max_size\((\d+), (\d+)\)", requests)
        check(minimum is not None and maximum is not None and minimum.groups() == maximum.groups()
              and int(minimum.group(1)) >= 600 and int(minimum.group(2)) >= 512,
              "the window asks for one fixed size (%s, %s)" % (minimum and minimum.groups(), maximum and maximum.groups()))

        # A press on the status panel is refused: it only gives the game the keyboard.
        run("xdotool", "mousemove", str(origin[0] + 560), str(origin[1] + 400), "click", "1")
        def popups():
            return protocol().count(".get_popup(")

        shown = popups()
        key("F10")
        check(until(lambda: popups() > shown and menu_open(origin)), "F10 opens the Файл menu")
        key("Escape", "Escape")
        until(lambda: not menu_open(origin))
        shown = popups()
        plain = first_title(origin)
        key("Alt_L")
        check(until(lambda: first_title(origin) != plain), "Alt alone shows the first title with the keyboard")
        key("Down")
        check(until(lambda: popups() > shown and menu_open(origin)), "then Down opens the Файл menu")
        key("Escape", "Escape")
        until(lambda: not menu_open(origin))

        # A restart reads data.ini again; one that is broken now gives a box.
        with open(os.path.join(folder, "data.ini"), "wb") as broken:
            broken.write(b"x\r\n")
        key("F10")
        until(lambda: menu_open(origin))
        key("Down", "Return")  # Файл, Заново
        parent = until(lambda: re.search(r"-> (xdg_toplevel[@#]\d+)\.set_parent\((xdg_toplevel[@#]\d+)\)", protocol()))
        check(parent is not None and parent.group(1) != window and parent.group(2) == window,
              "the error box is the game window's child (%s)" % (parent.group(0) if parent else "no set_parent"))
        key("Return")
        check(until(lambda: re.search(re.escape(parent.group(1)) + r"\.destroy\(\)", protocol()) if parent else False),
              "Return closes the box")
    finally:
        if player is not None and player.poll() is None:
            stop(player)
        compositor.terminate()
        compositor.wait()
        if check.failures and os.path.exists(protocol_log):
            sys.stdout.write(protocol()[-3000:])
        shutil.rmtree(folder, ignore_errors=True)
        shutil.rmtree(runtime, ignore_errors=True)
    return check.summary()


if __name__ == "__main__":
    sys.exit(main())
