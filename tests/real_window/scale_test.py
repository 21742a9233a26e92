#!/usr/bin/env python3
"""The whole window at every display scale a player uses: under a window
manager that keeps to the resize steps a window asks for (openbox), the
game's fixed-size window is its client area times the scale, at 1, 1.5 and
2, so no row of the board is cut.

Run under xvfb-run:  xvfb-run -a -s '-screen 0 1600x1200x24' scale_test.py GAME
"""
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from real_window_test import make_folder, run, until  # noqa: E402

CLIENT = (600, 530)  # the board and panel, with the menu bar above them


def main():
    game = os.path.abspath(sys.argv[1])
    manager = subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    until(lambda: subprocess.run(["wmctrl", "-m"], capture_output=True).returncode == 0)
    failures = []
    try:
        for scale in ("1", "1.5", "2"):
            folder = make_folder()
            player = subprocess.Popen([game], cwd=folder, env=dict(os.environ, QT_SCALE_FACTOR=scale),
                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            try:
                window = run("timeout", "60", "xdotool", "search", "--sync", "--onlyvisible", "--name",
                             "^Лумера$").split()[0]
                expected = tuple(round(side * float(scale)) for side in CLIENT)

                def size():
                    geometry = dict(line.split("=") for line in
                                    run("xdotool", "getwindowgeometry", "--shell", window).split())
                    return int(geometry["WIDTH"]), int(geometry["HEIGHT"])
                until(lambda: size() == expected, timeout=5)
                shown = size()
                ok = shown == expected
                print(("ok      " if ok else "FAILED  ") + "at scale %s the window is %d x %d (it is %d x %d)"
                      % (scale, expected[0], expected[1], shown[0], shown[1]))
                if not ok:
                    failures.append(scale)
            finally:
                player.kill()
                player.wait()
                shutil.rmtree(folder, ignore_errors=True)
    finally:
        manager.kill()
    print("%d failed" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
