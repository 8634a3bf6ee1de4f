#!/usr/bin/env python3
"""Draws the tool bar icons of the product framework's section panels (the connector maps'
refresh, zoom and print buttons). Pure Python (zlib only), so it runs anywhere:

    python3 scripts/make-panel-icons.py Corvane/src/cvnproduct/resources/images
"""
import math
import os
import sys

from pngwrite import write_png

SIZE = 32




# A magnifying glass: its rim around (-3, -3) and a handle to the lower right.
def lens(x, y):
    rim = 7.5 <= math.hypot(x + 3, y + 3) <= 10.5
    handle = abs(x - y) < 2.6 and 5 < x < 14 and 5 < y < 14
    return rim or handle


def in_lens(x, y):
    return math.hypot(x + 3, y + 3) < 7.5


def refresh(x, y):
    r = math.hypot(x, y)
    angle = math.degrees(math.atan2(-y, x)) % 360
    # An open ring from the top round to the right, its arrow head at the gap pointing on.
    ring = 8 <= r <= 12 and not (15 < angle < 80)
    head = -11 <= y <= -2 and abs(x - 10) <= (y + 11) * 0.7
    return ring or head


SHAPES = {
    "refresh": (refresh, (40, 120, 40)),
    "zoomin": (lambda x, y: lens(x, y) or (in_lens(x, y) and ((abs(x + 3) < 1.6 and abs(y + 3) < 5)
                                                              or (abs(y + 3) < 1.6 and abs(x + 3) < 5))),
               (40, 70, 150)),
    "zoomout": (lambda x, y: lens(x, y) or (in_lens(x, y) and abs(y + 3) < 1.6 and abs(x + 3) < 5),
                (40, 70, 150)),
    # The page fitted: a frame inside the lens.
    "zoomfit": (lambda x, y: lens(x, y) or (in_lens(x, y) and max(abs(x + 3), abs(y + 3)) < 4.6
                                            and max(abs(x + 3), abs(y + 3)) > 2.6),
                (40, 70, 150)),
    "printer": (lambda x, y: (abs(x) < 14 and -4 < y < 8) or (abs(x) < 9 and -14 < y <= -4) or (abs(x) < 9 and 8 <= y < 14),
                (70, 70, 70)),
}


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "."
    os.makedirs(folder, exist_ok=True)
    for name, (shape, colour) in SHAPES.items():
        write_png(os.path.join(folder, name + ".png"), SIZE, SIZE,
                  lambda px, py: (*colour, 255) if shape(px - 15.5, py - 15.5) else (0, 0, 0, 0))


if __name__ == "__main__":
    main()
