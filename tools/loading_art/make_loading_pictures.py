#!/usr/bin/env python3
"""Draws the loading screens' pictures (PNG, RGBA):

- assets/LoadingGame/Tutorials/0.png ... 7.png: the hint pictures, a pillow diagram and one
  line of text each; picture 0 invites the player to comment on the game;
- assets/Sprites/Loading/logo.png and spinner.png: the game's logo and the spinner.

Made of simple shapes and block lettering with the HUD picture tool's shapes and PNG
writer; nothing but the standard library is used. Run it after changing a picture and
commit the PNG files:

    python3 tools/loading_art/make_loading_pictures.py
"""
import importlib.util
import math
import os
import sys
from concurrent.futures import ProcessPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, "..", "..", "assets")

_spec = importlib.util.spec_from_file_location("hud_pictures", os.path.join(HERE, "..", "hud_art", "make_hud_pictures.py"))
hud = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(hud)

GLYPHS = dict(hud.FONT)
GLYPHS.update({
    "B": ["####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."],
    "C": [".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."],
    "G": [".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".###."],
    "K": ["#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"],
    "M": ["#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"],
    "P": ["####.", "#...#", "#...#", "####.", "#....", "#....", "#...."],
    "S": [".####", "#....", "#....", ".###.", "....#", "....#", "####."],
    "U": ["#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "V": ["#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."],
    "Y": ["#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."],
    "-": [".....", ".....", ".....", ".###.", ".....", ".....", "....."],
    "?": [".###.", "#...#", "....#", "...#.", "..#..", ".....", "..#.."],
})

PILLOWS = ["#e84d5b", "#f5a623", "#f7d038", "#4caf50", "#3f8ee8", "#9b59d0", "#ff7fb0"]
INK = hud.rgba("#3b2414")
PAPER = hud.rgba("#fff8ec")


def block_text(text, cx, top, dot):
    """Block lettering centred on cx, `dot` pixels a dot; a point is inside when it falls in a set dot."""
    cell = 6
    x0 = cx - (len(text) * cell - 1) * dot / 2

    def inside(x, y):
        col = int((x - x0) // dot)
        row = int((y - top) // dot)
        if col < 0 or row < 0 or row >= 7:
            return False
        letter, within = divmod(col, cell)
        if letter >= len(text) or within >= 5:
            return False
        return GLYPHS[text[letter]][row][within] == "#"
    return inside


def caption(text, w, h):
    """One line of text along the bottom of a hint picture, as large as fits."""
    dot = min(4.0, (w - 40) / (len(text) * 6 - 1))
    top = h - 20 - 7 * dot
    return [
        (hud.box(12, top - 12, w - 12, h - 10, 14), hud.rgba("#ffffff", 0.85)),
        (block_text(text, w / 2, top, dot), INK),
    ]


def pillow(cx, cy, size, colour, lit=False):
    r = size / 2
    layers = [
        (hud.box(cx - r, cy - r + 3, cx + r, cy + r + 3, size * 0.3), hud.rgba("#000000", 0.18)),
        (hud.box(cx - r, cy - r, cx + r, cy + r, size * 0.3), hud.OUTLINE if lit else hud.rgba("#5b3a24")),
        (hud.box(cx - r + 3, cy - r + 3, cx + r - 3, cy + r - 3, size * 0.26), hud.rgba(colour)),
        (hud.box(cx - r + 8, cy - r + 6, cx + r - 10, cy - r + 13, 4), (1, 1, 1, 0.35)),
    ]
    if lit:
        layers.insert(0, (hud.box(cx - r - 6, cy - r - 6, cx + r + 6, cy + r + 6, size * 0.4), hud.rgba("#fff3a8", 0.9)))
    return layers


def pillow_grid(x0, y0, cols, rows, size, colours, lit=()):
    layers = []
    for r in range(rows):
        for c in range(cols):
            colour = PILLOWS[colours[(r * cols + c) % len(colours)]]
            layers += pillow(x0 + c * (size + 6) + size / 2, y0 + r * (size + 6) + size / 2, size, colour, (r, c) in lit)
    return layers


def finger(x, y):
    return [
        (hud.circle(x, y, 16), hud.rgba("#f2c9a0")),
        (hud.box(x - 11, y, x + 11, y + 46, 8), hud.rgba("#f2c9a0")),
        (hud.ring(x, y, 20, 26), hud.rgba("#ffffff", 0.9)),
    ]


def arrow(x0, x1, y, width=10):
    head = 18 if x1 > x0 else -18
    return [
        (hud.segment(x0, y, x1 - head, y, width), INK),
        (hud.polygon([(x1, y), (x1 - head, y - 16), (x1 - head, y + 16)]), INK),
    ]


def background(w, h, top, bottom):
    return [(hud.box(0, 0, w, h, 26), hud.vertical_gradient(hud.rgba(top), hud.rgba(bottom), 0, h))]


def hint(number, w, h):
    grid = [0, 3, 4, 1, 2, 5, 3, 0, 4, 2, 1, 3, 5, 2, 0, 1, 4, 3]
    if number == 0:
        bubble = [
            (hud.box(w * 0.3, 34, w * 0.7, 138, 34), hud.OUTLINE),
            (hud.box(w * 0.3 + 5, 39, w * 0.7 - 5, 133, 30), PAPER),
            (hud.polygon([(w * 0.4, 130), (w * 0.36, 170), (w * 0.47, 132)]), hud.OUTLINE),
        ]
        stars = []
        for i in range(5):
            stars.append((hud.star(w * 0.36 + i * w * 0.07, 86, 22, 10), hud.rgba("#f5a623")))
        body = bubble + stars + pillow(w * 0.22, 150, 48, PILLOWS[4]) + pillow(w * 0.78, 150, 48, PILLOWS[0])
        text = "TAP HERE TO TELL US WHAT YOU THINK!"
    elif number == 1:
        lit = {(0, 1), (1, 1), (1, 2)}
        colours = [0, 3, 4, 1, 2, 3, 3, 0, 4, 2, 1, 5]
        body = pillow_grid(w * 0.5 - 132, 30, 4, 3, 54, colours, lit) + finger(w * 0.5 - 132 + 60 + 27 + 30, 120)
        text = "TAP TWO OR MORE PILLOWS OF ONE COLOUR"
    elif number == 2:
        body = pillow_grid(w * 0.5 - 160, 40, 5, 2, 58, grid) + arrow(w * 0.25, w * 0.75, 190) + finger(w * 0.66, 160)
        text = "DRAG SIDEWAYS TO TURN THE TOWER"
    elif number == 3:
        colours = [2] * 6
        body = pillow_grid(w * 0.5 - 190, 44, 3, 2, 58, colours, {(r, c) for r in range(2) for c in range(3)})
        body += arrow(w * 0.5 + 10, w * 0.5 + 90, 106)
        body += [(hud.star(w * 0.5 + 150, 106, 56, 24), hud.rgba("#f5a623")),
                 (hud.star(w * 0.5 + 150, 106, 40, 17), hud.rgba("#fff3a8"))]
        text = "BIG GROUPS MAKE POWER-UPS"
    elif number == 4:
        body = pillow(w * 0.3, 100, 80, PILLOWS[4]) + [
            (hud.box(w * 0.5, 56, w * 0.82, 146, 20), hud.OUTLINE),
            (hud.box(w * 0.5 + 5, 61, w * 0.82 - 5, 141, 16), PAPER),
            (block_text("GOAL", w * 0.66, 72, 6), INK),
            (block_text("MOVES", w * 0.66, 110, 4), hud.rgba("#e84d5b")),
        ]
        text = "MEET THE GOALS BEFORE THE MOVES RUN OUT"
    elif number == 5:
        body = []
        for i, colour in enumerate(["#e84d5b", "#3f8ee8", "#4caf50"]):
            cx = w * 0.3 + i * w * 0.2
            body += [(hud.circle(cx, 100, 52), hud.OUTLINE), (hud.circle(cx, 100, 46), hud.rgba(colour)),
                     (hud.star(cx, 100, 26, 11), hud.WHITE)]
        text = "PICK BOOSTERS BEFORE A HARD LEVEL"
    elif number == 6:
        body = pillow_grid(w * 0.5 - 160, 40, 5, 2, 58, grid)
        body += [(hud.star(w * 0.5 - 160 + 64 * 2 + 29, 69, 40, 16), hud.rgba("#fff3a8"))]
        body += finger(w * 0.5 + 16, 100)
        text = "TAP A POWER-UP TO SET IT OFF"
    else:
        body = pillow_grid(w * 0.5 - 160, 40, 5, 2, 58, grid)
        for c in (1, 3):
            x = w * 0.5 - 160 + c * 64 + 29
            body += [(hud.box(x - 30, 40, x + 30, 100, 10), hud.rgba("#8d8d99")),
                     (hud.segment(x - 18, 52, x + 12, 88, 5), hud.rgba("#55555f"))]
        text = "CLEAR THE OBSTACLES TO REACH YOUR GOALS"
    tops = ["#ffe6f0", "#fff3d6", "#e4f4ff", "#fff6cc", "#eaf7e6", "#f3e8ff", "#ffe9dc", "#e8f0f8"]
    return background(w, h, tops[number], "#ffffff") + body + caption(text, w, h)


def logo(w, h):
    plum = hud.vertical_gradient(hud.rgba("#b57be0"), hud.rgba("#5a2a8c"), 20, h - 20)
    return [
        (hud.box(6, 10, w - 6, h - 6, 40), hud.rgba("#000000", 0.15)),
        (hud.box(4, 4, w - 4, h - 12, 40), hud.OUTLINE),
        (hud.box(10, 10, w - 10, h - 18, 34), plum),
        (block_text("PLUMWICK", w / 2 + 2, h / 2 - 30, 9.5), hud.OUTLINE),
        (block_text("PLUMWICK", w / 2, h / 2 - 33, 9.5), hud.rgba("#fff3a8")),
    ]


def spinner(w, h):
    c = w / 2
    layers = []
    for i in range(8):
        a = math.radians(i * 45)
        alpha = 0.25 + 0.75 * i / 7
        layers.append((hud.circle(c + math.cos(a) * c * 0.68, c + math.sin(a) * c * 0.68, c * 0.16),
                       hud.rgba("#5a2a8c", alpha)))
    return layers


def pictures():
    for n in range(8):
        yield os.path.join("LoadingGame", "Tutorials", str(n)), 640, 320, ("hint", n)
    yield os.path.join("Sprites", "Loading", "logo"), 520, 150, ("logo", 0)
    yield os.path.join("Sprites", "Loading", "spinner"), 96, 96, ("spinner", 0)


def make(job):
    name, width, height, (kind, n) = job
    hud.SAMPLES = 2
    layers = hint(n, width, height) if kind == "hint" else logo(width, height) if kind == "logo" else spinner(width, height)
    path = os.path.join(ASSETS, name + ".png")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    hud.write_png(path, width, height, hud.draw(width, height, layers))
    return name


def main(argv):
    with ProcessPoolExecutor(max_workers=8) as pool:
        for name in pool.map(make, list(pictures())):
            print("wrote", name)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
