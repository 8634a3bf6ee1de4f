#!/usr/bin/env python3
"""Draws the program's splash pictures and the icons the main window needs that the core
library's image set has no counterpart for. Pure Python (zlib only), so it runs anywhere:

    python3 scripts/make-shell-images.py Corvane/src/application/images
"""
import math
import os
import sys

from pngwrite import write_png




def mix(a, b, t):
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(3))


def splash(path, number):
    # A dark sky with a sweep of light whose angle differs per picture; the message is
    # drawn by the splash screen in white at the top right.
    top, bottom = (8, 28, 52), (22, 92, 140)
    angle = math.radians(10 + number * 14)
    w, h = 480, 270
    def pixel(x, y):
        base = mix(top, bottom, y / (h - 1))
        d = abs((x - w / 2) * math.sin(angle) - (y - h * 0.8) * math.cos(angle))
        glow = max(0.0, 1.0 - d / 40.0) * 0.55
        ring = max(0.0, 1.0 - abs(math.hypot(x - w * 0.25, y - h * 0.62) - 54) / 5.0)
        c = mix(base, (255, 255, 255), min(1.0, glow + ring * 0.8))
        return (*c, 255)
    write_png(path, w, h, pixel)


def icon(path, shape, colour):
    size = 32
    def pixel(x, y):
        cx, cy = x - 15.5, y - 15.5
        inside = shape(cx, cy)
        return (*colour, 255) if inside else (0, 0, 0, 0)
    write_png(path, size, size, pixel)


SHAPES = {
    "corvane": (lambda x, y: 9 <= math.hypot(x, y) <= 15 or (abs(x) < 3 and abs(y) < 9), (29, 111, 165)),
    "helpabout": (lambda x, y: math.hypot(x, y) < 15 and not (abs(x) < 2.5 and (-9 < y < -5 or -2 < y < 10)), (29, 111, 165)),
    "helpmanual": (lambda x, y: abs(x) < 13 and abs(y) < 14 and not (abs(x) < 1.2), (140, 60, 30)),
    "undo": (lambda x, y: (8 <= math.hypot(x, y) <= 13 and y <= 2) or (x < -6 and -2 < y < 8 and abs(x + 10.5) < (8 - y) / 1.3), (40, 120, 40)),
    "redo": (lambda x, y: (8 <= math.hypot(x, y) <= 13 and y <= 2) or (x > 6 and -2 < y < 8 and abs(x - 10.5) < (8 - y) / 1.3), (40, 120, 40)),
    "filesaveas": (lambda x, y: (abs(x) < 13 and abs(y) < 13 and not (abs(x) < 7 and -13 < y < -4)) or (x > 6 and y > 6), (40, 70, 150)),
    "filesaveall": (lambda x, y: (abs(x + 3) < 10 and abs(y + 3) < 10) or (abs(x - 3) < 10 and abs(y - 3) < 10), (40, 70, 150)),
    "editoptions": (lambda x, y: 6 <= math.hypot(x, y) <= 11 or (math.hypot(x, y) <= 15 and abs(math.sin(4 * math.atan2(y, x))) < 0.35), (90, 90, 110)),
}


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "."
    os.makedirs(folder, exist_ok=True)
    for n in range(1, 11):
        splash(os.path.join(folder, "splash%d.png" % n), n)
    for name, (shape, colour) in SHAPES.items():
        icon(os.path.join(folder, name + ".png"), shape, colour)


if __name__ == "__main__":
    main()
