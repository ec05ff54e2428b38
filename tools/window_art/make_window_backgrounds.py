#!/usr/bin/env python3
"""Draws the windows' dimming pictures into assets/Sprites/Windows/ (PNG, RGBA).

Both are partly transparent, so even at full opacity the view behind a window shows,
darkened: "background_gradient" (the first window level) darkens towards the edges,
"background_dim" (windows opened over another) is an even veil. Run it after a change and
commit the PNG files:

    python3 tools/window_art/make_window_backgrounds.py
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # leave no cache beside the HUD script
sys.path.insert(0, os.path.join(HERE, "..", "hud_art"))
from make_hud_pictures import write_png  # noqa: E402  (the HUD pictures' PNG writer)

OUT = os.path.join(HERE, "..", "..", "assets", "Sprites", "Windows")
SIZE = 64


def picture(pixel):
    return [[pixel(x, y) for x in range(SIZE)] for y in range(SIZE)]


def gradient(x, y):
    # Distance from the middle, 0 there and 1 at the corners.
    dx = (x + 0.5) / SIZE * 2 - 1
    dy = (y + 0.5) / SIZE * 2 - 1
    d = min(math.hypot(dx, dy) / math.sqrt(2), 1.0)
    return (0.02, 0.03, 0.08, 0.55 + 0.3 * d * d)


def veil(x, y):
    return (0.0, 0.0, 0.02, 0.6)


def main():
    os.makedirs(OUT, exist_ok=True)
    write_png(os.path.join(OUT, "background_gradient.png"), SIZE, SIZE, picture(gradient))
    write_png(os.path.join(OUT, "background_dim.png"), SIZE, SIZE, picture(veil))


if __name__ == "__main__":
    main()
