#!/usr/bin/env python3
"""A session that ends under the game loses none of the player's options.
For each way a session ends (SIGTERM as systemd sends it at logout, SIGHUP,
SIGINT, an X session manager's logout, and the X server going away) the built game is
started on a virtual X display of its own, the grid is switched off from the
menu, the session is ended, and data.ini must hold what a close writes; a
data.ini that cannot be written is reported on standard error instead.

Run:  session_end_test.py GAME LOGOUT_MANAGER
"""
import os
import signal
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from real_window_test import (Checks, find_board, game_window, key, make_folder, menu_open, run, screenshot, stop,
                              until, window_geometry)  # noqa: E402

GRID_OFF = b"1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n"


def start_x_server():
    """An X server on a display number it finds free itself: a number that only
    looks free (no lock file) may still be taken, and one that looks taken may be
    a killed server's leftover."""
    reader, writer = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(writer), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, pass_fds=(writer,))
    os.close(writer)
    with os.fdopen(reader) as announced:
        number = announced.readline().strip()
    if not number.isdigit():
        server.kill()
        server.wait()
        raise RuntimeError("the X server did not start")
    return server, ":" + number


def start_session_manager(manager):
    """A session manager that logs its clients out on SIGUSR1, and the
    environment that makes the game its client."""
    process = subprocess.Popen([manager], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    name, _, value = process.stdout.readline().strip().partition("=")
    if name != "SESSION_MANAGER":
        raise RuntimeError("the session manager did not start")
    return process, value


def end_a_session(game, manager, how, check, read_only=False):
    folder = make_folder()
    if read_only:
        os.chmod(os.path.join(folder, "data.ini"), 0o444)
    server, display = start_x_server()
    os.environ["DISPLAY"] = display
    player = None
    session = None
    try:
        if not until(lambda: subprocess.run(["xdotool", "getmouselocation"], capture_output=True).returncode == 0):
            check(False, "%s: the X server starts" % how)
            return
        environment = dict(os.environ)
        session = None
        if how == "the session manager logs out":
            session, environment["SESSION_MANAGER"] = start_session_manager(manager)
        player = subprocess.Popen([game], cwd=folder, env=environment, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.PIPE)
        window = game_window()
        origin = until(lambda: find_board(*screenshot()))
        if origin is None:
            check(False, "%s: the board appears" % how)
            return
        run("xdotool", "mousemove", str(window_geometry(window)["X"] + 12), str(origin[1] - 10), "click", "1")
        until(lambda: menu_open(origin))
        key("Right", "Return")  # Опции opens on its first item, Отключить cетку
        until(lambda: not menu_open(origin))

        if how == "the X server goes away":
            server.terminate()
            expected_status = 1  # the toolkit's own exit
        elif session is not None:
            session.send_signal(signal.SIGUSR1)
            expected_status = 0
        else:
            player.send_signal(getattr(signal, how))
            expected_status = 128 + getattr(signal, how)
        try:
            player.wait(timeout=15)
        except subprocess.TimeoutExpired:
            check(False, "%s: the game ends" % how)
            return
        stderr = player.stderr.read().decode(errors="replace")
        check(player.returncode == expected_status,
              "%s: the game ends with status %d (it ended with %d)" % (how, expected_status, player.returncode))
        with open(os.path.join(folder, "data.ini"), "rb") as saved:
            held = saved.read()
        if read_only:
            # No box can be shown at a session's end: the failure goes to standard error.
            check(held == b"0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n", "%s: a read-only data.ini stays as it was" % how)
            check("lumera: the settings were not saved: Cannot create file" in stderr,
                  "%s: the failure to save is reported on standard error" % how)
            return
        check(held == GRID_OFF, "%s: data.ini holds the grid switched off (it holds %r)" % (how, held))
        check("not saved" not in stderr, "%s: nothing was reported on standard error" % how)
    finally:
        if player is not None and player.poll() is None:
            player.kill()
        if session is not None:
            session.kill()
            session.wait()
        stop(server)
        subprocess.run(["rm", "-rf", folder])


def main():
    game = os.path.abspath(sys.argv[1])
    manager = os.path.abspath(sys.argv[2])
    check = Checks()

    for how in ("SIGTERM", "SIGHUP", "SIGINT", "the session manager logs out", "the X server goes away"):
        end_a_session(game, manager, how, check)
    for how in ("SIGTERM", "the session manager logs out"):
        end_a_session(game, manager, how, check, read_only=True)
    return check.summary()


if __name__ == "__main__":
    sys.exit(main())
