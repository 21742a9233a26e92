#!/usr/bin/env python3
"""A session that ends under the game loses none of the player's options.
For each way a session ends (SIGTERM as systemd sends it at logout, SIGHUP,
SIGINT, an X session manager's logout, and the X server going away) the built game is
started on a virtual X display of its own, the grid is switched off from the
menu, the session is ended, and data.ini must hold what a close writes; a
data.ini that cannot be written is reported on standard error instead. A
session that ends while a failed start's box is open ends the game and leaves
the player's data.ini as it was, since the start never read it. A signal that
the game was started with ignored (nohup, a background job) stays ignored.

Run:  session_end_test.py GAME LOGOUT_MANAGER
"""
import os
import signal
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from real_window_test import (Checks, find_board, game_window, key, make_folder, menu_open, run, saved_as, screenshot, stop,
                              until, window_geometry)  # noqa: E402

GRID_OFF = b"1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n"
PLAYERS = b"1\r\n1\r\n0\r\n1\r\n0\r\n1\r\n2\r\n"


def start_x_server():
    """An X server on a display number it finds free itself: a number that only
    looks free (no lock file) may still be taken, and one that looks taken may be
    a killed server's leftover."""
    reader, writer = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(writer), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
                               "-noreset"],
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


def end_a_session(game, manager, how, check, read_only=False, failed_start=False):
    folder = make_folder()
    label = how
    if read_only:
        os.chmod(os.path.join(folder, "data.ini"), 0o444)
    if failed_start:
        # The start stops at the missing history, before it reads data.ini.
        os.remove(os.path.join(folder, "history.txt"))
        with open(os.path.join(folder, "data.ini"), "wb") as players:
            players.write(PLAYERS)
        label = how + " during a failed start's box"
    server, display = start_x_server()
    os.environ["DISPLAY"] = display
    player = None
    session = None
    try:
        if not until(lambda: subprocess.run(["xdotool", "getmouselocation"], capture_output=True).returncode == 0):
            check(False, "%s: the X server starts" % label)
            return
        environment = dict(os.environ)
        session = None
        if how == "the session manager logs out":
            session, environment["SESSION_MANAGER"] = start_session_manager(manager)
        player = subprocess.Popen([game], cwd=folder, env=environment, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.PIPE)
        try:
            window = game_window()  # a failed start's box has the game's title too
        except RuntimeError as error:
            if player.poll() is None:
                player.kill()
            said = player.communicate()[1].decode(errors="replace")
            check(False, "%s: %s (the game ended with %s, saying %r)" % (label, error, player.returncode, said[-2000:]))
            return
        if not failed_start:
            origin = until(lambda: find_board(*screenshot()))
            if origin is None:
                check(False, "%s: the board appears" % label)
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
            check(False, "%s: the game ends" % label)
            return
        stderr = player.stderr.read().decode(errors="replace")
        check(player.returncode == expected_status,
              "%s: the game ends with status %d (it ended with %d)" % (label, expected_status, player.returncode))
        with open(os.path.join(folder, "data.ini"), "rb") as saved:
            held = saved.read()
        if read_only:
            # No box can be shown at a session's end: the failure goes to standard error.
            check(held == b"0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n", "%s: a read-only data.ini stays as it was" % label)
            check("lumera: the settings were not saved: Cannot create file" in stderr,
                  "%s: the failure to save is reported on standard error" % label)
            return
        if failed_start:
            check(held == PLAYERS, "%s: the player's data.ini is left as it was (it holds %r)" % (label, held))
        else:
            check(saved_as(held, GRID_OFF), "%s: data.ini holds the grid switched off (it holds %r)" % (label, held))
        check("not saved" not in stderr, "%s: nothing was reported on standard error" % label)
    finally:
        if player is not None and player.poll() is None:
            player.kill()
        if session is not None:
            session.kill()
            session.wait()
        stop(server)
        subprocess.run(["rm", "-rf", folder])


def ignored_signals_stay_ignored(game, check):
    """Started as nohup starts it (SIGHUP ignored) and as a shell starts a
    background job (SIGINT ignored), the game outlives both signals and still
    ends on SIGTERM."""
    folder = make_folder()
    server, display = start_x_server()
    os.environ["DISPLAY"] = display

    def ignore():
        signal.signal(signal.SIGHUP, signal.SIG_IGN)
        signal.signal(signal.SIGINT, signal.SIG_IGN)

    player = None
    try:
        player = subprocess.Popen([game], cwd=folder, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                  preexec_fn=ignore)
        game_window()
        check(until(lambda: find_board(*screenshot())) is not None, "ignored signals: the board appears")
        for ignored in (signal.SIGHUP, signal.SIGINT):
            player.send_signal(ignored)
            try:
                player.wait(timeout=3)
            except subprocess.TimeoutExpired:
                pass
            check(player.poll() is None, "%s, ignored when the game started, leaves it running" % ignored.name)
        player.send_signal(signal.SIGTERM)
        try:
            player.wait(timeout=15)
        except subprocess.TimeoutExpired:
            pass
        check(player.returncode == 128 + signal.SIGTERM,
              "SIGTERM still ends it with status %d (it ended with %s)" % (128 + signal.SIGTERM, player.returncode))
    finally:
        if player is not None and player.poll() is None:
            player.kill()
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
    for how in ("SIGTERM", "SIGHUP", "SIGINT", "the session manager logs out", "the X server goes away"):
        end_a_session(game, manager, how, check, failed_start=True)
    ignored_signals_stay_ignored(game, check)
    return check.summary()


if __name__ == "__main__":
    sys.exit(main())
