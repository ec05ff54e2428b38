#!/usr/bin/env python3
"""Draws the in-level HUD's pictures into assets/Sprites/HUD/ (PNG, RGBA).

Every picture is made of simple shapes (circles, rounded boxes, polygons, strokes) drawn
with 4 x 4 samples per pixel for smooth edges; nothing but the standard library is used.
Run it after changing a picture and commit the PNG files:

    python3 tools/hud_art/make_hud_pictures.py
"""
import math
import os
import struct
import sys
import zlib

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Sprites", "HUD")
SAMPLES = 4


# --- PNG output ---------------------------------------------------------------------------

def write_png(path, width, height, pixels):
    """pixels: rows top first, each a list of (r, g, b, a) floats 0..1."""
    raw = bytearray()
    for row in pixels:
        raw.append(0)
        for r, g, b, a in row:
            raw += bytes((round(min(max(c, 0.0), 1.0) * 255) for c in (r, g, b, a)))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) +
                chunk(b"IEND", b""))


# --- Shapes: functions of a point (x right, y down, in pixels) that say "inside" -----------

def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ring(cx, cy, r0, r1, a0=None, a1=None):
    def inside(x, y):
        d = math.hypot(x - cx, y - cy)
        if not r0 <= d <= r1:
            return False
        if a0 is None:
            return True
        a = math.degrees(math.atan2(cy - y, x - cx))
        return a0 <= a <= a1
    return inside


def box(x0, y0, x1, y1, radius=0.0):
    def inside(x, y):
        qx = max(x0 + radius - x, 0.0, x - (x1 - radius))
        qy = max(y0 + radius - y, 0.0, y - (y1 - radius))
        return qx * qx + qy * qy <= radius * radius and x0 <= x <= x1 and y0 <= y <= y1
    return inside


def polygon(points):
    def inside(x, y):
        hit = False
        j = len(points) - 1
        for i, (xi, yi) in enumerate(points):
            xj, yj = points[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                hit = not hit
            j = i
        return hit
    return inside


def segment(ax, ay, bx, by, width):
    def inside(x, y):
        dx, dy = bx - ax, by - ay
        length2 = dx * dx + dy * dy
        t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / length2))
        px, py = ax + t * dx, ay + t * dy
        return (x - px) ** 2 + (y - py) ** 2 <= (width / 2) ** 2
    return inside


def union(*shapes):
    return lambda x, y: any(s(x, y) for s in shapes)


def minus(shape, hole):
    return lambda x, y: shape(x, y) and not hole(x, y)


def star(cx, cy, outer, inner, points=5, turn=-90.0):
    pts = []
    for k in range(points * 2):
        r = outer if k % 2 == 0 else inner
        a = math.radians(turn + 180.0 * k / points)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return polygon(pts)


def heart(cx, cy, size):
    def inside(x, y):
        u = (x - cx) / size
        v = -(y - cy) / size + 0.15
        return (u * u + v * v - 1) ** 3 - u * u * v ** 3 <= 0
    return inside


def lemniscate(cx, cy, a, width):
    # (x² + y²)² = a² (x² - y²): a band of the curve, by its value over its gradient.
    def inside(x, y):
        u, v = x - cx, y - cy
        f = (u * u + v * v) ** 2 - a * a * (u * u - v * v)
        gx = 4 * u * (u * u + v * v) - 2 * a * a * u
        gy = 4 * v * (u * u + v * v) + 2 * a * a * v
        g = math.hypot(gx, gy)
        if g < 1e-6:
            return abs(u) < width / 2 and abs(v) < width / 2
        return abs(f) / g <= width / 2
    return inside


def vertical_gradient(top, bottom, y0, y1):
    def colour(x, y):
        t = min(max((y - y0) / max(y1 - y0, 1e-6), 0.0), 1.0)
        return tuple(top[i] + (bottom[i] - top[i]) * t for i in range(4))
    return colour


def glow(cx, cy, rx, ry, rgb):
    def colour(x, y):
        d = math.hypot((x - cx) / rx, (y - cy) / ry)
        a = max(0.0, 1.0 - d) ** 1.6
        return (rgb[0], rgb[1], rgb[2], a)
    return colour


# --- Drawing ------------------------------------------------------------------------------

def draw(width, height, layers):
    """layers: (shape, colour) painted in order; colour is an RGBA tuple or a function of
    the point. A shape of None covers the whole picture."""
    pixels = []
    offsets = [(i + 0.5) / SAMPLES for i in range(SAMPLES)]
    for py in range(height):
        row = []
        for px in range(width):
            acc = [0.0, 0.0, 0.0, 0.0]
            for oy in offsets:
                for ox in offsets:
                    x, y = px + ox, py + oy
                    r = g = b = a = 0.0
                    for shape, colour in layers:
                        if shape is not None and not shape(x, y):
                            continue
                        cr, cg, cb, ca = colour(x, y) if callable(colour) else colour
                        # Source over.
                        out = ca + a * (1 - ca)
                        if out > 0:
                            r = (cr * ca + r * a * (1 - ca)) / out
                            g = (cg * ca + g * a * (1 - ca)) / out
                            b = (cb * ca + b * a * (1 - ca)) / out
                        a = out
                    acc[0] += r * a
                    acc[1] += g * a
                    acc[2] += b * a
                    acc[3] += a
            n = SAMPLES * SAMPLES
            alpha = acc[3] / n
            if alpha > 0:
                row.append((acc[0] / acc[3], acc[1] / acc[3], acc[2] / acc[3], alpha))
            else:
                row.append((0.0, 0.0, 0.0, 0.0))
        pixels.append(row)
    return pixels


def rgba(hex_colour, alpha=1.0):
    v = int(hex_colour.lstrip("#"), 16)
    return ((v >> 16 & 255) / 255.0, (v >> 8 & 255) / 255.0, (v & 255) / 255.0, alpha)


WHITE = (1.0, 1.0, 1.0, 1.0)
OUTLINE = rgba("#1b1f3b")


def round_button(size, top, bottom, icon_layers):
    c = size / 2
    return [
        (circle(c, c + size * 0.03, size * 0.47), rgba("#0b0f24", 0.45)),
        (circle(c, c, size * 0.46), OUTLINE),
        (circle(c, c, size * 0.42), vertical_gradient(rgba(top), rgba(bottom), c - size * 0.42, c + size * 0.42)),
        (minus(circle(c, c - size * 0.02, size * 0.40), circle(c, c + size * 0.10, size * 0.42)), (1, 1, 1, 0.22)),
    ] + icon_layers


# A 5 x 7 capital alphabet for the lettered artworks: rows top first, "#" a dot.
FONT = {
    "A": [".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "D": ["####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."],
    "E": ["#####", "#....", "#....", "####.", "#....", "#....", "#####"],
    "F": ["#####", "#....", "#....", "####.", "#....", "#....", "#...."],
    "H": ["#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "I": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "#####"],
    "L": ["#....", "#....", "#....", "#....", "#....", "#....", "#####"],
    "N": ["#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"],
    "O": [".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "R": ["####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"],
    "T": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."],
    "W": ["#...#", "#...#", "#...#", "#.#.#", "#.#.#", "##.##", "#...#"],
    "!": ["..#..", "..#..", "..#..", "..#..", "..#..", ".....", "..#.."],
    "¡": ["..#..", ".....", "..#..", "..#..", "..#..", "..#..", "..#.."],
    " ": [".....", ".....", ".....", ".....", ".....", ".....", "....."],
}


def lettering(text, width, height):
    cell = 6
    dots = []
    columns = len(text) * cell - 1
    dot = min((width - 24) / columns, (height - 20) / 7.0)
    x0 = (width - columns * dot) / 2
    y0 = (height - 7 * dot) / 2
    for i, ch in enumerate(text):
        glyph = FONT[ch]
        for r, line in enumerate(glyph):
            for c, mark in enumerate(line):
                if mark == "#":
                    dots.append((x0 + (i * cell + c) * dot, y0 + r * dot))
    def letters(grow):
        return lambda x, y: any(dx - grow <= x <= dx + dot + grow and dy - grow <= y <= dy + dot + grow
                                for dx, dy in dots)
    fill = vertical_gradient(rgba("#fff3a8"), rgba("#f5a623"), y0, y0 + 7 * dot)
    return [(letters(dot * 0.45), OUTLINE), (letters(0.0), fill)]


def mascot_face():
    """The tiger mascot's face for its HUD frame: a round orange head with ears, stripes,
    a white muzzle, eyes and a nose."""
    orange, dark, white = rgba("#ff9a2e"), rgba("#2a1a12"), rgba("#fff6ea")
    head = union(circle(128, 138, 96), circle(52, 58, 34), circle(204, 58, 34))
    return [
        (union(circle(128, 138, 102), circle(52, 58, 40), circle(204, 58, 40)), OUTLINE),
        (head, vertical_gradient(rgba("#ffb347"), orange, 20, 236)),
        (circle(52, 58, 18), rgba("#ffc9a0")),
        (circle(204, 58, 18), rgba("#ffc9a0")),
        (union(polygon([(110, 44), (146, 44), (128, 82)]), polygon([(36, 122), (36, 146), (74, 134)]),
               polygon([(220, 122), (220, 146), (182, 134)]), polygon([(40, 170), (40, 190), (72, 178)]),
               polygon([(216, 170), (216, 190), (184, 178)])), dark),
        (union(circle(102, 184, 36), circle(154, 184, 36)), white),
        (circle(94, 124, 15), dark),
        (circle(162, 124, 15), dark),
        (circle(99, 119, 5), white),
        (circle(167, 119, 5), white),
        (polygon([(112, 160), (144, 160), (128, 178)]), rgba("#e0486e")),
        (union(segment(128, 178, 128, 192, 4), segment(128, 192, 110, 202, 4), segment(128, 192, 146, 202, 4)), dark),
    ]


def pictures():
    yield "infinite", 192, 104, [
        (lemniscate(96, 52, 80, 17), OUTLINE),
        (lemniscate(96, 52, 80, 10), vertical_gradient(rgba("#fff6c4"), rgba("#ffc531"), 20, 84)),
    ]
    yield "star_mark", 64, 64, [
        (star(32, 34, 31, 13), OUTLINE),
        (star(32, 34, 26, 10.5), vertical_gradient(rgba("#fff2a0"), rgba("#f0a020"), 8, 58)),
    ]
    # A star mark once lit (and the flying star), and the victory window's result star.
    yield "star_lit", 64, 64, [
        (None, glow(32, 34, 32, 32, rgba("#fff3a0"))),
        (star(32, 34, 30, 12.5), OUTLINE),
        (star(32, 34, 25.5, 10.5), vertical_gradient(rgba("#fffbe0"), rgba("#ffc21a"), 8, 58)),
        (circle(25, 26, 4), (1, 1, 1, 0.7)),
    ]
    yield "star_result", 128, 128, [
        (star(64, 68, 62, 27), OUTLINE),
        (star(64, 68, 54, 23), vertical_gradient(rgba("#fff6b0"), rgba("#f29a10"), 14, 118)),
        (star(58, 58, 26, 11), (1, 1, 1, 0.25)),
    ]
    yield "bar", 64, 16, [(box(0, 0, 64, 16, 7.5), WHITE)]
    yield "slot", 64, 64, [(circle(32, 32, 31), WHITE)]
    yield "heart", 64, 56, [
        (heart(32, 28, 27), OUTLINE),
        (heart(32, 28, 22), vertical_gradient(rgba("#ff7a8a"), rgba("#d81b3c"), 6, 52)),
    ]
    shield_outline = polygon([(6, 8), (32, 2), (58, 8), (56, 40), (32, 70), (8, 40)])
    shield_inner = polygon([(12, 12), (32, 7), (52, 12), (50, 38), (32, 62), (14, 38)])
    yield "shield", 64, 72, [
        (shield_outline, OUTLINE),
        (shield_inner, vertical_gradient(rgba("#7fd3ff"), rgba("#2a6fdb"), 6, 64)),
        (polygon([(32, 7), (52, 12), (50, 38), (32, 62)]), (1, 1, 1, 0.18)),
    ]
    yield "coin", 64, 64, [
        (circle(32, 32, 31), OUTLINE),
        (circle(32, 32, 27), vertical_gradient(rgba("#ffe27a"), rgba("#e39a12"), 5, 59)),
        (ring(32, 32, 18, 21), rgba("#c07a0a")),
        (box(28, 20, 36, 44, 3), rgba("#fff1b0")),
    ]
    yield "cross", 64, 64, [
        (union(segment(12, 12, 52, 52, 20), segment(52, 12, 12, 52, 20)), WHITE),
        (union(segment(12, 12, 52, 52, 12), segment(52, 12, 12, 52, 12)), rgba("#e3263b")),
    ]
    yield "button_pause", 128, 128, round_button(128, "#ffb347", "#f2711c", [
        (box(42, 36, 58, 92, 5), WHITE), (box(70, 36, 86, 92, 5), WHITE)])
    speaker = polygon([(34, 52), (50, 52), (70, 34), (70, 94), (50, 76), (34, 76)])
    yield "button_sound_on", 128, 128, round_button(128, "#6fd1ff", "#1e7fd8", [
        (speaker, WHITE), (ring(66, 64, 14, 21, -50, 50), WHITE), (ring(66, 64, 27, 34, -50, 50), WHITE)])
    yield "button_sound_off", 128, 128, round_button(128, "#a7b4c8", "#5d6b82", [
        (speaker, WHITE), (union(segment(80, 52, 100, 76, 8), segment(100, 52, 80, 76, 8)), WHITE)])
    yield "button_music", 128, 128, round_button(128, "#c3a6ff", "#7a4fe0", [
        (circle(50, 86, 12), WHITE), (circle(82, 78, 12), WHITE),
        (box(56, 36, 63, 86), WHITE), (box(88, 28, 95, 78), WHITE),
        (polygon([(56, 36), (95, 28), (95, 40), (56, 48)]), WHITE)])
    icons = {
        1: [(box(40, 40, 88, 88, 10), rgba("#ffdd55")), (box(46, 44, 82, 60, 6), (1, 1, 1, 0.35))],
        2: [(union(segment(34, 64, 94, 64, 12), polygon([(24, 64), (44, 46), (44, 82)]),
                   polygon([(104, 64), (84, 46), (84, 82)])), WHITE)],
        3: [(union(segment(64, 34, 64, 94, 12), polygon([(64, 24), (46, 44), (82, 44)]),
                   polygon([(64, 104), (46, 84), (82, 84)])), WHITE)],
        4: [(star(64, 64, 40, 22, 8, -90.0), rgba("#ffb347")), (circle(64, 64, 14), WHITE)],
        5: [(ring(64, 70, 30, 38, 0, 180), rgba("#ff5a5a")), (ring(64, 70, 22, 30, 0, 180), rgba("#ffd23f")),
            (ring(64, 70, 14, 22, 0, 180), rgba("#4cd964")), (ring(64, 70, 6, 14, 0, 180), rgba("#3fa9ff"))],
    }
    for k, icon in icons.items():
        yield "booster_%d" % k, 128, 128, round_button(128, "#8f7bff", "#4b33c9", icon)
    # The armed booster's outline, the lock of a booster not introduced yet, and the
    # presentation's icons of the pre-level boosters (arrows and bombs, five moves).
    yield "booster_outline", 128, 128, [(ring(64, 64, 54, 63), rgba("#ffe14d"))]
    yield "lock", 64, 64, [
        (ring(32, 26, 10, 17, 180, 360), OUTLINE),
        (ring(32, 26, 12, 15, 180, 360), rgba("#d8dde8")),
        (box(10, 26, 54, 60, 6), OUTLINE),
        (box(14, 30, 50, 56, 4), vertical_gradient(rgba("#ffd86b"), rgba("#d89a12"), 30, 56)),
        (box(29, 36, 35, 50, 2), OUTLINE),
    ]
    yield "present_arrows_bombs", 128, 128, round_button(128, "#ff9f6b", "#d8452a", [
        (union(segment(30, 96, 82, 44, 10), polygon([(94, 32), (70, 40), (86, 56)])), WHITE),
        (circle(86, 88, 18), OUTLINE), (box(82, 62, 90, 72, 2), OUTLINE)])
    yield "present_moves", 128, 128, round_button(128, "#6bffb0", "#1e9f5a", [
        (union(segment(34, 64, 62, 64, 10), segment(48, 50, 48, 78, 10)), WHITE),
        (union(segment(70, 40, 94, 40, 9), segment(72, 40, 70, 62, 9), segment(70, 62, 92, 66, 9),
               segment(92, 66, 90, 86, 9), segment(90, 86, 68, 88, 9)), WHITE)])
    yield "glow_red", 128, 32, [(None, glow(64, 16, 64, 16, rgba("#ff3344")))]
    yield "glow_blue", 128, 32, [(None, glow(64, 16, 64, 16, rgba("#33aaff")))]
    yield "ribbon", 512, 100, [
        (polygon([(0, 24), (60, 24), (60, 92), (0, 92), (22, 58)]), rgba("#a3201f")),
        (polygon([(512, 24), (452, 24), (452, 92), (512, 92), (490, 58)]), rgba("#a3201f")),
        (box(40, 8, 472, 84, 10), OUTLINE),
        (box(46, 13, 466, 79, 7), vertical_gradient(rgba("#ff6b5a"), rgba("#d8342a"), 13, 79)),
        (box(56, 18, 456, 34, 6), (1, 1, 1, 0.2)),
    ]
    yield "waves", 64, 64, [
        (union(segment(14, 12, 14, 56, 6), polygon([(16, 12), (52, 20), (16, 32)])), OUTLINE),
        (polygon([(18, 15), (46, 21), (18, 28)]), rgba("#ff5a5a")),
    ]
    yield "mascot_frame", 256, 256, mascot_face()
    yield "lettering_en", 512, 96, lettering("DEFEND THE TOWER!", 512, 96)
    yield "lettering_es", 512, 96, lettering("¡DEFIENDE LA TORRE!", 512, 96)


def main(argv):
    wanted = set(argv[1:])
    os.makedirs(OUT, exist_ok=True)
    for name, width, height, layers in pictures():
        if wanted and name not in wanted:
            continue
        write_png(os.path.join(OUT, name + ".png"), width, height, draw(width, height, layers))
        print("wrote", name)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
