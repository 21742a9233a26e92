#!/usr/bin/env python3
"""The code's layers, as its include lines show them: app -> core -> tick ->
board -> platform, each including only its own layer and those below it
(art, the icon, sits beside platform), every include of the game's own
headers naming its layer, Qt Widgets only in app, and no Qt at all in board
and platform/files. Inside app, the rooms: access and desktop read the
window's parts, the window reaches access only through its one narrow
header, and main ties them together.

  layering_test.py SOURCE_DIR QT_WIDGETS_INCLUDE_DIR
"""
import os
import re
import sys

RANKS = {"platform": 0, "art": 0, "board": 1, "tick": 2, "core": 3, "app": 4}
WITHOUT_QT = ("board", os.path.join("platform", "files"))
# The rooms of app and the rooms each may include from. The window reaches
# assistive technology through one narrow header; main ties them together.
ROOMS = {"window": {"window"}, "access": {"access", "window"}, "desktop": {"desktop", "window"}}
WINDOWS_VIEW_OF_ACCESS = "app/access/game_accessibility.h"
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def violations(source, widgets):
    src = os.path.join(source, "src")
    for dirpath, _, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(dirpath, name)
            relative = os.path.relpath(path, src)
            layer = relative.split(os.sep)[0]
            if layer not in RANKS:
                yield "%s: in no layer" % relative
                continue
            with open(path, encoding="utf-8") as text:
                for number, line in enumerate(text, 1):
                    match = INCLUDE.match(line)
                    if not match:
                        continue
                    kind, target = match.groups()
                    where = "%s:%d: %s" % (relative, number, line.strip())
                    if kind == '"':
                        included = target.split("/")[0]
                        if "/" not in target or included not in RANKS:
                            yield where + " names no layer"
                        elif RANKS[included] > RANKS[layer] or (included != layer and RANKS[included] == RANKS[layer]):
                            yield where + " points up from %s to %s" % (layer, included)
                        elif layer == "app" and included == "app":
                            yield from room_violations(relative, target, where)
                    elif relative.startswith(WITHOUT_QT) and target.startswith("Q"):
                        yield where + " brings Qt into a layer without it"
                    elif layer != "app" and os.path.basename(target) in widgets:
                        yield where + " brings Qt Widgets below the window"


def room_violations(relative, target, where):
    """An include from one room of app to another that the room may not use."""
    parts = relative.split(os.sep)
    if len(parts) < 3:
        return  # main.cpp
    room, included_room = parts[1], target.split("/")[1]
    if room not in ROOMS:
        yield where + " lies in no room of app"
    elif included_room not in ROOMS[room] and not (room == "window" and target == WINDOWS_VIEW_OF_ACCESS):
        yield where + " reaches from the %s room into the %s room" % (room, included_room)


def main():
    source, widgets_dir = sys.argv[1], sys.argv[2]
    widgets = set(os.listdir(widgets_dir))
    found = list(violations(source, widgets))
    for line in found:
        print(line)
    print("%d includes against the layers" % len(found))
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
