#!/usr/bin/env python3
"""The game as a player meets it: the real window on a real (virtual) X
display with a window manager. Starts the built game in a fixture folder,
checks that its window class is the menu entry's StartupWMClass, opens the
menus from the keyboard, has an error box shown over it, previews and loads
a map and then opens the history with the keyboard alone, deals six colours
and reads the status panel back with OCR, reads the board off screenshots, deals an easy board from the menu, clicks a
group, waits for it to settle, switches the grid off from the menu, closes
the window through the window manager and checks the data.ini it wrote.

Run under xvfb-run:  xvfb-run -a -s '-screen 0 1024x768x24' real_window_test.py GAME DESKTOP_ENTRY
"""
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time

CELL = 16
PICTURE = (0, 120, 60)


def texture_colour(code):
    return (20 * code + 10, 40, 100)


BOARD_COLOURS = {texture_colour(code) for code in range(10)} | {PICTURE}
SKY_BLUE = (166, 202, 240)  # the map chooser's panel


def bmp(width, height, colour):
    row = bytes((colour[2], colour[1], colour[0])) * width
    row += b"\0" * ((4 - len(row) % 4) % 4)
    pixels = row * height
    header = struct.pack("<2sIHHI", b"BM", 54 + len(pixels), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    return header + info + pixels


def make_folder():
    folder = tempfile.mkdtemp(prefix="lumera-window-")
    files = {
        "history.txt": b"\xc8\xf1\xf2\xee\xf0\xe8\xff\r\n",
        "config.ini": b"1\r\n0\r\n",
        "data.ini": b"0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n",
        "pic/1.bmp": bmp(512, 512, PICTURE),
    }
    for i in range(10):
        files["img/1/%d.bmp" % i] = bmp(16, 16, texture_colour(i))
    for name, data in files.items():
        path = os.path.join(folder, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as out:
            out.write(data)
    return folder


def run(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True).stdout


def screenshot(window="root", environment=None):
    """The whole screen, or one window, as (a pixel reader, width, height)."""
    data = subprocess.run(["import", "-window", window, "-depth", "8", "ppm:-"], check=True,
                          capture_output=True, env=environment).stdout
    parts = data.split(maxsplit=4)
    width, height = int(parts[1]), int(parts[2])
    pixels = parts[4]
    return lambda x, y: tuple(pixels[(y * width + x) * 3:(y * width + x) * 3 + 3]), width, height


def find_board(pixel, width, height):
    """Top left pixel of the board: the first pixel of texture 1's colour,
    or None while there is none on the screen."""
    for y in range(height):
        for x in range(width):
            if pixel(x, y) == texture_colour(1):
                return x, y
    return None


def start_window_manager():
    """Openbox, once it manages the display: a window mapped while it is
    still starting may be left unmapped for good."""
    manager = subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    until(lambda: subprocess.run(["wmctrl", "-m"], capture_output=True).returncode == 0)
    return manager


def saved_as(held, first_seven_lines):
    """Whether data.ini as the game wrote it holds these seven lines (six
    options and the texture set), then only options added later, off."""
    rest = held[len(first_seven_lines):]
    return held.startswith(first_seven_lines) and rest == b"0\r\n" * (len(rest) // 3)


def until(what, timeout=15.0, between=lambda: time.sleep(0.1)):
    """Asks `what` again and again until it gives a true value or the time
    runs out; returns what it gave last. `between` passes the time between
    two asks (a client of a bus lets its events arrive there)."""
    deadline = time.monotonic() + timeout
    while True:
        value = what()
        if value or time.monotonic() > deadline:
            return value
        between()


def board_on_screen(origin):
    pixel, _, _ = screenshot()
    return read_board(pixel, origin)


def board_when(origin, holds):
    """The board on the screen if it satisfies `holds`, else None."""
    board = board_on_screen(origin)
    return board if holds(board) else None


def first_title(origin, window="root", environment=None):
    """The pixels of the menu bar's first title, above the board's top left
    corner (the board's own top left corner in a screenshot of the window)."""
    pixel, _, _ = screenshot(window, environment)
    return [pixel(x, y) for x in range(origin[0] + 2, origin[0] + 40) for y in range(origin[1] - 14, origin[1] - 4)]


def menu_open(origin):
    """Whether a menu lies over the board's top left corner."""
    pixel, _, _ = screenshot()
    return all(pixel(origin[0] + dx, origin[1] + 8) not in BOARD_COLOURS for dx in (40, 60, 80))


def read_board(pixel, origin):
    codes = {texture_colour(code): code for code in range(10)}
    codes[PICTURE] = 9
    board = {}
    for x in range(32):
        for y in range(32):
            colour = pixel(origin[0] + x * CELL + 8, origin[1] + y * CELL + 8)
            board[x, y] = codes.get(colour, -1)
    return board


def after_press(board, group):
    """The board once a press on `group` has settled, by the rules: the
    group's cells rise away, each column's other cells closing down over
    them, and columns left empty close up from the right."""
    columns = []
    for x in range(32):
        kept = [board[x, y] for y in range(32) if (x, y) not in group and board[x, y] != 9]
        columns.append([9] * (32 - len(kept)) + kept)
    columns = [column for column in columns if column[31] != 9]
    columns += [[9] * 32] * (32 - len(columns))
    return {(x, y): columns[x][y] for x in range(32) for y in range(32)}


def group_of(board, start):
    code = board[start]
    seen, todo = {start}, [start]
    while todo:
        x, y = todo.pop()
        for n in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
            if n in board and n not in seen and board[n] == code:
                seen.add(n)
                todo.append(n)
    return seen


PANEL_WORDS = ["Красный", "Желтый", "Синий", "Зеленый", "Розовый", "Голубой", "Очки"]


def ocr(screen, layout, *convert):
    """The words (not the numbers) a Russian OCR reads off a part of the
    screen, made dark on light and large, as OCR reads best; layout is
    tesseract's: 6 a block of lines, 7 one line."""
    png = subprocess.run(["convert", "ppm:-", *convert, "-negate", "png:-"], input=screen, check=True,
                         capture_output=True).stdout
    text = subprocess.run(["tesseract", "stdin", "stdout", "-l", "rus", "--psm", layout], input=png,
                          capture_output=True).stdout.decode(errors="replace")
    return [word for word in text.replace("=", " ").split() if not any(c.isdigit() for c in word)]


def panel_words(origin):
    """What the OCR reads off the status panel, read whole at 6 times its
    size and line by line at 4 times: no one way reads every word of every
    count beside it."""
    x, y = origin[0] + 512, origin[1]
    screen = subprocess.run(["import", "-window", "root", "ppm:-"], check=True, capture_output=True).stdout
    border = ["+repage", "-bordercolor", "black", "-border", "6"]
    words = ocr(screen, "6", "-crop", "88x112+%d+%d" % (x, y), *border, "-scale", "600%")
    for line in range(len(PANEL_WORDS)):
        words += ocr(screen, "7", "-crop", "88x16+%d+%d" % (x, y + 16 * line), *border, "-scale", "400%")
    return words


def stop(process, timeout=10):
    """Ends a process politely (so that an X server, say, takes its lock file
    and socket with it), and by force only if it does not end in time."""
    process.terminate()
    try:
        process.wait(timeout=timeout)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def key(*keys):
    run("xdotool", "key", "--delay", "100", *keys)


def game_window(timeout=60):
    """The id of the game's window once it shows (within a minute). The
    search waits on one connection to the display (a display whose last
    client leaves resets, and turns away whoever connects meanwhile), and is
    asked again if it fails outright, as it does when a window it looks at
    goes away under it."""
    deadline = time.monotonic() + timeout
    while True:
        left = max(1, int(deadline - time.monotonic()))
        found = subprocess.run(["timeout", str(left), "xdotool", "search", "--sync", "--onlyvisible", "--name",
                                "^Лумера$"], capture_output=True, text=True).stdout.split()
        if found:
            return found[0]
        if time.monotonic() > deadline:
            raise RuntimeError("no window named Лумера showed within %d s" % timeout)
        time.sleep(0.1)


def window_geometry(window):
    """Where the window is and its size: X, Y, WIDTH and HEIGHT."""
    return {name: int(value) for name, value in
            (line.split("=") for line in run("xdotool", "getwindowgeometry", "--shell", window).split())
            if name in ("X", "Y", "WIDTH", "HEIGHT")}


class Checks:
    """Says each check as it is made and keeps the ones that failed."""

    def __init__(self):
        self.failures = []

    def __call__(self, condition, what):
        print(("ok      " if condition else "FAILED  ") + what)
        if not condition:
            self.failures.append(what)

    def summary(self):
        print("%d failed" % len(self.failures))
        return 1 if self.failures else 0


def startup_wm_class(desktop_entry):
    with open(desktop_entry, encoding="utf-8") as entry:
        for line in entry:
            if line.startswith("StartupWMClass="):
                return line.strip().split("=", 1)[1]
    return None


def main():
    game = os.path.abspath(sys.argv[1])
    desktop_entry = sys.argv[2]
    folder = make_folder()
    # One prepared map, every cell of colour 2.
    with open(os.path.join(folder, "config.ini"), "wb") as config:
        config.write(b"1\r\n1\r\nTwos\r\n")
    os.makedirs(os.path.join(folder, "map"), exist_ok=True)
    with open(os.path.join(folder, "map", "Twos.txt"), "wb") as twos:
        twos.write(b"4\r\n" + (b"2" * 32 + b"\r\n") * 32)
    manager = start_window_manager()
    errors = tempfile.TemporaryFile()
    player = subprocess.Popen([game], cwd=folder, stdout=subprocess.DEVNULL, stderr=errors)
    check = Checks()

    try:
        window = game_window()
        # "WM_CLASS(STRING) = "lumera", "lumera"": the instance, then the class.
        window_class = run("xprop", "-id", window, "WM_CLASS").split("=", 1)[-1].replace('"', "").split(",")
        check([part.strip() for part in window_class] == ["lumera", startup_wm_class(desktop_entry)],
              "the window's class is the menu entry's StartupWMClass")
        origin = until(lambda: find_board(*screenshot()))
        if origin is None:
            check(False, "the board appears on the screen")
            return 1
        board = until(lambda: board_when(origin, lambda b: all(code == 1 for code in b.values())))
        check(board is not None, "the first board is code 1 in every cell")
        pixel, _, _ = screenshot()
        check(pixel(origin[0] + 550, origin[1] + 300) == (0, 0, 0), "the status panel is black")

        # The keyboard reaches the menus: F10 opens the first, Alt alone
        # moves into the bar and shows it there, and Down opens the menu.
        run("xdotool", "windowactivate", "--sync", window)
        key("F10")
        check(until(lambda: menu_open(origin)), "F10 opens the Файл menu")
        key("Escape", "Escape")
        until(lambda: not menu_open(origin))
        plain = first_title(origin)
        key("Alt_L")
        check(until(lambda: first_title(origin) != plain), "Alt alone shows the first title with the keyboard")
        key("Down")
        check(until(lambda: menu_open(origin)), "then Down opens the Файл menu")
        key("Escape", "Escape")
        check(until(lambda: not menu_open(origin)), "Escape closes it")

        # A box belongs to the game's window: transient for it, with the
        # game's icon. A restart reads data.ini again; a broken one gives a box.
        with open(os.path.join(folder, "data.ini"), "wb") as broken:
            broken.write(b"x\r\n")
        key("F10")
        until(lambda: menu_open(origin))
        key("Down", "Return")  # Файл, Заново
        box = until(lambda: [w for w in run("xdotool", "search", "--onlyvisible", "--name", "^Лумера$").split()
                             if w != window])
        if box:
            transient_for = run("xprop", "-id", box[0], "WM_TRANSIENT_FOR").split()[-1]
            check(int(transient_for, 16) == int(window), "the error box is transient for the game's window")
            check("_NET_WM_ICON(CARDINAL)" in run("xprop", "-id", box[0], "_NET_WM_ICON"),
                  "the error box shows the game's icon")
            key("Return")
            check(until(lambda: box[0] not in run("xdotool", "search", "--onlyvisible", "--name", "^Лумера$").split()),
                  "Return closes the box")
        else:
            check(False, "a broken data.ini at a restart shows a box")
        with open(os.path.join(folder, "data.ini"), "wb") as mended:
            mended.write(b"0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n")
        key("F10")
        until(lambda: menu_open(origin))
        key("Down", "Return")  # Файл, Заново, now without a box

        # The keyboard alone: the chooser opens with the keyboard in its list,
        # Down and Return preview the map, Tab and Return load it; the hidden
        # chooser gives the keyboard back, so F10, Left and Return still
        # reach "История" at the far end of the bar.
        key("F10", "Down", "Down", "Down", "Right", "Return")  # Файл, Изображение, Выбрать
        check(until(lambda: screenshot()[0](origin[0] + 100, origin[1] + 100) == SKY_BLUE), "the chooser opens")
        key("Down", "Return", "Tab", "Return")
        check(until(lambda: board_when(origin, lambda b: all(code == 2 for code in b.values()))) is not None,
              "Down, Return, Tab, Return preview and load the map")
        key("F10", "Left", "Return")
        check(until(lambda: screenshot()[0](origin[0] + 500, origin[1] + 500) not in BOARD_COLOURS | {SKY_BLUE}),
              "then F10, Left, Return open the history")
        key("F10", "Left", "Return")
        check(until(lambda: board_when(origin, lambda b: all(code == 2 for code in b.values()))) is not None,
              "and again close it")

        # A six-colour board from the keyboard; then every word of the
        # panel reads back as written.
        key("F10", "Down", "Down", "Right", "Down", "Down", "Down", "Return")
        def all_panel_words():
            words = panel_words(origin)
            return words if all(word in words for word in PANEL_WORDS) else None
        words = until(all_panel_words) or panel_words(origin)
        check(all(word in words for word in PANEL_WORDS),
              "an OCR of the panel reads %s (it read %s)" % (" ".join(PANEL_WORDS), " ".join(words or [])))

        menu_bar = (window_geometry(window)["X"] + 12, origin[1] - 10)
        run("xdotool", "mousemove", str(menu_bar[0]), str(menu_bar[1]), "click", "1")
        check(until(lambda: menu_open(origin)), "the Файл menu opens over the board")
        key("Down", "Down", "Right", "Return")  # Файл, Случайное поле, Легкая
        board = until(lambda: board_when(origin, lambda b: set(b.values()) == {1, 2, 3}))
        check(board is not None, "the easy board holds three colours")
        if board is None:
            return 1

        # The keyboard alone plays: the first cursor key shows the cursor on
        # the top left cell, the arrows take it to a group, Space removes it.
        cursor = (0, 0)
        key("Right")
        pixel, _, _ = screenshot()
        check(pixel(origin[0], origin[1]) == (255, 255, 255) and pixel(origin[0] + 1, origin[1] + 1) == (0, 0, 0)
              and pixel(origin[0] + 8, origin[1] + 8) == texture_colour(board[0, 0]),
              "the first cursor key draws the cursor on the top left cell's edge, its middle as it was")
        for press in range(3):
            target = next((cell for cell in sorted(board, key=lambda c: (c[1], c[0]))
                           if board[cell] != 9 and len(group_of(board, cell)) > 1), None)
            if target is None:
                break
            moves = ["Right" if target[0] > cursor[0] else "Left"] * abs(target[0] - cursor[0]) + \
                    ["Down" if target[1] > cursor[1] else "Up"] * abs(target[1] - cursor[1])
            if moves:
                key(*moves)
            key("space")
            cursor = target
            expected = after_press(board, group_of(board, target))
            settled = until(lambda: board_when(origin, lambda b: b == expected), timeout=30)
            check(settled is not None, "press %d by keys, on %s, leaves the board the rules give" % (press + 1, target))
            board = settled or board_on_screen(origin)
        cell_x, cell_y = origin[0] + cursor[0] * CELL, origin[1] + cursor[1] * CELL
        check(screenshot()[0](cell_x, cell_y) == (255, 255, 255), "the cursor stays on the pressed cell")
        run("xdotool", "mousemove", str(origin[0] + 560), str(origin[1] + 300), "click", "2")
        check(until(lambda: screenshot()[0](cell_x, cell_y) != (255, 255, 255)), "a mouse press hides the cursor")

        start = next((cell for cell in sorted(board) if board[cell] != 9 and len(group_of(board, cell)) > 1), None)
        check(start is not None, "the board has a group to remove")
        if start is None:
            return 1
        group = group_of(board, start)
        run("xdotool", "mousemove", str(origin[0] + start[0] * CELL + 8), str(origin[1] + start[1] * CELL + 8),
            "click", "1")
        # The group rises as bubbles, the column closes up; then the board
        # stays still, with the removed cells showing the picture.
        expected = after_press(board, group)
        settled = until(lambda: board_when(origin, lambda b: b == expected), timeout=30)
        check(settled is not None, "the %d removed cells rise away and show the picture" % len(group))

        run("xdotool", "mousemove", str(menu_bar[0]), str(menu_bar[1]), "click", "1")
        check(until(lambda: menu_open(origin)), "the menu opens again")
        key("Right", "Return")  # Опции opens on its first item, Отключить cетку
        check(until(lambda: not menu_open(origin)), "the menu closes on the choice")
        run("wmctrl", "-i", "-c", window)
        player.wait(timeout=15)
        check(player.returncode == 0, "the game ends when its window is closed")
        with open(os.path.join(folder, "data.ini"), "rb") as saved:
            check(saved_as(saved.read(), b"1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n"), "data.ini holds the grid switched off")
    finally:
        if player.poll() is None:
            player.kill()
        if check.failures:
            errors.seek(0)
            sys.stdout.write(errors.read().decode(errors="replace")[-4000:])
        manager.kill()
        shutil.rmtree(folder, ignore_errors=True)
    return check.summary()


if __name__ == "__main__":
    sys.exit(main())
