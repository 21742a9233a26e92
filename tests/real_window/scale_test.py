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
from real_window_test import Checks, game_window, make_folder, start_window_manager, until, window_geometry  # noqa: E402

CLIENT = (600, 530)  # the board and panel, with the menu bar above them


def main():
    game = os.path.abspath(sys.argv[1])
    manager = start_window_manager()
    check = Checks()
    try:
        for scale in ("1", "1.5", "2"):
            folder = make_folder()
            player = subprocess.Popen([game], cwd=folder, env=dict(os.environ, QT_SCALE_FACTOR=scale),
                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            try:
                window = game_window()
                expected = tuple(round(side * float(scale)) for side in CLIENT)

                def size():
                    geometry = window_geometry(window)
                    return geometry["WIDTH"], geometry["HEIGHT"]
                until(lambda: size() == expected, timeout=5)
                shown = size()
                check(shown == expected, "at scale %s the window is %d x %d (it is %d x %d)"
                      % (scale, expected[0], expected[1], shown[0], shown[1]))
            finally:
                player.kill()
                player.wait()
                shutil.rmtree(folder, ignore_errors=True)
    finally:
        manager.kill()
    return check.summary()


if __name__ == "__main__":
    sys.exit(main())
