#!/usr/bin/python3
"""The real window as assistive technology reads it: through the AT-SPI bus,
as a screen reader, voice control or switch access does, with nothing but
the accessibility client. Prints the window's tree, deals a board from the
menu, reads the status panel and the cells, plays a short game by the cells'
actions, toggles an option, previews and loads a map through the chooser,
and opens and closes the history; checks the events a client is sent.

Run in a session bus of its own, on a virtual display:
  dbus-run-session -- xvfb-run -a -s '-screen 0 1024x768x24' accessibility_test.py GAME
It needs Debian's python3-pyatspi, so it runs under /usr/bin/python3.
"""
import os
import re
import subprocess
import sys
import time

from gi.repository import Gio, GLib

from hostile_requests import send_hostile_requests
from real_window_test import Checks, make_folder, start_window_manager, stop
from real_window_test import until as waited_until

# Two prepared maps: stripes of colours 1 to 3 a column each, and colour 2
# with one cell of colour 3 in the top left corner.
MAPS = {
    "Полосы": b"3\r\n" + (bytes(b"123"[x % 3] for x in range(32)) + b"\r\n") * 32,
    "Пятно": b"3\r\n" + b"3" + b"2" * 31 + b"\r\n" + (b"2" * 32 + b"\r\n") * 31,
}


def fixture():
    folder = make_folder()
    names = b"".join(name.encode("cp1251") + b"\r\n" for name in MAPS)
    with open(os.path.join(folder, "config.ini"), "wb") as config:
        config.write(b"1\r\n%d\r\n" % len(MAPS) + names)
    os.makedirs(os.path.join(folder, "map"), exist_ok=True)
    for name, rows in MAPS.items():
        with open(os.path.join(folder, "map", name + ".txt"), "wb") as out:
            out.write(rows)
    return folder


def switch_accessibility_on():
    """What a screen reader does when it starts: the session's accessibility
    bus (started by the session bus when first asked) is told that assistive
    technology is on. Only then does the client connect to it."""
    session = Gio.bus_get_sync(Gio.BusType.SESSION)
    deadline = time.monotonic() + 15
    while True:
        try:
            session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                              GLib.Variant("(ssv)", ("org.a11y.Status", "ScreenReaderEnabled",
                                                     GLib.Variant("b", True))),
                              None, Gio.DBusCallFlags.NONE, 5000, None)
            break
        except GLib.Error:
            if time.monotonic() > deadline:
                raise
            time.sleep(0.2)
    global pyatspi
    import pyatspi


class Events:
    """The events the game sends, as a client registered for them gets them."""

    KINDS = ("object:text-changed", "object:property-change:accessible-name", "object:state-changed:checked")

    def __init__(self):
        self.seen = []
        for kind in self.KINDS:
            pyatspi.Registry.registerEventListener(self.record, kind)

    def record(self, event):
        self.seen.append((event.type, event.source.getRoleName()))

    def pump(self, seconds):
        """Lets events arrive for a while."""
        context = GLib.MainContext.default()
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            while context.pending():
                context.iteration(False)
            time.sleep(0.02)

    def take(self):
        taken, self.seen = self.seen, []
        return taken


def until(what, events, timeout=15.0):
    """real_window_test's until, with the events pumped between asks."""
    return waited_until(what, timeout, between=lambda: events.pump(0.1))


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "lumera":
            return app
    return None


def find(root, role, name=None):
    """The first part below `root` of the role (and name), skipping the
    board's cells, which are reached through the table."""
    found = []

    def walk(part):
        if found or part is None:
            return
        if part.getRoleName() == role and (name is None or part.name == name):
            found.append(part)
            return
        if part.getRoleName() == "table":
            return
        for i in range(part.childCount):
            walk(part.getChildAtIndex(i))

    walk(root)
    return found[0] if found else None


def states(part):
    return {pyatspi.stateToString(s) for s in part.getState().getStates()}


def showing(part):
    return part is not None and "showing" in states(part)


def text_of(part):
    text = part.queryText()
    return text.getText(0, -1)


def act(part, name=None):
    action = part.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index(name) if name else 0)


def print_tree(part, depth=0, limit=4, cells=3):
    actions = []
    try:
        action = part.queryAction()
        actions = [action.getName(i) for i in range(action.nActions)]
    except NotImplementedError:
        pass
    shown = sorted(states(part) & {"showing", "checkable", "checked", "focusable", "focused", "selected"})
    print("  " * depth + "%s %r [%s]%s" % (part.getRoleName(), part.name, ",".join(shown),
                                           " " + ",".join(actions) if actions else ""))
    if depth >= limit:
        return
    count = part.childCount
    shown_children = min(count, cells) if part.getRoleName() in ("table", "list") else count
    for i in range(shown_children):
        print_tree(part.getChildAtIndex(i), depth + 1, limit, cells)
    if shown_children < count:
        print("  " * (depth + 1) + "... %d children in all" % count)


def score(panel):
    match = re.search(r"Очки=(-?\d+)", text_of(panel))
    return int(match.group(1)) if match else None


def removable_cell(table):
    """A cell whose group a press removes, its group's size and points."""
    cells = table.queryTable()
    for row in range(32):
        for column in range(32):
            cell = cells.getAccessibleAt(row, column)
            match = re.search(r"Группа из (\d+) \S+: (\d+) ", cell.description)
            if match:
                return cell, row, column, int(match.group(1)), int(match.group(2))
    return None


def main():
    game = os.path.abspath(sys.argv[1])
    folder = fixture()
    switch_accessibility_on()
    manager = start_window_manager()
    player = subprocess.Popen([game], cwd=folder, env=dict(os.environ, QT_QPA_PLATFORM="xcb"),
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    events = Events()
    check = Checks()
    try:
        app = until(application, events, timeout=60)
        check(app is not None, "the game is on the accessibility bus")
        if app is None:
            return check.summary()
        window = until(lambda: find(app, "frame", "Лумера"), events)
        table = until(lambda: find(window, "table", "Поле"), events)
        panel = find(window, "status bar")
        print("--- the window's tree at the start")
        print_tree(window)

        # The status panel as text.
        check(panel is not None and text_of(panel) == "Очки=0", "the panel reads 'Очки=0' on the first board")
        extents = panel.queryText().getRangeExtents(0, 6, pyatspi.DESKTOP_COORDS)
        check(extents is not None, "the extents of the panel's whole text are answered")

        # A board dealt from the menu.
        act(find(window, "menu item", "Легкая"))
        check(until(lambda: text_of(panel).count("\n") == 3, events),
              "after Легкая the panel has a line for each of three colours and the score")
        lines = text_of(panel).split("\n")
        check([line.split("=")[0] for line in lines] == ["Красный", "Желтый", "Синий", "Очки"],
              "the panel's lines: " + ", ".join(lines))
        counts = sum(int(line.split("=")[1]) for line in lines[:3])
        check(counts == 1024, "the counts add up to the 1024 cells")

        # The board as a table, and a short game played through it.
        cells = table.queryTable()
        check((cells.nRows, cells.nColumns) == (32, 32), "the board is a table of 32 rows and 32 columns")
        corner = cells.getAccessibleAt(0, 0)
        check(corner.name in ("Красный", "Желтый", "Синий") and corner.getRoleName() == "table cell",
              "the top left cell is named by its colour: " + corner.name)
        print("--- a short game through the cells' actions")
        for turn in range(3):
            found = removable_cell(table)
            if not found:
                check(False, "a removable group is left")
                break
            cell, row, column, size, points = found
            before = score(panel)
            print("row %d, column %d: %s, %s; score %d" % (row + 1, column + 1, cell.name, cell.description, before))
            events.take()
            act(cell, "Press")
            after = until(lambda: score(panel) == before + points and score(panel), events)
            print("  pressed: score %s" % after)
            check(after == before + points, "pressing the cell scores the points its description promised")
            events.pump(0.5)
            seen = events.take()
            # The cursor's cell, on the top left cell here, is the one that tells its change.
            check(seen.count(("object:property-change:accessible-name", "table cell")) <= 1,
                  "the cells send no event each: they are made anew")
            check((row, column) == (0, 0) or cells.getAccessibleAt(row, column) != cell,
                  "the cell asked for again is a new object, so no client reads what it cached of the old board")
            check(any(kind.startswith("object:text-changed") and role == "status bar" for kind, role in seen),
                  "the status bar announces its new text")

        # A settled board: the ticks draw nothing, and nothing is announced.
        until(lambda: all(cells.getAccessibleAt(r, c).name != "Пузырь" for r in range(32) for c in range(32)),
              events, timeout=30)
        events.pump(1.0)
        events.take()
        events.pump(1.5)
        check(events.take() == [], "a settled board sends no events")

        # An option through its menu item.
        grid = find(window, "check menu item", "Отключить сетку")
        check(grid is not None and "checked" not in states(grid),
              "the grid option is a check menu item, named with a Cyrillic с, unchecked")
        check(grid is not None and grid.getIndexInParent() == 0 and grid.parent.getChildAtIndex(0) == grid,
              "it is the first item of its menu")
        events.take()
        act(grid)
        check(until(lambda: "checked" in states(grid), events), "its action checks it")
        events.pump(0.3)
        check(any(kind.startswith("object:state-changed:checked") for kind, _ in events.take()),
              "a state change is announced")
        act(grid)
        check(until(lambda: "checked" not in states(grid), events), "and again unchecks it")

        # The map chooser.
        check(not showing(find(window, "list")), "no map list shows before the chooser opens")
        act(find(window, "menu item", "Выбрать"))
        maps = until(lambda: find(window, "list"), events)  # made when the chooser first opens
        check(until(lambda: showing(maps), events), "Выбрать shows the map list")
        check(maps.name == "Карты" and [maps.getChildAtIndex(i).name for i in range(maps.childCount)] ==
              list(MAPS), "the list is named and its items are the maps")
        check(not showing(corner), "the board's cells under the chooser are not showing")
        preview = find(window, "image")
        act(maps.getChildAtIndex(1))
        check(until(lambda: preview.name == "Предпросмотр карты: Пятно", events),
              "an item's action previews it: " + preview.name)
        caption = find(window, "label", "Для продолжения нажмите на изображение")
        check(caption is not None and showing(caption), "the caption can be read, with a Cyrillic р")
        act(preview, "Press")
        check(until(lambda: not showing(maps), events), "the preview's action closes the chooser")
        check(until(lambda: cells.getAccessibleAt(0, 0).name == "Синий" and
                    cells.getAccessibleAt(0, 1).name == "Желтый", events),
              "and loads the map: its corner cell is Синий beside Желтый")

        # The history: readable only while it shows.
        history = find(window, "text")
        check(history is None or (not showing(history) and text_of(history) == ""),
              "the history cannot be read before it opens")
        act(find(window, "menu item", "История"))
        history = until(lambda: find(window, "text"), events)  # made when it first opens
        check(until(lambda: showing(history), events), "История shows the history")
        check(history.name == "История" and text_of(history).startswith("История"),
              "the history is named and its text reads")
        check(not showing(maps) and not showing(preview), "the chooser's parts under it are not showing")
        # The bar's item takes its new caption at the next tick.
        act(until(lambda: find(window, "menu item", "Закрыть историю"), events))
        check(until(lambda: not showing(history), events), "Закрыть историю hides it again")
        until(lambda: find(window, "menu item", "История"), events)
        print("--- the window's tree at the end")
        print_tree(window, limit=3)

        print("--- requests no screen reader would send")
        send_hostile_requests(player.pid, check)
        player.terminate()
        try:
            player.wait(timeout=10)
        except subprocess.TimeoutExpired:
            pass
        check(player.poll() is not None, "and a request to end it ends it at once")
    finally:
        stop(player)
        stop(manager)
    return check.summary()


if __name__ == "__main__":
    sys.exit(main())
