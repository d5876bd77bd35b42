#!/usr/bin/env python3
"""Writes data/bitmaps/EuroFlags.bmp, the small flags of the national-annex sets.

The strip is 25 pixels wide and holds 20 cells one above the other, 19 pixels apart: cell n
(rows 19 n .. 19 n + 17, the row between two cells in the background colour) is the flag of the
sets with the set number n.  The flags are plain colour bars of the national flags; cell 17 (a
set of a position's own values, and every set number above 19) is a neutral grey, cell 19 (the
sets of the Eurocode's recommended values) the blue of Europe with a ring of twelve yellow
points.  The background (255, 251, 240) is the colour the drawing leaves transparent.

    python3 tools/make_flag_strip.py [output]
"""
import math
import struct
import sys

WIDTH, CELL, COUNT = 25, 19, 20
BACKGROUND = (255, 251, 240)

RED = (206, 17, 38)
WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
GOLD = (255, 206, 0)
BLUE = (0, 57, 166)
GREEN = (0, 146, 70)

# (orientation, colours, weights): "h" bars from top to bottom, "v" from left to right.
FLAGS = {
    0: ("h", [RED, WHITE, RED], [1, 1, 1]),                     # Österreich
    1: ("v", [BLACK, (253, 218, 36), (239, 51, 64)], [1, 1, 1]),  # Belgien
    2: ("v", [BLUE, WHITE, (239, 65, 53)], [1, 1, 1]),          # Frankreich
    3: ("v", [GREEN, WHITE, RED], [1, 1, 1]),                   # Italien
    4: ("h", [(174, 28, 40), WHITE, (33, 70, 139)], [1, 1, 1]), # Niederlande
    5: ("h", [(237, 41, 57), WHITE, (0, 161, 222)], [1, 1, 1]), # Luxemburg
    6: ("v", [(22, 155, 98), WHITE, (255, 136, 62)], [1, 1, 1]),  # Irland
    7: ("h", [(205, 42, 62), WHITE, (67, 111, 77)], [1, 1, 1]),   # Ungarn
    8: ("h", [WHITE, (0, 150, 110), (214, 38, 18)], [1, 1, 1]),   # Bulgarien
    9: ("h", [(0, 114, 206), BLACK, WHITE], [1, 1, 1]),          # Estland
    10: ("h", [(253, 185, 19), (0, 106, 68), (193, 39, 45)], [1, 1, 1]),  # Litauen
    11: ("v", [(0, 43, 127), (252, 209, 22), (206, 17, 38)], [1, 1, 1]),  # Rumänien
    12: ("h", [WHITE, (220, 20, 60)], [1, 1]),                   # Polen
    13: ("h", [(158, 48, 57), WHITE, (158, 48, 57)], [2, 1, 2]), # Lettland
    14: ("h", [(170, 21, 27), (241, 191, 0), (170, 21, 27)], [1, 2, 1]),  # Spanien
    15: ("h", [(206, 17, 38), WHITE], [1, 1]),                   # Monaco
    16: ("h", [WHITE, (0, 57, 166), (213, 43, 30)], [1, 1, 1]),  # Russland
    17: ("h", [(150, 150, 150), (220, 220, 220), (150, 150, 150)], [1, 1, 1]),  # eigene Werte
    18: ("h", [BLACK, (221, 0, 0), GOLD], [1, 1, 1]),            # Deutschland
}


def bars(kind, colours, weights, x, y, w, h):
    total = sum(weights)
    offset = x if kind == "v" else y
    length = w if kind == "v" else h
    edges, acc = [], 0
    for wt in weights:
        acc += wt
        edges.append(round(length * acc / total))
    for i, edge in enumerate(edges):
        if offset < edge:
            return colours[i]
    return colours[-1]


def cell_pixel(n, x, y):
    """Colour of pixel (x, y) of cell n, 25 x 18 pixels."""
    if n in FLAGS:
        kind, colours, weights = FLAGS[n]
        return bars(kind, colours, weights, x, y, WIDTH, 18)
    # Europe: a ring of twelve points of radius 6 around the middle.
    for k in range(12):
        px = 12 + round(6 * math.cos(2 * math.pi * k / 12))
        py = 9 + round(6 * math.sin(2 * math.pi * k / 12))
        if (x, y) == (px, py):
            return GOLD
    return BLUE


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "data/bitmaps/EuroFlags.bmp"
    height = CELL * COUNT
    rows = []
    for y in range(height):
        n, r = divmod(y, CELL)
        row = [cell_pixel(n, x, r) if r < 18 else BACKGROUND for x in range(WIDTH)]
        rows.append(row)
    stride = (WIDTH * 3 + 3) // 4 * 4
    pixels = bytearray()
    for row in reversed(rows):  # a BMP stores its rows from the bottom up
        line = bytearray()
        for (red, green, blue) in row:
            line += bytes((blue, green, red))
        line += bytes(stride - len(line))
        pixels += line
    header = struct.pack("<2sIHHI", b"BM", 54 + len(pixels), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, WIDTH, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    with open(out, "wb") as f:
        f.write(header + info + pixels)


if __name__ == "__main__":
    main()
