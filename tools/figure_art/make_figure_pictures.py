#!/usr/bin/env python3
"""Draws the placeholder pictures of the skeletal figures into assets/Sprites/Figures/ (PNG,
RGBA): one picture per family of the mascot's and the hero's animations, the hero's props,
the balloons and the invader beside it, and the mascot's speech bubbles. The front end shows
the picture of the animation a figure plays; the figures themselves are not drawn.

Made of the same simple shapes as the HUD's pictures; run it after changing a picture and
commit the PNG files:

    python3 tools/figure_art/make_figure_pictures.py
"""
import importlib.util
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "assets", "Sprites", "Figures")

_spec = importlib.util.spec_from_file_location("hud_art", os.path.join(HERE, "..", "hud_art", "make_hud_pictures.py"))
art = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(art)
art.SAMPLES = 2  # 2 x 2 samples a pixel: these pictures are larger than the HUD's icons

circle, ring, box, polygon, segment = art.circle, art.ring, art.box, art.polygon, art.segment
union, minus, star, heart = art.union, art.minus, art.star, art.heart
rgba, gradient, OUTLINE, WHITE = art.rgba, art.vertical_gradient, art.OUTLINE, art.WHITE

SIZE = 192
ORANGE, DARK, CREAM = rgba("#ff9a2e"), rgba("#2a1a12"), rgba("#fff6ea")
TEAR, BLUSH = rgba("#5bc0f8"), rgba("#ff7a9a", 0.55)


def arc(cx, cy, r, a0, a1, width):
    """A stroke along a circle between two angles (degrees, counter-clockwise from right)."""
    return ring(cx, cy, r - width / 2, r + width / 2, a0, a1)


def tiger(mood):
    """The mascot's head and shoulders, its face by mood."""
    c = SIZE / 2
    head = union(circle(c, 100, 70), circle(c - 56, 42, 24), circle(c + 56, 42, 24))
    layers = [
        (union(circle(c, 100, 75), circle(c - 56, 42, 29), circle(c + 56, 42, 29)), OUTLINE),
        (head, gradient(rgba("#ffb347"), ORANGE, 20, 175)),
        (circle(c - 56, 42, 12), rgba("#ffc9a0")),
        (circle(c + 56, 42, 12), rgba("#ffc9a0")),
        (union(polygon([(c - 14, 32), (c + 14, 32), (c, 58)]), polygon([(c - 70, 92), (c - 70, 110), (c - 42, 101)]),
               polygon([(c + 70, 92), (c + 70, 110), (c + 42, 101)])), DARK),
        (union(circle(c - 20, 132, 27), circle(c + 20, 132, 27)), CREAM),
        (polygon([(c - 12, 116), (c + 12, 116), (c, 129)]), rgba("#e0486e")),
    ]
    ex, ey = 26, 92  # eyes: offset from the middle and height
    if mood == "idle":
        layers += [(circle(c - ex, ey, 10), DARK), (circle(c + ex, ey, 10), DARK),
                   (circle(c - ex + 3, ey - 3, 3.5), WHITE), (circle(c + ex + 3, ey - 3, 3.5), WHITE),
                   (arc(c, 128, 20, -160, -20, 4), DARK)]
    elif mood in ("cheer", "win"):
        if mood == "win":
            layers += [(star(c - ex, ey, 14, 6), rgba("#ffd23f")), (star(c + ex, ey, 14, 6), rgba("#ffd23f")),
                       (star(c, 14, 22, 10), rgba("#ffd23f"))]
        else:
            layers += [(arc(c - ex, ey + 6, 11, 20, 160, 5), DARK), (arc(c + ex, ey + 6, 11, 20, 160, 5), DARK)]
        layers += [(minus(circle(c, 140, 20), box(0, 0, SIZE, 138)), rgba("#9b1d3a")),
                   (circle(c - 50, 128, 8), BLUSH), (circle(c + 50, 128, 8), BLUSH),
                   (union(circle(24, 150, 18), circle(SIZE - 24, 150, 18)), OUTLINE),
                   (union(circle(24, 150, 14), circle(SIZE - 24, 150, 14)), ORANGE)]
    elif mood == "worried":
        layers += [(circle(c - ex, ey, 9), DARK), (circle(c + ex, ey, 9), DARK),
                   (segment(c - ex - 12, ey - 24, c - ex + 10, ey - 16, 4), DARK),
                   (segment(c + ex + 12, ey - 24, c + ex - 10, ey - 16, 4), DARK),
                   (arc(c, 150, 14, 30, 150, 4), DARK),
                   (union(circle(c + 62, 70, 8), polygon([(c + 55, 67), (c + 69, 67), (c + 62, 50)])), TEAR)]
    elif mood == "sad":
        layers += [(arc(c - ex, ey - 2, 10, -160, -20, 4), DARK), (arc(c + ex, ey - 2, 10, -160, -20, 4), DARK),
                   (arc(c, 152, 16, 30, 150, 4), DARK),
                   (union(box(c - ex - 4, ey + 2, c - ex + 4, ey + 40, 4), box(c + ex - 4, ey + 2, c + ex + 4, ey + 40, 4)),
                    TEAR)]
    elif mood == "blank":
        layers += [(segment(c - ex - 10, ey, c - ex + 10, ey, 4), DARK), (segment(c + ex - 10, ey, c + ex + 10, ey, 4), DARK),
                   (segment(c - 10, 140, c + 10, 140, 4), DARK)]
    elif mood == "inout":
        layers += [(circle(c - ex, ey, 10), DARK), (circle(c + ex, ey, 10), DARK),
                   (arc(c, 128, 20, -160, -20, 4), DARK)]
        for k in range(3):
            layers.append((segment(8, 60 + 30 * k, 34, 60 + 30 * k, 5), rgba("#ffffff", 0.8)))
    elif mood == "megaphone":
        layers += [(circle(c - ex, ey, 10), DARK), (circle(c + ex, ey, 10), DARK),
                   (polygon([(c + 8, 132), (SIZE - 6, 96), (SIZE - 6, 176), (c + 8, 150)]), OUTLINE),
                   (polygon([(c + 14, 134), (SIZE - 12, 104), (SIZE - 12, 168), (c + 14, 148)]), rgba("#e8eef8")),
                   (box(c - 6, 130, c + 16, 152, 4), rgba("#e0486e"))]
    return layers


def hero(pose):
    """The hero, a child in a blue shirt: frightened (arms up) or crying."""
    c = SIZE / 2
    skin, shirt, hair = rgba("#ffd9b3"), rgba("#3d7bf5"), rgba("#5a3a22")
    layers = [
        (box(c - 40, 110, c + 40, 186, 20), OUTLINE),
        (box(c - 36, 114, c + 36, 186, 18), shirt),
        (circle(c, 70, 48), OUTLINE),
        (circle(c, 70, 44), skin),
        (minus(circle(c, 62, 46), box(0, 60, SIZE, SIZE)), hair),
    ]
    if pose == "scared":
        layers += [(segment(c - 38, 124, c - 70, 70, 14), shirt), (segment(c + 38, 124, c + 70, 70, 14), shirt),
                   (circle(c - 70, 66, 10), skin), (circle(c + 70, 66, 10), skin),
                   (circle(c - 16, 76, 9), WHITE), (circle(c + 16, 76, 9), WHITE),
                   (circle(c - 16, 76, 4), DARK), (circle(c + 16, 76, 4), DARK),
                   (circle(c, 98, 8), rgba("#9b1d3a"))]
    else:
        layers += [(arc(c - 16, 74, 8, -160, -20, 3), DARK), (arc(c + 16, 74, 8, -160, -20, 3), DARK),
                   (arc(c, 104, 10, 30, 150, 3), DARK),
                   (union(box(c - 20, 78, c - 13, 112, 3), box(c + 13, 78, c + 20, 112, 3)), TEAR)]
    return layers


def props():
    """The props by entry: 1 the eight ball, 2 the empty hourglass of the moves, 3 a bomb,
    4 the voodoo doll's pin cushion."""
    c = SIZE / 2
    return {
        "prop_1": [(circle(c, c, 70), OUTLINE), (circle(c, c, 66), rgba("#20232e")), (circle(c, c - 8, 28), WHITE),
                   (ring(c, c - 8, 9, 14), rgba("#20232e"))],
        "prop_2": [(union(polygon([(40, 24), (152, 24), (c, c)]), polygon([(40, 168), (152, 168), (c, c)])), OUTLINE),
                   (union(polygon([(50, 30), (142, 30), (c, c - 6)]), polygon([(50, 162), (142, 162), (c, c + 6)])),
                    rgba("#e8eef8")),
                   (polygon([(70, 162), (122, 162), (c, 136)]), rgba("#f5c26b")),
                   (union(box(32, 14, 160, 26, 5), box(32, 166, 160, 178, 5)), rgba("#8a5a2b"))],
        "prop_3": [(circle(c, 110, 62), OUTLINE), (circle(c, 110, 58), rgba("#30343f")),
                   (box(c - 14, 36, c + 14, 56, 4), rgba("#8a8f9c")), (segment(c, 36, c + 30, 12, 5), rgba("#c9a66b")),
                   (star(c + 32, 12, 12, 5), rgba("#ffd23f")), (circle(c - 20, 92, 12), rgba("#ffffff", 0.3))],
        "prop_4": [(circle(c, c, 66), OUTLINE), (circle(c, c, 62), rgba("#c0392b")),
                   (segment(c - 40, c - 40, c + 10, c + 10, 5), rgba("#d8dde6")),
                   (segment(c + 40, c - 40, c - 10, c + 10, 5), rgba("#d8dde6")),
                   (circle(c - 40, c - 40, 8), rgba("#ffd23f")), (circle(c + 40, c - 40, 8), rgba("#ffd23f"))],
    }


def balloons():
    return [(segment(60, 110, 96, 186, 3), OUTLINE), (segment(132, 110, 96, 186, 3), OUTLINE),
            (circle(60, 70, 44), OUTLINE), (circle(60, 70, 40), rgba("#8e44ad")),
            (circle(132, 70, 44), OUTLINE), (circle(132, 70, 40), rgba("#27ae60")),
            (circle(48, 56, 10), rgba("#ffffff", 0.35)), (circle(120, 56, 10), rgba("#ffffff", 0.35))]


def invader():
    c = SIZE / 2
    green = rgba("#6ccf4a")
    return [(union(circle(c, 100, 66), circle(c - 44, 40, 16), circle(c + 44, 40, 16)), OUTLINE),
            (union(circle(c, 100, 62), circle(c - 44, 40, 12), circle(c + 44, 40, 12)), green),
            (circle(c - 24, 90, 16), WHITE), (circle(c + 24, 90, 16), WHITE),
            (circle(c - 20, 94, 7), DARK), (circle(c + 20, 94, 7), DARK),
            (box(c - 28, 128, c + 28, 140, 5), DARK)]


# The bubble of each voice line id: the line's word.
BUBBLE_WORDS = {2: "WOW!", 3: "WIN!", 4: "FREE!", 5: "FINE!", 6: "RAD!", 7: "WOW!", 8: "DONE!", 9: "NEAT!",
                10: "FAIR!", 11: "HELLO!", 12: "HOLD ON!", 13: "OH NO!"}


def bubble(word):
    w, h = 240, 150
    shape = union(box(8, 8, w - 8, h - 40, 30), polygon([(70, h - 44), (110, h - 44), (60, h - 6)]))
    grown = union(box(4, 4, w - 4, h - 36, 34), polygon([(64, h - 40), (116, h - 40), (56, h - 1)]))
    text = art.lettering(word, w, h - 40)
    return w, h, [(grown, OUTLINE), (shape, WHITE)] + text


def pictures():
    for mood in ("idle", "cheer", "worried", "sad", "win", "blank", "inout", "megaphone"):
        yield "mascot_" + mood, SIZE, SIZE, tiger(mood)
    for pose in ("scared", "crying"):
        yield "hero_" + pose, SIZE, SIZE, hero(pose)
    for name, layers in props().items():
        yield name, SIZE, SIZE, layers
    yield "balloons", SIZE, SIZE, balloons()
    yield "invader", SIZE, SIZE, invader()
    for k, word in BUBBLE_WORDS.items():
        w, h, layers = bubble(word)
        yield "bubble_%d" % k, w, h, layers


def main(argv):
    wanted = set(argv[1:])
    os.makedirs(OUT, exist_ok=True)
    for name, width, height, layers in pictures():
        if wanted and name not in wanted:
            continue
        art.write_png(os.path.join(OUT, name + ".png"), width, height, art.draw(width, height, layers))
        print("wrote", name)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
