#!/usr/bin/python3
"""A short game by keys alone, as a blind player hears it from Orca, the
screen reader of Debian's desktops: a board dealt from the menu, the arrows
to a cell that can be removed (its colour and group heard), Space (the
points and the score heard with no further key, then the cell under the
cursor once the board stands still), the status bar read by Orca's own
command, and an option toggled in the menu with its state heard. What Orca
speaks is read from its debug output, and each step's time from the key to
the speech is printed.

Run on a virtual display, with a session bus of its own:
  dbus-run-session -- xvfb-run -a -s '-screen 0 1024x768x24 -noreset' orca_test.py GAME
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

from real_window_test import Checks, game_window, make_folder, start_window_manager, stop, until

HERE = os.path.dirname(os.path.abspath(__file__))
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)'\s*\{", re.DOTALL)
# What a cell says: its colour word, then what a press on it would do.
COLOURS = "Красный|Желтый|Синий|Зеленый|Розовый|Голубой"
GROUP = re.compile(r"Группа из (\d+) клет")
# Keys in a row come this far apart, as a player's do: each is spoken before the next.
KEY_GAP = 0.6


def xdotool(keys):
    """The xdotool command for keys pressed one after the other ("Down"),
    or for its own commands ("keydown Insert key KP_Enter keyup Insert")."""
    words = keys.split()
    return ["xdotool"] + (words if words[0] in ("key", "keydown", "keyup") else ["key"] + words)


class Speech:
    """What Orca has spoken so far, line by line, from its debug file."""

    def __init__(self, path):
        self.path = path

    def lines(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as log:
                text = log.read()
        except FileNotFoundError:
            return []
        # A line spoken with line breaks goes on over indented lines.
        return [" ".join(spoken.split()) for spoken in SPOKEN.findall(text)]

    def after(self, keys, heard, timeout=10.0):
        """Sends the keys and waits until what Orca speaks after them matches
        `heard`; returns all it spoke meanwhile and the seconds from the last
        key to the first line of the match (None when it never came)."""
        start = len(self.lines())
        for key in keys[:-1]:
            subprocess.run(xdotool(key), check=True)
            time.sleep(KEY_GAP)
        sent = time.monotonic()
        subprocess.run(xdotool(keys[-1]), check=True)
        deadline = sent + timeout
        while time.monotonic() < deadline:
            spoken = self.lines()[start:]
            if heard.search(" | ".join(spoken)):
                return spoken, time.monotonic() - sent
            time.sleep(0.005)
        return self.lines()[start:], None

    def quiet_for(self, seconds):
        """Waits until Orca has said nothing for `seconds`; what it said."""
        start = len(self.lines())
        count, still_since = start, time.monotonic()
        deadline = time.monotonic() + 20
        while time.monotonic() - still_since < seconds and time.monotonic() < deadline:
            time.sleep(0.05)
            now = len(self.lines())
            if now != count:
                count, still_since = now, time.monotonic()
        return self.lines()[start:]


def start_orca(scratch, env):
    prefs = os.path.join(scratch, "orca-prefs")
    shutil.copytree(os.path.join(HERE, "orca", "prefs"), prefs)
    debug = os.path.join(scratch, "orca.debug")
    orca_env = dict(env, PYTHONPATH=os.path.join(HERE, "orca"))
    orca = subprocess.Popen(["orca", "--replace", "-u", prefs, "--debug-file", debug], env=orca_env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return orca, Speech(debug)


def report(step, spoken, seconds, times):
    print("%s: %s (%s)" % (step, " | ".join(spoken) if spoken else "(nothing)",
                           "%.3f s" % seconds if seconds is not None else "not heard"))
    if seconds is not None:
        times.append(seconds)


def main():
    game = os.path.abspath(sys.argv[1])
    checks = Checks()
    scratch = tempfile.mkdtemp(prefix="lumera-orca-")
    print("scratch folder: " + scratch)
    # Orca turns accessibility on in the home's settings: a scratch home.
    env = dict(os.environ, HOME=scratch, PYTHONIOENCODING="utf-8", PYTHONUTF8="1", QT_QPA_PLATFORM="xcb",
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", XDG_CONFIG_HOME=os.path.join(scratch, "config"),
               XDG_DATA_HOME=os.path.join(scratch, "data"), XDG_RUNTIME_DIR=scratch)
    processes = [subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env=env,
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)]
    checks(until(accessibility_bus_answers, 30), "the accessibility bus starts")
    processes.append(start_window_manager())
    folder = make_folder()
    player = subprocess.Popen([game], cwd=folder, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    processes.append(player)
    orca = None
    try:
        window = game_window()
        subprocess.run(["xdotool", "windowactivate", "--sync", window], check=True)
        orca, speech = start_orca(scratch, env)
        processes.append(orca)
        ready = speech.quiet_for(3.0) if until(speech.lines, 30) else []
        print("Orca at its start: %s" % " | ".join(ready))
        checks(ready != [] or speech.lines() != [], "Orca speaks")
        times = {"Right": [], "Down": []}

        # The first board: the cursor's cell tells how a game starts.
        spoken, seconds = speech.after(["Right"], re.compile(r"F10"))
        report("Right on the first board", spoken, seconds, [])
        checks(seconds is not None, "on the first board a cell tells how a game starts")

        # A board dealt from the menu: the board has the keyboard again and its cell is spoken.
        spoken, seconds = speech.after(["F10", "Down", "Down", "Right", "Return"], re.compile(r"(%s).*Ряд \d+, столбец \d+.*(Группа из|Не убирается)" % COLOURS))
        report("F10, Down, Down, Right, Return (a random board, easy)", spoken, seconds, [])
        checks(seconds is not None, "after the deal the cell under the cursor is spoken")
        speech.quiet_for(1.0)

        # Moves back and forth, each spoken; then arrows to a cell that can be removed.
        cell_heard = re.compile(r"(%s|Пусто).*Ряд \d+, столбец \d+" % COLOURS)
        for move in ["Right", "Left", "Down", "Up"] * 5:
            spoken, seconds = speech.after([move], cell_heard)
            times.setdefault(move, [])
            if seconds is not None:
                times[move].append(seconds)
        group = None
        for step in range(63):
            move = "Right" if step % 2 == 0 else "Down"
            spoken, seconds = speech.after([move], re.compile(r"(%s).*Ряд \d+, столбец \d+.*(Группа из|Не убирается)" % COLOURS))
            report(move, spoken, seconds, times[move])
            found = GROUP.search(" | ".join(spoken))
            if found:
                group = int(found.group(1))
                break
        checks(group is not None, "arrows reach a cell whose colour and group are heard")
        checks(sum(len(heard) for heard in times.values()) == step + 1 + 20, "each move is spoken")

        # Space: the points and the score, then the cell under the cursor once the board stands still.
        spoken, seconds = speech.after(["space"], re.compile(r"Убрано %d клет.*Всего %d" % (group or 0, (group or 0) ** 2)))
        report("Space", spoken, seconds, [])
        checks(seconds is not None, "the points and the score are heard without another key")
        settled = speech.quiet_for(2.0)
        print("then, with no key: %s" % " | ".join(settled))
        checks(re.search(COLOURS + "|Пусто", " | ".join(settled)) is not None,
               "once the board stands still the cell under the cursor is heard")

        # Orca's status bar command: the counts and the score.
        spoken, seconds = speech.after(["keydown Insert key --delay 100 KP_Enter KP_Enter keyup Insert"], re.compile(r"Очки=%d" % (group or 0) ** 2))
        report("Insert held, KP_Enter twice (the status bar)", spoken, seconds, [])
        checks(seconds is not None, "Orca's status bar command reads the counts and the score")

        # An option toggled: its state heard before and after.
        spoken, seconds = speech.after(["F10", "Right", "Down", "Up"], re.compile(r"Отключить сетку.*not checked"))
        report("F10, Right, Down, Up (the options)", spoken, seconds, [])
        checks(seconds is not None, "the option is heard with its state, not checked")
        speech.after(["Return"], re.compile(COLOURS + "|Пусто"))
        spoken, seconds = speech.after(["F10", "Right", "Down", "Up"], re.compile(r"Отключить сетку.*(?<!not )checked"))
        report("Return, F10, Right, Down, Up (the option again)", spoken, seconds, [])
        checks(seconds is not None, "the option is heard checked once toggled")
        subprocess.run(["xdotool", "key", "Escape", "Escape"], check=True)

        for move, seconds in times.items():
            if seconds:
                seconds.sort()
                print("key to speech, %s on the board: median %.3f s, slowest %.3f s over %d moves"
                      % (move, seconds[len(seconds) // 2], seconds[-1], len(seconds)))
        checks(player.poll() is None, "the game still runs")
    finally:
        for process in reversed(processes):
            stop(process)
        if player.stderr:
            errors = player.stderr.read().decode(errors="replace")
            if errors.strip():
                print("the game said:\n" + errors)
    return checks.summary()


def accessibility_bus_answers():
    return subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                           "org.a11y.Bus.GetAddress"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0


if __name__ == "__main__":
    sys.exit(main())
